/*
 * Checks layout by comparing world rectangles with positions worked out by hand; y grows upwards
 * and a rect's x and y are its lower left corner. The tests build boxes on a canvas, add groups or
 * fitters, and run world.step() for the pass of a frame or rebuildLayout for an immediate one.
 * Some read values before any step, to show what must hold at once and what must wait. The last
 * test makes a series of changes to one scene after quiet frames, so its cases build on each
 * other.
 */
#include "engine/ui/Layout.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui::test {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 1000 x 200 container centred on the screen: screen x 140..1140, y 260..460.
    GameObject* container(const char* name = "Row") { return box(name, {0, 0}, {1000, 200}); }
    // All the items start at the parent's centre, so any spread between them comes from the
    // layout.
    std::vector<GameObject*> children(GameObject* parent, int n, Vec2 size) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(box("Item" + std::to_string(i), {0, 0}, size, parent));
        return out;
    }
    // Reads the world rectangle, so a check covers the whole chain of parents and not just the
    // child's own values.
    static Rect rectOf(GameObject* o) { return RectTransform::of(*o).worldRect(); }
};

void expectXY(Rect r, float x, float y) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupAppliesPaddingSpacingAndAlignment) {
    GameObject* row = container();
    auto* group = row->addComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    group->setPadding({120, 0, 10, 0});
    group->setSpacing(70);
    auto items = children(row, 3, {100, 50});
    world.step();
    // The first item starts at 140 + 120 = 260, and each next one is 100 + 70 = 170 further on.
    // Its lower edge is 460 - 10 - 50 = 400.
    expectXY(rectOf(items[0]), 260, 400);
    expectXY(rectOf(items[1]), 430, 400);
    expectXY(rectOf(items[2]), 600, 400);

    // Centred: the 440-wide run sits in the middle of the 880 inside the padding.
    group->setChildAlignment(Alignment::MiddleCenter);
    world.step();
    // The run starts (880 - 440) / 2 = 220 after the padding: 140 + 120 + 220 = 480. Vertically
    // 190 is left inside the padding, so the item lies 10 + 70 below the top and its lower edge is
    // at 460 - 80 - 50 = 330.
    expectXY(rectOf(items[0]), 480, 330);
    expectXY(rectOf(items[2]), 820, 330);
    // Switched off, the group leaves its children alone.
    group->setEnabled(false);
    // An enabled group would now centre a run of 300 and move the third item to 750, so an
    // unchanged 820 shows that the group did nothing.
    group->setSpacing(0);
    world.step();
    expectXY(rectOf(items[2]), 820, 330);
}

TEST_F(LayoutTest, VerticalGroupSkipsHiddenAndIgnoredChildren) {
    GameObject* column = box("Column", {0, 0}, {200, 600});
    auto* group = column->addComponent<VerticalLayoutGroup>();
    group->setSpacing(10);
    group->setPadding({0, 0, 20, 0});
    auto items = children(column, 4, {200, 50});
    items[1]->setActive(false);
    items[2]->addComponent<LayoutElement>()->setIgnoreLayout(true);
    RectTransform::of(*items[2]).setAnchoredPosition({0, 0});
    world.step();
    // Column top is at y 660.
    expectXY(rectOf(items[0]), 540, 590);
    // The fourth item follows the first directly, at 590 - 10 - 50 = 530: the two skipped items
    // take neither room nor spacing.
    expectXY(rectOf(items[3]), 540, 530);
    // The ignored item stays where it was put, centred on the column: 360 - 25 = 335.
    expectXY(rectOf(items[2]), 540, 335);
}

