/*
 * Checks the draw list end to end: objects are created in a test world, the list is built, and its
 * order, membership, mask links and item contents are compared. Items are traced back to their
 * objects through the source pointer, so object names serve as labels. Further tests cover how
 * sprite size, pivot and transform shape the bounds, and how text markup becomes spans.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::TestWorld;

// Opens a scene before each test, so that created objects have a place to live and buildDrawList
// has roots to walk.
struct DrawListTest : ::testing::Test {
    TestWorld world;
    SpriteRef square = makeSprite("square", 100, 100);
    DrawListTest() { world.openScene("Game"); }

    // Creates an object with a sprite renderer and the given sort keys. It returns the renderer,
    // so a test can alter one property or reach the object for parenting.
    SpriteRenderer* sprite(const std::string& name, int layer, int order, float z,
                           GameObject* parent = nullptr) {
        GameObject* o = world.createObject(name, parent);
        o->transform().setPosition({0, 0, z});
        auto* r = o->addComponent<SpriteRenderer>();
        r->setSprite(square);
        r->setSortingLayer(layer);
        r->setSortingOrder(order);
        return r;
    }
    // Builds a new list on each call and reduces it to object names in paint order.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const DrawItem& i : buildDrawList(world))
            names.push_back(i.source->gameObject()->name());
        return names;
    }
};

TEST_F(DrawListTest, OrdersByLayerThenOrderThenFartherZThenTraversal) {
    // Sorting order -5 does not bring this one forward, because the layer is compared first; it
    // ends up last.
    sprite("layer1", 1, -5, 0);
    sprite("order3", 0, 3, 0);
    sprite("order1-near", 0, 1, -1);
    sprite("order1-far", 0, 1, 2);
    GameObject* parent = sprite("tie-a", 0, 1, 0)->gameObject();
    // Equal in layer, order and z to both ties, so traversal decides: the child is visited right
    // after its parent and before the next root, tie-b.
    sprite("tie-a-child", 0, 1, 0, parent);
    sprite("tie-b", 0, 1, 0);
    EXPECT_EQ(order(), (std::vector<std::string>{"order1-far", "tie-a", "tie-a-child", "tie-b", "order1-near",
                                                 "order3", "layer1"}));
}

TEST_F(DrawListTest, ListsOnlyActiveEnabledVisibleRenderersWithSomethingToDraw) {
    sprite("shown", 0, 0, 0);
    sprite("hidden", 0, 0, 0)->setVisible(false);
    sprite("disabled", 0, 0, 0)->setEnabled(false);
    sprite("inactive", 0, 0, 0)->gameObject()->setActive(false);
    // Still enabled and visible, but without a sprite it contributes no item.
    sprite("cleared", 0, 0, 0)->clearSprite();
    // A line with no points returns before appending anything.
    world.createObject("empty-line")->addComponent<LineRenderer>();
    EXPECT_EQ(order(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, MaskedItemsPointAtTheMasksThatClipThem) {
    auto* inside = sprite("inside", 0, 5, 0);
    inside->setMaskInteraction(MaskInteraction::VisibleInsideMask);
    sprite("free", 0, 5, 0);
    auto* all = world.createObject("mask-all")->addComponent<SpriteMask>();
    all->setSprite(square);
    auto* ranged = world.createObject("mask-low")->addComponent<SpriteMask>();
    ranged->setSprite(square);
    // The inside sprite has order 5, beyond this range, so only the unrestricted mask may clip it.
    ranged->setCustomRange(0, 2); // orders 1..2 only

    const auto items = buildDrawList(world);
    // Masks are list items too: two sprites and two masks.
    ASSERT_EQ(items.size(), 4u);
    for (const DrawItem& i : items) {
        const std::string name = i.source->gameObject()->name();
        if (name == "inside") {
            ASSERT_EQ(i.masks.size(), 1u);
            // The stored number is a position in this same list, so looking it up must lead back
            // to the mask component.
            EXPECT_EQ(items[static_cast<size_t>(i.masks[0])].source, all);
        } else {
            EXPECT_TRUE(i.masks.empty()) << name;
        }
    }
}

TEST_F(DrawListTest, SpriteBoundsFollowTheWorldTransform) {
    struct Case {
        Vec3 position;
        Vec3 scale;
        float rotationZ;
        Vec2 pivot;
        Rect bounds;
    };
    // The sprite below measures 2 by 1 units. In the second case it scales to 4 by 3 around (3,
    // 1), so its lower left corner is (1, -0.5). Negative scales flip the side of the pivot the
    // quad lies on but keep width and height positive, and a quarter turn swaps the two extents.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, 0, {0.5f, 0.5f}, {-1, -0.5f, 2, 1}},
        {{3, 1, 5}, {2, 3, 1}, 0, {0.5f, 0.5f}, {1, -0.5f, 4, 3}},
        {{0, 0, 0}, {-1, 1, 1}, 0, {0, 0}, {-2, 0, 2, 1}}, // mirrored about the pivot
        {{0, 0, 0}, {1, -2, 1}, 0, {0, 0}, {0, -2, 2, 2}},
        {{0, 0, 0}, {1, 1, 1}, 90, {0.5f, 0.5f}, {-0.5f, -1, 1, 2}},
    };
    for (const Case& c : cases) {
        GameObject* o = world.createObject("s");
        o->transform().setLocalPosition(c.position);
        o->transform().setLocalScale(c.scale);
        o->transform().setLocalEulerAngles({0, 0, c.rotationZ});
        auto* r = o->addComponent<SpriteRenderer>();
        r->setSprite(makeSprite("wide", 200, 100, {.pivot = c.pivot}));
        const Rect b = r->bounds();
        // Compared with a margin because the rotated case goes through inexact float arithmetic.
        EXPECT_NEAR(b.x, c.bounds.x, 1e-5f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-5f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-5f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-5f);
    }
}

TEST_F(DrawListTest, SlicedSizeDrivesBoundsAndItem) {
    auto* r = sprite("cake", 0, 0, 0);
    r->gameObject()->transform().setLocalScale({2, 2, 1});
    r->setDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(r->size(), (Vec2{1, 1})); // starts from the sprite's own size
    r->setSize({1, 3});
    // The size is in local units: 3 times the object's scale of 2 gives 6.
    EXPECT_FLOAT_EQ(r->bounds().height, 6);
    const auto items = buildDrawList(world);
    ASSERT_EQ(items.size(), 1u);
    // The item keeps the unscaled size; the scale sits in its world matrix and is applied by
    // corners().
    EXPECT_EQ(items[0].size, (Vec2{1, 3}));
    const auto corners = items[0].corners();
    // Left edge: -0.5 * 1 * 2 = -1. The top edge checked next is 0.5 * 3 * 2 = 3.
    EXPECT_FLOAT_EQ(corners[0].x, -1);
    EXPECT_FLOAT_EQ(corners[2].y, 3);
    r->setDrawMode(SpriteDrawMode::Simple);
    // Simple mode ignores the size set above and returns to the sprite's own height: 1 * 2 = 2.
    EXPECT_FLOAT_EQ(r->bounds().height, 2);
}

TEST_F(DrawListTest, TextItemsCarrySpansInWorldUnits) {
    auto* t = world.createObject("label")->addComponent<TextRenderer>();
    // The tags split the text into two spans, a plain "a" and a "b" with its own size and colour.
    t->setText("a<size=20><color=#FF0000FF>b</color></size>");
    t->setFontSize(10);
    t->setSortingOrder(4);
    const auto items = buildDrawList(world);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, DrawKind::Text);
    EXPECT_EQ(items[0].sortingOrder, 4);
    EXPECT_FLOAT_EQ(items[0].fontSize, 10 * kWorldTextScale);
    ASSERT_EQ(items[0].spans.size(), 2u);
    // A size given in a tag is scaled to world units by the same factor as the base font size.
    EXPECT_FLOAT_EQ(*items[0].spans[1].size, 20 * kWorldTextScale);
    EXPECT_EQ(items[0].spans[1].color, (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace engine
