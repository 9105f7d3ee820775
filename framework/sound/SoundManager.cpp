/*
 * Plays the app's music and effects through a set of audio outputs owned by one live manager.
 * create builds the object while it is inactive; activating it runs awake, which loads the volumes
 * and either claims the shared instance slot or destroys the newcomer. Effects go to the first
 * idle output of the pool, while music swaps clips on a single output. Wrong answers run as a
 * routine that may add a spoken voice, limited by a gate that update opens again with time.
 */
#include "framework/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Singleton.h"

namespace kibo {
namespace {

// Clock sums of whole frames land a hair short of whole seconds.
constexpr double kTimeTolerance = 1e-6;

// The slot is a Ref rather than a raw pointer, so it reads as empty once the manager is destroyed
// and a new world can claim it.
engine::Ref<SoundManager>& liveInstance() {
    static engine::Ref<SoundManager> instance;
    return instance;
}

// For example 1.4 becomes 1 and -0.2 becomes 0.
float clampVolume(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

} // namespace

ClipPtr randomClip(const std::vector<ClipPtr>& clips, const char* what) {
    if (clips.empty()) {
        engine::Log::warning(std::string("sound: no ") + what + " to choose from");
        return nullptr;
    }
    return clips[static_cast<size_t>(engine::Random::shared().index(static_cast<int>(clips.size())))];
}

// Looks first in the slot, then for a manager in the current world that has not claimed it yet,
// and last makes a default one. The result is null when there is no current world.
SoundManager* SoundManager::Instance() {
    if (SoundManager* live = liveInstance().get()) return live;
    engine::World* w = engine::World::current();
    if (!w) return nullptr;
    if (auto* found = w->findObjectOfType<SoundManager>()) {
        liveInstance() = found;
        return found;
    }
    engine::Log::warning("SoundManager: none in the scene; making a default one without clips");
    return create(*w);
}

bool SoundManager::Exists() {
    return static_cast<bool>(liveInstance());
}

SoundManager* SoundManager::create(engine::World& world, const SoundSetup& setup) {
    engine::GameObject* root = world.createObject("SoundManager");
    root->setActive(false); // start-up runs once the outputs are in place
    auto* manager = root->addComponent<SoundManager>();
    engine::GameObject* music = root->createChild("Music");
    auto* musicSource = music->addComponent<engine::AudioSource>();
    musicSource->setLoop(true);
    manager->MusicSource.push_back(musicSource);
    for (int i = 0; i < setup.effectOutputs; ++i) {
        engine::GameObject* effect = root->createChild("Effect " + std::to_string(i));
        manager->EffectsSource.push_back(effect->addComponent<engine::AudioSource>());
    }
    manager->backgroundM = setup.backgroundM;
    manager->inGameM = setup.inGameM;
    manager->correctSounds = setup.correctSounds;
    manager->incorrectSounds = setup.incorrectSounds;
    manager->wrongClipsEng = setup.wrongClipsEng;
    manager->wrongClipsVi = setup.wrongClipsVi;
    // Activation runs awake before it returns, so the outputs and the clip lists must be filled in
    // above.
    root->setActive(true);
    // A newcomer that lost to a live manager has already asked for its own destruction, so its
    // pointer is compared but not followed.
    return liveInstance().get() == manager ? manager : nullptr;
}

void SoundManager::awake() {
    engine::Preferences& store = prefs();
    // Both keys must be stored, or both volumes fall back to 1. The names cross over: BGM_VOLUME
    // feeds CurSoundVolume and SOUND_VOLUME feeds CurEffectVolume.
    if (store.hasKey(PrefKeys::BGM_VOLUME) && store.hasKey(PrefKeys::SOUND_VOLUME)) {
        CurSoundVolume = clampVolume(store.getFloat(PrefKeys::BGM_VOLUME, 1));
        CurEffectVolume = clampVolume(store.getFloat(PrefKeys::SOUND_VOLUME, 1));
    } else {
        CurSoundVolume = 1;
        CurEffectVolume = 1;
    }
    // Instance may have put this very object in the slot before its awake ran; that is no
    // duplicate, so start-up goes on.
    if (SoundManager* live = liveInstance().get(); live && live != this) {
        engine::destroy(gameObject());
        return; // the first one stays; this one does nothing more
    }
    liveInstance() = this;
    if (!currBGM && !MusicSource.empty()) currBGM = MusicSource.front();
    ChangeSoundVolume();
    ChangeEffectVolume();
    keepAcrossScenes(*this);
}

void SoundManager::update() {
    if (isAllowPlayWrongAudio) return;
    wrongAudioTimer += world()->deltaTime();
    // Without the tolerance, a sum such as 9.9999999 would hold the gate shut for one more frame.
    if (wrongAudioTimer >= kWrongVoiceGateSeconds - kTimeTolerance) isAllowPlayWrongAudio = true;
}

// Lets a copied manager point at its own outputs instead of the original's. A new Ref field needs
// an entry here too.
void SoundManager::remapReferences(const engine::Remap& r) {
    r(EffectsSource);
    r(MusicSource);
    r(currBGM);
}

bool SoundManager::PlaySound(const ClipPtr& clip) {
    if (!clip) return false;
    for (const auto& output : EffectsSource) {
        engine::AudioSource* source = output.get();
        if (!source || source->isPlaying()) continue;
        // A looping output would stay busy and be lost to the pool.
        source->setLoop(false);
        source->setClip(clip);
        source->play();
        return true;
    }
    engine::Log::info("sound: every effect output is busy; dropped " + clip->name);
    return false;
}

void SoundManager::PlayCorrectSound() {
    PlayEffect(randomClip(correctSounds, "right-answer sounds"));
}

void SoundManager::PlayInCorrectSound() {
    if (!gameObject()->activeInHierarchy()) return;
    startRoutine(wrongAnswer());
}

// Runs up to its first wait inside the PlayInCorrectSound call, so the effect is heard at once.
engine::Routine SoundManager::wrongAnswer() {
    ClipPtr sound = randomClip(incorrectSounds, "wrong-answer sounds");
    PlayEffect(sound);
    if (!isAllowPlayWrongAudio) co_return;
    // The gate closes before the wait, so a second wrong answer during the first sound gets no
    // voice of its own. With calls at 0, 3 and 11 s, the first and the last are followed by a
    // voice.
    isAllowPlayWrongAudio = false;
    wrongAudioTimer = 0;
    co_await engine::wait(engine::clipLength(sound));
    // The language is read after the wait, so a change made meanwhile picks the voice.
    bool english = usesEnglishVoices(LanguageScript::current());
    PlayEffect(randomClip(english ? wrongClipsEng : wrongClipsVi, "spoken wrong-answer voices"));
}

void SoundManager::PlayBGMMusic() {
    engine::AudioSource* music = currBGM.get();
    if (!music) return;
    music->stop();
    music->setClip(randomClip(backgroundM, "menu music"));
    music->setVolume(CurSoundVolume);
    music->play();
}

void SoundManager::PlayInGameMusic() {
    engine::AudioSource* music = currBGM.get();
    if (!music) return;
    music->pause();
    music->setClip(randomClip(inGameM, "game-scene music"));
    // With a stored music volume of 0.4, in-game music plays at 0.1.
    music->setVolume(CurSoundVolume * kInGameMusicShare);
    music->play();
}

void SoundManager::ChangeSoundVolume() {
    ChangeSoundVolume(MusicSource);
}

void SoundManager::ChangeSoundVolume(const std::vector<engine::Ref<engine::AudioSource>>& outputs) {
    // Empty entries are skipped, so a list may hold outputs that no longer exist.
    for (const auto& output : outputs)
        if (output) output->setVolume(CurSoundVolume);
}

void SoundManager::ChangeEffectVolume() {
    ChangeEffectVolume(EffectsSource);
}

void SoundManager::ChangeEffectVolume(const std::vector<engine::Ref<engine::AudioSource>>& outputs) {
    for (const auto& output : outputs)
        if (output) output->setVolume(CurEffectVolume);
}

} // namespace kibo
