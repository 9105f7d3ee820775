// The age picker: the strip's snap on a small fixture, Next only with an age, clouds that come and go, and
// a whole first run in the menu scene from the age picker through the language picker to home.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/LanguageScript.h"
#include "shell/firstrun/SelectAgeScript.h"
#include "shell/firstrun/SelectLangScript.h"
#include "shell/menu/MenuTest.h"

namespace kibo {
namespace {

// A pointer at x = 0 and a strip holding one age item per offset, ages 4, 5, ... in order.
class AgeStripFixture : public ::testing::Test {
protected:
    AgeStripFixture() { world.provide<engine::Preferences>(&prefs); }

    void build(std::initializer_list<float> offsets) {
        if (root) world.destroy(root);
        world.step();
        root = world.createObject("Picker");
        picker = root->addComponent<SelectAgeScript>();
        engine::GameObject* pointer = world.createObject("Pointer", root);
        engine::GameObject* slider = world.createObject("Slider", root);
        engine::GameObject* content = world.createObject("Content", slider);
        int age = 4;
        for (float x : offsets) {
            engine::GameObject* item = world.createObject("Age", content);
            item->transform().setLocalPosition({x, 0, 0});
            item->addComponent<engine::ui::Text>()->setText(std::to_string(age++));
        }
        picker->pointer = pointer;
        picker->slider = slider;
        picker->content = content;
        picker->Initialize();
    }
    float itemX(int i) const { return picker->items[i]->transform().position().x; }
    engine::Color itemColor(int i) const {
        return picker->items[i]->getComponent<engine::ui::Text>()->color();
    }
    float itemScale(int i) const { return picker->items[i]->transform().localScale().x; }

