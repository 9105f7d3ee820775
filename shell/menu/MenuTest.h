// Test fixture of the menu tests: a world with memory preferences, a fake platform, a scripted HTTP client,
// the shell's scenes registered, and helpers to reach the menu's objects and tap its widgets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakeHttp.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KiboGameData.h"
#include "framework/core/Lang.h"
#include "framework/core/PrefKeys.h"
#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ShellScenes.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerSettings.h"

namespace kibo::menutest {

// The repository's shipped content (the tests run anywhere below the source tree).
inline std::filesystem::path shippedContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "app";
}

// A lesson set of `n` lessons named "Lesson 1".., each one static A1 entry of its own level.
inline std::shared_ptr<const KiboLessonInfo> lessonSet(int n, const std::string& label = "set") {
    auto set = std::make_shared<KiboLessonInfo>();
    set->label = label;
    for (int i = 0; i < n; ++i) {
        KiboLessonInfo::Lesson lesson;
        lesson.name = "Lesson " + std::to_string(i + 1);
        lesson.lessonList = {KiboLessonInfo::InfoCustomGame(GAME_TYPE::A1, i + 1, true)};
        set->lessonList.push_back(lesson);
    }
    return set;
}

// Every set of `sets` given `n` lessons each (labels name the set: "eng3" ... "vi6").
inline LessonSets uniformSets(int n) {
    LessonSets sets;
    for (int i = 0; i < 4; ++i) {
        sets.eng[i] = lessonSet(n, "eng" + std::to_string(i + 3));
        sets.vi[i] = lessonSet(n, "vi" + std::to_string(i + 3));
    }
    return sets;
}

// The point of `map` named `name`, or null.
inline ChoseLessonPoint* findPoint(const ChoseLessonScript& map, const std::string& name) {
    for (const auto& p : map.lessonPoint)
        if (p && p->LessonName == name) return p.get();
    return nullptr;
}
// Tap a screen-space UI object at its rect's centre (2 frames), once a screen just shown takes presses, as a
// finger would.
inline void tapUi(engine::testing::TestWorld& world, const engine::GameObject* obj) {
    if (const ViewManager* vm = world.findObjectOfType<ViewManager>())
        while (!vm->takesPresses())
            world.step();
    const engine::Vec2 c =
        engine::ui::RectTransform::of(const_cast<engine::GameObject&>(*obj)).worldRect().center();
    engine::testing::tapScreen(world, c);
}

class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        platform = fake.platform();
        world.provide<engine::Preferences>(&prefs);
        world.provide<engine::Platform>(&platform);
        world.provide<engine::HttpClient>(&http);
        world.provide<ServerSettings>(&settings);
        config.contentDir = shippedContent();
        config.lessons = uniformSets(7);
        // The game scene stands in as an empty scene; tests see that it was asked for.
        world.registerScene("GameScenes", [this](engine::World& w) {
            ++gameSceneBuilds;
            w.createObject("GameScenesStandIn");
        });
    }

    // Not a first run, with the age and learning language stored.
    void storeChild(int age, Lang lang) {
        prefs.setInt(PrefKeys::FIRST_TIME_OPEN_APP, 0);
        prefs.setInt(KiboAPI::AGE, age);
        prefs.setInt(PrefKeys::LANGUAGE, static_cast<int>(lang));
    }
    void signIn() { prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1); }

    // Register the shell's scenes with `config` and load the menu; returns once InitAllViews has run.
    void loadMenu() {
        registerShellScenes(world, config);
        world.loadScene(kMenuScene);
        world.frames(2);
    }
    // Run until the map's position is restored (its 0.1 s wait).
    void settleMap() { world.advance(0.2); }

    ViewManager* views() const { return ViewManager::Find(); }
    homeScript* home() const { return views()->GetView<homeScript>(); }
    ChoseLessonScript* map() const { return views()->GetView<ChoseLessonScript>(); }
    KiboGameManager* runner() const { return KiboGameManager::Instance(); }
    View* current() const { return views()->currView.get(); }

    ChoseLessonPoint* point(const std::string& name) const { return findPoint(*map(), name); }
    void tapUi(const engine::GameObject* obj) { menutest::tapUi(world, obj); }

    engine::testing::TestWorld world;
    engine::MemoryPreferences prefs;
    engine::testing::FakePlatform fake{world};
    engine::Platform platform;
    engine::testing::FakeHttpClient http;
    ServerSettings settings;
    ShellConfig config;
    int gameSceneBuilds = 0;
};

} // namespace kibo::menutest
