/*
 * Checks which collider a point query finds. One test stacks boxes over the origin and expects the
 * front-most to win, another probes points just inside and just outside transformed shapes, and
 * the last covers fitted shapes and several colliders on one object. No test here steps the world,
 * so creating, changing or destroying something must show in the very next query.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using testing::TestWorld;

// Adds nothing of its own; it gives an object a renderer on which a sorting order and layer can be
// set.
struct TestRenderer : Cloneable<TestRenderer, Renderer> {};

// The box is 1 x 1, so any object placed at x 0 and y 0 covers the probed origin unless its scale,
// rotation or state prevents it.
GameObject* boxAt(World& w, const char* name, Vec3 pos, GameObject* parent = nullptr) {
    GameObject* o = w.createObject(name, parent);
    o->transform().setPosition(pos);
    addBoxCollider(*o);
    return o;
}

void setOrder(GameObject* o, int order, int layer = 0) {
    auto* r = o->addComponent<TestRenderer>();
    r->setSortingOrder(order);
    r->setSortingLayer(layer);
}

// Turns a miss into the text none, so hits and misses can be compared as plain strings.
std::string hitName(World& w, Vec2 p) {
    Collider* c = hitTest(w, p);
    return c ? c->gameObject()->name() : "none";
}

TEST(HitTestTest, FrontMostColliderByZThenSortingThenTraversal) {
    // Each scene is built in an empty world and probed at {0, 0}. In the skipping cases the object
    // to be skipped has the smaller z, so it would win if it still counted.
    struct Case {
        const char* what;
        std::function<void(World&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"smaller z is nearer the camera",
         [](World& w) {
             boxAt(w, "far", {0, 0, 0});
             boxAt(w, "near", {0, 0, -1});
             boxAt(w, "farthest", {0, 0, 3});
         },
         "near"},
        {"z beats sorting order",
         [](World& w) {
             setOrder(boxAt(w, "high", {0, 0, 0}), 50);
             boxAt(w, "near", {0, 0, -0.5f});
         },
         "near"},
        {"equal z: higher sorting order",
         [](World& w) {
             // The box without a renderer is created last and would win a full tie, so the order
             // has to be compared before the traversal.
             setOrder(boxAt(w, "five", {0, 0, 0}), 5);
             setOrder(boxAt(w, "one", {0, 0, 0}), 1);
             boxAt(w, "none", {0, 0, 0});
         },
         "five"},
        {"equal z: no renderer counts as order 0",
         [](World& w) {
             // The box without a renderer wins because 0 is above -1.
             setOrder(boxAt(w, "negative", {0, 0, 0}), -1);
             boxAt(w, "plain", {0, 0, 0});
         },
         "plain"},
        {"equal z: sorting layer before order",
         [](World& w) {
             // Order 9 in layer 0 loses to order 0 in layer 1.
             setOrder(boxAt(w, "order9", {0, 0, 0}), 9, 0);
             setOrder(boxAt(w, "layer1", {0, 0, 0}), 0, 1);
         },
         "layer1"},
        {"full tie: later in traversal",
         [](World& w) {
             boxAt(w, "first", {0, 0, 0});
             boxAt(w, "second", {0, 0, 0});
         },
         "second"},
        {"full tie: a child comes after its parent, a later sibling after the child",
         [](World& w) {
             GameObject* parent = boxAt(w, "parent", {0, 0, 0});
             GameObject* lateRoot = boxAt(w, "lateRoot", {0, 0, 0});
             boxAt(w, "child", {0, 0, 0}, parent);
             // The roots are now lateRoot, then parent with its child, so the child comes last in
             // the traversal and wins the tie.
             lateRoot->setAsFirstSibling();
         },
         "child"},
        {"disabled collider is skipped",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             boxAt(w, "front", {0, 0, -1})->getComponent<Collider>()->setEnabled(false);
         },
         "back"},
        {"inactive object is skipped (own flag or parent's)",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             boxAt(w, "front", {0, 0, -1})->setActive(false);
             GameObject* hidden = w.createObject("hiddenParent");
             hidden->setActive(false);
             // The child's own active flag stays on; it is hidden through its parent alone.
             boxAt(w, "hiddenChild", {0, 0, -2}, hidden);
         },
         "back"},
        {"destroyed object is skipped at once",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             destroy(boxAt(w, "front", {0, 0, -1}));
         },
         "back"},
        {"zero-scaled object has no area",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             boxAt(w, "popIn", {0, 0, -1})->transform().setLocalScale({0, 0, 0});
             GameObject* flat = boxAt(w, "flatParent", {0, 0, -3});
             // A zero on y alone is enough to flatten the box, and the child below inherits it
             // although its own scale is 1.
             flat->transform().setLocalScale({1, 0, 1});
             boxAt(w, "flatChild", {0, 0, -2}, flat);
         },
         "back"},
        {"a card turned edge-on has no area",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             // After a quarter turn about y the box's width runs along z, so it has no width left
             // on the world plane.
             boxAt(w, "card", {0, 0, -1})->transform().setLocalEulerAngles({0, 90, 0});
         },
         "back"},
        {"triggers are hit like solid colliders",
         [](World& w) {
             boxAt(w, "back", {0, 0, 0});
             boxAt(w, "trigger", {0, 0, -1})->getComponent<Collider>()->setTrigger(true);
         },
         "trigger"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        c.build(world);
        EXPECT_EQ(hitName(world, {0, 0}), c.expected) << c.what;
    }
}

TEST(HitTestTest, ShapesFollowTheWorldTransform) {
    TestWorld world;
    struct Case {
        const char* what;
        Vec2 point;
        bool hit;
    };
    // Each point gets a yes or no answer from the whole world, so every object is destroyed before
    // the next one is built. A leftover shape could answer for the new one.
    auto check = [&](const char* shape, std::initializer_list<Case> cases) {
        for (const auto& c : cases)
            EXPECT_EQ(hitTest(world, c.point) != nullptr, c.hit) << shape << ": " << c.what;
    };

    // A mirrored object mirrors its box's offset.
    GameObject* mirrored = world.createObject("mirrored");
    mirrored->transform().setLocalScale({-1, 1, 1});
    addBoxCollider(*mirrored)->setOffset({1, 0});
    // The box's centre moves from x 1 to -1, where it covers x from -1.5 to -0.5.
    check("mirrored box", {{"mirror side", {-1, 0}, true}, {"authored side", {1, 0}, false}});
    destroy(mirrored);

    // Rotation carries the offset: a quarter turn about z, and a half turn about y (a flipped card).
    GameObject* turned = world.createObject("turned");
    turned->transform().setLocalEulerAngles({0, 0, 90});
    addBoxCollider(*turned)->setOffset({1, 0});
    check("quarter turn", {{"offset now above", {0, 1}, true}, {"authored side", {1, 0}, false}});
    // Replaces the quarter turn instead of adding to it, so the offset {1, 0} ends up at {-1, 0}.
    turned->transform().setLocalEulerAngles({0, 180, 0});
    check("flipped", {{"offset now left", {-1, 0}, true}, {"authored side", {1, 0}, false}});
    destroy(turned);

    // Rotation and a scaled parent.
    GameObject* parent = world.createObject("parent");
    parent->transform().setLocalScale({2, 2, 1});
    GameObject* diamond = world.createObject("diamond", parent);
    diamond->transform().setLocalEulerAngles({0, 0, 45});
    addBoxCollider(*diamond);
    // The square is 2 x 2 in the world, so after the turn its corners lie on the axes at about
    // 1.414. That puts 1.35 inside and 1.5 outside. Its edges follow |x| + |y| = 1.414, so {0.9,
    // 0.9} with a sum of 1.8 is outside.
    check("rotated box under a scale-2 parent", {{"on the axis near the corner", {1.35f, 0}, true},
                                                 {"beyond the corner", {1.5f, 0}, false},
                                                 {"the square's corner region", {0.9f, 0.9f}, false},
                                                 {"the edge itself", {0.7071f, 0.7071f}, true}});
    destroy(parent);

    // Resized at run time.
    GameObject* box = world.createObject("box");
    BoxCollider* b = addBoxCollider(*box, Vec2{2, 1});
    check("box 2x1", {{"inside", {0.9f, 0}, true}, {"above", {0, 0.6f}, false}});
    // Half the width drops from 1 to 0.5 and half the height from 0.5 to 0.25. The query before
    // this kept the old shape, so setSize() must have it rebuilt.
    b->multiplySize(0.5f);
    check("box 1x0.5", {{"outside now", {0.9f, 0}, false}, {"inside", {0.45f, 0.2f}, true}});
    destroy(box);

    // A circle under uneven scale takes the larger axis.
    GameObject* dot = world.createObject("dot");
    dot->transform().setLocalScale({2, 1, 1});
    dot->addComponent<CircleCollider>(0.5f);
    // The radius becomes 0.5 * 2 = 1 in every direction, so 0.99 is inside on y as well, while
    // {0.8, 0.8} is about 1.13 from the centre.
    check("circle",
          {{"x", {0.99f, 0}, true}, {"y", {0, 0.99f}, true}, {"diagonal out", {0.8f, 0.8f}, false}});
    destroy(dot);

    // A concave polygon: the notch of an L is outside.
    GameObject* ell = world.createObject("ell");
    ell->addComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // The notch point lies within the polygon's bounds, so a test of the bounds alone would
    // wrongly hit it.
    check("L polygon",
          {{"foot", {1.5f, 0.5f}, true}, {"leg", {0.5f, 1.5f}, true}, {"notch", {1.5f, 1.5f}, false}});
    destroy(ell);

    // An edge is hit within its tolerance.
    GameObject* line = world.createObject("line");
    line->transform().setPosition({0, 1, 0});
    line->addComponent<EdgeCollider>(std::vector<Vec2>{{-1, 0}, {1, 0}, {1, 1}});
    // The chain runs in the world from {-1, 1} to {1, 1} and up to {1, 2}, with the default
    // tolerance of 0.05. The distances probed are 0.04, 0.08, 0.03 from the second segment and 0.1
    // beyond the open end.
    check("edge", {{"near", {0, 1.04f}, true},
                   {"too far", {0, 1.08f}, false},
                   {"second segment", {1.03f, 1.5f}, true},
                   {"past the end", {-1.1f, 1}, false}});
    destroy(line);
}

TEST(HitTestTest, FittedPolygonAndRectBoxes) {
    TestWorld world;
    GameObject* obj = world.createObject("pic");
    auto* poly = obj->addComponent<PolygonCollider>();
    // An offset left in place would move the fitted shape away from the points probed below.
    poly->setOffset({3, 3});
    // Too few outline points: the rectangle is used, and the offset is reset.
    poly->fitToOutline({{0, 0}, {1, 1}}, Rect{-1, -0.5f, 2, 1});
    // Two points are too few for an outline, so the corners of the rectangle are used, covering x
    // -1 to 1 and y -0.5 to 0.5.
    EXPECT_EQ(poly->points().size(), 4u);
    EXPECT_TRUE(poly->containsPoint({0.9f, 0.4f}));
    EXPECT_FALSE(poly->containsPoint({0, 0.6f}));
    // Three points are just enough, so the triangle is used this time. Its slanted side is x + y =
    // 1, which puts {0.2, 0.2} inside and {0.6, 0.6} outside.
    poly->fitToOutline({{0, 0}, {1, 0}, {0, 1}}, Rect{-1, -0.5f, 2, 1});
    EXPECT_TRUE(poly->containsPoint({0.2f, 0.2f}));
    EXPECT_FALSE(poly->containsPoint({0.6f, 0.6f}));

    // A box over a sprite whose pivot is at its lower left.
    GameObject* icon = world.createObject("icon");
    icon->transform().setPosition({10, 0, 0});
    BoxCollider* box = addBoxCollider(*icon, Rect{0, 0, 2, 1});
    EXPECT_EQ(box->size(), (Vec2{2, 1}));
    EXPECT_EQ(box->offset(), (Vec2{1, 0.5f}));
    // The local rectangle starts at the object's position, so the box covers x 10 to 12 and y 0 to
    // 1.
    const Rect bounds = box->worldBounds();
    EXPECT_FLOAT_EQ(bounds.x, 10);
    EXPECT_FLOAT_EQ(bounds.width, 2);
    EXPECT_EQ(hitName(world, {11.9f, 0.9f}), "icon");

    // Several colliders on one object, added at run time: either shape is a hit on that object.
    icon->addComponent<CircleCollider>(0.5f);
    // The point is 0.3 left of the circle's centre and outside the box, which begins at x 10, so
    // the circle alone gives this hit.
    EXPECT_EQ(hitName(world, {9.7f, 0}), "icon");
    // Inside both shapes: about 0.28 from the circle's centre and within the box.
    const auto both = world.system<PhysicsSystem>().hitTestAll({10.2f, 0.2f});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], icon->getComponent<CircleCollider>()); // the later collider of the object
    EXPECT_EQ(both[1], box);
}

} // namespace
} // namespace engine
