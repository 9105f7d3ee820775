// The game library through the menu scene: its tiles by learning language, flags and debug switch; a game
// tile's ten-level lesson; the curriculum list; and the round trips back from the game scene.
#include <gtest/gtest.h>

#include "engine/testing/FakeBundles.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefsExtra.h"
#include "framework/testing/LessonHarness.h"
#include "shell/menu/LibraryGameItem.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/LibraryViewStateManager.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/SubLibraryItemScript.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/menuBarScript.h"

namespace kibo::menutest {
namespace {

using Entry = KiboLessonInfo::InfoCustomGame;
using Names = std::vector<std::string>;

// The name serves as both asset name and title, so a test finds the tile, and the stored list
// "List Progress Game Fixed D3", by the same string.
std::shared_ptr<LibraryGame> libraryGame(const std::string& name, GAME_TYPE type, bool random = false,
                                         bool hideEng = false, bool hideVi = false) {
    auto g = std::make_shared<LibraryGame>();
    g->assetName = name;
    g->game.type = type;
    g->game.name = name;
    g->isPlayRandomly = random;
    g->isNotShowInEngLang = hideEng;
    g->isNotShowInViLang = hideVi;
    return g;
}

// A set of six lessons, each one static probe entry.
std::shared_ptr<KiboLessonInfo> curriculumSet(const std::string& label) {
    auto set = std::make_shared<KiboLessonInfo>();
    set->label = label;
    // Lesson names count from 1 while the list's children count from 0, so child 1 of "eng-2"
    // reads "eng-2 lesson 2".
    for (int i = 0; i < 6; ++i) {
        KiboLessonInfo::Lesson lesson;
        lesson.name = label + " lesson " + std::to_string(i + 1);
        // One entry per lesson, so a finished curriculum lesson records exactly one game.
        lesson.lessonList = {Entry(GAME_TYPE::A1, 1, true)};
        set->lessonList.push_back(lesson);
    }
    return set;
}

// The probe games' level counts: A1 4, B11 5, C7 12, D3 25; H1's bundle is scripted to fail.
struct LibraryWorld {
    // Prepares everything before a scene is loaded: the probe games with their level files, the
    // three categories, the preferences and the shell scenes. A test then calls openLibrary. The
    // device model is a parameter because the layout depends on it.
    explicit LibraryWorld(std::string deviceModel = "Test Phone")
        : h(testing::LessonHarnessOptions{
              .lang = Lang::ENG, .deviceModel = std::move(deviceModel), .games = [](GameRegistry& r) {
                  testing::registerProbeGames(
                      r, {GAME_TYPE::A1, GAME_TYPE::B11, GAME_TYPE::C7, GAME_TYPE::D3, GAME_TYPE::H1});
              }}) {
        const std::pair<GAME_TYPE, int> sets[] = {{GAME_TYPE::A1, 4},
                                                  {GAME_TYPE::B11, 5},
                                                  {GAME_TYPE::C7, 12},
                                                  {GAME_TYPE::D3, 25},
                                                  {GAME_TYPE::H1, 3}};
        testing::ProbeParams probe;
        // Short games let a ten-level lesson end far inside the time limit of backInMenu.
        probe.playSeconds = 0.2;
        for (auto [type, n] : sets) {
            // The level file is an object whose "data" array holds n empty entries. The array's
            // length is the level count a library lesson works with, 25 for D3.
            engine::Json level = engine::Json::object();
            level["data"] = engine::Json::array();
            for (int i = 0; i < n; ++i)
                level["data"].push_back(engine::Json::object());
            h.addProbeGame(type, probe, level);
        }
        // H1 has a level file like the others, but its bundle reply is a failure, so "Broken H1"
        // gets a tile and fails only when tapped.
        h.scriptGameBundle(GAME_TYPE::H1, engine::testing::FakeBundleReply::connectionFailure());

        curriculum->isPlayedByCurriculum = true;
        // This category and the debug one use the plain name, while the games category below uses
        // custom names for each language, so both ways of titling a tile are covered.
        curriculum->category.categoryName = "Lessons";
        curriculum->lessonInfoEng = {curriculumSet("eng-1"), curriculumSet("eng-2")};
        curriculum->LessonInfoVi = {curriculumSet("vi-1"), curriculumSet("vi-2")};
        games->category.isCustomCategoryName = true;
        games->category.categoryNameEng = "Games";
        games->category.categoryNameVi = "Trò chơi";
        // The flags after the type are random order, hidden in English and hidden in Vietnamese.
        // "Vi only A1" therefore sets the second and "Eng only B11" the third.
        games->category.games = {libraryGame("Random C7", GAME_TYPE::C7, true),
                                 libraryGame("Fixed D3", GAME_TYPE::D3),
                                 libraryGame("Vi only A1", GAME_TYPE::A1, false, true, false),
                                 libraryGame("Eng only B11", GAME_TYPE::B11, false, false, true),
                                 libraryGame("Broken H1", GAME_TYPE::H1)};
        debug->category.categoryName = "Debug";
        debug->category.isShowOnDebugMode = true;
        debug->category.games = {libraryGame("Debug A1", GAME_TYPE::A1)};

        h.preferences().setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        h.preferences().setInt(KiboAPI::AGE, 4);
        ShellConfig config;
        config.contentDir = shippedContent();
        config.lessons = uniformSets(3);
        config.library = LibraryContent{};
        // The shell gets the same shared pointers the fixture keeps, so tests can compare
        // currCategory with these members directly. The order gives the tile indexes: 0 for
        // lessons, 1 for games and, in debug mode, 2 for debug.
        config.library->categories = {curriculum, games, debug};
        registerShellScenes(h.world(), config);
    }

