/*
 * Checks rectangle layout through the public setters, comparing world rects and anchored positions
 * with values worked out by hand. Most tests build boxes under the fixture's canvas, change
 * anchors, sizes, parents or the Transform, and read the result back. Some read straight after a
 * setter, to show that placement is immediate; others call world.step() first, to show that a
 * layout pass agrees with it.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui::test {
namespace {

void expectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

void expectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, ScreenCanvasScalesWithTheScreen) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The expected scales fit a 1280 x 720 reference. At 1280 x 1440 the width ratio is 1 and the
    // height ratio 2: match 0 takes the first, match 1 the second, and 0.5 gives the square root
    // of 2, a geometric blend rather than the average 1.5.
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1.0f},  {{2560, 1440}, 0.5f, 2.0f},        {{1280, 1440}, 0.0f, 1.0f},
        {{1280, 1440}, 1.0f, 2.0f}, {{1280, 1440}, 0.5f, 1.41421356f},
    };
    Canvas* c = canvas->getComponent<Canvas>();
    for (const Case& k : cases) {
        Camera::main(world)->setScreenSize(k.screen);
        c->setMatchWidthOrHeight(k.match);
        world.step();
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f);
        // The canvas covers the screen exactly, whatever the scale.
        expectRect(c->rectTransform().worldRect(), {0, 0, k.screen.x, k.screen.y});
    }
}

// The corners follow from the anchor box and the offsets, whatever the pivot.
TEST_F(RectTransformTest, CornersFollowAnchorsAndOffsets) {
    GameObject* parent = box("Parent", {0, 0}, {400, 200});
    const Rect pr = RectTransform::of(*parent).worldRect(); // (440, 260, 400, 200)
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    };
    // In the first case the corners are (440 + 10, 260 + 20) and (840 - 30, 460 - 40), so the rect
    // is (450, 280, 360, 140). The third anchors to the right edge and the top third: x runs from
    // 840 to 920 and y from 393.33 to 460.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}},
        {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}},
        {{1, 0.6666667f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {80, 0}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-50, -25}, {50, 25}},
        {{0, 1}, {0, 1}, {0.2f, 0.9f}, {5, -65}, {125, -5}},
    };
    for (const Case& k : cases) {
        GameObject* child = box("Child", {0, 0}, {100, 100}, parent);
        RectTransform& rt = RectTransform::of(*child);
        // The pivot differs between cases but is absent from the expected corners below, so any
        // dependence on it would fail.
        rt.setPivot(k.pivot);
        rt.setAnchors(k.anchorMin, k.anchorMax);
        rt.setOffsetMin(k.offsetMin);
        rt.setOffsetMax(k.offsetMax);
        // Read after both setters, so this also shows that setting the maximum left the minimum
        // alone.
        expectVec(rt.offsetMin(), k.offsetMin);
        expectVec(rt.offsetMax(), k.offsetMax);
        float x0 = pr.x + k.anchorMin.x * pr.width + k.offsetMin.x;
        float y0 = pr.y + k.anchorMin.y * pr.height + k.offsetMin.y;
        float x1 = pr.x + k.anchorMax.x * pr.width + k.offsetMax.x;
        float y1 = pr.y + k.anchorMax.y * pr.height + k.offsetMax.y;
        expectRect(rt.worldRect(), {x0, y0, x1 - x0, y1 - y0});
        // Setting both offsets at once lands on the same rect.
        Rect before = rt.worldRect();
        // Clears the earlier result first, so the next call has to produce the rect by itself.
        rt.setOffsets({0, 0}, {0, 0});
        rt.setOffsets(k.offsetMin, k.offsetMax);
        expectRect(rt.worldRect(), before);
        world.destroy(child);
    }
}

TEST_F(RectTransformTest, AnchoredPositionIsThePivotFromTheAnchorPoint) {
    GameObject* parent = box("Parent", {0, 0}, {400, 200});
    GameObject* child = box("Child", {0, 0}, {50, 30}, parent);
    RectTransform& rt = RectTransform::of(*child);
    rt.setAnchors({0, 1}, {0, 1});
    rt.setPivot({0, 1});
    rt.setAnchoredPosition({10, -20});
    // Parent's top-left corner is (440, 460).
    expectVec(rt.worldPosition().xy(), {450, 440});
    // The pivot is the top-left corner, so the box extends 50 to the right and 30 down from (450,
    // 440), which puts its lower edge at 410.
    expectRect(rt.worldRect(), {450, 410, 50, 30});
    // Stretched anchors: the size delta is what the rect adds to the anchor box.
    rt.setAnchors({0, 0}, {1, 1});
    rt.setWidth(100);
    EXPECT_NEAR(rt.width(), 100, 1e-3f);
    // The anchor box is now 400 wide, hence 100 - 400.
    EXPECT_NEAR(rt.sizeDelta().x, -300, 1e-3f);
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAtOnce) {
    GameObject* parent = box("Parent", {0, 0}, {400, 200});
    GameObject* corner = box("Corner", {-10, -10}, {20, 20}, parent);
    RectTransform& rt = RectTransform::of(*corner);
    rt.setAnchors({1, 1}, {1, 1});
    float before = rt.worldPosition().x;
    // Growing from 400 to 600 around a centred pivot moves the right edge by only 100. No
    // world.step() follows, so the setter itself must re-place the child.
    RectTransform::of(*parent).setSizeDelta({600, 200});
    EXPECT_NEAR(rt.worldPosition().x, before + 100, 1e-3f);
    expectVec(rt.anchoredPosition(), {-10, -10});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* parent = box("Parent", {0, 0}, {400, 200});
    GameObject* child = box("Child", {5, 5}, {20, 20}, parent);
    RectTransform& rt = RectTransform::of(*child);
    Vec3 p = child->transform().position();
    child->transform().setPosition({p.x + 100, p.y, p.z});
    // Reading is enough to adopt the move: 5 + 100 = 105.
    expectVec(rt.anchoredPosition(), {105, 5});
    // The layout pass keeps the moved place.
    world.step();
    EXPECT_NEAR(child->transform().position().x, p.x + 100, 1e-3f);
    // Re-parenting keeping the world placement keeps the rect on screen.
    Rect onScreen = rt.worldRect();
    // Passing true keeps the world placement, so the local position changes and the anchored
    // position has to be worked out anew.
    child->setParent(canvas, true);
    world.step();
    expectRect(rt.worldRect(), onScreen);
    // Also under a parent whose anchor point lies elsewhere; keeping the local placement keeps the anchored
    // one.
    GameObject* other = box("Other", {300, 100}, {100, 100});
    // With its pivot in the corner, this parent's 100 x 100 rect starts at its origin, so a centre
    // anchor lies at (50, 50) instead of (0, 0).
    RectTransform::of(*other).setPivot({0, 0});
    child->setParent(other, true);
    world.step();
    expectRect(rt.worldRect(), onScreen);
    Vec2 anchored = rt.anchoredPosition();
    // Here the local position stays equal to the last one written, which is how sync() tells this
    // case from the one above.
    child->setParent(parent, false);
    world.step();
    expectVec(rt.anchoredPosition(), anchored);
}

TEST_F(RectTransformTest, ZeroScaledRectsHaveNoArea) {
    GameObject* b = box("B", {0, 0}, {100, 100});
    RectTransform& rt = RectTransform::of(*b);
    EXPECT_TRUE(rt.containsWorldPoint(kCentre));
    // One zero axis is enough; y keeps its scale of 1.
    b->transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(rt.containsWorldPoint(kCentre));
}

TEST_F(RectTransformTest, WorldCanvasRectsAreInWorldUnits) {
    GameObject* zone = world.createObject("GameZone");
    zone->transform().setPosition({3, 1, 0});
    GameObject* wc = createWorldCanvas(world, zone, "Canvas", {4, 2});
    // Written straight to the Transform, not through a RectTransform setter, so the canvas has to
    // adopt it.
    wc->transform().setLocalPosition({0, -3, 0});
    world.step();
    // The authored local position is kept as the anchored position.
    expectVec(RectTransform::of(*wc).anchoredPosition(), {0, -3});
    GameObject* img = createUiChild(*wc, "img");
    RectTransform::of(*img).stretchToParent();
    // The canvas centre is (3, 1) + (0, -3) = (3, -2); half of 4 x 2 to each side puts the
    // lower-left corner at (1, -3).
    expectRect(RectTransform::of(*img).worldRect(), {1, -3, 4, 2});
}

} // namespace
} // namespace engine::ui::test
