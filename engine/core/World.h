// The world: loaded scenes, the frame loop, the clock, routines and deferred destruction.
//
// Frame order, fixed once:
//  1 clock   2 physics (contacts)   3 input   4 start, then update (creation order)
//  5 routines (due waits in readiness order) and async completions   6 tweens   7 lateUpdate
//  8 layout and render snapshot   9 end-of-frame waits   10 timed and deferred destruction, scene replacement
// destroy() detaches at once (no finds, hits, contacts; routines stop; handles read empty); hooks onDisable
// and onDestroy run and memory is freed in phase 10.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

class World;

// A loaded scene: its root objects in creation order.
class Scene {
public:
    const std::string& name() const { return name_; }
    // Root objects in creation order.
    const std::vector<std::unique_ptr<GameObject>>& roots() const {
        if (pending_) prune();
        return roots_;
    }
    // Whether this is the scene of objects kept across scene changes.
    bool isPersistent() const { return persistent_; }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    bool persistent_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    mutable bool pending_ = false; // roots_ holds unlisted entries (see GameObject::unlist)
    void prune() const;
};

// Progress of a background scene load.
class SceneLoad {
public:
    // Whether the new scene has replaced the old one.
    bool isDone() const { return done_; }
    // Completes when the scene is loaded.
    const Signal& signal() const { return signal_; }

private:
    friend class World;
    bool done_ = false;
    Signal signal_ = Signal::make();
};

// An engine subsystem stepped by the frame loop (physics, input, tweens, layout, async back-ends).
class System {
public:
    virtual ~System() = default;
    virtual void physicsStep() {}
    virtual void inputStep() {}
    virtual void asyncStep() {}
    virtual void tweenStep() {}
    virtual void layoutStep() {}
    // A subtree left the world (destroy or scene unload); called before its memory is freed.
    virtual void objectRemoved(GameObject&) {}
};

// Holds the scenes and runs frames. One thread; everything runs inside step().
class World {
public:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently constructed live world (for scene-wide singletons).
    static World* current();

    // Run one frame of `dt` seconds.
    void step(double dt);
    // Seconds since start at the current frame.
    double time() const { return time_; }
    // Duration of the current frame.
    double deltaTime() const { return dt_; }
    // Number of frames run.
    uint64_t frameCount() const { return frame_; }
    // The frame phase now running (1..10; 0 outside step).
    int phase() const { return phase_; }
    // Requested frame rate (the desktop loop honours it; headless steps are fixed).
    void setTargetFrameRate(int fps) { targetFps_ = fps; }
    int targetFrameRate() const { return targetFps_; }

    // Create an empty object: a child of `parent`, or a root of the active scene.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copy a template or live object under `parent`, keeping the source's local placement.
    GameObject* instantiate(const GameObject& source, GameObject* parent = nullptr);
    // Copy at a world position and rotation.
    GameObject* instantiate(const GameObject& source, GameObject* parent, Vec3 worldPos, Quat worldRot);
    // Copy keeping the source's world placement.
    GameObject* instantiateKeepWorld(const GameObject& source, GameObject* parent);
    // Destroy an object and its subtree (see the header comment for the timing).
    void destroy(GameObject* obj);
    // Destroy after a delay in seconds.
    void destroy(GameObject* obj, double delay);
    // Destroy every child, keeping the first `keepFirst` ones.
    void destroyChildren(GameObject* parent, int keepFirst = 0);

    // Register a scene builder by name.
    void registerScene(std::string name, std::function<void(World&)> builder);
    // Replace the loaded scenes at the end of this frame.
    void loadScene(const std::string& name);
    // Replace the loaded scenes in the background (done after at least one frame).
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    // Whether a scene of that name is loaded.
    bool isLoaded(const std::string& name) const;
    // The scene new root objects go to.
    Scene* activeScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    // Open an empty scene at once (tests and scene builders).
    Scene* openScene(const std::string& name);
    // Move a root object to the persistent scene, so it survives scene changes.
    void keepAcrossScenes(GameObject* root);
    // Persistent scene first, then the loaded scenes in load order.
    std::vector<Scene*> scenes() const;

