// The world the game and lesson harnesses run in: fake preferences, platform, bundle source and cache, a
// game registry, the overlay, toasts, a sound manager with named clips, and recorded logs and sounds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/FakeBundles.h"
#include "engine/testing/FakePlatform.h"
#include "engine/testing/TestWorld.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/Lang.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/CongratScript.h"

namespace kibo {
class CustomToast;
class LoadingScript;
} // namespace kibo

namespace kibo::testing {

// Fills a registry with the games a test needs (a game's registration function, or registerAllGames).
using GameRegistration = std::function<void(GameRegistry&)>;

// Use `games` when a harness names no registration of its own (for a whole test binary).
void setDefaultHarnessGames(GameRegistration games);

// A log line with the world time it was written at.
struct TimedLogLine {
    double time;
    engine::LogLevel level;
    std::string text;
};

// Settings shared by both harnesses.
struct HarnessWorldOptions {
    Lang lang = Lang::VI;
    uint64_t seed = 12345;
    std::string deviceModel = "Test Phone";
    GameRegistration games;
};

// One harness at a time: the managers are process-wide singletons (a second live harness fails the test).
class HarnessWorld {
public:
    // Names of the clips of the harness's sound manager, congratulation and idle prompt.
    static constexpr const char* kCorrectSound = "correct";
    static constexpr const char* kIncorrectSound = "incorrect";
    static constexpr const char* kWrongVoiceVi = "wrong_voice_vi";
    static constexpr const char* kWrongVoiceEng = "wrong_voice_eng";
    static constexpr const char* kIdlePromptVi = "idle_prompt_vi";
    static constexpr const char* kIdlePromptEng = "idle_prompt_eng";
    static constexpr const char* kCheerVi = "cheer_vi";
    static constexpr const char* kCheerEng = "cheer_eng";
    static constexpr const char* kCongratSound = "congrats_sound";
    // Seconds the harness's congratulation lasts.
    static constexpr double kCongratSeconds = 2.0;

    explicit HarnessWorld(const HarnessWorldOptions& options);
    virtual ~HarnessWorld();
    HarnessWorld(const HarnessWorld&) = delete;
    HarnessWorld& operator=(const HarnessWorld&) = delete;

    engine::testing::TestWorld& world() const { return *world_; }
    void frames(int n) { world_->frames(n); }
    void advance(double seconds) { world_->advance(seconds); }
    bool runUntil(const std::function<bool()>& pred, double limitSeconds = 60) {
        return world_->runUntil(pred, limitSeconds);
    }
    // World time now.
    double now() const { return world_->time(); }

    engine::MemoryPreferences& preferences() { return store_; }
    engine::testing::FakePlatform& platform() { return *fake_; }
    engine::testing::FakeBundleSource& bundles() { return *source_; }
    GameRegistry& registry() { return registry_; }
    // The address the runner fetches a bundle from.
    static std::string bundleUrl(const std::string& bundleName);

    // Every sound played so far (world time, clip name, output).
    std::vector<engine::AudioEvent> sounds() const;
    // Names of the clips played, in order.
    std::vector<std::string> soundNames() const;
    // How often a clip was played.
    int soundCount(std::string_view clip) const;
    // World times at which a clip was played.
    std::vector<double> soundTimes(std::string_view clip) const;

    // Log lines so far, with their times, and searches.
    const std::vector<TimedLogLine>& logLines() const { return logs_; }
    bool logged(std::string_view text) const { return logCount(text) > 0; }
    int logCount(std::string_view text) const;
    // Every log line with its time, one a line (for failure messages).
    std::string logText() const;

    // The loading overlay, and whether it is down with every start matched.
    LoadingScript* overlay() const;
    bool overlayBalanced() const;
    // Toasts on screen now (of the loaded scene's toast manager).
    int toastsShown() const;

    // The sound clips and congratulation the harnesses use.
    static SoundSetup harnessSounds();
    static CongratContent harnessCongratulation();

protected:
    engine::MemoryPreferences store_;
    GameRegistry registry_;
    ContentSettings settings_;
    engine::testing::TempDirectory cacheDir_;
    std::shared_ptr<engine::testing::FakeBundleSource> source_ =
        std::make_shared<engine::testing::FakeBundleSource>();
    std::unique_ptr<engine::testing::TestWorld> world_;
    std::unique_ptr<engine::testing::FakePlatform> fake_;
    engine::Platform platform_;
    std::vector<TimedLogLine> logs_;
    engine::Ref<LoadingScript> overlay_;
};

} // namespace kibo::testing
