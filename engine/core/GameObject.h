// Objects, transforms and the hierarchy.
//
// Rotation is stored as a quaternion; Euler reads are normalised to [0, 360). Negative scale mirrors the
// whole subtree; a zero scale component makes world-to-local conversion give 0 on that axis instead of
// failing.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class World;
class GameObject;

// Position, rotation and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return pos_; }
    void setLocalPosition(Vec3 p) {
        noteWrite(pos_, p);
        pos_ = p;
        moved();
    }
    Quat localRotation() const { return rot_; }
    void setLocalRotation(Quat q) {
        const Quat n = q.normalized();
        noteWrite(rot_, n);
        rot_ = n;
        moved();
    }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) {
        noteWrite(scale_, s);
        scale_ = s;
        moved();
    }
    // Local rotation as Euler degrees in [0, 360).
    Vec3 localEulerAngles() const { return rot_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) {
        const Quat r = Quat::euler(degrees);
        noteWrite(rot_, r);
        rot_ = r;
        moved();
    }

    // World position.
    Vec3 position() const;
    void setPosition(Vec3 world);
    // World rotation.
    Quat rotation() const;
    void setRotation(Quat world);
    // World rotation as Euler degrees in [0, 360).
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    // World scale as the product of the scales up the chain (rotation ignored).
    Vec3 lossyScale() const;

    // A local point of this object in world space.
    Vec3 transformPoint(Vec3 local) const;
    // A world point in this object's local space.
    Vec3 inverseTransformPoint(Vec3 world) const;
    // A local direction in world space (rotation and scale, no translation).
    Vec3 transformVector(Vec3 local) const;

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, or nullptr at a root.
    Transform* parent() const;

    // The world map as columns: the images of the local x, y and z axes and of the origin.
    struct Axes {
        Vec3 x, y, z, origin;
        Vec3 rotate(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    };
    // The world map, kept until this transform or one above it is written or re-parented.
    const Axes& worldAxes() const;
    // Raised whenever a world map read from here may have changed: a cache computed from worldAxes() holds
    // while this stays the same.
    uint64_t mapStamp() const { return mapStamp_; }

    // From now on, writes that change this transform raise the layout epoch (the UI's layout pass reads it).
    void watchForLayout() { layoutWatched_ = true; }

private:
    friend class GameObject;
    friend class World;
    // A write here or a new parent: the cached maps of this subtree are stale. A valid cache implies a valid
    // one above, so the walk stops at the first stale transform.
    void moved() {
        if (axesValid_) invalidate();
    }
    void invalidate();
    const Axes* inverseAxes() const;
    template <class T> void noteWrite(const T& before, const T& after) const {
        if (layoutWatched_ && std::memcmp(&before, &after, sizeof(T)) != 0) touchLayout();
    }
    GameObject* owner_;
    Vec3 pos_{};
    Quat rot_{};
    Vec3 scale_{1, 1, 1};
    mutable Axes axes_{};
    mutable bool axesValid_ = false;
    mutable Axes inverse_{};
    mutable bool inverseValid_ = false;
    mutable bool hasInverse_ = false;
    uint64_t mapStamp_ = 0;
    bool layoutWatched_ = false;
};

// A named node of the scene (or of a template) carrying a transform and components.
class GameObject : public Object {
public:
    // A template root: an object tree outside any world, to be copied with instantiate.
    static std::unique_ptr<GameObject> makeTemplate(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Set the own flag; hooks and routine stops follow for the subtree.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // The world this object lives in, or nullptr for template trees.
    World* world() const { return world_; }
    // The scene holding this object's root, or nullptr for templates.
    Scene* scene() const { return scene_; }
    // True from destroy() on.
    bool isDying() const { return dying_; }

    GameObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children().size()); }
    // Child by index, or nullptr out of range.
    GameObject* child(int index) const;
    // Direct child by exact name, or a path "A/B/C" of direct children; nullptr if absent.
    GameObject* findChild(std::string_view nameOrPath) const;
    // First descendant (depth-first) with the exact name.
    GameObject* findDescendant(std::string_view name) const;
    // First direct child whose name contains the text.
    GameObject* findChildContaining(std::string_view text) const;
    // Create an empty child (in the same world or template).
    GameObject* createChild(std::string name);
    // Move under another parent (nullptr: a root of this object's scene), keeping the world placement or not.
    void setParent(GameObject* parent, bool keepWorld = true);
    // Index among the parent's children.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // Whether `other` is this object or below it.
    bool isAncestorOf(const GameObject* other) const;

    // Add a component; awake (and onEnable) run at once if the object is active in a world.
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* p = c.get();
        attach(std::move(c));
        return p;
    }
    // First component of type T (or derived), or nullptr.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    // Every component of type T on this object.
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // Components of type T here and below, depth-first; inactive objects only when asked.
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    // First component of type T here or below (active objects).
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // First component of type T here or in an ancestor.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto p = o->getComponent<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Remove and destroy one component at the end of the frame (at once in templates).
    void removeComponent(Component* c);

    // Children in order (read-only view).
    const std::vector<std::unique_ptr<GameObject>>& children() const {
        if (pendingRemoval_) {
            pendingRemoval_ = false;
            pruneList(const_cast<GameObject*>(this)->children_);
        }
        return children_;
    }

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> c);
    template <class T> void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && world_) return;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (auto& ch : children())
            ch->collect(out, includeInactive);
    }
    void refreshActive(bool parentActive);
    void setSceneTree(Scene* s);
    std::unique_ptr<GameObject> detach();
    // Leave the parent's (or scene's) list in constant time for destroy(): the entry stays until the list is
    // next read, then moves to the world's graveyard at the slot destroy() reserved.
    void unlist();
    std::vector<std::unique_ptr<GameObject>>& ownerList();
    static void pruneList(std::vector<std::unique_ptr<GameObject>>& list);

    std::string name_;
    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dying_ = false;
    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    mutable bool pendingRemoval_ = false; // children_ holds unlisted entries
    bool unlisted_ = false;
    size_t graveSlot_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