TEST_F(LayoutTest, ControlledSizesShareTheRoomByMinPreferredAndFlexible) {
    GameObject* row = box("Layout", {0, 0}, {600, 100});
    auto* group = row->addComponent<HorizontalLayoutGroup>();
    group->setControlChildWidth(true);
    group->setControlChildHeight(true);
    auto items = children(row, 2, {10, 10});
    for (GameObject* o : items) {
        auto* le = o->addComponent<LayoutElement>();
        le->setMinWidth(50);
        le->setPreferredWidth(100);
    }
    // Only the second item is flexible, so it alone can take spare room on either axis.
    items[1]->getComponent<LayoutElement>()->setFlexibleWidth(1);
    items[1]->getComponent<LayoutElement>()->setFlexibleHeight(1);
    world.step();
    // The preferred widths use 200 of the 600, and the other 400 go to the flexible item: 100 and
    // 500.
    EXPECT_NEAR(RectTransform::of(*items[0]).width(), 100, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*items[1]).width(), 500, 1e-3f);
    // No height was set for the first item, so the controlling group gives it 0 in spite of its 10
    // x 10 box; the flexible one fills the row's 100.
    EXPECT_NEAR(RectTransform::of(*items[0]).height(), 0, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*items[1]).height(), 100, 1e-3f);
    // Less room than preferred: both shrink alike towards their minimums.
    RectTransform::of(*row).setSizeDelta({150, 100});
    world.step();
    // A room of 150 is halfway between the minimums' 100 and the preferred 200, so each width is
    // halfway between 50 and 100.
    EXPECT_NEAR(RectTransform::of(*items[0]).width(), 75, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*items[1]).width(), 75, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
    GameObject* album = container("Album");
    auto* grid = album->addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 80});
    grid->setSpacing({10, 20});
    grid->setPadding({5, 0, 5, 0});
    grid->setConstraint(GridConstraint::FixedColumnCount);
    grid->setConstraintCount(3);
    auto cells = children(album, 7, {1, 1});
    world.step();
    // The first cell's corner is at 140 + 5 = 145 and 460 - 5 - 80 = 375. Columns are 110 apart
    // and rows 100, so index 2 is at 145 + 220 = 365 and index 6 is two rows down at 175, below
    // the container's edge.
    const struct {
        int index;
        float x, y;
    } expected[] = {{0, 145, 375}, {2, 365, 375}, {3, 145, 275}, {6, 145, 175}};
    for (auto& e : expected) {
        expectXY(rectOf(cells[static_cast<size_t>(e.index)]), e.x, e.y);
        // The items were made 1 x 1, so a width of 100 proves that the grid resized them.
        EXPECT_NEAR(rectOf(cells[static_cast<size_t>(e.index)]).width, 100, 1e-3f);
    }
    // Flexible: as many 110-wide columns as fit in 995.
    grid->setConstraint(GridConstraint::Flexible);
    world.step();
    // Nine columns hold all seven items, so the last one moves up to the first row.
    EXPECT_EQ(grid->columnsFor(7), 9);
    expectXY(rectOf(cells[6]), 145 + 6 * 110, 375);
}

TEST_F(LayoutTest, AChildKeepsItsPlaceUntilTheNextRebuild) {
    GameObject* row = container();
    auto* group = row->addComponent<HorizontalLayoutGroup>();
    group->setSpacing(10);
    auto items = children(row, 3, {100, 50});
    world.step();
    float third = rectOf(items[2]).x;
    // Two items of 100, each with its gap of 10, come before the third: 220.
    EXPECT_NEAR(third, 140 + 220, 1e-3f);

    // Deactivated: the gap stays until the layout pass of the frame.
    items[1]->setActive(false);
    EXPECT_NEAR(rectOf(items[2]).x, third, 1e-3f);
    world.step();
    // With the middle item gone only one item and one gap come first: 140 + 110 = 250.
    EXPECT_NEAR(rectOf(items[2]).x, 250, 1e-3f);

    // A child moved by code stays while nothing the group reads changes.
    RectTransform::of(*items[0]).setAnchoredPosition({0, -300});
    // The group compares sizes, anchors and pivots but not positions, so these frames find nothing
    // to rebuild.
    world.frames(2);
    EXPECT_NEAR(RectTransform::of(*items[0]).anchoredPosition().y, -300, 1e-3f);
    // rebuildLayout applies at once.
    group->setSpacing(30);
    rebuildLayout(RectTransform::of(*row));
    // No step runs between the new spacing and this check. Only one item comes before this one, so
    // the offset is 100 + 30; the forced rebuild also brings the first item back from where it was
    // moved.
    EXPECT_NEAR(rectOf(items[2]).x, 140 + 130, 1e-3f);
    expectXY(rectOf(items[0]), 140, 410);
}

