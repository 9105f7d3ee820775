/*
 * Builds a small menu of recording screens in a test world and checks which screen the manager
 * shows, what its history holds and which return flags it clears. The fixture's build() creates
 * the screens under an inactive root, wires them into the manager, then activates the root and
 * steps the world, which runs the start-up routing. Preferences, return flags and the popup stack
 * therefore have to be set before build(). The screens write to one shared journal, so the order
 * of calls can be compared across screens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/PrefKeys.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/menu/ViewManager.h"

namespace kibo {
namespace {

// A screen that records what was asked of it.
class ProbeView : public engine::Cloneable<ProbeView, View> {
public:
    // Not owned: points at the fixture's journal. While it is null, note() drops its entries.
    std::vector<std::string>* journal = nullptr;
    // Counted apart from the journal, so loads do not disturb the expected call order.
    int loadStates = 0;
    void Initialize() override { note("init"); }
    void Show() override {
        // The base call does the real switching, which the activeSelf checks depend on.
        View::Show();
        note("show");
    }
    void Hide() override {
        View::Hide();
        note("hide");
    }
    void LoadState() override { ++loadStates; }

private:
    // An entry is the object's name and the call, such as "Home show".
    void note(const char* what) {
        if (journal) journal->push_back(gameObject()->name() + " " + what);
    }
};
// Separate types let Show<T> and GetView<T> pick out one screen. Asking for ProbeView would match
// these two as well, since they derive from it.
class HomeView : public engine::Cloneable<HomeView, ProbeView> {};
class MapView : public engine::Cloneable<MapView, ProbeView> {};

// The four return flags the routing reads.
struct Flags {
    // The case table fills these by position, so a change of order here changes the meaning of
    // each row.
    bool reward = false, library = false, levelSelection = false, subLibrary = false;
    friend bool operator==(const Flags&, const Flags&) = default;
};

class ViewManagerTest : public ::testing::Test {
protected:
    // Storing 0 under the first-run key makes the default case an ordinary start; the first-run
    // test deletes the key again. The reward step is replaced by a counter that shows no screen,
    // so home stays current after it.
    ViewManagerTest() {
        world.provide<engine::Preferences>(&prefs);
        world.openScene("MenuScenes");
        prefs.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        ViewManager::setRewardStep([this](ViewManager&) { ++rewardSteps; });
    }
    // The step is static and its lambda captures this fixture, so it must be replaced before the
    // fixture goes away.
    ~ViewManagerTest() override { ViewManager::setRewardStep({}); }

    // The menu's screens and manager; InitAllViews runs in the first frame.
    void build() {
        engine::GameObject* root = world.createObject("Menu");
        // Stays inactive until the manager's fields are filled, because the routing reads them.
        root->setActive(false);
        home = add<HomeView>(root, "Home");
        map = add<MapView>(root, "Map");
        lib = add<ProbeView>(root, "Library");
        sub = add<ProbeView>(root, "SubLibrary");
        age = add<ProbeView>(root, "Age");
        medal = add<ProbeView>(root, "Medal");
        manager = root->createChild("ViewManager")->addComponent<ViewManager>();
        manager->startingView = home;
        manager->levelSelectView = map;
        manager->libView = lib;
        manager->subLibView = sub;
        manager->choseAgeView = age;
        manager->rewardMedalView = medal;
        // The order here is the order in which the screens are initialised, and it decides which
        // one GetView<T> finds first.
        manager->views = {home, map, lib, sub, age, medal};
        root->setActive(true);
        world.step();
    }
    template <class T> T* add(engine::GameObject* root, const char* name) {
        auto* v = root->createChild(name)->addComponent<T>();
        v->journal = &journal;
        return v;
    }
    // Lists the history bottom first. A reference that no longer resolves appears as "(gone)"
    // instead of being followed.
    std::vector<std::string> historyNames() const {
        std::vector<std::string> names;
        for (const auto& v : manager->history)
            names.push_back(v ? v->gameObject()->name() : "(gone)");
        return names;
    }
    std::string currentName() const {
        return manager->currView ? manager->currView->gameObject()->name() : "(none)";
    }

    engine::testing::TestWorld world;
    engine::MemoryPreferences prefs;
    std::vector<std::string> journal;
    int rewardSteps = 0;
    ViewManager* manager = nullptr;
    ProbeView *home = nullptr, *map = nullptr, *lib = nullptr, *sub = nullptr, *age = nullptr,
              *medal = nullptr;
};

// Each screen finishes show, init and hide before the next begins, so Initialize runs on a shown
// object. Six screens give 18 entries, and the final "Home show" makes 19.
TEST_F(ViewManagerTest, EveryScreenIsShownInitialisedAndHiddenThenHomeComesFirst) {
    build();
    const std::vector<std::string> expected = {
        "Home show",       "Home init",       "Home hide",    "Map show",     "Map init",
        "Map hide",        "Library show",    "Library init", "Library hide", "SubLibrary show",
        "SubLibrary init", "SubLibrary hide", "Age show",     "Age init",     "Age hide",
        "Medal show",      "Medal init",      "Medal hide",   "Home show"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(currentName(), "Home");
    // Nothing was current before home, so there was nothing to remember.
    EXPECT_TRUE(manager->history.empty());
    EXPECT_TRUE(home->gameObject()->activeSelf());
    EXPECT_FALSE(map->gameObject()->activeSelf());
}

// The return routing: flags set before the menu loads -> the screen shown, the history, the flags left.
TEST_F(ViewManagerTest, ReturnFlagsRouteFirstMatchWinsAndAreCleared) {
    struct Case {
        const char* what;
        Flags before;
        const char* shown;
        std::vector<std::string> history;
        Flags after;
        int rewards;
        int libLoads, subLoads;
    };
    // Rows run in order of precedence: reward, library, map, curriculum. Only the winning flag is
    // cleared: "library over the map" starts with both set and ends with levelSelection still
    // true. The map route alone leaves Home in the history, and the curriculum route loads the
    // library's state as well as its own.
    const Case cases[] = {
        {"none", {}, "Home", {}, {}, 0, 0, 0},
        {"reward", {true, false, false, false}, "Home", {}, {}, 1, 0, 0},
        {"reward over the others", {true, true, true, true}, "Home", {}, {false, true, true, true}, 1, 0, 0},
        {"library", {false, true, false, false}, "Library", {}, {}, 0, 1, 0},
        {"library over the map",
         {false, true, true, false},
         "Library",
         {},
         {false, false, true, false},
         0,
         1,
         0},
        {"map", {false, false, true, false}, "Map", {"Home"}, {}, 0, 0, 0},
        {"map over the curriculum",
         {false, false, true, true},
         "Map",
         {"Home"},
         {false, false, false, true},
         0,
         0,
         0},
        {"curriculum", {false, false, false, true}, "SubLibrary", {}, {}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KiboGameManager* gm = KiboGameManager::Instance();
        // The game manager outlives a menu, so all four flags are written for each case; otherwise
        // flags left by one case would route the next.
        gm->isPlayRewardMedal = c.before.reward;
        gm->isBackToLibrary = c.before.library;
        gm->isBackToLevelSelection = c.before.levelSelection;
        gm->isCallFromSubLibraryView = c.before.subLibrary;
        rewardSteps = 0;
        if (engine::GameObject* old = world.find("Menu")) world.destroy(old);
        world.step();
        build();
        EXPECT_EQ(currentName(), c.shown);
        EXPECT_EQ(historyNames(), c.history);
        const Flags after{gm->isPlayRewardMedal, gm->isBackToLibrary, gm->isBackToLevelSelection,
                          gm->isCallFromSubLibraryView};
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(rewardSteps, c.rewards);
        EXPECT_EQ(lib->loadStates, c.libLoads);
        EXPECT_EQ(sub->loadStates, c.subLoads);
    }
}

// Runs once without and once with the popup asked for; the age picker must come up both times.
TEST_F(ViewManagerTest, FirstRunShowsTheAgePickerWithoutRoutingOrHistory) {
    for (bool popupAsked : {false, true}) {
        SCOPED_TRACE(popupAsked);
        // Repeated in each pass, because build() stores the key again.
        prefs.deleteKey(PrefKeys::FIRST_TIME_OPEN_APP);
        OtherAppDataStorer::Instance()->isOpenFirstPopup = popupAsked;
        // Set as bait: the flag must still be true afterwards, which shows that a first run skips
        // the routing.
        KiboGameManager::Instance()->isBackToLevelSelection = true;
        if (engine::GameObject* old = world.find("Menu")) world.destroy(old);
        engine::GameObject* popup = world.createObject("FirstOpenPopup");
        // Starts hidden, so if it is active after build() the start-up code opened it.
        popup->setActive(false);
        popupStack::Reset();
        popupStack::Instance()->goFirstOpenAppPopup = popup;
        build();
        EXPECT_EQ(currentName(), "Age");
        EXPECT_TRUE(manager->history.empty());
        EXPECT_TRUE(popupStack::Instance()->isFirstTimeOpenApp);
        EXPECT_EQ(popup->activeSelf(), popupAsked);
        EXPECT_TRUE(prefs.hasKey(PrefKeys::FIRST_TIME_OPEN_APP));
        // The fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(prefs.getInt(PrefKeys::FIRST_TIME_OPEN_APP, -1), 0);
        EXPECT_TRUE(KiboGameManager::Instance()->isBackToLevelSelection);
        world.destroy(popup);
        world.destroy(popupStack::Instance()->gameObject());
    }
}

// Walks forward with and without remembering, then back until the history is empty.
TEST_F(ViewManagerTest, ShowAndShowLastViewKeepTheHistory) {
    build();
    manager->ShowLastView();
    EXPECT_EQ(currentName(), "Home");
    EXPECT_TRUE(manager->history.empty());

    // Pushes Home; the next call pushes Library, so the history reads Home, Library while Map is
    // current.
    manager->Show(lib, true);
    manager->Show<MapView>(true);
    EXPECT_EQ(currentName(), "Map");
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"Home", "Library"}));
    // Replaces Map without pushing it, so going back leads to Library and never to Map.
    manager->Show(sub, false);
    EXPECT_EQ(historyNames(), (std::vector<std::string>{"Home", "Library"}));
    manager->ShowLastView();
    EXPECT_EQ(currentName(), "Library");
    manager->ShowLastView();
    EXPECT_EQ(currentName(), "Home");
    EXPECT_TRUE(manager->history.empty());
    manager->ShowLastView();
    EXPECT_EQ(currentName(), "Home");
    EXPECT_EQ(manager->GetView<MapView>(), map);
    EXPECT_EQ(manager->GetView<HomeView>(), home);
}

// No startingView is set here, so no screen is current after the first frame. Show<T> then does
// nothing, while Show with a pointer still works.
TEST_F(ViewManagerTest, ShowOfATypeNeedsACurrentScreen) {
    engine::GameObject* root = world.createObject("Menu");
    root->setActive(false);
    home = add<HomeView>(root, "Home");
    map = add<MapView>(root, "Map");
    manager = root->createChild("ViewManager")->addComponent<ViewManager>();
    manager->views = {home, map};
    root->setActive(true);
    world.step();
    ASSERT_EQ(currentName(), "(none)");
    manager->Show<MapView>(true);
    EXPECT_EQ(currentName(), "(none)");
    EXPECT_TRUE(manager->history.empty());
    manager->ShowLastView();
    EXPECT_EQ(currentName(), "(none)");
    manager->Show(map, true);
    EXPECT_EQ(currentName(), "Map");
    // Remembering was asked for, but with no current screen there is nothing to push.
    EXPECT_TRUE(manager->history.empty());
}

} // namespace
} // namespace kibo
