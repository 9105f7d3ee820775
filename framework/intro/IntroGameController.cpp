/*
 * Runs a speaking game: it shows a word, speaks it three times, records the player, plays the
 * recording back and ends. SetupGameData fetches the word into keydata, SetupGame picks the text
 * object and calls PlayWord, and that starts DelayRecord, the routine that times the rest.
 * CurAudioOutput, taken in SetupVid, carries the recording from StartRecordAudio through
 * StopRecordAudio to PlayRecordAudio, so these must run in that order. Without the microphone
 * permission the game ends after the words.
 */
#include "framework/intro/IntroGameController.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/Services.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/WordByLanguage.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
// Pause before the first word, and after the third.
constexpr double kBeforeWordsSeconds = 1;
constexpr double kAfterWordsSeconds = 1;
// The word is spoken this many times, each followed by its length plus this pause.
constexpr int kWordRepeats = 3;
constexpr double kAfterEachWordSeconds = 1;
// The picture's shake while the word is spoken.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
// Without the microphone permission the game ends this long after the words.
constexpr double kNoPermissionEndSeconds = 4;
// The recording is heard back for this long before the game ends.
constexpr double kPlayBackSeconds = 4;
// The figure's animation while the recording plays back (counting from 0), on track 0.
constexpr int kPlayBackAnimation = 1;
// The default capture device.
constexpr std::string_view kDefaultDevice = "";

engine::Microphone* microphone(engine::World* w) {
    return w ? &w->system<engine::AudioSystem>().microphone() : nullptr;
}

// A Permissions service registered on the world wins over the one the platform holds; null means
// there is nothing to ask.
engine::Permissions* permissions() {
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    if (auto* p = w->service<engine::Permissions>()) return p;
    if (auto* platform = w->service<engine::Platform>()) return platform->permissions.get();
    return nullptr;
}

void show(engine::GameObject* obj, bool shown) {
    if (obj) obj->setActive(shown);
}
} // namespace

void IntroGameController::remapReferences(const engine::Remap& r) {
    r(img);
    r(bg);
    r(text);
    r(textEng);
    r(textVi);
    r(CurAudioOutput);
    r(goRecord);
    r(skele);
}

// Looks the panel up on each call and keeps no pointer to it. A missing layout, component or panel
// costs only a warning.
void IntroGameController::showVideoPanel(bool shown) {
    engine::World* w = world();
    engine::GameObject* layout = w ? w->find("GameLayout") : nullptr;
    auto* screen = layout ? layout->getComponent<screenSizeController>() : nullptr;
    if (!screen || !screen->vidField) {
        engine::Log::warning("IntroGame: no video panel to " + std::string(shown ? "show" : "hide"));
        return;
    }
    screen->vidField->setActive(shown);
}

void IntroGameController::SetupVid(int level) {
    // The recording and play-back steps all use this source, and without it they return early.
    CurAudioOutput = gameObject()->getComponent<engine::AudioSource>();
    flow_.setupVideosFor(data.get(), level);
    showVideoPanel(false);
}

void IntroGameController::SetupGameData(int level) {
    // The next line dereferences the level's record, so this guard has to come first.
    if (flow_.readyIfCannotPlay()) return;
    startRoutine(fetchWord(levelRecord(data.get(), level)->key));
}

engine::Routine IntroGameController::fetchWord(std::string key) {
    keydata = co_await fetchLibraryItem(this, std::move(key));
    // A failed fetch is marked before ready() is called, so the failure is already recorded when
    // setup goes on. ready() follows in both cases.
    if (!keydata) {
        engine::Log::error("IntroGame: no library item for the level's word");
        flow_.markCannotPlay();
    }
    flow_.ready();
}

void IntroGameController::SetupGame(int) {
    if (flow_.checkGame()) {
        DoneGame();
        return;
    }
    const Lang lang = LanguageScript::current();
    // INDO uses the English text object, which PlayWord then fills with the Indonesian word.
    text = lang == Lang::VI ? textVi : textEng;
    if (text) show(text->gameObject(), true);
    const engine::DeviceInfo& device = deviceInfo();
    if (screenSizeController::isTabletDevice(device.model(), device.isWindowsDesktop()))
        transform().setLocalPosition({0, 0, 0});
    // An empty list keeps the background as it is and avoids asking for a random index among zero
    // entries.
    if (bg && !randomBackgroundSprites.empty())
        bg->setSprite(randomBackgroundSprites[static_cast<size_t>(
            engine::Random::shared().index(static_cast<int>(randomBackgroundSprites.size())))]);
    PlayWord();
}

void IntroGameController::PlayWord() {
    const Lang lang = LanguageScript::current();
    if (img) img->setSprite(keydata ? keydata->image : nullptr);
    if (text) text->setText(writtenWord(keydata.get(), lang));
    startRoutine(DelayRecord());
    if (engine::Microphone* mic = microphone(world()))
        for (const std::string& device : mic->devices())
            engine::Log::info(device);
}

