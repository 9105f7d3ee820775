// The app-wide sound player: music, a fixed pool of effect outputs, right and wrong answer sounds.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// What the authored sound manager object is made with.
struct SoundSetup {
    // Size of the effect pool.
    int effectOutputs = 8;
    std::vector<ClipPtr> backgroundM;
    std::vector<ClipPtr> inGameM;
    std::vector<ClipPtr> correctSounds;
    std::vector<ClipPtr> incorrectSounds;
    std::vector<ClipPtr> wrongClipsEng;
    std::vector<ClipPtr> wrongClipsVi;
};

// One live instance, kept across scene changes; a second one destroys its own object at start-up.
class SoundManager : public engine::Cloneable<SoundManager> {
public:
    // The spoken wrong-answer voice plays at most once in this many seconds.
    static constexpr double kWrongVoiceGateSeconds = 10;
    // In-game music plays at this share of the music volume.
    static constexpr float kInGameMusicShare = 0.25f;

    std::vector<ClipPtr> backgroundM;
    std::vector<ClipPtr> inGameM;
    // The effect pool and the music outputs, authored.
    std::vector<engine::Ref<engine::AudioSource>> EffectsSource;
    std::vector<engine::Ref<engine::AudioSource>> MusicSource;
    // Music and effect volumes, 0..1.
    float CurSoundVolume = 1;
    float CurEffectVolume = 1;
    // The output playing the music (the first music output unless authored).
    engine::Ref<engine::AudioSource> currBGM;
    std::vector<ClipPtr> correctSounds;
    std::vector<ClipPtr> incorrectSounds;
    std::vector<ClipPtr> wrongClipsEng;
    std::vector<ClipPtr> wrongClipsVi;
    // Seconds since the voice gate closed, and the gate itself (open when true).
    double wrongAudioTimer = 0;
    bool isAllowPlayWrongAudio = true;

    // The live sound manager; when there is none, a default one is made (logged) so callers never fail.
    static SoundManager* Instance();
    // Whether a sound manager is live.
    static bool Exists();
    // The authored object: a looping music output, `effectOutputs` effect outputs and the clip lists; null
    // when another manager is live (the new one has destroyed itself).
    static SoundManager* create(engine::World& world, const SoundSetup& setup = {});

    // Play `clip` once on the first idle effect output; false when the clip is null or every output is busy.
    bool PlaySound(const ClipPtr& clip);
    // The same as PlaySound.
    bool PlayEffect(const ClipPtr& clip) { return PlaySound(clip); }
    // A random right-answer sound.
    void PlayCorrectSound();
    // A random wrong-answer sound and, when the voice gate is open, a spoken voice after it.
    void PlayInCorrectSound();
    // Menu music: a random clip of backgroundM at the music volume.
    void PlayBGMMusic();
    // Game-scene music: a random clip of inGameM at a quarter of the music volume.
    void PlayInGameMusic();
    // Apply CurSoundVolume to the music outputs (or to `outputs`).
    void ChangeSoundVolume();
    void ChangeSoundVolume(const std::vector<engine::Ref<engine::AudioSource>>& outputs);
    // Apply CurEffectVolume to the effect outputs (or to `outputs`).
    void ChangeEffectVolume();
    void ChangeEffectVolume(const std::vector<engine::Ref<engine::AudioSource>>& outputs);

    // Reads the volumes, becomes the instance (or destroys its object) and keeps itself across scenes.
    void awake() override;
    // Opens the voice gate once its time has passed.
    void update() override;
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine wrongAnswer();
};

// A uniformly random clip of `clips` from the engine's shared source; null (logged with `what`) when the
// list is empty.
ClipPtr randomClip(const std::vector<ClipPtr>& clips, const char* what);

} // namespace kibo