    // First active component of type T (persistent objects first, then scenes in load order, depth-first).
    template <class T> T* findObjectOfType() const {
        T* found = nullptr;
        visitActive([&](GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    // Every active component of type T in the same order.
    template <class T> std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        visitActive([&](GameObject& o) {
            for (auto* c : o.getComponents<T>())
                out.push_back(c);
            return false;
        });
        return out;
    }
    // The components of type T (or derived) registered in this world, kept as they join and leave; the
    // first call lists the registered ones once. Includes disabled ones and those on inactive objects.
    template <class T> const std::vector<Component*>& registered() const {
        auto it = registries_.find(std::type_index(typeid(T)));
        if (it != registries_.end()) return it->second->members;
        return addRegistry(std::type_index(typeid(T)),
                           [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    // The first of the registered components of type T on an active object that `accept` takes, in the
    // order of findObjectOfType; nullptr when none.
    template <class T, class Accept> T* firstRegistered(Accept&& accept) const {
        Component* first = nullptr;
        bool several = false;
        for (Component* c : registered<T>()) {
            if (!isFindable(*c) || !accept(static_cast<const T&>(*c))) continue;
            if (first) {
                several = true;
                break;
            }
            first = c;
        }
        if (several) {
            scratch_.clear();
            for (Component* c : registered<T>())
                if (isFindable(*c) && accept(static_cast<const T&>(*c))) scratch_.push_back(c);
            first = firstInFindOrder(scratch_);
        }
        return static_cast<T*>(first);
    }
    // Whether a component of this world is reached by the finds (registered, its object active, not dying).
    bool isFindable(const Component& c) const;
    // Sort components into the order of findObjectOfType (persistent scene first, then load order,
    // depth-first, then component order).
    void sortInFindOrder(std::vector<Component*>& list) const;
    // Position of an object in find order: scene index (persistent first), then sibling indices from the
    // root down.
    std::vector<int> findPath(const GameObject& obj) const;
    // Index of a component on its object.
    static int componentIndex(const Component& c);
    // First active object with the name, or a path "A/B" starting at such an object.
    GameObject* find(std::string_view nameOrPath) const;

    // Run `fn` in this frame's routine phase or the next one, only if `owner` (may be null) is still alive.
    void post(Component* owner, std::function<void()> fn);

    // Register a service (preferences, HTTP, bundles, platform...) the world's objects reach by type; not
    // owned.
    template <class T> void provide(T* service) { services_[std::type_index(typeid(T))] = service; }
    // The service of type T, or nullptr when none was provided.
    template <class T> T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The subsystem of type T, created on first use.
    template <class T> T& system() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto p = std::make_unique<T>(*this);
        T& ref = *p;
        systemOrder_.push_back(p.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(p));
        return ref;
    }
    // The subsystem of type T if it exists.
    template <class T> T* findSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Internal: routine scheduling.
    RoutineHandle startRoutine(Component& host, Routine routine);
    void stopRoutinesOf(Component& host, const char* why);
    void queueReady(const std::shared_ptr<detail::Task>& task);
    void resume(detail::Task& task);

private:
    friend class GameObject;
    friend class Component;
    friend struct detail::Task;
    void adopt(GameObject& root);
    void activate(GameObject& obj);
    void deactivate(GameObject& obj);
    void registerComponent(Component& c);
    void retireComponent(std::unique_ptr<Component> c);
    void awakeComponent(Component& c);
    void runStartsAndUpdates();
    void runLateUpdates();
    void runRoutines();
    void runEndOfFrame();
    void drainReady();
    void finishFrame();
    void freeDead();
    void replaceScenes(const std::string& name);
    void finalize(detail::Task& task);
    void visitActive(const std::function<bool(GameObject&)>& fn) const;
    std::unique_ptr<GameObject> cloneTree(const GameObject& src, Remap& remap) const;
    GameObject* placeClone(std::unique_ptr<GameObject> clone, GameObject* parent);
    struct Placement {
        bool world = false;
        Vec3 pos;
        Quat rot;
        bool keepScale = false;
        Vec3 scale;
    };
    GameObject* instantiateWith(const GameObject& source, GameObject* parent, const Placement& placement);
    struct Registry {
        bool (*matches)(const Component&);
        std::vector<Component*> members;
    };
    const std::vector<Component*>& addRegistry(std::type_index type, bool (*matches)(const Component&)) const;
    Component* firstInFindOrder(const std::vector<Component*>& list) const;
    Scene& persistentScene();

    double time_ = 0, dt_ = 0;
    uint64_t frame_ = 0;
    int phase_ = 0;
    int targetFps_ = 60;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unordered_map<std::string, std::function<void(World&)>> builders_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;
    std::string pendingLoadName_;
    uint64_t pendingLoadFrame_ = 0;
    std::vector<Component*> components_;
    // The components that may have an update or late update, in the order of components_: one whose class
    // has none is dropped after its first call (see Component::update).
    std::vector<Component*> updaters_, lateUpdaters_;
    // Set when a component may be due to start (registered, awoken or turned live); the start pass runs only
    // then.
    bool startsPending_ = true;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    // Lists holding unlisted entries, pruned before the graveyard is read.
    std::vector<GameObject*> pendingParents_;
    std::vector<Scene*> pendingScenes_;
    void pruneLists();
    std::vector<std::unique_ptr<Component>> removedComponents_;
    struct Timed {
        Ref<GameObject> obj;
        double due;
    };
    std::vector<Timed> timedDestroys_;
    std::vector<std::shared_ptr<detail::Task>> tasks_;
    std::vector<std::shared_ptr<detail::Task>> ready_;
    // The live routines of each host in start order.
    std::unordered_map<const Component*, std::vector<std::shared_ptr<detail::Task>>> hostTasks_;
    uint64_t taskSeq_ = 0;
    struct Posted {
        Ref<Component> owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    std::vector<Posted> posted_;
    std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    std::unordered_map<std::type_index, void*> services_;
    mutable std::unordered_map<std::type_index, std::unique_ptr<Registry>> registries_;
    mutable std::vector<Registry*> registryList_;
    mutable std::vector<Component*> scratch_;
    World* previous_ = nullptr;
};

// Copy `source` under `parent` keeping its local placement (the common call).
inline GameObject* instantiate(const GameObject& source, GameObject* parent) {
    World* w = parent ? parent->world() : World::current();
    return w ? w->instantiate(source, parent) : nullptr;
}
// Destroy an object through its world.
inline void destroy(GameObject* obj) {
    if (obj && obj->world()) obj->world()->destroy(obj);
}
// Destroy an object after a delay.
inline void destroy(GameObject* obj, double delay) {
    if (obj && obj->world()) obj->world()->destroy(obj, delay);
}

} // namespace engine