TEST_F(LayoutTest, ATextNotDrawnKeepsItsMeasuredWidth) {
    GameObject* word = container("wordContainer");
    auto* group = word->addComponent<HorizontalLayoutGroup>();
    // Each part now gets its label's measured width in place of the 10 it was made with.
    group->setControlChildWidth(true);
    auto parts = children(word, 3, {10, 50});
    const char* texts[] = {"bà", "ng", "i"};
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
        labels.push_back(parts[static_cast<size_t>(i)]->addComponent<Text>());
        labels.back()->setText(texts[i]);
        labels.back()->setFontSize(40);
    }
    rebuildLayout(RectTransform::of(*word));
    float gap = RectTransform::of(*parts[1]).width();
    // The container has more room than the labels want and none of them is flexible, so the part
    // is exactly its preferred width.
    EXPECT_NEAR(gap, labels[1]->preferredWidth(), 1e-3f);
    // The end part grows and the middle stops drawing: the gap keeps its width through later passes.
    labels[1]->setEnabled(false);
    // The larger font changes what the group reads and so forces a rebuild while the middle label
    // is off, which is when its width could be lost.
    labels[2]->setFontSize(80);
    world.frames(2);
    EXPECT_NEAR(RectTransform::of(*parts[1]).width(), gap, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*parts[2]).width(), labels[2]->preferredWidth(), 1e-3f);
    EXPECT_NEAR(rectOf(parts[2]).x, rectOf(parts[1]).x + gap, 1e-3f);
}

TEST_F(LayoutTest, AspectRatioKeeperResizesAsSoonAsItIsOn) {
    GameObject* parent = box("Screen", {0, 0}, {800, 200});
    GameObject* vid = box("vidField", {0, 0}, {100, 180}, parent);
    auto* keeper = vid->addComponent<AspectRatioFitter>();
    // Adding the component already sizes the rect, without a step: the height of 180 times ratio
    // 1.
    EXPECT_NEAR(RectTransform::of(*vid).width(), 180, 1e-3f); // ratio 1 from the start
    keeper->setEnabled(false);
    // While the keeper is off the ratio is only stored; the width must stay at 180 even after a
    // frame.
    keeper->setAspectRatio(16.0f / 9.0f);
    world.step();
    EXPECT_NEAR(RectTransform::of(*vid).width(), 180, 1e-3f);
    keeper->setEnabled(true);
    // Enabling applies the stored ratio before any step: 180 * 16 / 9 = 320.
    EXPECT_NEAR(RectTransform::of(*vid).width(), 320, 1e-3f);

    GameObject* game = box("gameField", {0, 0}, {10, 10}, parent);
    auto* fit = game->addComponent<AspectRatioFitter>();
    fit->setAspectMode(AspectMode::FitInParent);
    fit->setAspectRatio(2);
    // The parent is 800 x 200, wider than ratio 2. Fitting inside is limited by the height, giving
    // 400 x 200; covering it below is set by the width, giving 800 x 400.
    EXPECT_NEAR(RectTransform::of(*game).width(), 400, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*game).height(), 200, 1e-3f);
    fit->setAspectMode(AspectMode::EnvelopeParent);
    EXPECT_NEAR(RectTransform::of(*game).width(), 800, 1e-3f);
    EXPECT_NEAR(RectTransform::of(*game).height(), 400, 1e-3f);
}

