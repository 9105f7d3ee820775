/*
 * These tests check that presses, hit tests and draw lists follow the canvas tree. Some send taps
 * and drags in screen pixels and read click counters or a shared log of hook calls; others step
 * the world and compare the resulting draw items with rectangles worked out by hand. The last one
 * changes flags, activity, sorting and masks between hit tests, to show that no stale hit list is
 * used.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui::test {
namespace {

// Records the generic pointer hooks of its object.
struct HookLog : Cloneable<HookLog> {
    // Has to be set before the first pointer event, because the hooks write through it without
    // checking for null.
    std::vector<std::string>* out = nullptr;
    void onPointerDown(const PointerEvent&) override { out->push_back(gameObject()->name() + ":down"); }
    void onPointerDrag(const PointerEvent&) override { out->push_back(gameObject()->name() + ":drag"); }
    void onPointerUp(const PointerEvent&) override { out->push_back(gameObject()->name() + ":up"); }
    void onPointerOver(const PointerEvent&) override { out->push_back(gameObject()->name() + ":over"); }
};

class UiInputTest : public UiTest {
protected:
    // A world object with a 2 x 2 collider at the world origin, under screen point (640, 360).
    GameObject* worldItem() {
        GameObject* o = world.createObject("card");
        o->addComponent<BoxCollider>(Vec2{2, 2});
        o->addComponent<HookLog>()->out = &log;
        return o;
    }
    // Hands over the log and leaves an empty one, so an expectation covers just the events since
    // the previous call.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

TEST_F(UiInputTest, ABlockingImageSwallowsPressesMeantForTheWorldBehind) {
    worldItem();
    tapAt(kCentre);
    EXPECT_EQ(take(), (std::vector<std::string>{"card:down", "card:over", "card:up", "card:over"}));

    GameObject* overlayCanvas = createCanvas(world, "LoadingCanvas", 100);
    GameObject* goLoading = createUiChild(*overlayCanvas, "goLoading");
    RectTransform::of(*goLoading).stretchToParent();
    auto* veil = goLoading->addComponent<Image>();
    // Full transparency does not let presses through: the hit test asks whether the graphic is a
    // raycast target, not what colour it has.
    veil->setColor(Color::clear());
    tapAt(kCentre);
    EXPECT_TRUE(take().empty()); // neither press, release nor hover reach the card
    EXPECT_TRUE(ui().isPointerOverUi({5, 5}));

    // Hit-testing off, or the overlay hidden: the card gets the press again.
    veil->setRaycastTarget(false);
    pressAt(kCentre);
    EXPECT_EQ(take(), (std::vector<std::string>{"card:down", "card:over"}));
    releaseAt(kCentre);
    take();
    veil->setRaycastTarget(true);
    // This takes another path than the raycast flag: the tree walk skips inactive objects, so the
    // veil drops out of the hit list altogether.
    goLoading->setActive(false);
    pressAt(kCentre);
    EXPECT_EQ(take(), (std::vector<std::string>{"card:down", "card:over"}));
    releaseAt(kCentre);
}

TEST_F(UiInputTest, TheFrontMostElementGetsThePress) {
    Button* back = button("Back", {0, 0}, {200, 200});
    Button* front = button("Front", {0, 0}, {200, 200});
    int* backClicks = countClicks(*back);
    int* frontClicks = countClicks(*front);
    tapAt(kCentre);
    EXPECT_EQ(*frontClicks, 1); // the later sibling is in front
    // As first sibling, Front is visited before Back. Hits are searched from the end of the
    // visiting order, so Back now wins the same area.
    front->gameObject()->setAsFirstSibling();
    tapAt(kCentre);
    EXPECT_EQ(*backClicks, 1);

    // A canvas with a higher sorting order is in front whatever the creation order.
    GameObject* low = createCanvas(world, "Low", -5);
    button("Beneath", {0, 0}, {200, 200}, low);
    // Low was created after the fixture's canvas, yet its order of -5 puts Beneath behind it, so
    // this tap is the second click for Back.
    tapAt(kCentre);
    EXPECT_EQ(*backClicks, 2);
    // A nested canvas that overrides sorting brings its part forward.
    GameObject* nested = box("Popup", {0, 0}, {100, 100}, low);
    // Only the Popup subtree takes order 10. Beneath, in the same Low canvas, stays at -5, so the
    // graphics of one root canvas end up on both sides of the fixture's canvas.
    nested->addComponent<Canvas>()->setSortingOrder(10);
    Button* popup = button("PopupButton", {0, 0}, {100, 100}, nested);
    int* popupClicks = countClicks(*popup);
    tapAt(kCentre);
    EXPECT_EQ(*popupClicks, 1);
    EXPECT_EQ(*backClicks, 2);
}

TEST_F(UiInputTest, LabelsDoNotBlockTheirButtonAndMasksClipHits) {
    Button* b = button("Play", {0, 0}, {200, 100});
    GameObject* label = box("Label", {0, 0}, {300, 100}, b->gameObject());
    label->addComponent<Text>()->setText("Play");
    int* clicks = countClicks(*b);
    tapAt(kCentre);
    EXPECT_EQ(*clicks, 1);

    // A tile scrolled out of its viewport cannot be hit where it now lies.
    ScrollViewParts sv = createScrollView(*canvas, "Row", {200, 100}, {1000, 100});
    sv.view->getComponent<Image>()->setRaycastTarget(false);
    // Lifts the row to screen y 510 to 610, clear of the Play button at 310 to 410.
    RectTransform::of(*sv.view).setAnchoredPosition({0, 200});
    Button* tile = button("Tile", {0, 0}, {100, 100}, sv.content->gameObject());
    RectTransform::of(*tile->gameObject()).setAnchors({0, 1}, {0, 1});
    // The view shows x 540 to 740. With the content at its start the tile's centre is at 540 + 350
    // = 890, outside the mask; moving the content by -300 brings it to 590, inside.
    RectTransform::of(*tile->gameObject()).setAnchoredPosition({350, -50});
    int* tileClicks = countClicks(*tile);
    Vec2 tileAt = RectTransform::of(*tile->gameObject()).worldRect().center();
    EXPECT_EQ(ui().hitTest(tileAt), nullptr);
    sv.scroll->setContentPosition({-300, 0});
    tapAt(RectTransform::of(*tile->gameObject()).worldRect().center());
    EXPECT_EQ(*tileClicks, 1);
}

TEST_F(UiInputTest, TheHitObjectGetsTheGenericPointerHooks) {
    GameObject* picture = box("avatar", {0, 0}, {100, 100});
    picture->addComponent<Image>();
    picture->addComponent<HookLog>()->out = &log;
    // Two steps of 150 pixels give two drag calls, at x 790 and 940. The picture ends at 690, so
    // this also shows that the pressed object keeps getting the hooks after the pointer has left
    // it.
    dragScreen(kCentre, kCentre + Vec2{300, 0}, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"avatar:down", "avatar:drag", "avatar:drag", "avatar:up"}));
}

TEST_F(UiInputTest, DrawListOrdersItemsBackToFrontWithScrollClips) {
    GameObject* bg = box("Background", {0, 0}, {1280, 720});
    bg->addComponent<RawImage>()->setTexture("sky");
    ScrollViewParts sv = createScrollView(*canvas, "Row", {400, 100}, {1000, 100});
    GameObject* tile = box("Tile", {0, 0}, {100, 100}, sv.content->gameObject());
    tile->addComponent<Image>()->setSprite(makeSprite("Lang-Vi", 64, 64));
    GameObject* pw = box("Password", {0, -200}, {300, 40});
    auto* field = pw->addComponent<InputField>();
    field->setTextComponent(pw->addComponent<Text>());
    field->setContentType(ContentType::Password);
    field->setText("1234");
    GameObject* toast = createCanvas(world, "Toast", 50);
    box("Toast", {0, 0}, {300, 60}, toast)->addComponent<Image>()->setColor(Color::rgba8(90, 125, 150));
    world.step();

    auto items = buildUiDrawList(world);
    std::vector<std::string> names;
    for (auto& i : items)
        names.push_back(i.source->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Background", "Row", "Tile", "Password", "Toast"}));
    EXPECT_EQ(items[0].kind, UiDrawKind::RawImage);
    EXPECT_EQ(items[0].texture, "sky");
    ASSERT_TRUE(items[2].clip.has_value());
    // The viewport is 400 x 100 around the centre (640, 360): 640 - 200 = 440 and 360 - 50 = 310.
    EXPECT_EQ(*items[2].clip, (Rect{440, 310, 400, 100}));
    // A mask clips what lies below it in the tree, not the graphic on its own object, so the
    // viewport's image has no clip.
    EXPECT_FALSE(items[1].clip.has_value());
    EXPECT_EQ(items[2].sprite->name, "Lang-Vi");
    EXPECT_EQ(items[3].kind, UiDrawKind::Text);
    EXPECT_EQ(items[3].text, "****");
    EXPECT_EQ(items[4].sortingOrder, 50);
    EXPECT_EQ(items[4].rect, (Rect{490, 330, 300, 60}));
}

TEST_F(UiInputTest, WorldCanvasMasksClipTheirElements) {
    // A 1 x 1 window at (2, 1) masking a 3 x 3 picture: the picture is drawn only inside the window.
    GameObject* wc = createWorldCanvas(world, nullptr, "khung", {1, 1});
    wc->transform().setPosition({2, 1, 0});
    wc->addComponent<RectMask>();
    GameObject* img = createUiChild(*wc, "img");
    RectTransform::of(*img).setSizeDelta({3, 3});
    img->addComponent<Image>();
    world.step();
    auto items = buildDrawList(world);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(items[0].clip.has_value());
    // The 1 x 1 window is centred on (2, 1), so it starts at 2 - 0.5 = 1.5 and 1 - 0.5 = 0.5. The
    // item keeps its 3 x 3 size, because the clip is carried beside it.
    EXPECT_EQ(*items[0].clip, (Rect{1.5f, 0.5f, 1, 1}));
    EXPECT_EQ(items[0].size, (Vec2{3, 3}));
    wc->getComponent<RectMask>()->setEnabled(false);
    EXPECT_FALSE(buildDrawList(world)[0].clip.has_value());
}

TEST_F(UiInputTest, WorldCanvasesJoinTheWorldDrawList) {
    GameObject* wc = createWorldCanvas(world, nullptr, "khung", {4, 2});
    wc->getComponent<Canvas>()->setSortingOrder(3);
    GameObject* img = createUiChild(*wc, "img");
    RectTransform::of(*img).stretchToParent();
    img->addComponent<Image>();
    GameObject* label = createUiChild(*wc, "label");
    label->addComponent<Text>()->setText("da");
    world.step();
    auto items = buildDrawList(world);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawKind::Sprite);
    EXPECT_EQ(items[0].sortingOrder, 3);
    EXPECT_EQ(items[0].size, (Vec2{4, 2}));
    EXPECT_EQ(items[1].kind, DrawKind::Text);
    EXPECT_TRUE(buildUiDrawList(world).empty());
    // World canvases leave presses to the world's colliders unless asked.
    EXPECT_EQ(ui().hitTest(kCentre), nullptr);
    // The flag is read from the root canvas during the hit test. The screen centre maps to the
    // world origin, where this canvas lies, so the image is found once the flag is set.
    wc->getComponent<Canvas>()->setReceivesPointer(true);
    EXPECT_EQ(ui().hitTest(kCentre), img->getComponent<Image>());
}

// The hit list is kept between frames: every change of what it depends on shows in the next hit test.
TEST_F(UiTest, HitsFollowRaycastSortingActiveAndMaskChanges) {
    Button* back = button("Back", {0, 0}, {100, 100});
    Button* front = button("Front", {0, 0}, {100, 100});
    world.step();
    Graphic* backImg = back->gameObject()->getComponent<Image>();
    Graphic* frontImg = front->gameObject()->getComponent<Image>();
    EXPECT_EQ(ui().hitTest(kCentre), frontImg);
    frontImg->setRaycastTarget(false);
    EXPECT_EQ(ui().hitTest(kCentre), backImg);
    frontImg->setRaycastTarget(true);
    front->gameObject()->setActive(false);
    EXPECT_EQ(ui().hitTest(kCentre), backImg);
    front->gameObject()->setActive(true);
    EXPECT_EQ(ui().hitTest(kCentre), frontImg);

    GameObject* top = createCanvas(world, "Top", 5);
    GameObject* cover = createUiChild(*top, "Cover");
    RectTransform::of(*cover).setSizeDelta({100, 100});
    Graphic* coverImg = cover->addComponent<Image>();
    world.step();
    EXPECT_EQ(ui().hitTest(kCentre), coverImg);
    // The hit list stores the sorting order it was built with, so the next expectation holds only
    // if this setter also changes the scene epoch and forces a rebuild.
    top->getComponent<Canvas>()->setSortingOrder(-5);
    EXPECT_EQ(ui().hitTest(kCentre), frontImg);

    // A mask that moves away clips the front button without any other change.
    GameObject* mask = box("Mask", {0, 0}, {300, 300});
    mask->addComponent<RectMask>();
    GameObject* masked = box("Masked", {0, 0}, {100, 100}, mask);
    Graphic* maskedImg = masked->addComponent<Image>();
    world.step();
    EXPECT_EQ(ui().hitTest(kCentre), maskedImg);
    RectTransform::of(*mask).setAnchoredPosition({400, 0});
    // Moves the image back by the distance its mask moved, so it still lies at the centre while
    // the mask now spans x 890 to 1190. No step runs in between: mask rectangles are read at hit
    // time.
    RectTransform::of(*masked).setAnchoredPosition({-400, 0});
    EXPECT_EQ(ui().hitTest(kCentre), frontImg);
}

} // namespace
} // namespace engine::ui::test