    // Load the menu scene and open the library with the bar's button.
    void openLibrary() {
        h.world().loadScene(kMenuScene);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h.runUntil([&] { return menuReady(); }, 2));
        tap(menuBarScript::Find()->btnLibrary.get());
        ASSERT_EQ(views()->currView.get(), library());
    }
    // Checks from left to right: the view manager is looked up only once the menu scene is loaded,
    // and its current view is read only when the manager exists.
    bool menuReady() const { return h.isLoaded(kMenuScene) && views() && views()->currView; }
    // Run until the lesson has ended and the menu is back.
    bool backInMenu() {
        // Waits for the game scene first. Right after a tap the menu is still loaded, so waiting
        // for menuReady alone could succeed before the lesson has begun.
        return h.runUntil([&] { return h.isLoaded(kGameScene); }, 3) &&
               h.runUntil([&] { return menuReady(); }, 120);
    }

    ViewManager* views() const { return ViewManager::Find(); }
    // Looked up on each call, so after a round trip the tests reach the view of the menu scene
    // loaded last and not one from before the lesson.
    LibraryScript* library() const { return views()->GetView<LibraryScript>(); }
    SubLibraryScript* list() const { return views()->GetView<SubLibraryScript>(); }
    void tap(const engine::GameObject* obj) { tapUi(h.world(), obj); }

    // Texts of the category tiles and of the game row's tiles.
    Names categoryNames() const {
        Names names;
        for (const auto& t : library()->categoryGoList)
            names.push_back(t->child(1)->getComponent<engine::ui::Text>()->text());
        return names;
    }
    std::vector<LibraryGameItem*> tiles() const {
        std::vector<LibraryGameItem*> items;
        for (const auto& c : library()->gameContainer->children())
            items.push_back(c->getComponent<LibraryGameItem>());
        return items;
    }
    Names tileNames() const {
        Names names;
        for (auto* t : tiles())
            names.push_back(t->text->text());
        return names;
    }
    // Returns the first tile with this text, or null when none has it. The callers use the result
    // directly, so the name must be in the row now shown.
    LibraryGameItem* tile(const std::string& text) const {
        for (auto* t : tiles())
            if (t->text->text() == text) return t;
        return nullptr;
    }
    // An index past the last category tile throws from at() instead of reading outside the list.
    engine::GameObject* categoryTile(size_t i) const { return library()->categoryGoList.at(i).get(); }
    // Scroll the game row to `x` as a drag would leave it.
    void scrollGames(float x) { library()->gameScroll->setContentPosition({x, 0}); }

