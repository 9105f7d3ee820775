// The teacher videos around the running game: preload, intro, tutorial, idle loop and end video; it starts
// the game when its videos and data are ready.
#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/video/LocalVideoPlayer.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"
#include "framework/core/Singleton.h"
#include "framework/lesson/HeldTicket.h"
#include "framework/video/GameVideoLinks.h"
#include "framework/video/VideoPlayerSet.h"

namespace kibo {

// Plays the running game's videos on the current set of players (the preloader holds the spare set).
class GameSceneVideoManager
    : public engine::Cloneable<GameSceneVideoManager, Singleton<GameSceneVideoManager>> {
public:
    // Seconds a playing video may run past its length before it counts as finished anyway.
    static constexpr double kVideoEndGraceSeconds = 5.0;

    // Teacher idle clips for ENG, and for every other learning language.
    std::vector<engine::VideoClipPtr> teacherIdleClipsEng;
    std::vector<engine::VideoClipPtr> teacherIdleClipsVi;
    // The tutorial stream's display and, after it, the looping idle clip; games read its length() at
    // SetupGame.
    engine::Ref<engine::LocalVideoPlayer> tutPlayer;
    // Display objects of the tutorial, intro and end videos.
    engine::Ref<engine::GameObject> goTut, goOP, goED;
    // The current set's tutorial, intro and end players.
    engine::Ref<engine::StreamingVideoPlayer> YTPTut, YTPOP, YTPED;
    // The running game's links and timers (empty link: skip that video; timer 0: play to the end).
    GameVideoLinks links;
    // Links being preloaded for the running game, and ready reports counted.
    int _vidNeedToPlayCount = 0;
    int _vidPreLoaded = 0;
    // Every link of the running game is preloaded.
    bool isVidsPreloaded = false;

    // Hand over a game's record and level set: raises the overlay and makes the record's videos ready
    // (once per game; a repeat is ignored).
    virtual void SetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent);
    // Start the game once its videos and data are both ready (once per game).
    virtual void CheckResources();
    // The congratulation has ended: play the end video, then the next game.
    virtual void OnCongratDone();

    // The current set of players.
    VideoPlayerSet players() const { return {tutPlayer, YTPTut, YTPOP, YTPED}; }
    // Take another set of players as the current one.
    void setPlayers(const VideoPlayerSet& set);
    // Whether the running game has been started (its intro began).
    bool isGameStarted() const { return started_; }
    // Whether a video of that role is playing for the running game.
    bool isPlaying(VideoRole role) const { return playing_[static_cast<int>(role)]; }

    void onDestroy() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    // Count the running game as started: gameCount + 1 and the intro (or its absence).
    void PlayOPVidd();
    // The intro has finished, or there is none: tutorial (or idle loop), idle prompt, SetupGame.
    void OnOPVidDone();
    // The tutorial has finished, or there is none: a random idle clip loops on tutPlayer.
    void OnTutVidDone();
    // After the congratulation: the end video, or straight to OnEdVidDone.
    void PlayEDVid();
    // The end video has finished, or there is none: stop, reset, swap sets, next game.
    void OnEdVidDone();
    // Back to the state before SetupVideos.
    void ResetAllVariables();
    // The current learning language.
    static Lang language();
    // Take a game's record: tell the runner's listener, refuse a repeat for the same game, raise the overlay
    // and choose the links. False for a repeat.
    bool takeRecord(const KiboCustomData* data, const KiboAbstractLevel* dataParent);
    // Whether the running game can start now (videos and data ready, not started yet); when it can, it
    // counts as started and the overlay goes down.
    bool beginStart();
    // The overlay start that SetupVideos raised; ended when the game starts or the manager goes.
    HeldTicket overlay_;
    // Serial of the game whose SetupVideos was taken.
    int setupSerial_ = 0;
    bool started_ = false;
    bool won_ = false;

private:
    void PreloadVids();
    void AddListenerToCurrentYTP();
    void RemoveListenerToCurrentYTP();
    void CheckVid();
    void play(VideoRole role);
    void videoEnded(VideoRole role);
    void cancelPlays();
    engine::Routine cutAfter(VideoRole role, uint64_t token, double seconds, bool timer);

    PreloadCount count_;
    std::array<engine::VideoListenerId, kVideoRoleCount> finishedIds_{};
    std::array<engine::Ref<engine::StreamingVideoPlayer>, kVideoRoleCount> listened_;
    std::array<bool, kVideoRoleCount> playing_{};
    std::array<uint64_t, kVideoRoleCount> playToken_{};
};

} // namespace kibo
