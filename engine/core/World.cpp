/*
 * Runs the frame loop and the life cycle of game objects, from creation or copying through awake,
 * start and update to destruction. step() advances the clock, then goes through the phases in a
 * fixed order. New trees enter through adopt(), which registers components in the lists that the
 * update passes and typed registries work from. Destruction has two stages: destroy() marks a
 * subtree dead and unlists it, and finishFrame() later has freeDead() run the last hooks and
 * release the memory. In between, raw pointers stay in the lists, so the passes rely on flags such
 * as registered_, live_ and dying_.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace engine {

using detail::kWaitTolerance;
using detail::Task;
using detail::WaitKind;

namespace {
World* gCurrent = nullptr;

// Runs one hook and logs what it throws, so a failing component does not end the frame or keep the
// hooks after it from running. The component is read again for the message, so its memory must
// outlive the call; that is why destruction is deferred.
template <class F> void guarded(const char* what, const Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " of " + (c.gameObject() ? c.gameObject()->name() : "?") +
                   " threw: " + e.what());
    } catch (...) {
        Log::error(std::string(what) + " threw");
    }
}

// Visits a parent before its children. The child count is read again on each turn because fn may
// run hooks that add children.
void preOrder(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i)
        preOrder(*o.children()[i], fn);
}
} // namespace

// Worlds form a chain through previous_: constructing B while A is current makes B current, and
// destroying B then makes A current again.
World::World() : previous_(gCurrent) {
    gCurrent = this;
}

World::~World() {
    // Coroutine frames go first, while the objects their locals may point to still exist. ended is
    // set before the frame is destroyed, so a holder of the shared task sees it as finalized. The
    // systems are cleared last and so outlive the objects.
    for (auto& t : tasks_) {
        t->ended = true;
        if (t->root) t->root.destroy();
        t->root = nullptr;
    }
    tasks_.clear();
    hostTasks_.clear();
    ready_.clear();
    posted_.clear();
    scenes_.clear();
    persistent_.reset();
    graveyard_.clear();
    removedComponents_.clear();
    systems_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

World* World::current() {
    return gCurrent;
}

// Frame loop

void World::step(double dt) {
    World* saved = gCurrent;
    // Hooks that call current() during this frame get the world being stepped, even if another was
    // constructed later. The earlier value is put back at the end.
    gCurrent = this;
    dt_ = dt;
    // The clock and frame number move before any phase runs, so hooks see the time at the end of
    // this dt. The first frame is number 1.
    time_ += dt;
    ++frame_;
    phase_ = 2;
    // Indexed because a step may call system<T>(), which appends to systemOrder_ and would
    // invalidate iterators.
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->physicsStep();
    drainReady();
    phase_ = 3;
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->inputStep();
    drainReady();
    phase_ = 4;
    runStartsAndUpdates();
    drainReady();
    phase_ = 5;
    runRoutines();
    phase_ = 6;
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->tweenStep();
    drainReady();
    phase_ = 7;
    runLateUpdates();
    drainReady();
    phase_ = 8;
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->layoutStep();
    phase_ = 9;
    runEndOfFrame();
    phase_ = 10;
    finishFrame();
    phase_ = 0;
    gCurrent = saved ? saved : this;
}

void World::runStartsAndUpdates() {
    if (startsPending_) {
        // Hooks below may raise it again; what is left for a later frame keeps it raised.
        startsPending_ = false;
        bool later = false;
        // Hooks can register components and grow the list, so this loops by index and copies the
        // pointer.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c || !c->registered_ || !c->live_ || c->started_) continue;
            // A component starts at the earliest one frame after its awake: awoken in frame 5, it
            // starts in frame 6. Setting later keeps the flag raised so that the next frame looks
            // again. One that is not live needs no such reminder, as awakeComponent() raises the
            // flag when it turns live.
            if (!c->awoken_ || c->awakeFrame_ >= frame_ || c->dying_) {
                later = true;
                continue;
            }
            c->started_ = true;
            guarded("start", *c, [&] { c->start(); });
        }
        startsPending_ = startsPending_ || later;
    }
    bool dropped = false;
    for (size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (c->noUpdate_) {
            dropped = true;
            continue;
        }
        // A component added during this pass is reached by the loop but skipped here, since it has
        // not started yet.
        if (!c->registered_ || !c->live_ || !c->started_ || c->dying_) continue;
        guarded("update", *c, [&] { c->update(); });
    }
    // Erased after the loop, because removing entries during it would shift the indices and skip a
    // neighbour.
    if (dropped) std::erase_if(updaters_, [](Component* c) { return c->noUpdate_; });
}

void World::runLateUpdates() {
    bool dropped = false;
    for (size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        if (c->noLateUpdate_) {
            dropped = true;
            continue;
        }
        if (!c->registered_ || !c->live_ || !c->started_ || c->dying_) continue;
        guarded("lateUpdate", *c, [&] { c->lateUpdate(); });
    }
    if (dropped) std::erase_if(lateUpdaters_, [](Component* c) { return c->noLateUpdate_; });
}

void World::finishFrame() {
    // The list is moved out first, so entries that are not yet due can be put back while the old
    // list is being read.
    auto timed = std::move(timedDestroys_);
    timedDestroys_.clear();
    for (auto& t : timed) {
        // The handle reads empty if the object was destroyed before its delay ran out.
        if (!t.obj) continue;
        // The tolerance absorbs rounding in the summed dt. A delay of 0.5 set at time 2.0 is due
        // at 2.5 and fires in the first frame whose time reaches 2.499999.
        if (time_ >= t.due - kWaitTolerance)
            destroy(t.obj.get());
        else
            timedDestroys_.push_back(t);
    }
    // Runs after the timed destroys, so those objects are freed in the same frame, and before a
    // scene change.
    freeDead();
    if (!pendingScene_.empty()) {
        // The request is taken out before the scenes are replaced, so one made during the
        // replacement is kept for a later frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        replaceScenes(name);
    }
    // A load recorded in frame 10 is carried out at the end of frame 11 at the earliest. Pending
    // loads share one name and one replacement, and they complete together.
    if (!pendingLoads_.empty() && frame_ > pendingLoadFrame_) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        replaceScenes(pendingLoadName_);
        for (auto& l : loads) {
            l->done_ = true;
            l->signal_.complete(true);
        }
    }
}

// Objects

GameObject* World::createObject(std::string name, GameObject* parent) {
    if (parent) return parent->createChild(std::move(name));
    Scene* scene = activeScene();
    if (!scene) scene = openScene("Untitled");
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* p = obj.get();
    p->world_ = this;
    p->scene_ = scene;
    scene->roots_.push_back(std::move(obj));
    touchScene();
    return p;
}

// Copies the subtree and records in remap which copy stands for which source object and component.
// The copy has no world yet and no hooks run on it, so it is inert until adopt().
std::unique_ptr<GameObject> World::cloneTree(const GameObject& src, Remap& remap) const {
    auto copy = std::unique_ptr<GameObject>(new GameObject(src.name_));
    copy->transform_.setLocalPosition(src.transform_.localPosition());
    copy->transform_.setLocalRotation(src.transform_.localRotation());
    copy->transform_.setLocalScale(src.transform_.localScale());
    copy->activeSelf_ = src.activeSelf_;
    remap.objects[&src] = copy.get();
    for (auto& c : src.components_) {
        auto cc = c->clone();
        cc->gameObject_ = copy.get();
        remap.components[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (auto& ch : src.children()) {
        auto cc = cloneTree(*ch, remap);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* World::placeClone(std::unique_ptr<GameObject> clone, GameObject* parent) {
    GameObject* p = clone.get();
    if (parent) {
        p->parent_ = parent;
        parent->children_.push_back(std::move(clone));
        p->setSceneTree(parent->scene_);
    } else {
        Scene* scene = activeScene();
        if (!scene) scene = openScene("Untitled");
        scene->roots_.push_back(std::move(clone));
        p->setSceneTree(scene);
    }
    return p;
}

GameObject* World::instantiateWith(const GameObject& source, GameObject* parent, const Placement& pl) {
    if (parent && parent->world_ != this) return nullptr;
    Remap remap;
    auto copy = cloneTree(source, remap);
    // References are remapped in a second pass because a component may point to an object that is
    // copied after it.
    preOrder(*copy, [&](GameObject& o) {
        for (auto& c : o.components())
            c->remapReferences(remap);
    });
    copy->name_ += "(Clone)";
    GameObject* p = placeClone(std::move(copy), parent);
    // Placement is settled before adopt(), so awake and onEnable already see the final transform.
    // It comes after placeClone() because world values depend on the parent.
    if (pl.world) {
        p->transform().setPosition(pl.pos);
        p->transform().setRotation(pl.rot);
    }
    if (pl.keepScale) {
        Vec3 ps = p->parent() ? p->parent()->transform().lossyScale() : Vec3{1, 1, 1};
        // Local scale is the wanted world scale divided by the parent's: 6 under a parent of 2
        // gives 3. A parent scale of 0 gives 0 instead of a division by zero.
        auto div = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
        p->transform().setLocalScale({div(pl.scale.x, ps.x), div(pl.scale.y, ps.y), div(pl.scale.z, ps.z)});
    }
    adopt(*p);
    return p;
}

GameObject* World::instantiate(const GameObject& source, GameObject* parent) {
    return instantiateWith(source, parent, {});
}

GameObject* World::instantiate(const GameObject& source, GameObject* parent, Vec3 worldPos, Quat worldRot) {
    Placement pl;
    pl.world = true;
    pl.pos = worldPos;
    pl.rot = worldRot;
    return instantiateWith(source, parent, pl);
}

GameObject* World::instantiateKeepWorld(const GameObject& source, GameObject* parent) {
    Placement pl;
    pl.world = true;
    pl.pos = source.transform().position();
    pl.rot = source.transform().rotation();
    pl.keepScale = true;
    pl.scale = source.transform().lossyScale();
    return instantiateWith(source, parent, pl);
}

// Brings a tree into the world in two passes. Flags and registration are done for the whole tree
// before the first hook runs, so an awake can already find components deeper in the same tree.
// Under an inactive parent the tree is registered but not awoken.
void World::adopt(GameObject& root) {
    bool parentActive = root.parent_ ? root.parent_->activeInHierarchy_ : true;
    std::function<void(GameObject&, bool)> setFlags = [&](GameObject& o, bool pa) {
        o.world_ = this;
        o.activeInHierarchy_ = pa && o.activeSelf_;
        for (auto& c : o.components_)
            registerComponent(*c);
        for (auto& ch : o.children())
            setFlags(*ch, o.activeInHierarchy_);
    };
    setFlags(root, parentActive);
    touchScene();
    preOrder(root, [&](GameObject& o) {
        // Tested per object at visiting time, because an earlier hook may have deactivated or
        // destroyed this one.
        if (o.activeInHierarchy_ && !o.dying_) activate(o);
    });
}

void World::registerComponent(Component& c) {
    // Makes a repeated call harmless; a second entry would update the component twice per frame.
    if (c.registered_) return;
    c.registered_ = true;
    startsPending_ = true;
    components_.push_back(&c);
    if (!c.noUpdate_) updaters_.push_back(&c);
    if (!c.noLateUpdate_) lateUpdaters_.push_back(&c);
    for (Registry* r : registryList_)
        if (r->matches(c)) r->members.push_back(&c);
}

const std::vector<Component*>& World::addRegistry(std::type_index type,
                                                  bool (*matches)(const Component&)) const {
    // Allocated on its own so that the returned members reference and the pointer in registryList_
    // stay valid when the map rehashes.
    auto r = std::make_unique<Registry>();
    r->matches = matches;
    // Components retired but not yet swept are still in this list, hence the registered_ test.
    for (Component* c : components_)
        if (c->registered_ && matches(*c)) r->members.push_back(c);
    Registry* p = r.get();
    registries_.emplace(type, std::move(r));
    registryList_.push_back(p);
    return p->members;
}

bool World::isFindable(const Component& c) const {
    const GameObject* o = c.gameObject_;
    return c.registered_ && o && o->world_ == this && o->activeInHierarchy_ && !o->dying_;
}

// Indices are gathered from the object up to its root, then the scene index is added and the whole
// is reversed. The first child of the third root in the second scene collects 0, 2, 1 and returns
// 1, 2, 0.
std::vector<int> World::findPath(const GameObject& obj) const {
    std::vector<int> path;
    for (const GameObject* o = &obj; o; o = o->parent())
        path.push_back(o->siblingIndex());
    const std::vector<Scene*> all = scenes();
    path.push_back(static_cast<int>(std::find(all.begin(), all.end(), obj.scene()) - all.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

int World::componentIndex(const Component& c) {
    const auto& list = c.gameObject()->components();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &c) return static_cast<int>(i);
    return -1;
}

void World::sortInFindOrder(std::vector<Component*>& list) const {
    if (list.size() < 2) return;
    struct Keyed {
        std::vector<int> path; // an ancestor's path is a prefix of its descendants': it sorts first
        int index;
        Component* c;
    };
    // Paths are built once per component, not in the comparison, since each one walks up the
    // hierarchy. Equal paths mean the same object, so the component index decides.
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (Component* c : list)
        keyed.push_back({findPath(*c->gameObject_), componentIndex(*c), c});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.path != b.path ? a.path < b.path : a.index < b.index;
    });
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = keyed[i].c;
}

Component* World::firstInFindOrder(const std::vector<Component*>& list) const {
    if (list.empty()) return nullptr;
    std::vector<Component*> sorted = list;
    sortInFindOrder(sorted);
    return sorted.front();
}

// Takes over a component removed from its object. onDisable runs at once, but onDestroy and the
// release wait for freeDead(), so pointers still in the lists stay valid until then.
void World::retireComponent(std::unique_ptr<Component> c) {
    if (c->live_) {
        c->live_ = false;
        guarded("onDisable", *c, [&] { c->onDisable(); });
    }
    stopRoutinesOf(*c, nullptr);
    c->registered_ = false;
    c->markDead();
    removedComponents_.push_back(std::move(c));
}

// Awake runs once in a component's life, onEnable each time it turns live. Both flags are set
// before their hook, so a hook that leads back here does not run it again.
void World::awakeComponent(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awakeFrame_ = frame_;
        startsPending_ = true;
        guarded("awake", c, [&] { c.awake(); });
    }
    // Checked after awake, which may have disabled, deactivated or destroyed the component.
    if (c.isAlive() && c.enabled_ && !c.live_ && c.gameObject_->activeInHierarchy_ &&
        !c.gameObject_->dying_) {
        c.live_ = true;
        startsPending_ = true;
        guarded("onEnable", c, [&] { c.onEnable(); });
    }
}

void World::activate(GameObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        // Repeated for each component because the previous one's hooks may have switched the
        // object off.
        if (!obj.activeInHierarchy_ || obj.dying_) return;
        awakeComponent(*obj.components_[i]);
    }
}

void World::deactivate(GameObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.live_) {
            // Cleared before the hook, so a nested deactivation does not call onDisable twice.
            c.live_ = false;
            guarded("onDisable", c, [&] { c.onDisable(); });
        }
        stopRoutinesOf(c, "host deactivated");
    }
}

void World::destroy(GameObject* obj) {
    if (!obj || obj->dying_ || obj->world_ != this) return;
    // The whole subtree is marked before the systems are told, so none of its handles still reads
    // as alive by then. live_ is left as it is, which is how freeDead() knows that onDisable is
    // still owed.
    preOrder(*obj, [&](GameObject& o) {
        o.dying_ = true;
        o.markDead();
        for (auto& c : o.components_) {
            c->dying_ = true;
            c->markDead();
            stopRoutinesOf(*c, nullptr);
        }
    });
    touchScene();
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->objectRemoved(*obj);
    obj->unlist();
}

void World::destroy(GameObject* obj, double delay) {
    if (!obj || obj->dying_) return;
    timedDestroys_.push_back({Ref<GameObject>(obj), time_ + delay});
}

void World::destroyChildren(GameObject* parent, int keepFirst) {
    if (!parent) return;
    // destroy() unlists the child from its parent, so the loop works on a copy. With five children
    // and keepFirst 2, those at 2, 3 and 4 go; a negative keepFirst counts as 0.
    std::vector<GameObject*> snapshot;
    for (auto& c : parent->children())
        snapshot.push_back(c.get());
    for (size_t i = static_cast<size_t>(std::max(keepFirst, 0)); i < snapshot.size(); ++i)
        destroy(snapshot[i]);
}

// The getters are called for their side effect: they drop the unlisted entries from their lists.
// This must happen before the objects concerned are freed.
void World::pruneLists() {
    auto parents = std::move(pendingParents_);
    pendingParents_.clear();
    for (GameObject* p : parents)
        p->children();
    auto scenes = std::move(pendingScenes_);
    pendingScenes_.clear();
    for (Scene* s : scenes)
        s->roots();
}

void World::freeDead() {
    // Hooks may destroy more objects or remove components, so this repeats until both lists stay
    // empty.
    while (!graveyard_.empty() || !removedComponents_.empty()) {
        pruneLists();
        auto batch = std::move(graveyard_);
        graveyard_.clear();
        for (auto& root : batch)
            preOrder(*root, [&](GameObject& o) {
                for (size_t i = 0; i < o.components_.size(); ++i) {
                    Component& c = *o.components_[i];
                    if (c.live_) {
                        c.live_ = false;
                        guarded("onDisable", c, [&] { c.onDisable(); });
                    }
                    // A component that never awoke gets no onDestroy.
                    if (c.awoken_) guarded("onDestroy", c, [&] { c.onDestroy(); });
                    c.registered_ = false;
                }
            });
        auto removed = std::move(removedComponents_);
        removedComponents_.clear();
        for (auto& c : removed)
            if (c->awoken_) guarded("onDestroy", *c, [&] { c->onDestroy(); });
        // The sweep reads registered_ through the raw pointers, so it has to come before the batch
        // is released below.
        auto unregistered = [](Component* c) { return !c->registered_; };
        std::erase_if(components_, unregistered);
        std::erase_if(updaters_, unregistered);
        std::erase_if(lateUpdaters_, unregistered);
        for (Registry* r : registryList_)
            std::erase_if(r->members, [](Component* c) { return !c->registered_; });
        batch.clear();
        removed.clear();
    }
}

// Depth-first walk that ends as soon as fn returns true. An inactive or dying object hides its
// whole subtree.
void World::visitActive(const std::function<bool(GameObject&)>& fn) const {
    std::function<bool(GameObject&)> dfs = [&](GameObject& o) {
        if (!o.activeInHierarchy_ || o.dying_) return false;
        if (fn(o)) return true;
        for (size_t i = 0; i < o.children().size(); ++i)
            if (dfs(*o.children()[i])) return true;
        return false;
    };
    for (Scene* s : scenes())
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (dfs(*s->roots()[i])) return;
}

GameObject* World::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    GameObject* found = nullptr;
    visitActive([&](GameObject& o) {
        if (o.name_ != head) return false;
        if (slash == std::string_view::npos) {
            found = &o;
        } else {
            // For "A/B/C" the head is "A" and findChild gets "B/C". If this "A" has no such active
            // child, the walk goes on to the next object named "A".
            GameObject* c = o.findChild(path.substr(slash + 1));
            if (c && c->activeInHierarchy_) found = c;
        }
        return found != nullptr;
    });
    return found;
}

void World::post(Component* owner, std::function<void()> fn) {
    // hasOwner tells a call posted without an owner from one whose owner has died, since the
    // handle is empty in both cases.
    posted_.push_back({Ref<Component>(owner), owner != nullptr, std::move(fn)});
}

} // namespace engine