    testing::LessonHarness h;
    std::shared_ptr<KiboGameCategory> curriculum = std::make_shared<KiboGameCategory>();
    std::shared_ptr<KiboGameCategory> games = std::make_shared<KiboGameCategory>();
    std::shared_ptr<KiboGameCategory> debug = std::make_shared<KiboGameCategory>();
};

TEST(GameLibrary, TilesFollowTheLearningLanguageTheHideFlagsAndTheDebugSwitch) {
    struct Case {
        Lang lang;
        bool debug;
        Names categories;
        Names lessonTiles;
        Names gameTiles;
    };
    // INDO falls back to English for the category names and the lesson sets but shows no single
    // game at all. Debug mode adds its category at the end, so index 1 remains the games category
    // in every case.
    const Case cases[] = {
        {Lang::ENG,
         false,
         {"Lessons", "Games"},
         {"eng-1", "eng-2"},
         {"Random C7", "Fixed D3", "Eng only B11", "Broken H1"}},
        {Lang::VI,
         false,
         {"Lessons", "Trò chơi"},
         {"vi-1", "vi-2"},
         {"Random C7", "Fixed D3", "Vi only A1", "Broken H1"}},
        {Lang::INDO, false, {"Lessons", "Games"}, {"eng-1", "eng-2"}, {}},
        {Lang::ENG,
         true,
         {"Lessons", "Games", "Debug"},
         {"eng-1", "eng-2"},
         {"Random C7", "Fixed D3", "Eng only B11", "Broken H1"}},
    };
    // One world serves all cases, so each case also checks that nothing of the previous language
    // or debug setting stays on screen.
    LibraryWorld w;
    w.openLibrary();
    for (const Case& c : cases) {
        const std::string what = std::string(langName(c.lang)) + (c.debug ? " debug" : "");
        // Language and debug switch are set before the library is shown again, since the rebuild
        // reads both.
        LanguageScript::Instance()->SetAppLanguage(c.lang);
        KiboGameManager::Instance()->isDebugModeEnable = c.debug;
        // Leaving for the home view first makes the next tap a real Show.
        w.tap(menuBarScript::Find()->btnHome.get());
        w.tap(menuBarScript::Find()->btnLibrary.get()); // every Show rebuilds
        EXPECT_EQ(w.categoryNames(), c.categories) << what;
        // The first category is selected and highlighted.
        EXPECT_EQ(w.library()->currCategory, w.curriculum) << what;
        EXPECT_EQ(w.tileNames(), c.lessonTiles) << what;
        for (auto* t : w.tiles())
            EXPECT_EQ(t->playType, LibraryGameItem::PLAY_TYPE::LESSON) << what;
        w.tap(w.categoryTile(1));
        EXPECT_EQ(w.library()->currCategory, w.games) << what;
        EXPECT_EQ(w.tileNames(), c.gameTiles) << what;
        for (auto* t : w.tiles()) {
            EXPECT_EQ(t->playType, LibraryGameItem::PLAY_TYPE::SINGLE_GAME) << what;
            // The tile keeps its own copy of the game's type, which must agree with the game it
            // points to.
            EXPECT_EQ(t->gameType, t->game->game.type) << what;
        }
        EXPECT_FLOAT_EQ(w.categoryTile(1)->child(0)->transform().localScale().x,
                        LibraryScript::kSelectedScale);
        EXPECT_FLOAT_EQ(w.categoryTile(0)->child(0)->transform().localScale().x,
                        LibraryScript::kUnselectedScale);
        // SelectACategory does not store the selection itself, so this checks that the tap on the
        // tile saved it for LoadState.
        EXPECT_EQ(LibraryViewStateManager::Instance()->selectedCategory, w.games) << what;
    }
}

TEST(GameLibrary, TheTabletRulePicksTheTileScales) {
    for (auto [model, game, category] : {std::tuple{"Test Phone", 0.9f, 1.0f}, {"iPad Pro", 1.3f, 1.3f}}) {
        // Each model needs its own world, because the device model is given at construction.
        LibraryWorld w(model);
        w.openLibrary();
        EXPECT_FLOAT_EQ(w.library()->goGameScale, game) << model;
        EXPECT_FLOAT_EQ(w.library()->goCategoryScale, category) << model;
        // The first tile here is a lesson set, which takes the same scale as a single-game tile.
        EXPECT_FLOAT_EQ(w.tiles().at(0)->transform().localScale().x, game) << model;
    }
}

TEST(GameLibrary, AGameTileHandsOverTenLevelsOnceItsLevelSetHasArrived) {
    LibraryWorld w;
    std::vector<int> played;
    for (int i = 1; i <= 23; ++i)
        played.push_back(i);
    // Stored before the library opens, because Initialize copies the list into the game's
    // levelProgress. Written later, it would go unnoticed until the next rebuild.
    PrefsExtra::SetList<int>("List Progress Game Fixed D3", played);
    w.openLibrary();
    w.tap(w.categoryTile(1));
    KiboGameManager* gm = KiboGameManager::Instance();
    gm->isCallFromSubLibraryView = true; // left from an earlier curriculum lesson

    w.tap(w.tile("Fixed D3")->gameObject());
    // The tap only starts the fetch of the level set, so the game scene appears some time later.
    ASSERT_TRUE(w.h.runUntil([&] { return w.h.isLoaded(kGameScene); }, 3)) << w.h.logText();
    std::vector<Entry> expected;
    // 23 levels played of 25 leave 24 and 25, after which the fixed order wraps to 1 and runs to 8
    // to make ten.
    for (int level : {24, 25, 1, 2, 3, 4, 5, 6, 7, 8})
        expected.emplace_back(GAME_TYPE::D3, level, true);
    EXPECT_EQ(gm->curLesson, expected);
    EXPECT_TRUE(gm->isCallFromLibraryView);
    EXPECT_TRUE(gm->isBackToLibrary);
    EXPECT_EQ(gm->game, w.games->category.games[1]);
    // The count comes from the length of the fetched level data, not from the ten entries of the
    // lesson.
    EXPECT_EQ(gm->gameLevelCount, 25);
}

TEST(GameLibrary, AFailedLevelFetchStaysOnTheLibraryAndSaysWhy) {
    // Covers both a connection that fails and a server that answers with an error status.
    for (auto reply : {engine::testing::FakeBundleReply::connectionFailure(),
                       engine::testing::FakeBundleReply::httpStatus(404)}) {
        LibraryWorld w;
        // Replaces the reply scripted by the constructor, and has to do so before the tap that
        // asks for the bundle.
        w.h.scriptGameBundle(GAME_TYPE::H1, reply);
        w.openLibrary();
        w.tap(w.categoryTile(1));
        KiboGameManager* gm = KiboGameManager::Instance();
        w.tap(w.tile("Broken H1")->gameObject());
        // Gives the failure time to arrive, and a game scene time to load if one had been started
        // by mistake.
        w.h.advance(1);
        EXPECT_TRUE(w.h.logged("cant get gameLevel"));
        EXPECT_FALSE(w.h.isLoaded(kGameScene));
        EXPECT_EQ(w.views()->currView.get(), w.library());
        // A failed fetch leaves the manager as it was: no lesson, no game and neither return flag,
        // so nothing later takes the child for a library player.
        EXPECT_TRUE(gm->curLesson.empty());
        EXPECT_FALSE(gm->isCallFromLibraryView);
        EXPECT_FALSE(gm->isBackToLibrary);
        EXPECT_EQ(gm->game, nullptr);
        EXPECT_EQ(w.h.toastsShown(), 1); // the network toast, or ours when the load showed none
        EXPECT_TRUE(w.h.overlayBalanced());
        // The library still answers.
        w.tap(w.tile("Fixed D3")->gameObject());
        // A fetch still marked as running would hold back further taps, so reaching the game scene
        // shows that the failure ended it.
        EXPECT_TRUE(w.h.runUntil([&] { return w.h.isLoaded(kGameScene); }, 3));
    }
}

TEST(GameLibrary, ALibraryLessonComesBackToItsCategoryAndRowAndGoesOnFromItsLevels) {
    LibraryWorld w;
    w.openLibrary();
    w.tap(w.categoryTile(1));
    // Scrolled after the category is chosen, because selecting a category moves the row back to
    // its start.
    w.scrollGames(-120);
    const engine::Vec2 row = w.library()->gameRowPosition();
    // Makes sure the row is wide enough to keep -120. A position clamped to 0 would make the later
    // comparisons pass without proving anything.
    ASSERT_FLOAT_EQ(row.x, -120);

    // Finished: the runner records the ten levels and the menu returns to the same place.
    w.tap(w.tile("Fixed D3")->gameObject());
    ASSERT_TRUE(w.backInMenu()) << w.h.logText();
    // One game per level of the lesson.
    EXPECT_EQ(w.h.games().size(), 10u);
    EXPECT_EQ(w.views()->currView.get(), w.library());
    EXPECT_EQ(w.library()->currCategory, w.games);
    EXPECT_FLOAT_EQ(w.categoryTile(1)->child(0)->transform().localScale().x, LibraryScript::kSelectedScale);
    // The menu scene was loaded anew, so the position comes from the state manager, set again
    // after the category's tiles were laid out.
    EXPECT_FLOAT_EQ(w.library()->gameRowPosition().x, row.x);
    EXPECT_EQ(w.tileNames()[1], "Fixed D3");
    EXPECT_EQ(menuBarScript::Find()->currentButton.get(), menuBarScript::Find()->btnLibrary.get());
    // D3 had no stored progress, so the first lesson was levels 1 to 10, and those are what the
    // list now holds.
    EXPECT_EQ(PrefsExtra::GetList<int>("List Progress Game Fixed D3"),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The next lesson goes on from there; left with the back button, it returns to the same place too.
    w.tap(w.tile("Fixed D3")->gameObject());
    ASSERT_TRUE(w.h.runUntil([&] { return w.h.isLoaded(kGameScene); }, 3));
    // Ten levels played of 25 make the next lesson 11 to 20, without a wrap.
    EXPECT_EQ(KiboGameManager::Instance()->curLesson.front(), Entry(GAME_TYPE::D3, 11, true));
    EXPECT_EQ(KiboGameManager::Instance()->curLesson.back(), Entry(GAME_TYPE::D3, 20, true));
    // Ten games of 0.2 seconds need at least two seconds, so the back button is pressed in the
    // middle of the lesson.
    w.h.advance(0.5);
    w.h.pressBack();
    ASSERT_TRUE(w.h.runUntil([&] { return w.menuReady(); }, 5));
    EXPECT_EQ(w.views()->currView.get(), w.library());
    EXPECT_EQ(w.library()->currCategory, w.games);
    EXPECT_FLOAT_EQ(w.library()->gameRowPosition().x, row.x);
}

TEST(GameLibrary, ACurriculumLessonComesBackToItsListAndTheListsBackButtonToTheLibrary) {
    LibraryWorld w;
    w.openLibrary();
    // The library opens on the curriculum category, so its set tiles can be tapped without
    // choosing a category first.
    w.tap(w.tile("eng-2")->gameObject());
    ASSERT_EQ(w.views()->currView.get(), w.list());
    EXPECT_EQ(w.list()->textLabel->text(), "eng-2");
    ASSERT_EQ(w.list()->subLibItemContainer->children().size(), 6u);
    // Moved off its start so that the return can be told apart from a freshly opened list.
    w.list()->subLibScroll->setContentPosition({-150, 0});

    // After a finished map lesson the map's flag is still set; the curriculum item clears it.
    KiboGameManager* gm = KiboGameManager::Instance();
    gm->isBackToLevelSelection = true;
    engine::GameObject* item = w.list()->subLibItemContainer->child(1);
    EXPECT_EQ(item->getComponent<SubLibraryItemScript>()->text->text(), "eng-2 lesson 2");
    w.tap(item);
    // Read straight after the tap, while the flag still marks where the lesson was started. The
    // return to the menu clears it, as checked further down.
    EXPECT_TRUE(gm->isCallFromSubLibraryView);
    EXPECT_FALSE(gm->isBackToLevelSelection);
    ASSERT_TRUE(w.backInMenu()) << w.h.logText();
    EXPECT_EQ(w.h.games().size(), 1u);

    EXPECT_EQ(w.views()->currView.get(), w.list());
    EXPECT_FALSE(gm->isCallFromSubLibraryView);
    EXPECT_EQ(w.list()->textLabel->text(), "eng-2");
    EXPECT_EQ(w.list()->subLibItemContainer->children().size(), 6u);
    // The list has its own saved position, separate from that of the library's game row.
    EXPECT_FLOAT_EQ(w.list()->subLibScroll->contentPosition().x, -150);
    EXPECT_EQ(menuBarScript::Find()->currentButton.get(), menuBarScript::Find()->btnLibrary.get());

    // The list's back button: the library on the category the set was picked from.
    w.tap(w.list()->btnBack->gameObject());
    EXPECT_EQ(w.views()->currView.get(), w.library());
    // Going to the list and through a lesson must not lose the category, so the library shows the
    // two English sets again.
    EXPECT_EQ(w.library()->currCategory, w.curriculum);
    EXPECT_EQ(w.tileNames(), (Names{"eng-1", "eng-2"}));
}

TEST(GameLibrary, TheShippedCategoriesRead) {
    const LibraryContent content = LibraryContent::load(shippedContent());
    // ASSERT stops the test here when the count differs, since the lines below index the three
    // categories directly.
    ASSERT_EQ(content.categories.size(), 3u);
    // The shipped order differs from the fixture's: single games come first and the curriculum
    // second.
    const KiboGameCategory& games = *content.categories[0];
    EXPECT_FALSE(games.isPlayedByCurriculum);
    // A lower bound, so adding games to the shipped content does not break the test.
    EXPECT_GE(games.category.games.size(), 6u);
    for (const auto& g : games.category.games) {
        EXPECT_TRUE(g->game.bannerPic) << g->assetName;
        EXPECT_FALSE(g->game.name.empty()) << g->assetName;
    }
    const KiboGameCategory& lessons = *content.categories[1];
    EXPECT_TRUE(lessons.isPlayedByCurriculum);
    EXPECT_EQ(lessons.lessonInfoEng.size(), 4u);
    EXPECT_EQ(lessons.LessonInfoVi.size(), 4u);
    for (const auto& set : lessons.LessonInfoVi)
        EXPECT_FALSE(set->lessonList.empty()) << set->assetName;
    EXPECT_TRUE(content.categories[2]->category.isShowOnDebugMode);
    EXPECT_TRUE(content.terms["terms"].contains("Card memory"));
}

TEST(GameLibrary, ACategoryReadsWhatItCanAndLeavesOutTheRest) {
    // The four games cover a type given by name, a type given by number, an unknown type name and
    // no game at all. Only the first two can be read. The lesson names include one the lookup
    // knows and two it answers with null.
    const auto json = engine::parseJson(R"({"categoryName":"C","isCustomCategoryName":true,
        "categoryNameVi":"V","categoryNameEng":"E","isPlayedByCurriculum":true,
        "games":[{"name":"g1","game":{"type":"D3","name":"t"},"isPlayRandomly":true,"isNotShowInViLang":true},
                 {"name":"g2","game":{"type":38}},{"name":"bad","game":{"type":"Z9"}},{"name":"none"}],
        "lessonInfoEng":["known","unknown","../known"],"LessonInfoVi":[]})");
    ASSERT_TRUE(json);
    std::vector<std::string> asked;
    const KiboGameCategory c =
        KiboGameCategory::fromJson(*json, AssetResolver::none(), [&](std::string_view name) {
            // Records each name before answering, so the test sees what was asked for as well as
            // what was found.
            asked.emplace_back(name);
            return name == "known" ? std::make_shared<KiboLessonInfo>() : nullptr;
        });
    EXPECT_EQ(c.category.categoryNameVi, "V");
    EXPECT_TRUE(c.category.isCustomCategoryName);
    EXPECT_TRUE(c.isPlayedByCurriculum);
    // The two unreadable games are dropped without failing the category, and the remaining ones
    // keep their order.
    ASSERT_EQ(c.category.games.size(), 2u);
    EXPECT_EQ(c.category.games[0]->assetName, "g1");
    EXPECT_EQ(c.category.games[0]->game.type, GAME_TYPE::D3);
    EXPECT_TRUE(c.category.games[0]->isPlayRandomly);
    EXPECT_TRUE(c.category.games[0]->isNotShowInViLang);
    // The flag is absent from the JSON and reads as false.
    EXPECT_FALSE(c.category.games[0]->isNotShowInEngLang);
    EXPECT_EQ(c.category.games[1]->game.type, *gameTypeFromInt(38));
    // Three names were asked for and one was found, so no null entry is left in the list.
    EXPECT_EQ(c.lessonInfoEng.size(), 1u);
    // Names reach the lookup unchanged and in order, "../known" included. The empty Vietnamese
    // list adds no request.
    EXPECT_EQ(asked, (std::vector<std::string>{"known", "unknown", "../known"}));
}

} // namespace
} // namespace kibo::menutest
