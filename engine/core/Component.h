// Base of everything attached to a GameObject, with the lifecycle, pointer and contact hooks.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

// A counter raised by every change of the object tree, of active or enabled states and of what the UI sorts
// by; caches of derived lists (root canvases, hit lists) hold while it stays the same.
namespace detail {
inline uint64_t gSceneEpoch = 1;
}
inline uint64_t sceneEpoch() {
    return detail::gSceneEpoch;
}
inline void touchScene() {
    ++detail::gSceneEpoch;
}
// A counter raised by every change of what the UI's layout pass reads beyond the scene epoch (rect values,
// layout settings, texts, writes to the transforms of laid-out objects); the pass is skipped while both hold.
namespace detail {
inline uint64_t gLayoutEpoch = 1;
}
inline uint64_t layoutEpoch() {
    return detail::gLayoutEpoch;
}
inline void touchLayout() {
    ++detail::gLayoutEpoch;
}

// What a pointer hook receives.
struct PointerEvent {
    Vec2 screen;    // screen point in pixels, origin at the lower left
    Vec3 world;     // the point on the camera plane in world space (z = camera z)
    Vec2 rayOrigin; // x and y of the camera ray through the point
};

// Maps references of a copied tree to the copy; references outside the tree stay.
class Remap {
public:
    // Remap a handle to an object or component.
    template <class T> void operator()(Ref<T>& ref) const {
        if (T* p = ref.raw()) ref = Ref<T>(find(p));
    }
    // Remap a raw pointer to an object or component.
    template <class T> void operator()(T*& p) const {
        if (p) p = find(p);
    }
    // Remap every handle of a list.
    template <class T> void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs)
            (*this)(r);
    }
    template <class T> void operator()(std::vector<T*>& ptrs) const {
        for (auto& p : ptrs)
            (*this)(p);
    }

    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;

private:
    GameObject* find(GameObject* p) const {
        auto it = objects.find(p);
        return it == objects.end() ? p : it->second;
    }
    template <class T> T* find(T* p) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = components.find(p);
            return it == components.end() ? p : static_cast<T*>(it->second);
        } else {
            return p;
        }
    }
};

// Base of every behaviour and engine component. Derive through Cloneable<T> so templates can be copied.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The object this component is attached to.
    GameObject* gameObject() const { return gameObject_; }
    // The object's transform.
    Transform& transform() const;
    // The world the object lives in (nullptr for templates).
    World* world() const;
    // Whether the component itself is enabled.
    bool isEnabled() const { return enabled_; }
    // Enable or disable the component (onEnable/onDisable follow while its object is active).
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Start a routine hosted by this component; runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine);
    // Stop one routine of this component.
    void stopRoutine(const RoutineHandle& handle);
    // Stop every routine hosted by this component.
    void stopAllRoutines();

    // A deep copy carrying the authored fields; Cloneable<T> implements it.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Point references into a copied tree at the copy (override for each Ref field).
    virtual void remapReferences(const Remap&) {}

    // Once, when the object first becomes active in a world (at creation or addComponent if already active).
    virtual void awake() {}
    // Each time the component becomes enabled while its object is active in the hierarchy.
    virtual void onEnable() {}
    // Once, in the update phase of the first frame after awake, before the first update.
    virtual void start() {}
    // Every frame while enabled and active, in creation order of the components. These base versions only
    // note that the class has none, so the frame loop stops calling them (overrides never call them).
    virtual void update() { noUpdate_ = true; }
    // Every frame after routines and tweens.
    virtual void lateUpdate() { noLateUpdate_ = true; }
    // Each time the component stops being enabled and active.
    virtual void onDisable() {}
    // At the end-of-frame removal after destroy.
    virtual void onDestroy() {}

    // The press on this object's collider: a tap.
    virtual void onPointerDown(const PointerEvent&) {}
    // Every frame after the press while held, wherever the pointer is.
    virtual void onPointerDrag(const PointerEvent&) {}
    // Once, when the press that started on this object ends.
    virtual void onPointerUp(const PointerEvent&) {}
    // Every frame the pointer lies over this object's collider (front-most only), held or not.
    virtual void onPointerOver(const PointerEvent&) {}

    // Contact hooks between solid colliders, with the other collider.
    virtual void onContactEnter(Collider&) {}
    virtual void onContactStay(Collider&) {}
    virtual void onContactExit(Collider&) {}
    // Trigger hooks (either side a trigger), with the other collider.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // enabled and active: onEnable has run without a matching onDisable
    bool registered_ = false;
    bool dying_ = false; // its object is being destroyed (read by the frame loop without reaching the object)
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    uint64_t awakeFrame_ = 0;
    int routines_ = 0;
};

// Implements clone() by copy construction; derive as `class X : public Cloneable<X>` or `Cloneable<X, Base>`.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
