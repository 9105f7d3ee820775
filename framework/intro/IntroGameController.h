// The intro game: one word shown and spoken three times, then the child is recorded and heard back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/intro/IntroGameLevel.h"

namespace kibo {

// The controller of INTRO_GAME (fields in their authored order). The teacher-video panel stays hidden
// while it runs; it ends by itself, without a cheering voice.
class IntroGameController : public engine::Cloneable<IntroGameController, KiboGame> {
public:
    // Seconds the microphone records.
    static constexpr double kRecordSeconds = 4;
    // Length of the recording buffer: longer than the recording, so it never wraps round.
    static constexpr int kRecordBufferSeconds = 5;
    // Recording sample rate.
    static constexpr int kRecordFrequency = 44100;
    // Longest wait for the microphone's first sample.
    static constexpr double kFirstSampleWaitSeconds = 1;

    // The level set.
    std::shared_ptr<IntroGameLevel> data;
    // The word's content-library item.
    LibraryItemPtr keydata;
    // The word's picture (shaken while the word is spoken) and the background.
    engine::Ref<engine::SpriteRenderer> img;
    engine::Ref<engine::SpriteRenderer> bg;
    // The written word in use, and the displays for non-Vietnamese and Vietnamese learning languages.
    engine::Ref<engine::TextRenderer> text;
    engine::Ref<engine::TextRenderer> textEng;
    engine::Ref<engine::TextRenderer> textVi;
    // Backgrounds, one drawn at random per game.
    std::vector<SpritePtr> randomBackgroundSprites;
    // The controller object's own output, for recording and play-back.
    engine::Ref<engine::AudioSource> CurAudioOutput;
    // Shown while the microphone records.
    engine::Ref<engine::GameObject> goRecord;
    // The figure shown while the recording plays back.
    engine::Ref<engine::SkeletonAnimation> skele;
    // Prompts played just before recording, for ENG and for every other learning language.
    std::vector<ClipPtr> ClipPreRecordEng;
    std::vector<ClipPtr> ClipPreRecordVi;

    // End a level without a word, or show the word and start the play routine.
    void SetupGame(int level) override;
    // Hand the level's record to the video manager and hide the video panel.
    void SetupVid(int level) override;
    // Ask the library for the level's word; ready when it answers (at once beyond the set).
    void SetupGameData(int level) override;

    // Show the picture and the written word and start DelayRecord.
    void PlayWord();
    // The timed play: the word three times, the prompt, the recording and its play-back, the end.
    engine::Routine DelayRecord();
    // Start recording, muted, into the buffer; waits (bounded) for the first sample.
    engine::Routine StartRecordAudio();
    // End the recording; the output keeps what was recorded.
    void StopRecordAudio();
    // Show the figure and play the recording once, unmuted.
    void PlayRecordAudio();
    // Whether the platform grants the microphone permission.
    bool IsMicPermissionGranted() const;
    // Ask the platform for the microphone permission when it is not granted.
    void RequestMicPermission();
    // Start the play routine (for a control or event of the template).
    void OnTutDone();
    // End the game once and show the video panel again.
    void DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    void showVideoPanel(bool shown);
    engine::Routine fetchWord(std::string key);

    // The reports and the level's playability (a level without a word is ended at SetupGame); its picks use
    // the engine's shared source.
    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo
