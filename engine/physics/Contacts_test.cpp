/*
 * Steps small worlds frame by frame and checks which contact and trigger events arrive, in which
 * order and on which frame. The event tests hang a ContactLog on the objects, let all of them
 * write into one vector and compare it with the expected lines, emptying it between checks so that
 * each comparison covers just the latest steps. Two further tests compare isTouching() with a
 * direct test of every pair of colliders. The last one changes a single setting after a few quiet
 * frames and expects the next step and the queries to notice it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using testing::TestWorld;

// Records contact and trigger hooks as "<object>:<hook> <other object>@<frame>" into a shared log.
struct ContactLog : Cloneable<ContactLog> {
    // Must point at a log before the first hook fires, since note() writes through it unchecked.
    std::vector<std::string>* out = nullptr;
    // The first name is the object that carries this log, which need not own the collider: a log
    // beside a parent's body writes the parent's name for a child's contact.
    void note(const char* hook, Collider& other) {
        out->push_back(gameObject()->name() + ":" + hook + " " + other.gameObject()->name() + "@" +
                       std::to_string(world()->frameCount()));
    }
    void onContactEnter(Collider& o) override { note("enter", o); }
    void onContactStay(Collider& o) override { note("stay", o); }
    void onContactExit(Collider& o) override { note("exit", o); }
    void onTriggerEnter(Collider& o) override { note("tEnter", o); }
    void onTriggerStay(Collider& o) override { note("tStay", o); }
    void onTriggerExit(Collider& o) override { note("tExit", o); }
};

class ContactsTest : public ::testing::Test {
protected:
    // Builds an object with a 1 x 1 box, so two of these on the same y overlap or touch when their
    // centres are at most 1 apart in x. The log goes on with or without a body, so both sides of a
    // pair are recorded.
    GameObject* make(const char* name, Vec3 pos, bool body, GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setPosition(pos);
        addBoxCollider(*o);
        if (body) o->addComponent<Body>();
        o->addComponent<ContactLog>()->out = &log;
        return o;
    }
    // Hands over the lines logged so far and leaves the log empty for the next check.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    TestWorld world;
    std::vector<std::string> log;
};

TEST_F(ContactsTest, EnterStayExitFramesAndTouchingCounts) {
    // With centres 5 apart there is a gap of 4 between the boxes, so frame 1 must stay silent.
    GameObject* mover = make("mover", {5, 0, 0}, true);
    make("wall", {0, 0, 0}, false);
    world.step();
    EXPECT_TRUE(take().empty());

    mover->transform().setPosition({1, 0, 0}); // edges touch exactly
    world.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:enter wall@2", "wall:enter mover@2"}));
    world.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:stay wall@3", "wall:stay mover@3"}));
    world.step();
    // Frame 4 is a second stay on both sides, which shows that stay repeats for as long as the
    // boxes touch.
    EXPECT_EQ(take().size(), 2u);

    // Each box reaches 0.5 from its centre, so this leaves a gap of 0.01, enough to end the
    // contact.
    mover->transform().setPosition({1.01f, 0, 0});
    world.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:exit wall@5", "wall:exit mover@5"}));
    world.step();
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactsTest, PairsReportOnlyWithABodyAndNeverWithinOneBody) {
    // These two overlap by half a box, yet neither has a body, so the pair must not report.
    make("a", {0, 0, 0}, false);
    make("b", {0.5f, 0, 0}, false);
    // Placed 20 away so that it cannot touch the other two; an event from here could come only
    // from its own two boxes.
    GameObject* carried = make("carried", {20, 0, 0}, true);
    addBoxCollider(*carried)->setOffset({0.5f, 0}); // a second collider of the same body overlaps the first
    world.frames(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactsTest, ExitWhenTheOtherSideGoesAway) {
    // Each cause is applied between frame 2 and frame 3. An exit marked @3 was therefore found by
    // the next step, while @2 means that it was sent from inside the cause itself. A wall that is
    // inactive or dying is missing from the exits because hooks are not delivered to such an
    // object.
    struct Case {
        const char* what;
        std::function<void(GameObject* wall)> cause;
        std::vector<std::string> exits; // after the cause and one more frame
    };
    const Case cases[] = {
        {"collider disabled",
         [](GameObject* w) { w->getComponent<Collider>()->setEnabled(false); },
         {"mover:exit wall@3", "wall:exit mover@3"}},
        {"object deactivated (only the active side hears it)",
         [](GameObject* w) { w->setActive(false); },
         {"mover:exit wall@3"}},
        {"object destroyed (at once, inside destroy)",
         [](GameObject* w) { destroy(w); },
         {"mover:exit wall@2"}},
        {"collider removed (at the end of that frame)",
         [](GameObject* w) { w->removeComponent(w->getComponent<Collider>()); },
         {"mover:exit wall@3", "wall:exit mover@3"}},
    };
    // A fresh world for each cause restarts the frame count at 0, so the frame numbers in the
    // table hold for every row.
    for (const auto& c : cases) {
        TestWorld w;
        std::vector<std::string> out;
        auto add = [&](const char* name, Vec3 pos, bool body) {
            GameObject* o = w.createObject(name);
            o->transform().setPosition(pos);
            addBoxCollider(*o);
            if (body) o->addComponent<Body>();
            o->addComponent<ContactLog>()->out = &out;
            return o;
        };
        add("mover", {0.5f, 0, 0}, true);
        GameObject* wall = add("wall", {0, 0, 0}, false);
        w.frames(2);
        // Without an established contact the exits below would prove nothing, so a wrong count
        // stops the test here.
        ASSERT_EQ(out.size(), 4u) << c.what; // enter@1 and stay@2 on both sides
        out.clear();
        c.cause(wall);
        w.step();
        EXPECT_EQ(out, c.exits) << c.what;
        out.clear();
        // Two more frames show that the exit is not sent again and that the pair does not come
        // back.
        w.frames(2);
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST_F(ContactsTest, DestroyedSideIsReadableInTheExit) {
    GameObject* mover = make("mover", {0.5f, 0, 0}, true);
    GameObject* shelf = world.createObject("Shelf");
    GameObject* item = make("Item(Clone)", {0, 0, 0}, false, shelf);
    world.frames(2);
    take();
    std::string seen;
    // Reads the other object from inside the hook, while destroy() is still running. Its name, its
    // parent link and its dying flag must all be readable at that moment.
    struct Probe : Cloneable<Probe> {
        std::string* seen = nullptr;
        void onContactExit(Collider& other) override {
            GameObject* o = other.gameObject();
            *seen = o->name() + " under " + (o->parent() ? o->parent()->name() : "-") +
                    (o->isDying() ? " dying" : "");
        }
    };
    mover->addComponent<Probe>()->seen = &seen;
    destroy(item);
    // Checked before any further step, so the text can only have been written during destroy().
    EXPECT_EQ(seen, "Item(Clone) under Shelf dying");
    // The item is dying by then and hears nothing itself, so the mover's line stands alone.
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:exit Item(Clone)@2"}));
    world.step();
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactsTest, HandlersMayDestroyOrRemoveTheOtherSideDuringTheStep) {
    // Ends the contact from inside its own enter hook, once by destroying the whole object and
    // once by removing just the collider.
    struct Breaker : Cloneable<Breaker> {
        void onContactEnter(Collider& other) override {
            if (other.gameObject()->name() == "glass") destroy(other.gameObject());
            if (other.gameObject()->name() == "shield") other.gameObject()->removeComponent(&other);
        }
    };
    GameObject* ball = make("ball", {0, 0, 0}, true);
    // Added after the ContactLog. Hooks run in component order, so the ball's enter line is
    // written before the Breaker acts.
    ball->addComponent<Breaker>();
    make("glass", {0.5f, 0, 0}, false);
    make("shield", {-0.5f, 0, 0}, false);
    world.step();
    // The glass is dying before its own enter would be sent, so the ball alone logs that pair. The
    // shield loses its collider but its object lives on, so it still hears the enter and then the
    // exit. Both pairs open and close within frame 1.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"ball:enter glass@1", "ball:exit glass@1", "ball:enter shield@1",
                                        "shield:enter ball@1", "ball:exit shield@1", "shield:exit ball@1"}));
    world.frames(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactsTest, TriggerPairsUseTriggerHooks) {
    GameObject* mover = make("mover", {0.5f, 0, 0}, true);
    GameObject* zone = make("zone", {0, 0, 0}, false);
    // One trigger is enough to make the pair a trigger pair: the mover's box stays solid, yet the
    // mover hears the trigger hooks too.
    zone->getComponent<Collider>()->setTrigger(true);
    world.frames(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:tEnter zone@1", "zone:tEnter mover@1",
                                                "mover:tStay zone@2", "zone:tStay mover@2"}));
    // Turning the trigger off mid-contact ends the trigger pair and starts a solid one.
    zone->getComponent<Collider>()->setTrigger(false);
    world.step();
    // Both kinds of event fall in the same frame, and the old pair's exits come before the new
    // pair's enters.
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:tExit zone@3", "zone:tExit mover@3",
                                                "mover:enter zone@3", "zone:enter mover@3"}));
    // A solid and a trigger collider on one object report separately against the same other.
    addBoxCollider(*zone)->setTrigger(true);
    world.step();
    // The new trigger box starts its own pair with an enter, while the solid pair from frame 3
    // carries on with a stay.
    EXPECT_EQ(take(), (std::vector<std::string>{"mover:tEnter zone@4", "zone:tEnter mover@4",
                                                "mover:stay zone@4", "zone:stay mover@4"}));
    (void)mover;
}

TEST_F(ContactsTest, BodyOnAParentReportsForChildColliders) {
    // Has a body and a log but no collider, so whatever it logs comes from a collider further
    // down.
    GameObject* animal = world.createObject("animal");
    animal->addComponent<Body>();
    animal->addComponent<ContactLog>()->out = &log;
    make("paw", {0, 0, 0}, false, animal);
    // The search for a body stops at the nearest one, so the tail reports for itself and the
    // animal hears nothing about the bush.
    GameObject* tail = make("tail", {10, 0, 0}, true, animal); // has its own body
    make("tile", {0.5f, 0, 0}, false);
    make("bush", {10.5f, 0, 0}, false);
    world.step();
    // The paw and the animal each log the same contact, while the tile is told about the paw,
    // whose collider it met.
    EXPECT_EQ(take(), (std::vector<std::string>{"paw:enter tile@1", "animal:enter tile@1", "tile:enter paw@1",
                                                "tail:enter bush@1", "bush:enter tail@1"}));
    // Without the parent's body the paw no longer reports; the exit still reaches the body object that heard
    // the enter.
    animal->getComponent<Body>()->setEnabled(false);
    world.step();
    // Neither the paw nor the tile has an enabled body now, so their pair ends although the boxes
    // still overlap. The tail's pair goes on undisturbed.
    EXPECT_EQ(take(), (std::vector<std::string>{"paw:exit tile@2", "animal:exit tile@2", "tile:exit paw@2",
                                                "tail:stay bush@2", "bush:stay tail@2"}));
    (void)tail;
}

TEST_F(ContactsTest, CrowdedSceneReportsExactlyTheOverlappingPairs) {
    // The broad phase must neither drop nor invent pairs.
    for (int i = 0; i < 200; ++i) {
        // Lays out 10 rows of 20 boxes, 1.5 apart both ways. Boxes 1.6 wide overlap their row
        // neighbours by 0.1, and boxes 1.2 high leave 0.3 between rows. Every second box has a
        // body, so each neighbouring pair in a row includes exactly one.
        GameObject* o = world.createObject("c" + std::to_string(i));
        o->transform().setPosition({static_cast<float>(i % 20) * 1.5f, static_cast<float>(i / 20) * 1.5f, 0});
        addBoxCollider(*o, Vec2{1.6f, 1.2f});
        if (i % 2 == 0) o->addComponent<Body>();
    }
    world.step();
    auto& physics = world.system<PhysicsSystem>();
    int touching = 0;
    std::vector<Collider*> all;
    for (auto* c : world.findObjectsOfType<Collider>())
        all.push_back(c);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Every box sits on its own object without a parent, so no two share a body and it is
            // enough that either side has one.
            const bool expected =
                all[i]->overlaps(*all[j]) && (all[i]->attachedBody() || all[j]->attachedBody());
            EXPECT_EQ(physics.isTouching(*all[i], *all[j]), expected) << i << " " << j;
            touching += expected;
        }
    // Each row of 20 has 19 neighbouring pairs, and 10 * 19 = 190. The fixed total also catches a
    // mistake that overlaps() and isTouching() might share.
    EXPECT_EQ(touching, 190); // horizontal neighbours of each row; rows are 0.3 apart
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// The broad phase finds exactly the pairs a test of every pair finds: shapes of mixed sizes (one under a body
// spanning the whole field, one without), nested bodies, shapes far from every body, moving between steps.
TEST(BroadPhase, FindsTheSamePairsAsTestingEveryPair) {
    TestWorld world;
    auto& physics = world.system<PhysicsSystem>();
    // The seed is fixed so that a failing layout comes up again on the next run.
    Rng rng(3);
    std::vector<Collider*> colliders;
    GameObject* big = world.createObject("big");
    big->addComponent<Body>();
    colliders.push_back(addBoxCollider(*big, Vec2{40, 0.3f}));
    // A shape without a body covering most of the field, and shapes outside the field the bodies cover.
    GameObject* wide = world.createObject("wide");
    // Covers x from -25 to 25 and y from -7 to 13.
    wide->transform().setPosition({0, 3, 0});
    colliders.push_back(addBoxCollider(*wide, Vec2{50, 20}));
    for (int i = 0; i < 6; ++i) {
        GameObject* far = world.createObject("far" + std::to_string(i));
        // The boxes are 1 wide and 0.5 apart, so neighbours overlap. None has a body, so the pairs
        // among them must not be reported.
        far->transform().setPosition({30 + static_cast<float>(i) * 0.5f, 20, 0});
        colliders.push_back(addBoxCollider(*far, Vec2{1, 1}));
    }
    for (int i = 0; i < 300; ++i) {
        // Some objects hang under the one made just before. For example c17 has no body of its own
        // but sits under c16, which has one, so the two share a body and must not report each
        // other.
        GameObject* parent = i % 7 == 3 ? colliders.back()->gameObject() : nullptr;
        GameObject* o = world.createObject("c" + std::to_string(i), parent);
        o->transform().setPosition({rng.rangeFloat(-12, 12), rng.rangeFloat(-8, 8), 0});
        if (i % 3 == 0)
            colliders.push_back(o->addComponent<CircleCollider>(rng.rangeFloat(0.05f, 1.5f)));
        else
            colliders.push_back(addBoxCollider(*o, Vec2{rng.rangeFloat(0.1f, 2), rng.rangeFloat(0.1f, 2)}));
        if (i % 4 == 0) o->addComponent<Body>();
    }
    // Gives the object whose body a collider reports for, or null when there is none.
    auto bodyOf = [](const Collider& c) -> const GameObject* {
        const Body* b = c.attachedBody();
        return b ? b->gameObject() : nullptr;
    };
    for (int round = 0; round < 3; ++round) {
        world.step();
        int expected = 0;
        for (size_t i = 0; i < colliders.size(); ++i)
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                const Collider& a = *colliders[i];
                const Collider& b = *colliders[j];
                // A single comparison covers two exclusions: colliders of the same body give equal
                // objects, and two colliders without a body both give null.
                const bool reported = bodyOf(a) != bodyOf(b) && a.overlaps(b);
                expected += reported;
                EXPECT_EQ(physics.isTouching(a, b), reported)
                    << a.gameObject()->name() << " / " << b.gameObject()->name() << " round " << round;
            }
        // Guards against a layout without contacts, where every comparison above would pass with
        // nothing to find.
        EXPECT_GT(expected, 0);
        // Moves every fifth collider, starting with the wide box, so that the next round must drop
        // old pairs and find new ones. A moved parent takes its child along.
        for (size_t i = 1; i < colliders.size(); i += 5)
            colliders[i]->transform().setPosition({rng.rangeFloat(-12, 12), rng.rangeFloat(-8, 8), 0});
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Colliders keep their shapes and the physics keeps its live list between frames: every change of what a
// shape or a pair depends on, made after settled frames, must reach the next step and the queries.
TEST(KeptShapes, ChangesAfterSettledFramesReachContactsAndQueries) {
    // The change alone must bring the wall into contact with the mover, whose box covers x from
    // 4.5 to 5.5. The wall starts around the origin, or already overlapping where the case is
    // about something being switched on or added.
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& wall, GameObject& mover)> change;
    };
    const std::vector<Case> cases = {
        {"box size",
         [](GameObject&, GameObject& w, GameObject&) {
             // The wall then reaches from x -5 to 5 and overlaps the mover by 0.5.
             w.getComponent<BoxCollider>()->setSize({10, 1});
         }},
        {"box scaled size",
         [](GameObject&, GameObject& w, GameObject&) {
             w.getComponent<BoxCollider>()->multiplySize({10, 1});
         }},
        {"offset",
         [](GameObject&, GameObject& w, GameObject&) {
             // Shifts the unchanged 1 x 1 box to x 4 to 5.
             w.getComponent<BoxCollider>()->setOffset({4.5f, 0});
         }},
        {"circle radius",
         [](GameObject&, GameObject& w, GameObject&) { w.getComponent<CircleCollider>()->setRadius(4.8f); }},
        {"polygon points",
         [](GameObject&, GameObject& w, GameObject&) {
             // The long side lies on y = 0, so the point probed at the end of the test is on the
             // boundary, which counts as inside.
             w.getComponent<PolygonCollider>()->setPoints({{0, 0}, {5, 0}, {5, 1}});
         }},
        {"polygon fit",
         [](GameObject&, GameObject& w, GameObject&) {
             w.getComponent<PolygonCollider>()->fitToRect({0, -0.5f, 5, 1});
         }},
        {"edge tolerance",
         [](GameObject&, GameObject& w, GameObject&) { w.getComponent<EdgeCollider>()->setTolerance(4.2f); }},
        {"holder moved",
         [](GameObject& h, GameObject&, GameObject&) {
             // Only the parent changes here; the wall's own local transform and its collider
             // settings stay as they were.
             h.transform().setLocalPosition({4.5f, 0, 0});
         }},
        {"holder scaled",
         [](GameObject& h, GameObject&, GameObject&) {
             h.transform().setLocalScale({10, 1, 1});
         }},
        {"re-parented", [](GameObject&, GameObject& w, GameObject& m) { w.setParent(m.parent(), false); }},
        {"collider enabled",
         [](GameObject&, GameObject& w, GameObject&) { w.getComponent<Collider>()->setEnabled(true); }},
        {"wall activated", [](GameObject&, GameObject& w, GameObject&) { w.setActive(true); }},
        {"body enabled",
         [](GameObject&, GameObject&, GameObject& m) { m.getComponent<Body>()->setEnabled(true); }},
        {"body added to the holder", [](GameObject& h, GameObject&, GameObject&) { h.addComponent<Body>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& physics = world.system<PhysicsSystem>();
        // The mover sits at x 5 under a moved parent; the wall sits at the origin under the holder.
        GameObject* base = world.createObject("base");
        base->transform().setPosition({5, 0, 0});
        GameObject* mover = world.createObject("mover", base);
        Collider* moverBox = addBoxCollider(*mover);
        mover->addComponent<Body>();
        GameObject* holder = world.createObject("holder");
        GameObject* wall = world.createObject("wall", holder);
        const std::string name = c.name;
        Collider* wallShape = nullptr;
        // The case name selects the wall's shape and the starting state below, so renaming a case
        // can change what it sets up. The shape must match the type its change asks for with
        // getComponent().
        if (name == "circle radius")
            wallShape = wall->addComponent<CircleCollider>(0.25f);
        else if (name.starts_with("polygon"))
            wallShape = wall->addComponent<PolygonCollider>();
        else if (name == "edge tolerance")
            wallShape = wall->addComponent<EdgeCollider>();
        else
            wallShape = addBoxCollider(*wall);
        // These start overlapping with one side not counted.
        if (name == "collider enabled") wallShape->setEnabled(false);
        if (name == "wall activated") wall->setActive(false);
        // In the second of these cases the mover's body stays disabled, so the body given to the
        // holder is the sole reason for the pair to count, and the wall finds it by walking up to
        // its parent.
        if (name == "body enabled" || name == "body added to the holder")
            mover->getComponent<Body>()->setEnabled(false);
        // Puts the wall at x 4 to 5, overlapping the mover from the start, so that the missing
        // collider, object or body is all that holds the contact back.
        if (name == "collider enabled" || name == "wall activated" || name.starts_with("body"))
            holder->transform().setLocalPosition({4.5f, 0, 0});
        world.frames(3);
        ASSERT_FALSE(physics.isTouching(*moverBox, *wallShape));
        // The point lies beyond x 5, where the wall does not reach in any starting layout, so the
        // mover must be the one hit.
        EXPECT_EQ(physics.hitTest({5.4f, 0}), moverBox);

        c.change(*holder, *wall, *mover);
        world.step();
        EXPECT_TRUE(physics.isTouching(*moverBox, *wallShape));
        // The kept shape is the one made afresh.
        WorldShape fresh;
        // Calling worldShape() directly goes around the kept copy and computes the shape from the
        // present settings.
        ASSERT_TRUE(wallShape->worldShape(fresh));
        const Rect kept = wallShape->worldBounds();
        // Exact comparison is right here, since both shapes come from the same arithmetic on the
        // same values.
        EXPECT_EQ(kept.x, fresh.bounds.x);
        EXPECT_EQ(kept.y, fresh.bounds.y);
        EXPECT_EQ(kept.width, fresh.bounds.width);
        EXPECT_EQ(kept.height, fresh.bounds.height);
        // Every change makes the wall cover x 4.6. The tightest are the edge, which ends at 0.5 +
        // 4.2 = 4.7, and the circle, which ends at 4.8.
        EXPECT_TRUE(wallShape->containsPoint({4.6f, 0}));
    }
}

} // namespace
} // namespace engine