// For a word of 0.8 s, each repeat takes 1.8 s and the three take 5.4 s; with one second before
// and one after, the permission check comes at 7.4 s.
engine::Routine IntroGameController::DelayRecord() {
    const Lang lang = LanguageScript::current();
    co_await engine::wait(kBeforeWordsSeconds);
    const ClipPtr word = wordSound(keydata.get(), lang, IndoWord::Vietnamese);
    for (int i = 0; i < kWordRepeats; ++i) {
        if (img)
            engine::tween::shakeScale(img.get(), kShakeSeconds, kShakeStrength, kShakeVibrato,
                                      kShakeRandomness, true);
        SoundManager::Instance()->PlayEffect(word);
        // PlayEffect is not awaited, so the clip's length is waited out here; otherwise the
        // repeats would overlap.
        co_await engine::wait(engine::clipLength(word) + kAfterEachWordSeconds);
    }
    co_await engine::wait(kAfterWordsSeconds);
    // Asked only after the words, so a permission granted while they are spoken still counts.
    if (!IsMicPermissionGranted()) {
        co_await engine::wait(kNoPermissionEndSeconds);
        DoneGame();
        co_return;
    }
    const ClipPtr prompt =
        randomClip(usesEnglishVoices(lang) ? ClipPreRecordEng : ClipPreRecordVi, "recording prompts");
    SoundManager::Instance()->PlayEffect(prompt);
    // The prompt has to finish before recording starts, or the microphone could pick it up.
    co_await engine::wait(engine::clipLength(prompt));
    show(goRecord.get(), true);
    co_await StartRecordAudio();
    co_await engine::wait(kRecordSeconds);
    // Stopping must come before the play-back, because PlayRecordAudio plays nothing while the
    // device is still recording.
    StopRecordAudio();
    PlayRecordAudio();
    show(goRecord.get(), false);
    co_await engine::wait(kPlayBackSeconds);
    DoneGame();
}

engine::Routine IntroGameController::StartRecordAudio() {
    engine::AudioSource* out = CurAudioOutput.get();
    engine::Microphone* mic = microphone(world());
    if (!out || !mic) {
        engine::Log::warning("IntroGame: nothing to record with");
        co_return;
    }
    out->stop();
    out->setLoop(false);
    // The source runs over the live buffer during the recording, so it is muted to keep the
    // player's voice from sounding back; PlayRecordAudio lifts the mute.
    out->setMute(true);
    // No wrap-round: the buffer outlasts the recording, so the play-back comes out in order.
    out->setClip(mic->start(kDefaultDevice, false, kRecordBufferSeconds, kRecordFrequency));
    // Waits for a first sample so that the source does not start on an empty buffer. The wait is
    // limited, and when it runs out the routine only warns and goes on.
    const bool heard =
        co_await engine::until([mic] { return mic->position(kDefaultDevice) >= 1; }, kFirstSampleWaitSeconds);
    if (!heard) engine::Log::warning("IntroGame: the microphone gave no sample");
    // Read again through the reference and not through `out`, since the source may have gone
    // during the wait.
    if (CurAudioOutput) CurAudioOutput->play();
    engine::Log::info("start recording...");
}

void IntroGameController::StopRecordAudio() {
    engine::Log::info("end recording...");
    engine::Microphone* mic = microphone(world());
    if (!mic || !mic->isRecording(kDefaultDevice)) return;
    // Taken before the capture ends, as this position decides below how much of the buffer is
    // kept.
    const int recorded = mic->position(kDefaultDevice);
    mic->end(kDefaultDevice);
    engine::AudioSource* out = CurAudioOutput.get();
    if (!out) return;
    out->stop();
    // Keep only what was recorded, so the play-back is the recording and no trailing silence.
    if (const engine::AudioClipPtr& buffer = out->clip(); buffer && recorded > 0) {
        engine::AudioSamples samples = buffer->samples;
        // The position counts samples per channel, while the data holds a value for each channel:
        // 1000 recorded in stereo keep 2000 values. A channel count of 0 is treated as 1, so the
        // recording is not cut to nothing.
        const size_t kept =
            static_cast<size_t>(recorded) * static_cast<size_t>(std::max(samples.channels, 1));
        // Only ever shortens; growing the data would append silence.
        if (kept < samples.data.size()) samples.data.resize(kept);
        out->setClip(engine::makeClip(buffer->name, std::move(samples)));
    }
}

void IntroGameController::PlayRecordAudio() {
    if (skele) {
        show(skele->gameObject(), true);
        skele->setAnimation(kPlayBackAnimation, true);
    }
    engine::Microphone* mic = microphone(world());
    engine::AudioSource* out = CurAudioOutput.get();
    // These conditions hold back the sound only: the figure above is already shown and animated by
    // then.
    if (!out || !out->clip() || (mic && mic->isRecording(kDefaultDevice))) return;
    out->setMute(false);
    out->setLoop(false);
    out->play();
    engine::Log::info("play recording....");
}

// Without a permission service the answer is no, which sends DelayRecord down the path that skips
// recording.
bool IntroGameController::IsMicPermissionGranted() const {
    const engine::Permissions* p = permissions();
    return p && p->has(engine::kPermissionRecordAudio);
}

void IntroGameController::RequestMicPermission() {
    engine::Permissions* p = permissions();
    // An existing grant is not requested again. The answer to a request is only logged, because
    // DelayRecord checks the permission itself when it needs it.
    if (!p || p->has(engine::kPermissionRecordAudio)) return;
    p->request(
        engine::kPermissionRecordAudio,
        [](const engine::PermissionResult& result) {
            engine::Log::info("microphone permission " + std::string(engine::answerText(result.answer)));
        },
        this);
}

void IntroGameController::OnTutDone() {
    startRoutine(DelayRecord());
}

void IntroGameController::DoneGame() {
    // The video panel returns only when end() reports true; otherwise the call changes nothing
    // more here.
    if (!flow_.end(false)) return;
    showVideoPanel(true);
}

} // namespace kibo
