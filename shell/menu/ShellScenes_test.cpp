/*
 * Checks that the shipped content reads, then that the menu scene built from it opens on the right
 * screen and obeys the back key. The content tests call the loaders directly; the scene tests set
 * the preferences before loadMenu, because a stored child leads to home and a fresh start to the
 * age picker.
 */
#include "shell/menu/MenuBuild.h"
#include "shell/menu/MenuTest.h"

namespace kibo::menutest {
namespace {

TEST(ShellContent, ShippedLessonSetsAndMenuPicturesRead) {
    const LessonSets sets = LessonSets::load(shippedContent() / "lessons");
    for (const auto* group : {&sets.eng, &sets.vi})
        for (const auto& set : *group) {
            ASSERT_TRUE(set);
            EXPECT_FALSE(set->lessonList.empty());
        }
    // Age 5 fills several map segments.
    EXPECT_GT(sets.eng[2]->lessonList.size(), 12u);
    for (const char* name : {"ship", "point-locked", "point-open", "star", "bar-home", "btn-play"})
        EXPECT_TRUE(menubuild::picture(shippedContent() / "menu", name)) << name;
    // An unknown name gives an empty result, which shows that the checks above can fail.
    EXPECT_FALSE(menubuild::picture(shippedContent() / "menu", "no-such-picture"));
    EXPECT_TRUE(menubuild::clip(shippedContent() / "sounds", "splash"));
}

TEST(ShellContent, MissingLessonSetsReadEmpty) {
    const LessonSets sets = LessonSets::load("/nonexistent/lessons");
    // The set has to exist even without its file, since the next line and the menu read through
    // the pointer.
    ASSERT_TRUE(sets.eng[0]);
    EXPECT_TRUE(sets.eng[0]->lessonList.empty());
}

class ShellScenesTest : public MenuTest {};

TEST_F(ShellScenesTest, MenuBuiltFromTheShippedContent) {
    storeChild(5, Lang::VI);
    // Empties the fixture's lesson sets, so that the shipped ones are read in their place.
    config.lessons = {};
    loadMenu();
    settleMap();
    EXPECT_EQ(current(), home());
    EXPECT_EQ(map()->lessonPoint.size(), 24u);
    EXPECT_TRUE(map()->skele->getComponent<engine::ui::Image>()->sprite());
    EXPECT_EQ(map()->planetList.size(), 4u);
    // Only the screens this scene holds have bar buttons.
    auto* bar = views()->menuBar.get();
    EXPECT_TRUE(bar->findChild("BtnHome")->activeSelf());
    EXPECT_TRUE(bar->findChild("BtnLibrary")->activeSelf());
    EXPECT_TRUE(home()->btnLibStiker->gameObject()->activeSelf());
}

TEST_F(ShellScenesTest, FirstRunOpensTheAgePicker) {
    loadMenu();
    EXPECT_EQ(current(), views()->choseAgeView.get());
    EXPECT_TRUE(views()->history.empty());
    // The default -1 tells a missing key from a stored 0: opening the picker has already marked
    // the first run as done.
    EXPECT_EQ(prefs.getInt(PrefKeys::FIRST_TIME_OPEN_APP, -1), 0);
}

TEST_F(ShellScenesTest, BackKeyLeavesTheMapForHome) {
    storeChild(4, Lang::ENG);
    loadMenu();
    // Home has nothing before it on the history, so the key leaves it in place.
    handleMenuBackKey(world);
    EXPECT_EQ(current(), home());
    views()->Show<ChoseLessonScript>(true);
    handleMenuBackKey(world);
    EXPECT_EQ(current(), home());
    EXPECT_TRUE(views()->history.empty());
    EXPECT_TRUE(views()->menuBar->activeSelf());
}

} // namespace
} // namespace kibo::menutest
