/*
 * Builds a self-contained world for tests and answers questions about what happened in it. The
 * constructor fills the game registry, creates the world over fake services, hooks the log and
 * then creates the shared managers, in that order. Sounds are read back from the audio system's
 * recorder, while log lines are copied into logs_ as they are written. The destructor undoes the
 * process-wide parts, so harnesses can follow one another in the same test binary.
 */
#include "framework/testing/HarnessWorld.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/content/BundleCache.h"
#include "framework/core/CustomToast.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/LoadingScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/sound/SoundManager.h"

namespace kibo::testing {
namespace {

constexpr const char* kServer = "https://content.test";
constexpr int kPictureSize = 64;
constexpr double kAnswerSoundSeconds = 0.5;
constexpr double kVoiceSeconds = 1.0;
constexpr double kCongratSoundSeconds = 1.0;

// The managers reach each other through process-wide singletons, so one harness runs at a time.
int& harnessesAlive() {
    // Counts live harnesses across the process: raised in the constructor, lowered in the
    // destructor.
    static int alive = 0;
    return alive;
}

GameRegistration& defaultGames() {
    static GameRegistration games;
    return games;
}

} // namespace

void setDefaultHarnessGames(GameRegistration games) {
    defaultGames() = std::move(games);
}

HarnessWorld::HarnessWorld(const HarnessWorldOptions& options) : settings_{kServer} {
    // The first harness sees 0 here and passes; one created while it is alive sees 1 and marks the
    // test as failed. Construction still carries on, so the count stays matched with the
    // destructor.
    if (harnessesAlive()++ > 0)
        ADD_FAILURE()
            << "harness: another harness is alive; the managers are singletons, so run one at a time";
    // A registration in the options wins over the default for the binary. If both are empty the
    // test fails, but the world is still built with an empty registry.
    GameRegistration games = options.games ? options.games : defaultGames();
    if (games)
        games(registry_);
    else
        ADD_FAILURE() << "harness: no games registered; pass .games or call setDefaultHarnessGames";

    world_ = std::make_unique<engine::testing::TestWorld>(options.seed);
    engine::testing::TestWorld& w = *world_;
    fake_ = std::make_unique<engine::testing::FakePlatform>(w);
    fake_->device->modelText = options.deviceModel;
    platform_ = fake_->platform();
    // The world receives pointers to members of this object, so these members have to outlive it;
    // the destructor sees to that.
    w.provide<engine::Preferences>(&store_);
    w.provide<engine::Platform>(&platform_);
    w.provide<GameRegistry>(&registry_);
    w.provide<ContentSettings>(&settings_);
    auto& cache = w.system<engine::BundleCache>();
    engine::BundleCacheOptions cacheOptions;
    cacheOptions.root = cacheDir_.path();
    cache.setOptions(cacheOptions);
    cache.setSource(source_);
    // The sink captures this object and stamps each line with world time, or 0 when there is no
    // world. It has to be removed before the object goes away.
    engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
        logs_.push_back({world_ ? world_->time() : 0.0, level, std::string(line)});
    });

    // The language is stored before the managers below are created, so one that reads it during
    // creation already finds the chosen value.
    store_.setInt(PrefKeys::LANGUAGE, static_cast<int>(options.lang));
    overlay_ = LoadingScript::create(w);
    CustomToast::create(w);
    SoundManager::create(w, harnessSounds());
    CongratScript::create(w, harnessCongratulation());
    w.createObject("LanguageScript")->addComponent<LanguageScript>();
}

HarnessWorld::~HarnessWorld() {
    // Cleared first, so log lines written while the world is torn down no longer reach logs_.
    engine::Log::setSink({});
    // The world is destroyed by hand because members such as platform_ and fake_ are declared
    // after it and would otherwise be destroyed before it, although it holds a pointer to
    // platform_.
    world_.reset();
    --harnessesAlive();
}

std::string HarnessWorld::bundleUrl(const std::string& bundleName) {
    return AssetBundleManager::KIBO_BASE_URL() + bundleName;
}

SoundSetup HarnessWorld::harnessSounds() {
    SoundSetup sounds;
    sounds.correctSounds = {engine::makeClip(kCorrectSound, kAnswerSoundSeconds)};
    sounds.incorrectSounds = {engine::makeClip(kIncorrectSound, kAnswerSoundSeconds)};
    sounds.wrongClipsVi = {engine::makeClip(kWrongVoiceVi, kVoiceSeconds)};
    sounds.wrongClipsEng = {engine::makeClip(kWrongVoiceEng, kVoiceSeconds)};
    return sounds;
}

CongratContent HarnessWorld::harnessCongratulation() {
    CongratContent congrat;
    congrat.anims = {{"harness_congrats", static_cast<float>(kCongratSeconds)}};
    congrat.backgrounds = {engine::makeSprite("harness_congrats_bg", kPictureSize, kPictureSize)};
    congrat.sounds = {engine::makeClip(kCongratSound, kCongratSoundSeconds)};
    congrat.viCheers = {engine::makeClip(kCheerVi, kVoiceSeconds)};
    congrat.engCheers = {engine::makeClip(kCheerEng, kVoiceSeconds)};
    return congrat;
}

std::vector<engine::AudioEvent> HarnessWorld::sounds() const {
    return world_->system<engine::AudioSystem>().recorder().plays();
}

std::vector<std::string> HarnessWorld::soundNames() const {
    return world_->system<engine::AudioSystem>().recorder().playedClips();
}

int HarnessWorld::soundCount(std::string_view clip) const {
    return world_->system<engine::AudioSystem>().recorder().countPlays(clip);
}

std::vector<double> HarnessWorld::soundTimes(std::string_view clip) const {
    std::vector<double> out;
    for (const auto& e : sounds())
        if (e.clip == clip) out.push_back(e.time);
    return out;
}

int HarnessWorld::logCount(std::string_view text) const {
    int n = 0;
    for (const auto& l : logs_)
        n += l.text.find(text) != std::string::npos;
    return n;
}

std::string HarnessWorld::logText() const {
    std::string out;
    for (const auto& l : logs_) {
        char time[32];
        // Pads the time to eight characters so the lines align: 1.5 is written as 1.500 with three
        // spaces before it.
        std::snprintf(time, sizeof time, "%8.3f ", l.time);
        out += time + l.text + "\n";
    }
    return out;
}

LoadingScript* HarnessWorld::overlay() const {
    return overlay_.get();
}

bool HarnessWorld::overlayBalanced() const {
    LoadingScript* o = overlay();
    // Being hidden is not enough: two starts and one finish give false even if the overlay is
    // down. A destroyed overlay also gives false.
    return o && !o->isShown() && o->loadCallCount == o->loadDoneCallCount;
}

int HarnessWorld::toastsShown() const {
    CustomToast* toasts = world_->findObjectOfType<CustomToast>();
    if (!toasts) return 0;
    int n = 0;
    // A toast that is being destroyed can still be among the children, so dying ones are left out
    // of the count.
    for (const auto& toast : toasts->gameObject()->children())
        n += !toast->isDying();
    return n;
}

} // namespace kibo::testing