    engine::testing::TestWorld world;
    engine::MemoryPreferences prefs;
    engine::GameObject* root = nullptr;
    SelectAgeScript* picker = nullptr;
};

TEST_F(AgeStripFixture, TheNearestItemInReachIsPulledOntoThePointerAndStaysThere) {
    struct Case {
        const char* what;
        std::initializer_list<float> offsets;
        int chosen;        // index of the item that ends on the pointer
        int framesToReach; // snap passes (Initialize's first) until an item is within reach (0: at once)
    };
    const Case cases[] = {
        {"40 left and 60 right: the left one", {-40, 60}, 0, 0},
        {"30 right: pulled left", {30, 250}, 0, 0},
        {"none in reach: the strip drifts right to the one on the left", {-80, 140}, 0, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.deleteAll();
        build(c.offsets);
        const int other = 1 - c.chosen;
        const float start = itemX(c.chosen);
        if (c.framesToReach == 0) {
            // The one pass of Initialize already highlights the item in reach and pulls it by one step.
            EXPECT_EQ(picker->age, 4 + c.chosen);
            EXPECT_EQ(itemColor(c.chosen), SelectAgeScript::kChosenColor);
            EXPECT_EQ(itemScale(c.chosen), 1.0f);
            EXPECT_EQ(itemColor(other), SelectAgeScript::kOtherColor);
            EXPECT_FLOAT_EQ(itemScale(other), SelectAgeScript::kOtherScale);
            EXPECT_NEAR(std::abs(start), std::abs(c.offsets.begin()[c.chosen]) - SelectAgeScript::kSnapStep,
                        1e-4);
        } else {
            EXPECT_EQ(picker->age, 0);
            EXPECT_NEAR(start, c.offsets.begin()[c.chosen] + SelectAgeScript::kDriftStep, 1e-4);
            // Next while no age is under the pointer stores nothing.
            picker->OnbtnNextClick();
            EXPECT_FALSE(prefs.hasKey(KiboAPI::AGE));
            world.frames(c.framesToReach - 2);
            EXPECT_EQ(picker->age, 0);
            world.frames(1);
            EXPECT_EQ(picker->age, 4 + c.chosen);
        }
        // The pull lands on the pointer and the strip then stays still.
        world.frames(static_cast<int>(std::ceil(SelectAgeScript::kReach / SelectAgeScript::kSnapStep)) + 1);
        EXPECT_NEAR(itemX(c.chosen), 0.0f, 1e-4);
        const float settled = picker->slider->transform().position().x;
        world.frames(10);
        EXPECT_NEAR(picker->slider->transform().position().x, settled, 1e-4);
        picker->OnbtnNextClick();
        EXPECT_EQ(prefs.getInt(KiboAPI::AGE, 0), 4 + c.chosen);
    }
}

TEST_F(AgeStripFixture, ADragKeepsAnItemWithinReachOnBothSides) {
    build({-40, 180, 400});
    picker->dragStrip(-5000);
    EXPECT_LT(itemX(2), SelectAgeScript::kReach);
    picker->dragStrip(5000);
    EXPECT_GT(itemX(0), -SelectAgeScript::kReach);
}

using menutest::MenuTest;

class FirstRunTest : public MenuTest {
protected:
    SelectAgeScript* agePicker() const { return views()->GetView<SelectAgeScript>(); }
    SelectLangScript* languagePicker() const { return views()->GetView<SelectLangScript>(); }
    // Clouds alive under the picker's start places.
    int clouds() const {
        int n = 0;
        for (const auto& place : agePicker()->CloudPosList)
            n += place->childCount();
        return n;
    }
};

TEST_F(FirstRunTest, ADoubleTapOnNextActsOnTheAgePickerOnly) {
    loadMenu();
    ASSERT_EQ(current(), agePicker());
    // Two quick taps at Next's place: the second lands on the language picker just shown, whose Next is in
    // the same place, and must not save a language.
    const engine::GameObject* next = agePicker()->btnNext->gameObject();
    const engine::Vec2 at =
        engine::ui::RectTransform::of(const_cast<engine::GameObject&>(*next)).worldRect().center();
    world.advance(ViewManager::kSettleSeconds);
    engine::testing::tapScreen(world, at);
    ASSERT_EQ(current(), languagePicker());
    const std::string language = prefs.getString(KiboAPI::LANGUAGE);
    for (int i = 0; i < 2; ++i) {
        world.advance(0.2);
        engine::testing::tapScreen(world, at);
    }
    EXPECT_EQ(current(), languagePicker()) << "the later taps came while the language picker settled in";
    EXPECT_EQ(prefs.getString(KiboAPI::LANGUAGE), language) << "no language chosen by them";
    // A tap once the screen has settled acts.
    world.advance(0.5);
    engine::testing::tapScreen(world, at);
    EXPECT_NE(current(), languagePicker());
}

TEST_F(FirstRunTest, AgeThenLanguageThenHome) {
    loadMenu();
    ASSERT_EQ(current(), agePicker());
    EXPECT_FALSE(views()->menuBar->activeSelf());
    EXPECT_TRUE(agePicker()->btnMale->gameObject()->child(1)->activeSelf());
    EXPECT_FALSE(agePicker()->btnFemale->gameObject()->child(1)->activeSelf());
    tapUi(agePicker()->btnFemale->gameObject());
    EXPECT_FALSE(agePicker()->btnMale->gameObject()->child(1)->activeSelf());
    EXPECT_TRUE(agePicker()->btnFemale->gameObject()->child(1)->activeSelf());
    EXPECT_EQ(agePicker()->age, 3);

    // A drag of the strip two items to the left brings 5 under the pointer.
    engine::GameObject* strip = agePicker()->slider->parent();
    const engine::Vec2 from = engine::ui::RectTransform::of(*strip).worldRect().center();
    engine::testing::pressScreen(world, from);
    for (int i = 1; i <= 20; ++i)
        engine::testing::moveToScreen(world, {from.x - 22.0f * static_cast<float>(i), from.y});
    engine::testing::releaseScreen(world, {from.x - 440, from.y});
    world.advance(1);
    EXPECT_EQ(agePicker()->age, 5);

    tapUi(agePicker()->btnNext->gameObject());
    EXPECT_EQ(prefs.getInt(KiboAPI::AGE, 0), 5);
    ASSERT_EQ(current(), languagePicker());
    EXPECT_FALSE(views()->menuBar->activeSelf());
    EXPECT_EQ(languagePicker()->index, 0);
    EXPECT_EQ(languagePicker()->imgEng->color(), SelectLangScript::kChosenColor);
    EXPECT_EQ(languagePicker()->ImgVi->color(), SelectLangScript::kOtherColor);
    tapUi(languagePicker()->btnVi->gameObject());
    EXPECT_EQ(languagePicker()->index, 1);
    EXPECT_EQ(languagePicker()->ImgVi->color(), SelectLangScript::kChosenColor);
    EXPECT_EQ(languagePicker()->imgEng->color(), SelectLangScript::kOtherColor);

    tapUi(languagePicker()->btnNext->gameObject());
    EXPECT_EQ(prefs.getInt(PrefKeys::LANGUAGE, 0), static_cast<int>(Lang::VI));
    EXPECT_EQ(LanguageScript::current(), Lang::VI);
    EXPECT_EQ(current(), home());
    EXPECT_TRUE(views()->history.empty());
    EXPECT_TRUE(views()->menuBar->activeSelf());
    EXPECT_EQ(home()->GetLesson().label, "vi5");
    EXPECT_EQ(map()->lessonCode, "C");
    EXPECT_EQ(home()->dropDown->value(), 2) << "home shows the age just chosen";
    EXPECT_EQ(prefs.getInt(PrefKeys::FIRST_TIME_OPEN_APP, -1), 0);
}

TEST_F(FirstRunTest, CloudsComeAndGoWhileThePickerStaysOpen) {
    loadMenu();
    ASSERT_EQ(current(), agePicker());
    int spawned = 0, most = 0, last = clouds();
    for (int frame = 0; frame < 45 * 60; ++frame) {
        world.step();
        const int now = clouds();
        if (now > last) spawned += now - last;
        most = std::max(most, now);
        last = now;
    }
    EXPECT_GT(spawned, 40);
    EXPECT_LT(most, spawned / 2) << "clouds that have crossed the screen are gone";
    for (const auto& place : agePicker()->CloudPosList)
        for (const auto& cloud : place->children())
            EXPECT_GT(cloud->transform().localPosition().x, SelectAgeScript::kCloudEndX);

    // The picker closed: no new clouds, and those in flight leave.
    views()->Show<SelectLangScript>(false);
    world.advance(SelectAgeScript::kCloudFlightMaxSeconds + 0.5);
    EXPECT_EQ(clouds(), 0);
}

} // namespace
} // namespace kibo
