/*
 * Exercises the world through TestWorld, which steps frames by hand: object lifecycle,
 * destruction, cloning, parenting, update passes and scenes, with rotation and random number
 * checks at the end. Probe components write each hook with its frame number into the list that the
 * Events fixture publishes through gEvents, so a test can compare the exact order of calls. Tests
 * often clear that list after the setup, leaving just the events of the step under study.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// Points at the running fixture's list and is null outside Events tests, where probes record
// nothing.
std::vector<std::string>* gEvents = nullptr;

// Records its hooks as "<object>.<hook>@<frame>".
struct Probe : Cloneable<Probe> {
    void note(const char* hook) {
        if (gEvents)
            gEvents->push_back(gameObject()->name() + "." + hook + "@" +
                               std::to_string(world()->frameCount()));
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Holds references to remap.
struct Linker : Cloneable<Linker> {
    // Both kinds of reference, Ref and raw pointer, go through remapReferences so that cloning can
    // redirect them.
    Ref<GameObject> inside, outside;
    Ref<Probe> probe;
    GameObject* rawInside = nullptr;
    void remapReferences(const Remap& r) override {
        r(inside);
        r(outside);
        r(probe);
        r(rawInside);
    }
};

struct Events : ::testing::Test {
    std::vector<std::string> events;
    void SetUp() override { gEvents = &events; }
    // The list dies with the fixture, so the pointer must not outlast it.
    void TearDown() override { gEvents = nullptr; }
};

} // namespace

TEST_F(Events, LifecycleOrderForActiveAndInactiveObjects) {
    TestWorld w;
    GameObject* a = w.createObject("a");
    a->addComponent<Probe>();
    GameObject* b = w.createObject("b");
    // Switched off before the probe is added, so b's probe gets no awake or enable yet.
    b->setActive(false);
    b->addComponent<Probe>();
    EXPECT_EQ(events, (std::vector<std::string>{"a.awake@0", "a.enable@0"}));
    events.clear();
    w.step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.start@1", "a.update@1"}));
    events.clear();
    b->setActive(true); // deferred awake at first activation
    w.step();
    // awake and enable run inside setActive, still in frame 1, while start waits for the next
    // step. In frame 2 b starts before a updates, so starts come ahead of the whole update pass.
    EXPECT_EQ(events,
              (std::vector<std::string>{"b.awake@1", "b.enable@1", "b.start@2", "a.update@2", "b.update@2"}));
    events.clear();
    w.destroy(a);
    EXPECT_TRUE(events.empty()); // hooks wait for the end of the frame
    EXPECT_EQ(w.find("a"), nullptr);
    w.step();
    // a gets no update in frame 3, and its disable and destroy follow b's update.
    EXPECT_EQ(events, (std::vector<std::string>{"b.update@3", "a.disable@3", "a.destroy@3"}));
}

TEST_F(Events, DestroyDetachesAtOnceAndTimedDestroyWaits) {
    TestWorld w;
    GameObject* parent = w.createObject("parent");
    GameObject* c1 = parent->createChild("c1");
    parent->createChild("c2");
    Ref<GameObject> ref(c1);
    w.destroy(c1);
    // The reference reads as empty right after destroy, before any step has run.
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->child(0)->name(), "c2");
    EXPECT_EQ(parent->findChild("c1"), nullptr);

    GameObject* later = w.createObject("later");
    w.destroy(later, 2.0);
    // 1.9 falls short of the delay of 2.0; the further 0.2 brings the total to 2.1 and passes it.
    w.advance(1.9);
    EXPECT_NE(w.find("later"), nullptr);
    w.advance(0.2);
    EXPECT_EQ(w.find("later"), nullptr);

    parent->createChild("c3");
    // The second argument is the number of leading children to keep: c2 stays and c3 goes.
    w.destroyChildren(parent, 1);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->child(0)->name(), "c2");
}

// Destroying many siblings and roots, then a parent whose destroyed children were not read since: lists,
// sibling indices and the hooks' order are those of destroying one at a time.
TEST_F(Events, DestroyingManySiblingsKeepsTheListsAndTheHookOrder) {
    TestWorld w;
    GameObject* parent = w.createObject("parent");
    std::vector<GameObject*> kids, roots;
    for (int i = 0; i < 6; ++i) {
        kids.push_back(parent->createChild("k" + std::to_string(i)));
        kids.back()->addComponent<Probe>();
        roots.push_back(w.createObject("r" + std::to_string(i)));
        roots.back()->addComponent<Probe>();
    }
    GameObject* doomed = w.createObject("doomed");
    GameObject* inner = doomed->createChild("inner");
    inner->addComponent<Probe>();
    // Lets awake, enable and start happen now, so that the cleared list later holds just the
    // effects of the destruction.
    w.step();
    events.clear();
    // Destroys alternately from two lists, a child and then a root, so the expected hook order k0,
    // r0, k2, r2 shows that hooks follow the order of the calls and not the hierarchy.
    for (int i : {0, 2, 3, 5}) {
        w.destroy(kids[i]);
        w.destroy(roots[i]);
    }
    // inner leaves doomed before doomed itself is destroyed, so its hook must still appear, and
    // just once.
    w.destroy(inner);
    w.destroy(doomed);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(parent->child(0)->name(), "k1");
    EXPECT_EQ(parent->child(1)->name(), "k4");
    // k4 had index 4; with k0, k2 and k3 gone before it, it moves down to 1.
    EXPECT_EQ(kids[4]->siblingIndex(), 1);
    EXPECT_EQ(roots[4]->siblingIndex(), 2); // parent, r1, r4
    EXPECT_EQ(kids[0]->parent(), nullptr);
    std::vector<std::string> left;
    for (auto& r : w.activeScene()->roots())
        left.push_back(r->name());
    EXPECT_EQ(left, (std::vector<std::string>{"parent", "r1", "r4"}));
    w.step();
    std::vector<std::string> destroyed;
    // Keeps the object name before the first dot, so "k0.destroy@2" becomes "k0".
    for (auto& e : events)
        if (e.find(".destroy@") != std::string::npos) destroyed.push_back(e.substr(0, e.find('.')));
    // doomed carries no probe, so the list ends with inner.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"k0", "r0", "k2", "r2", "k3", "r3", "k5", "r5", "inner"}));
}

TEST_F(Events, InstantiateRemapsInsideReferencesKeepsOutsideOnesAndNamesTheClone) {
    TestWorld w;
    GameObject* outside = w.createObject("outside");
    // The template is built outside the world, with one reference into its own tree, one out of
    // it, one to a component and one raw pointer.
    auto tpl = GameObject::makeTemplate("Item");
    GameObject* face = tpl->createChild("Face");
    auto* probe = face->addComponent<Probe>();
    auto* link = tpl->addComponent<Linker>();
    link->inside = face;
    link->outside = outside;
    link->probe = probe;
    link->rawInside = face;
    tpl->transform().setLocalPosition({1, 2, 3});
    EXPECT_TRUE(events.empty()); // templates run no hooks

    GameObject* parent = w.createObject("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    GameObject* copy = w.instantiate(*tpl, parent);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->child(0)->name(), "Face");
    auto* cl = copy->getComponent<Linker>();
    // References into the template now lead to the matching parts of the copy; the one to outside
    // is unchanged.
    EXPECT_EQ(cl->inside.get(), copy->child(0));
    EXPECT_EQ(cl->rawInside, copy->child(0));
    EXPECT_EQ(cl->outside.get(), outside);
    EXPECT_EQ(cl->probe.get(), copy->child(0)->getComponent<Probe>());
    // The local position (1, 2, 3) is kept under a parent at (10, 0, 0), which gives (11, 2, 3).
    EXPECT_EQ(copy->transform().position(), (Vec3{11, 2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"Face.awake@0", "Face.enable@0"}));

    // This overload takes a world position: x 0 under a parent at x 10 means a local x of -10.
    GameObject* atWorld = w.instantiate(*tpl, parent, {0, 5, 0}, Quat::identity());
    EXPECT_NEAR(atWorld->transform().position().y, 5, 1e-5);
    EXPECT_NEAR(atWorld->transform().localPosition().x, -10, 1e-5);
    // The copy has local x 1 and world x 11. Finding 11 under another parent shows that the world
    // placement was carried over, not the local one.
    GameObject* keep = w.instantiateKeepWorld(*copy, w.createObject("other"));
    EXPECT_NEAR(keep->transform().position().x, 11, 1e-5);
    // The suffix is added to the source's name as it stands, so a clone of a clone has it twice.
    EXPECT_EQ(keep->name(), "Item(Clone)(Clone)");
}

TEST(World, ParentingKeepsWorldPlacementAndSurvivesZeroScale) {
    TestWorld w;
    GameObject* a = w.createObject("a");
    a->transform().setLocalPosition({5, 0, 0});
    a->transform().setLocalScale({2, 0, 1});
    a->transform().setLocalEulerAngles({0, 0, 90});
    GameObject* b = w.createObject("b");
    b->transform().setLocalPosition({5, 2, 0});
    // b lies 2 above a along world y. a is turned by 90 degrees, so that is its x axis, and with
    // scale 2 the local x is 1. Along a's y axis both the offset and the scale are 0, where a
    // plain division would give NaN.
    b->setParent(a, true);
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(b->transform().localPosition().y, 0, 1e-5); // the zero-scale axis maps to 0, never NaN
    EXPECT_FALSE(std::isnan(b->transform().localPosition().x));
    GameObject* c = w.createObject("c");
    // Without keeping the world placement, the local values count as they are; the offset set next
    // is along z alone, so world x stays that of a.
    c->setParent(a, false);
    c->transform().setLocalPosition({0, 0, -0.1f});
    EXPECT_NEAR(c->transform().position().x, 5, 1e-5);
    EXPECT_EQ(a->child(1), c);
    c->setAsFirstSibling();
    EXPECT_EQ(a->child(0), c);
}

// The frame loop stops calling update and lateUpdate on classes that have none; a class that has them only
// through a base, and components added while the loop runs, keep theirs in creation order.
TEST_F(Events, UpdatePassesSkipOnlyClassesWithoutThem) {
    // Gets update from Probe and adds lateUpdate, so it takes part in both passes.
    struct Late : Cloneable<Late, Probe> {
        void lateUpdate() override { note("late"); }
    };
    // Declares no hooks itself; skipping it would mean that inherited ones were missed.
    struct Inherits : Cloneable<Inherits, Late> {};
    struct Quiet : Cloneable<Quiet> {};
    struct Spawner : Cloneable<Spawner> {
        bool spawned = false;
        void update() override {
            if (spawned) return;
            spawned = true;
            // Adds a component while the update pass is running; the flag limits this to one
            // object.
            gameObject()->world()->createObject("d")->addComponent<Inherits>();
        }
    };
    TestWorld w;
    w.createObject("q")->addComponent<Quiet>();
    w.createObject("a")->addComponent<Inherits>();
    w.createObject("q2")->addComponent<Quiet>();
    w.createObject("s")->addComponent<Spawner>();
    w.createObject("b")->addComponent<Late>();
    // Two frames let d be created and started, so the third shows the settled order.
    w.frames(2);
    events.clear();
    w.step();
    // The whole update pass precedes the late one. d comes last in each because it was created
    // last, and the Quiet and Spawner objects record nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"a.update@3", "b.update@3", "d.update@3", "a.late@3",
                                                "b.late@3", "d.late@3"}));
}

TEST(World, WorldToLocalFollowsWritesAbove) {
    // Turned, mirrored and unevenly scaled levels: a world point maps back to where it came from, also after
    // a write to a level above (the kept inverse map must follow it).
    TestWorld w;
    GameObject* a = w.createObject("a");
    a->transform().setLocalPosition({3, -1, 0});
    a->transform().setLocalEulerAngles({0, 0, 30});
    a->transform().setLocalScale({2, -0.5f, 1});
    GameObject* b = a->createChild("b");
    b->transform().setLocalPosition({1, 2, 0});
    b->transform().setLocalEulerAngles({10, 0, 75});
    b->transform().setLocalScale({1.5f, 1.5f, 3});
    GameObject* c = b->createChild("c");
    c->transform().setLocalPosition({-2, 0.5f, 1});
    const Vec3 local{0.25f, -3, 2};
    // Maps a point from c's space to the world and back. The label names the stage in a failure
    // message, as the same check runs after every change.
    auto expectRoundTrip = [&](const char* when) {
        const Vec3 world = c->transform().transformPoint(local);
        const Vec3 back = c->transform().inverseTransformPoint(world);
        EXPECT_NEAR(back.x, local.x, 1e-4) << when;
        EXPECT_NEAR(back.y, local.y, 1e-4) << when;
        EXPECT_NEAR(back.z, local.z, 1e-4) << when;
    };
    expectRoundTrip("at first");
    // Nothing is written to c or b here, so a map cached in c must notice a change two levels up.
    a->transform().setLocalEulerAngles({0, 0, -120});
    expectRoundTrip("after turning the top");
    b->transform().setLocalScale({0.5f, 4, 1});
    expectRoundTrip("after scaling the middle");
    // c now hangs directly under a, so b's transform must drop out of its map.
    c->setParent(a, true);
    expectRoundTrip("after re-parenting");
    // The world position has to be converted through a's turn, mirroring and uneven scale, and
    // must read back the same.
    c->transform().setPosition({7, 8, 0});
    EXPECT_NEAR(c->transform().position().x, 7, 1e-4);
    EXPECT_NEAR(c->transform().position().y, 8, 1e-4);
}

TEST(World, FindsAndScenes) {
    TestWorld w;
    struct Marker : Cloneable<Marker> {};
    // The builder's parameter hides the outer w, so it fills whichever world runs it.
    w.registerScene("Menu", [](World& w) { w.createObject("menuRoot")->addComponent<Marker>(); });
    w.openScene("Game");
    GameObject* zone = w.createObject("GameZone");
    zone->createChild("GoalPos");
    GameObject* keep = w.createObject("manager");
    w.keepAcrossScenes(keep);
    // Added after the move, so the type search must also cover components that join an object
    // already in the persistent scene.
    keep->addComponent<Marker>();
    EXPECT_EQ(w.find("GameZone/GoalPos"), zone->child(0));
    EXPECT_EQ(w.findObjectOfType<Marker>()->gameObject(), keep); // persistent objects first
    w.loadScene("Menu");
    // loadScene just notes the name; the old scene stays until the step.
    EXPECT_TRUE(w.isLoaded("Game"));
    w.step();
    EXPECT_FALSE(w.isLoaded("Game"));
    EXPECT_TRUE(w.isLoaded("Menu"));
    EXPECT_EQ(w.find("GameZone"), nullptr);
    EXPECT_NE(w.find("manager"), nullptr);
    // One marker is on the manager that was kept, the other on the menuRoot made by the builder.
    EXPECT_EQ(w.findObjectsOfType<Marker>().size(), 2u);

    // Menu is already loaded, yet the request must still be carried out and its handle completed
    // by the step.
    auto load = w.loadSceneAsync("Menu");
    EXPECT_FALSE(load->isDone());
    w.step();
    EXPECT_TRUE(load->isDone());
}

TEST(Math, EulerRoundTripAndNormalisation) {
    // Includes a quarter turn about y, a negative angle and angles above 180, which have to be
    // brought into the range from 0 up to 360.
    Vec3 cases[] = {{0, 0, 90}, {0, 90, 0}, {30, 45, 60}, {0, 0, -90}, {10, 200, 350}};
    for (Vec3 e : cases) {
        Quat q = Quat::euler(e);
        Quat back = Quat::euler(q.eulerAngles());
        // Compares the rotations and not the angles, since different Euler triples can describe
        // the same rotation.
        EXPECT_LT(Quat::angle(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
        Vec3 n = q.eulerAngles();
        EXPECT_TRUE(n.x >= 0 && n.x < 360 && n.y >= 0 && n.y < 360 && n.z >= 0 && n.z < 360);
    }
    EXPECT_NEAR(Quat::euler({0, 0, -90}).eulerAngles().z, 270, 1e-3);
    // A turn of 90 degrees about z takes the x axis to the y axis.
    Vec3 r = Quat::euler({0, 0, 90}) * Vec3{1, 0, 0};
    EXPECT_NEAR(r.y, 1, 1e-5);
}

TEST(Random, RangeEndsAndReproducibility) {
    Random::seed(7);
    Rng a = Random::make();
    // Seeding again with the same value must yield a generator with the same sequence.
    Random::seed(7);
    Rng b = Random::make();
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(a.next(), b.next());
        // The inclusive range has five values, so 2000 draws should meet both ends; the fixed seed
        // makes every run alike.
        int x = a.rangeIncl(-2, 2);
        sawLo |= x == -2;
        sawHi |= x == 2;
        EXPECT_GE(x, -2);
        EXPECT_LE(x, 2);
        int y = a.rangeExcl(0, 3);
        EXPECT_TRUE(y >= 0 && y < 3);
        // b repeats a's draws with the results ignored, so that both are at the same point when
        // next is compared in the following round.
        b.rangeIncl(-2, 2);
        b.rangeExcl(0, 3);
    }
    EXPECT_TRUE(sawLo && sawHi);
    // An empty or reversed range gives its lower bound, and an index into nothing gives 0.
    EXPECT_EQ(a.rangeExcl(5, 5), 5);
    EXPECT_EQ(a.rangeExcl(5, 2), 5);
    EXPECT_EQ(a.index(0), 0);
    float f = a.rangeFloat(1, 1);
    EXPECT_EQ(f, 1);
}
