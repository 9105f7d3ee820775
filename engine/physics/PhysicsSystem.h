// Contact and trigger reporting, and the pointer hit query.
//
// One step per frame, in the physics phase (before input, so a release sees the contacts of where the
// pointer dragged to). A pair of active colliders reports when at least one side has a Body (see Body.h):
// - enter in the first step the shapes overlap (touching counts), stay in each later step, exit in the
//   first step they no longer overlap or either collider is disabled or its object deactivated;
// - when a collider's object is destroyed, its pairs end at once, inside destroy(): the exit reaches the
//   surviving side while the destroyed collider can still be read (its object reports isDying());
// - a collider removed with removeComponent ends its pairs at the end of that frame;
// - either side a trigger: onTrigger*, else onContact*; a pair whose trigger flag changes exits and enters.
// Within a step all exits go first, then enters, then stays, each in a fixed pair order. Each event goes
// to the enabled components of the collider's object and, if different, of its body's object (when active
// and not dying), with the other collider as the argument; an exit reaches the body objects that heard the
// pair last, even when the pair ends because a body was removed.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"

namespace engine {

class Body;
class Collider;

// The world's collider registry and contact reporter; get it with world.system<PhysicsSystem>().
class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World& world) : world_(world) {}

    // The front-most active collider containing the world point, or nullptr.
    // Front-most: the smallest world z of the object; ties go to the higher sorting layer and order of
    // the object's first Renderer (none counts as 0), then to the later object in scene traversal order
    // (and the later collider on one object).
    Collider* hitTest(Vec2 worldPoint) const;
    // Every active collider containing the point, front-most first.
    std::vector<Collider*> hitTestAll(Vec2 worldPoint) const;
    // Whether two colliders are in a reported pair (entered and not yet exited).
    bool isTouching(const Collider& a, const Collider& b) const;

    void physicsStep() override;
    void objectRemoved(GameObject& root) override;

    // Internal: registration by the components themselves.
    void addCollider(Collider& c);
    void addBody(Body& b);
    void colliderDestroyed(Collider& c);

private:
    template <class T> struct Entry {
        T* ptr;
        std::shared_ptr<LifeToken> life;
    };
    // A reported pair. Its colliders stay in memory while listed: a destroyed object's pairs end in
    // objectRemoved, a removed collider's in its onDestroy, both before it is freed.
    struct Pair {
        uint64_t idA, idB;
        Collider* a;
        Collider* b;
        Ref<GameObject> bodyA, bodyB; // body objects when last seen overlapping: the exit reaches them too
        bool trigger;
        bool entered;
    };
    // An overlap found by this step.
    struct Candidate {
        uint64_t idA, idB;
        Collider* a;
        Collider* b;
        GameObject* bodyA;
        GameObject* bodyB;
        bool trigger;
    };
    enum class Event { Enter, Stay, Exit };
    struct Key {
        Event event;
        uint64_t idA, idB;
    };
    struct Item {
        Collider* collider;
        uint64_t id;
        GameObject* body;
        const WorldShape* shape;
    };
    // An active collider and its body object, as found for the current scene epoch.
    struct Live {
        Collider* collider;
        GameObject* body;
    };

    static bool keyLess(uint64_t a0, uint64_t b0, uint64_t a1, uint64_t b1) {
        return a0 != a1 ? a0 < a1 : b0 < b1;
    }
    Pair* findPair(uint64_t idA, uint64_t idB);
    GameObject* bodyObjectOf(const Collider& c) const;
    // Rebuilds the body set and the live colliders when the scene epoch or the registrations changed.
    void refreshLive();
    void collectOverlaps();
    GameObject* stepBodyOf(GameObject* obj);
    void offerPair(const Item& p, const Item& q);
    // Grid cells a shape's bounds cover (inclusive).
    struct Span {
        int cx0, cy0, cx1, cy1;
    };
    void deliver(Event event, const Pair& pair);
    void deliverLive(const Key& key);
    void endPairs(const std::vector<Pair>& ended);

    World& world_;
    std::vector<Entry<Collider>> colliders_;
    std::vector<Entry<Body>> bodies_;
    std::unordered_map<const GameObject*, Body*> bodyMap_;
    std::vector<Pair> pairs_; // sorted by (idA, idB), idA < idB
    uint64_t nextId_ = 0;
    // Held while the scene epoch and the registrations stay as they were.
    std::vector<Live> live_;
    uint64_t liveEpoch_ = 0;
    bool registrationsChanged_ = true;
    // Scratch reused by every step.
    std::vector<Item> items_;
    std::vector<Candidate> current_;
    std::unordered_map<const GameObject*, GameObject*> bodyMemo_;
    std::vector<Span> spans_;
    std::vector<Pair> spareNext_, spareExits_;
    std::vector<Key> spareEnters_, spareStays_;
    std::vector<size_t> large_, gridded_, cellStart_, cellFill_, cellItems_;
    std::vector<uint64_t> seen_; // the last query that met each gridded shape
    uint64_t queryStamp_ = 0;
    static constexpr int kLargeCells = 16;
};

// The front-most active collider at a world point (see PhysicsSystem::hitTest).
Collider* hitTest(World& world, Vec2 worldPoint);

} // namespace engine
