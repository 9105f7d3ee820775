/*
 * Checks how the UI widgets react to screen input and to values set from code. A test builds its
 * widgets around the middle of the screen, sends presses, moves and releases at screen points,
 * then compares the widget's state with the events its listeners recorded. The points are worked
 * out from the sizes given to the boxes: a box 400 wide at {0, 0} covers screen x 440 to 840, so
 * its middle is at 640. Changing a box size therefore means changing the points used with it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui::test {
namespace {

using WidgetTest = UiTest;

// Setting a value from code with the "without notify" form raises nothing; the plain setter raises once
// per actual change.
TEST_F(WidgetTest, ProgrammaticSetsRaiseChangeEventsOnlyWhenAsked) {
    // One widget's row in the table. build has to run first because it creates the component and
    // stores its pointer; the other functions read that pointer through captured references when
    // they are called.
    struct Case {
        const char* name;
        std::function<void(GameObject&, int& events)> build;
        std::function<void()> setQuietly, setLoudly, setSameAgain;
        std::function<bool()> changed;
    };
    int events = 0;
    Slider* slider = nullptr;
    Dropdown* drop = nullptr;
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
    // In each row the quiet value differs from the loud one, so the loud set is an actual change.
    // The toggle goes quietly to true and loudly to false: had the quiet set not been stored, a
    // toggle that starts off would see no change and raise no event.
    const Case cases[] = {
        {"slider",
         [&](GameObject& o, int& n) {
             slider = o.addComponent<Slider>();
             slider->onValueChanged().add([&n](float) { ++n; });
         },
         [&] { slider->setValueWithoutNotify(0.4f); }, [&] { slider->setValue(0.7f); },
         [&] { slider->setValue(0.7f); }, [&] { return slider->value() == 0.7f; }},
        {"dropdown",
         [&](GameObject& o, int& n) {
             drop = o.addComponent<Dropdown>();
             drop->addOptions({"Year", "2020", "2019"});
             drop->onValueChanged().add([&n](int) { ++n; });
         },
         [&] { drop->setValueWithoutNotify(2); }, [&] { drop->setValue(1); }, [&] { drop->setValue(1); },
         [&] { return drop->value() == 1 && drop->selectedText() == "2020"; }},
        {"toggle",
         [&](GameObject& o, int& n) {
             toggle = o.addComponent<Toggle>();
             toggle->onValueChanged().add([&n](bool) { ++n; });
         },
         [&] { toggle->setIsOnWithoutNotify(true); }, [&] { toggle->setIsOn(false); },
         [&] { toggle->setIsOn(false); }, [&] { return !toggle->isOn(); }},
        {"input field",
         [&](GameObject& o, int& n) {
             field = o.addComponent<InputField>();
             field->onValueChanged().add([&n](const std::string&) { ++n; });
         },
         [&] { field->setTextWithoutNotify("abc"); }, [&] { field->setText("xyz"); },
         [&] { field->setText("xyz"); }, [&] { return field->text() == "xyz"; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        events = 0;
        GameObject* o = box(k.name, {0, 0}, {200, 40});
        k.build(*o, events);
        k.setQuietly();
        EXPECT_EQ(events, 0);
        k.setLoudly();
        EXPECT_EQ(events, 1);
        k.setSameAgain();
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(k.changed());
    }
}

TEST_F(WidgetTest, ButtonClicksOnReleaseOverThePressedButton) {
    // The button reaches 100 to either side of the centre and 50 up and down, so an offset of {90,
    // 40} is still on it while {300, 0} is off it.
    Button* b = button("Play", {0, 0}, {200, 100});
    int* clicks = countClicks(*b);
    pressAt(kCentre);
    EXPECT_EQ(*clicks, 0);
    EXPECT_TRUE(b->isPressed());
    releaseAt(kCentre + Vec2{90, 40});
    EXPECT_EQ(*clicks, 1);
    EXPECT_FALSE(b->isPressed());

    // Moved off and released elsewhere: no click. Moved off and back: a click.
    dragScreen(kCentre, kCentre + Vec2{300, 0});
    EXPECT_EQ(*clicks, 1);
    pressAt(kCentre);
    moveTo(kCentre + Vec2{300, 0});
    moveTo(kCentre);
    releaseAt(kCentre);
    EXPECT_EQ(*clicks, 2);

    // Pressed elsewhere and released over it: no click.
    dragScreen(kCentre + Vec2{300, 0}, kCentre);
    EXPECT_EQ(*clicks, 2);
}

TEST_F(WidgetTest, ButtonsThatCannotReactDoNotClick) {
    Button* b = button("Play", {0, 0}, {200, 100});
    int* clicks = countClicks(*b);
    b->setInteractable(false);
    tapAt(kCentre);
    EXPECT_EQ(*clicks, 0);
    b->setInteractable(true);

    // Deactivated between press and release.
    pressAt(kCentre);
    // The button already holds the press here, so hiding it has to drop that press as well as stop
    // new ones.
    b->gameObject()->setActive(false);
    releaseAt(kCentre);
    EXPECT_EQ(*clicks, 0);
    // Hidden: not hit at all.
    tapAt(kCentre);
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(ui().hitTest(kCentre), nullptr);

    b->gameObject()->setActive(true);
    tapAt(kCentre);
    EXPECT_EQ(*clicks, 1);

    // A removed listener is not called.
    int other = 0;
    ListenerId id = b->onClick().add([&] { ++other; });
    EXPECT_TRUE(b->onClick().remove(id));
    tapAt(kCentre);
    EXPECT_EQ(*clicks, 2);
    EXPECT_EQ(other, 0);
}

TEST_F(WidgetTest, AScrollViewTakingTheDragCancelsTheClick) {
    ScrollViewParts sv = createScrollView(*canvas, "Row", {400, 100}, {1200, 100});
    sv.scroll->setVertical(false);
    RectTransform::of(*sv.view).setAnchoredPosition({0, 0});
    // A tile at the content's left: screen x 440..540 while the row is at its start.
    Button* tile = button("Tile", {50, -50}, {100, 100}, sv.content->gameObject());
    RectTransform::of(*tile->gameObject()).setAnchors({0, 1}, {0, 1});
    int* clicks = countClicks(*tile);
    world.step();
    Vec2 onTile{490, 360};

    // A small wobble stays a click.
    pressAt(onTile);
    moveTo(onTile + Vec2{UiSystem::kDragThreshold - 2, 0});
    releaseAt(onTile);
    EXPECT_EQ(*clicks, 1);
    EXPECT_FLOAT_EQ(sv.scroll->contentPosition().x, 0);

    // A drag past the threshold scrolls the row from where the drag began; the release lands on the moved
    // tile and does not click.
    pressAt(onTile);
    // This move of 40 crosses the drag threshold: the scroll view takes over the pointer and the
    // tile loses its press, which is why the later release gives no click although it lands on the
    // tile.
    moveTo(onTile + Vec2{-40, 0});
    EXPECT_TRUE(sv.scroll->isDragging());
    EXPECT_FALSE(tile->isPressed());
    moveTo(onTile + Vec2{-100, 0});
    // The first 40 went into starting the drag and is not scrolled; from there the pointer moves
    // another 60, hence -60 and not -100.
    EXPECT_NEAR(sv.scroll->contentPosition().x, -60, 1e-3f);
    Vec2 release = onTile + Vec2{-100, 0};
    // The tile has moved from x 440..540 to 380..480, and the release at x 390 is inside it.
    // Without this check the missing click could be due to a release beside the tile.
    EXPECT_TRUE(RectTransform::of(*tile->gameObject()).worldRect().contains(release));
    releaseAt(release);
    EXPECT_EQ(*clicks, 1);
    EXPECT_FALSE(sv.scroll->isDragging());
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsMark) {
    GameObject* o = box("Male", {0, 0}, {100, 100});
    o->addComponent<Image>();
    auto* toggle = o->addComponent<Toggle>();
    GameObject* mark = box("Mark", {0, 0}, {20, 20}, o);
    toggle->setCheckmark(mark->addComponent<Image>());
    EXPECT_FALSE(mark->getComponent<Image>()->isEnabled());
    std::vector<bool> seen;
    toggle->onValueChanged().add([&](bool on) { seen.push_back(on); });
    tapAt(kCentre);
    tapAt(kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->getComponent<Image>()->isEnabled());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsHandle) {
    GameObject* o = box("Music", {0, 0}, {400, 40});
    o->addComponent<Image>();
    auto* slider = o->addComponent<Slider>();
    GameObject* area = box("Handle Slide Area", {0, 0}, {0, 0}, o);
    RectTransform::of(*area).stretchToParent();
    GameObject* handle = box("Handle", {0, 0}, {20, 0}, area);
    slider->setHandleRect(&RectTransform::of(*handle));
    std::vector<float> seen;
    slider->onValueChanged().add([&](float v) { seen.push_back(v); });

    // The track runs from screen x 440 to 840.
    pressAt({540, 360});
    // (540 - 440) / 400 gives 0.25. Likewise 740 gives 0.75, and 2000 lies past the end of the
    // track and is held at 1.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    moveTo({740, 360});
    moveTo({2000, 360});
    releaseAt({2000, 360});
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    // One event for the press and one for each of the two moves; the release at the same point
    // changes nothing and adds none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 0.75f, 1e-4f);
    EXPECT_NEAR(RectTransform::of(*handle).worldPosition().x, 840, 1e-3f);

    slider->setValueWithoutNotify(0.5f);
    EXPECT_NEAR(RectTransform::of(*handle).worldPosition().x, 640, 1e-3f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WidgetTest, DropdownListPicksAnOptionOrClosesOnAClickOutside) {
    GameObject* o = box("Year", {0, 200}, {300, 40});
    o->addComponent<Image>();
    auto* drop = o->addComponent<Dropdown>();
    GameObject* label = box("Label", {0, 0}, {300, 40}, o);
    drop->setCaptionText(label->addComponent<Text>());
    // Index 0 is the heading "Year" and the 80 years run down from 2024 to 1945, which makes 81
    // options. Year y sits at index 2025 - y, so index 3 is 2022 and index 4 is 2021.
    std::vector<std::string> years{"Year"};
    for (int y = 2024; y > 2024 - 80; --y)
        years.push_back(std::to_string(y));
    // Added and cleared first, so that the count of 81 also proves that clearOptions() leaves
    // nothing behind.
    drop->addOptions({"old"});
    drop->clearOptions();
    drop->addOptions(years);
    ASSERT_EQ(drop->options().size(), 81u);
    drop->setValueWithoutNotify(3);
    EXPECT_EQ(drop->selectedText(), "2022");
    EXPECT_EQ(label->getComponent<Text>()->text(), "2022");
    std::vector<int> seen;
    drop->onValueChanged().add([&](int i) { seen.push_back(i); });

    Vec2 onDrop{640, 560};
    tapAt(onDrop);
    ASSERT_TRUE(drop->isOpen());
    auto items = drop->listItems();
    ASSERT_EQ(items.size(), 81u);
    // The selected option starts at the top of the list: tap the row under it.
    Rect row = RectTransform::of(*items[4]).worldRect();
    tapAt(row.center());
    EXPECT_FALSE(drop->isOpen());
    EXPECT_EQ(seen, (std::vector<int>{4}));
    EXPECT_EQ(drop->selectedText(), "2021");

    // A click outside the list closes it and changes nothing; the world behind never sees it.
    tapAt(onDrop);
    ASSERT_TRUE(drop->isOpen());
    tapAt({50, 50});
    EXPECT_FALSE(drop->isOpen());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(WidgetTest, PasswordFieldMasksItsTextAndRefreshesAtOnce) {
    GameObject* o = box("Password", {0, 0}, {300, 40});
    o->addComponent<Image>();
    auto* field = o->addComponent<InputField>();
    GameObject* textObj = box("Text", {0, 0}, {300, 40}, o);
    auto* shown = textObj->addComponent<Text>();
    GameObject* hint = box("Placeholder", {0, 0}, {300, 40}, o);
    field->setTextComponent(shown);
    field->setPlaceholder(hint->addComponent<Text>());
    field->setContentType(ContentType::Password);
    EXPECT_TRUE(hint->getComponent<Text>()->isEnabled());

    field->setText("mật khẩu");
    EXPECT_EQ(field->text(), "mật khẩu");
    // Eight characters give eight stars: the mask counts characters, not bytes, since the accented
    // letters take several bytes each in UTF-8.
    EXPECT_EQ(shown->text(), "********");
    EXPECT_FALSE(hint->getComponent<Text>()->isEnabled());
    // Changing the content type redraws the shown text without a new setText(), because the field
    // keeps the real text apart from the mask.
    field->setContentType(ContentType::Standard);
    EXPECT_EQ(shown->text(), "mật khẩu");
    field->setContentType(ContentType::Password);
    EXPECT_EQ(shown->text(), "********");
    field->clear();
    EXPECT_EQ(shown->text(), "");
    EXPECT_TRUE(hint->getComponent<Text>()->isEnabled());
}

TEST_F(WidgetTest, TypingGoesToTheClickedFieldUntilTheEditEnds) {
    GameObject* o = box("Name", {0, 0}, {300, 40});
    o->addComponent<Image>();
    auto* field = o->addComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit().add([&](const std::string& t) { ended.push_back(t); });

    ui().insertText("ignored");
    EXPECT_EQ(field->text(), "");
    tapAt(kCentre);
    ASSERT_TRUE(field->isFocused());
    ui().insertText("Bé ");
    // The control character at the end is dropped, leaving "Bé Lan"; the backspace then takes off
    // the n and the next insert gives "Bé Laệ".
    ui().insertText("Lan\x01");
    ui().backspace();
    ui().insertText("ệ");
    EXPECT_EQ(field->text(), "Bé Laệ");
    // A press elsewhere ends the edit.
    tapAt({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Bé Laệ"}));

    // Number fields keep digits and one leading minus; a newline ends the edit.
    field->setContentType(ContentType::IntegerNumber);
    // The old text is not a number, so the switch of type empties it.
    EXPECT_EQ(field->text(), "");
    field->setCharacterLimit(6);
    tapAt(kCentre);
    // The letter a and the second minus are dropped, and 5 and 6 no longer fit: the leading minus
    // counts toward the limit of 6, which leaves "-01234". The leading zero is kept.
    ui().insertText("-0a12-3456\n");
    EXPECT_EQ(field->text(), "-01234");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "-01234");
}

} // namespace
} // namespace engine::ui::test