TEST_F(LayoutTest, FittedScrollContentGrowsWithItsRowAndStartsAtItsStart) {
    ScrollViewParts sv = createScrollView(*canvas, "Games", {1000, 200}, {0, 200});
    sv.scroll->setVertical(false);
    auto* group = sv.content->gameObject()->addComponent<HorizontalLayoutGroup>();
    group->setPadding({120, 120, 0, 0});
    group->setSpacing(180);
    // Only the width is fitted; the content keeps its height.
    sv.content->gameObject()->addComponent<ContentSizeFitter>()->setHorizontalFit(FitMode::PreferredSize);
    children(sv.content->gameObject(), 10, {100, 100});
    world.step();
    // Both paddings make 240, ten items 1000 and the nine gaps between them 1620, so 2860 in all.
    EXPECT_NEAR(sv.scroll->contentSize().x, 240 + 1000 + 9 * 180, 1e-3f);
    sv.scroll->setHorizontalNormalizedPosition(1);
    // Puts the content far to the right of the view, so the clamp has to bring it back to its left
    // end, whatever scroll position was set before.
    sv.content->transform().setLocalPosition({50'000'000, 0, 0});
    world.step();
    EXPECT_NEAR(sv.scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    // The view's left edge is at 140, and the first item follows after the padding of 120.
    EXPECT_NEAR(rectOf(sv.content->gameObject()->child(0)).x, 140 + 120, 1e-3f);
}

// A settled tree is not laid out again, so every change must be noticed after frames without any.
TEST_F(LayoutTest, ChangesAfterSettledFramesReachTheLayout) {
    // The cases run in order on one scene, and each check relies on the changes made before it;
    // moving or removing one can break those after it.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> check;
    };
    GameObject* column = box("Column", {0, 0}, {200, 600});
    auto* group = column->addComponent<VerticalLayoutGroup>();
    auto items = children(column, 3, {200, 50});
    auto* element = items[0]->addComponent<LayoutElement>();
    GameObject* label = box("Label", {0, 200}, {10, 10});
    auto* text = label->addComponent<Text>();
    text->setText("ab");
    label->addComponent<ContentSizeFitter>()->setHorizontalFit(FitMode::PreferredSize);
    GameObject* fill = box("Fill", {0, 0}, {0, 0});
    // Stretched over its parent, this box follows the canvas size and so shows changes of screen
    // and scaling.
    RectTransform::of(*fill).stretchToParent();
    GameObject* other = box("Other", {0, -250}, {200, 100});
    other->addComponent<HorizontalLayoutGroup>();
    GameObject* view = box("View", {0, 0}, {100, 100});
    auto* scroll = view->addComponent<ScrollRect>();
    GameObject* content = box("Content", {0, 0}, {100, 300}, view);
    scroll->setContent(&RectTransform::of(*content));
    // Measured before any change. The text case doubles the number of characters and expects twice
    // this width, so it relies on both halves measuring alike.
    const float wideText = text->layoutSize().x * 2;
    const Case cases[] = {
        {"group setting", [&] { group->setSpacing(30); },
         [&] { EXPECT_NEAR(rectOf(items[1]).y - rectOf(items[2]).y, 80, 1e-3f); }},
        {"layout element", [&] { element->setIgnoreLayout(true); },
         [&] { EXPECT_NEAR(rectOf(items[1]).y + 50, 660, 1e-3f); }},
        {"text", [&] { text->setText("abcd"); },
         [&] { EXPECT_NEAR(RectTransform::of(*label).width(), wideText, 1e-3f); }},
        {"deactivation", [&] { items[1]->setActive(false); },
         [&] { EXPECT_NEAR(rectOf(items[2]).y + 50, 660, 1e-3f); }},
        {"re-parenting", [&] { items[2]->setParent(other, false); },
         [&] { EXPECT_NEAR(rectOf(items[2]).x, rectOf(other).x, 1e-3f); }},
        {"transform write",
         [&] {
             // Writes the plain transform instead of the RectTransform, which reaches the layout
             // only because the pass watches it. The content is taller than the view, so clamping
             // must bring its top edge back to the view's top.
             content->transform().setLocalPosition({0, -500, 0});
         },
         [&] { EXPECT_NEAR(rectOf(content).y + 300, rectOf(view).y + 100, 1e-3f); }},
        {"screen size",
         [&] {
             Camera::main(world)->setScreenSize({1600, 900});
         },
         [&] { EXPECT_NEAR(rectOf(fill).width, 1600, 1e-3f); }},
        {"canvas scaling",
         [&] {
             // The screen is 1600 wide since the case before, so the canvas is now drawn at twice
             // its own units. The check therefore reads the rect's own width of 800 and not the
             // world rectangle.
             canvas->getComponent<Canvas>()->setReferenceResolution({800, 450});
         },
         [&] { EXPECT_NEAR(RectTransform::of(*fill).width(), 800, 1e-3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These steps change nothing and let the tree settle, so the step after the change lays
        // out again only if the change itself was noticed.
        for (int i = 0; i < 3; ++i)
            world.step();
        c.change();
        world.step();
        c.check();
    }
}

} // namespace
} // namespace engine::ui::test
