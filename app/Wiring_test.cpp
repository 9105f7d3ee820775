// The program's services and scenes on the shipped content, without a window: the splash answered by the
// sample configuration, home, the lesson map, a lesson's first game from the shipped bundles, and the back
// key to the map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AppContent.h"
#include "app/Options.h"
#include "app/Scenes.h"
#include "app/Services.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoSystem.h"
#include "framework/core/PrefKeys.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/server/KiboAPI.h"

namespace app {
namespace {

std::filesystem::path shippedContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// The user's directories in a temporary one for the test's life.
class UserDirs {
public:
    UserDirs() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name, (dir_ / name).c_str(), 1);
        }
    }
    ~UserDirs() {
        for (const auto& [name, old] : saved_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    engine::testing::TempDirectory dir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WiringTest : public ::testing::Test {
protected:
    WiringTest() {
        const auto places = resolveContent("", shippedContent(), kibo::ServerSettings{});
        services.install(world, {places->server, places->dir, kibo::ServerSettings{}, [] { return false; }});
        context.contentDir = places->dir;
        registerScenes(context);
    }

    kibo::ViewManager* views() const { return kibo::ViewManager::Find(); }
    kibo::View* current() const { return views() ? views()->currView.get() : nullptr; }
    void tapUi(const char* name) {
        engine::GameObject* obj = world.find(name);
        ASSERT_NE(obj, nullptr) << name;
        // As a finger: once the menu screen showing has settled in.
        if (const auto* vm = world.findObjectOfType<kibo::ViewManager>())
            while (!vm->takesPresses())
                world.step();
        engine::testing::tapScreen(world, engine::ui::RectTransform::of(*obj).worldRect().center());
    }

    engine::testing::LogRecorder log;
    UserDirs dirs;
    AppServices services;
    engine::testing::TestWorld world;
    AppContext context{.world = world};
};

TEST_F(WiringTest, FromTheSplashToALessonAndBackToTheMap) {
    EXPECT_TRUE(services.isSampleConfigMode());
    engine::Preferences& prefs = *world.service<engine::Preferences>();
    prefs.setInt(kibo::PrefKeys::FIRST_TIME_OPEN_APP, 0);
    prefs.setInt(kibo::KiboAPI::AGE, 4);
    world.loadScene(kStartScene);

    ASSERT_TRUE(world.runUntil([&] { return world.isLoaded(kibo::kMenuScene) && current(); }, 5));
    EXPECT_TRUE(prefs.hasKey(kibo::KiboAPI::PREF_CONFIG_STRING)) << "the sample configuration was not stored";
    EXPECT_EQ(current(), views()->GetView<kibo::homeScript>());

    tapUi("BtnPlay");
    auto* map = views()->GetView<kibo::ChoseLessonScript>();
    ASSERT_TRUE(world.runUntil([&] { return current() == map; }, 2));
    world.advance(0.2);
    tapUi("Point1");

    // The first game of the first lesson comes from the shipped bundle, its videos from its manifest.
    auto* runner = kibo::sceneInstance<kibo::KiboGameManager>();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(
        world.runUntil([&] { return world.isLoaded(kibo::kGameScene) && runner->currentKiboGame(); }, 10));
    EXPECT_EQ(runner->gameType, kibo::GAME_TYPE::A1);
    EXPECT_TRUE(world.system<engine::VideoSystem>().links().find("https://video.example/a1-eng-intro"));
    ASSERT_TRUE(world.runUntil([&] { return runner->isGameDataDownloaded; }, 10));

    // Escape is the scene's back button: the map again.
    ASSERT_TRUE(context.onBackKey);
    context.onBackKey();
    ASSERT_TRUE(world.runUntil(
        [&] {
            return world.isLoaded(kibo::kMenuScene) && views() &&
                   current() == views()->GetView<kibo::ChoseLessonScript>();
        },
        3));

    EXPECT_TRUE(log.contains("sample configuration: answering"));
    // Every service the layers look up was there.
    for (const char* missing : {"using a stand-in", "none provided", "no content server", "no HTTP client"})
        EXPECT_FALSE(log.contains(missing)) << missing;
}

} // namespace
} // namespace app
