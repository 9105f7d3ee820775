#include "engine/ui/ScrollRect.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine::ui::test {
namespace {

class ScrollRectTest : public UiTest {
protected:
    // A 400 x 100 row centred on the screen with 1200-wide content: the content can move from 0 to -800.
    ScrollViewParts row() {
        ScrollViewParts sv = createScrollView(*canvas, "Row", {400, 100}, {1200, 100});
        sv.scroll->setVertical(false);
        return sv;
    }
};

TEST_F(ScrollRectTest, ContentPositionsAreClampedToTheContent) {
    ScrollViewParts sv = row();
    struct Case {
        float set, x, normalized;
    };
    const Case cases[] = {
        {50'000'000.0f, 0, 0}, {-50'000'000.0f, -800, 1}, {-200, -200, 0.25f}, {30, 0, 0}, {-801, -800, 1},
    };
    for (const Case& k : cases) {
        sv.scroll->setContentPosition({k.set, 0});
        EXPECT_NEAR(sv.scroll->contentPosition().x, k.x, 1e-2f) << k.set;
        EXPECT_NEAR(sv.scroll->horizontalNormalizedPosition(), k.normalized, 1e-4f) << k.set;
    }
    sv.scroll->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(sv.scroll->contentPosition().x, -400, 1e-2f);
    sv.scroll->scrollToStart();
    EXPECT_NEAR(sv.scroll->contentPosition().x, 0, 1e-2f);
}

TEST_F(ScrollRectTest, ContentMovedThroughItsTransformIsClampedByTheLayoutPass) {
    ScrollViewParts sv = row();
    sv.scroll->setHorizontalNormalizedPosition(1);
    // Putting the row far to the right brings it back to its start.
    sv.content->transform().setLocalPosition({50'000'000, 0, 0});
    world.step();
    EXPECT_NEAR(sv.scroll->contentPosition().x, 0, 1e-2f);
    EXPECT_NEAR(sv.content->worldRect().x, 440, 1e-2f);
    // A world x inside the range is kept.
    Vec3 p = sv.content->transform().position();
    sv.content->transform().setPosition({p.x - 300, p.y, 0});
    world.step();
    EXPECT_NEAR(sv.scroll->contentPosition().x, -300, 1e-2f);
}

TEST_F(ScrollRectTest, VerticalListsStartAtTheTop) {
    ScrollViewParts sv = createScrollView(*canvas, "List", {400, 300}, {400, 1000});
    sv.scroll->setHorizontal(false);
    sv.scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(sv.scroll->contentPosition().y, 700, 1e-2f);
    sv.scroll->scrollToStart();
    EXPECT_NEAR(sv.scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(sv.scroll->contentPosition().y, 0, 1e-2f);
    // The mouse wheel scrolls the view under the pointer.
    ui().scroll(kCentre, {0, 120});
    EXPECT_NEAR(sv.scroll->contentPosition().y, 120, 1e-2f);
}

TEST_F(ScrollRectTest, ShortContentStaysAtItsPivotAndDoesNotScroll) {
    ScrollViewParts sv = createScrollView(*canvas, "Short", {400, 100}, {300, 100});
    sv.scroll->setContentPosition({-500, 0});
    EXPECT_NEAR(sv.scroll->contentPosition().x, 0, 1e-2f);
    dragScreen(kCentre, kCentre + Vec2{-150, 0});
    EXPECT_NEAR(sv.scroll->contentPosition().x, 0, 1e-2f);
}

TEST_F(ScrollRectTest, UserDragsScrollOnlyWhileScrollingIsOn) {
    ScrollViewParts sv = row();
    std::vector<Vec2> seen;
    sv.scroll->onValueChanged().add([&](Vec2 n) { seen.push_back(n); });
    // Moves of 50 px a frame: the drag begins at the first one, so the content follows the other three.
    dragScreen(kCentre, kCentre + Vec2{-200, 0}, 4);
    float afterFirst = sv.scroll->contentPosition().x;
    EXPECT_NEAR(afterFirst, -150, 1e-2f);
    EXPECT_EQ(seen.size(), 3u);

    sv.scroll->setScrollingEnabled(false);
    dragScreen(kCentre, kCentre + Vec2{-200, 0}, 4);
    EXPECT_FLOAT_EQ(sv.scroll->contentPosition().x, afterFirst);

    // Switched off in the middle of a drag: the content stops where it is.
    sv.scroll->setScrollingEnabled(true);
    pressAt(kCentre);
    moveTo(kCentre + Vec2{-50, 0});
    moveTo(kCentre + Vec2{-100, 0});
    float mid = sv.scroll->contentPosition().x;
    sv.scroll->setScrollingEnabled(false);
    moveTo(kCentre + Vec2{-300, 0});
    releaseAt(kCentre + Vec2{-300, 0});
    EXPECT_FLOAT_EQ(sv.scroll->contentPosition().x, mid);
}

TEST_F(ScrollRectTest, WorldSpaceStripTakesItsContentSizeInWorldUnits) {
    GameObject* wc = createWorldCanvas(world, nullptr, "Canvas", {10, 2.5f});
    ScrollViewParts sv = createScrollView(*wc, "slider", {10, 2.5f}, {1, 2.5f});
    sv.scroll->setVertical(false);
    const int items = 7;
    sv.scroll->setContentSize({items * 2.5f, 2.5f});
    EXPECT_NEAR(sv.scroll->contentSize().x, 17.5f, 1e-4f);
    sv.scroll->setContentPosition({-1000, 0});
    EXPECT_NEAR(sv.scroll->contentPosition().x, -7.5f, 1e-4f);
    EXPECT_NEAR(sv.scroll->horizontalNormalizedPosition(), 1, 1e-4f);
}

} // namespace
} // namespace engine::ui::test
