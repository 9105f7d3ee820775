/*
 * Takes a game through its videos: preload, intro, tutorial or idle clip, and, once the game is
 * won, the end video and the move to the next game. SetupVideos collects the links and starts the
 * preload; CheckResources lets the game begin when both videos and game data are there. Each
 * played video ends through videoEnded, which calls the step that follows, whether the player
 * reported its end, a timer cut it or it ran overdue. The game serial and the started_ and won_
 * flags keep repeated or late calls from running a step twice.
 */
#include "framework/video/GameSceneVideoManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/core/LanguageScript.h"
#include "framework/lesson/GameSceneManager.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"
#include "framework/sound/GameSceneSoundManager.h"
#include "framework/video/PreLoadNextGameScript.h"

namespace kibo {
namespace {

// The running game's own preload: intro, end, then tutorial.
constexpr std::array<VideoRole, 3> kMainPreloadOrder{VideoRole::Intro, VideoRole::End, VideoRole::Tutorial};

void show(const engine::Ref<engine::GameObject>& obj, bool visible) {
    if (obj) obj->setActive(visible);
}

void applyVideoVolume() {
    if (GameSceneManager* scene = sceneInstance<GameSceneManager>()) scene->SetupSound();
}

} // namespace

Lang GameSceneVideoManager::language() {
    return LanguageScript::current();
}

// The finished listeners do not move with this: they stay on the earlier players until PreloadVids
// registers them anew.
void GameSceneVideoManager::setPlayers(const VideoPlayerSet& set) {
    tutPlayer = set.tutPlayer;
    YTPTut = set.YTPTut;
    YTPOP = set.YTPOP;
    YTPED = set.YTPED;
}

bool GameSceneVideoManager::takeRecord(const KiboCustomData* data, const KiboAbstractLevel* dataParent) {
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    // Called before the duplicate check, so the listener also hears of a repeated setup that is
    // then ignored.
    if (runner && runner->contractListener) runner->contractListener->onSetupVideos(data, dataParent);
    // Each game is set up once per serial: if 4 was taken, a second call with 4 returns false and
    // starts no preload. Without a runner the number is always one higher than the last, so the
    // call is accepted.
    const int serial = runner ? runner->gameSerial() : setupSerial_ + 1;
    if (serial == setupSerial_) {
        engine::Log::warning("SetupVideos called again for the same game; ignored");
        return false;
    }
    setupSerial_ = serial;
    started_ = false;
    won_ = false;
    // Stays up until beginStart succeeds or this object is destroyed.
    overlay_.begin(true);
    static const KiboCustomData kNoRecord;
    if (!data) engine::Log::warning("SetupVideos without a record: no videos");
    const std::string heldTutorial = YTPTut ? YTPTut->link() : std::string();
    links =
        GetAllLinks(data ? *data : kNoRecord, dataParent, language(), engine::Random::shared(), heldTutorial);
    return true;
}

// Succeeds once per game and may be tried as often as needed; whichever of the videos and the game
// data is ready last makes the try that passes. A setupSerial_ of 0 means nothing was set up, and
// one that differs from the runner's belongs to another game.
bool GameSceneVideoManager::beginStart() {
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    if (!runner || started_ || !setupSerial_ || setupSerial_ != runner->gameSerial()) return false;
    if (!isVidsPreloaded || !runner->isGameDataDownloaded) return false;
    started_ = true;
    overlay_.end();
    engine::Log::info("All ready, Play!!!");
    return true;
}

void GameSceneVideoManager::SetupVideos(const KiboCustomData* data, const KiboAbstractLevel* dataParent) {
    if (takeRecord(data, dataParent)) PreloadVids();
}

void GameSceneVideoManager::PreloadVids() {
    AddListenerToCurrentYTP();
    show(goOP, true);
    // When begin finds everything ready already, CheckVid returns early because isVidsPreloaded is
    // set, so the start then needs a separate CheckResources call.
    isVidsPreloaded = count_.begin(players(), links, kMainPreloadOrder, this, [this] { CheckVid(); });
    _vidNeedToPlayCount = count_.needed();
    _vidPreLoaded = count_.counted();
    if (isVidsPreloaded && _vidNeedToPlayCount > 0)
        engine::Log::info("<color=red>Videos of this game already preloaded</color>");
}

void GameSceneVideoManager::CheckVid() {
    _vidPreLoaded = count_.counted();
    if (!count_.allReady() || isVidsPreloaded) return;
    engine::Log::info("<color=red>Preload " + std::to_string(_vidNeedToPlayCount) +
                      " Videos all Done</color>");
    isVidsPreloaded = true;
    CheckResources();
}

void GameSceneVideoManager::CheckResources() {
    if (!beginStart()) return;
    // Skipped links (never ready) play as absent.
    for (int r = 0; r < kVideoRoleCount; ++r)
        if (count_.skipped(static_cast<VideoRole>(r))) links.link[static_cast<size_t>(r)].clear();
    PlayOPVidd();
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    // PlayOPVidd has already counted this game, so gameCount includes it. In a lesson of 3, the
    // third game makes it 3 and nothing more is preloaded.
    if (runner && runner->gameCount < static_cast<int>(runner->curLesson.size()))
        if (PreLoadNextGameScript* preloader = sceneInstance<PreLoadNextGameScript>())
            preloader->PreLoadVids();
}

void GameSceneVideoManager::PlayOPVidd() {
    if (KiboGameManager* runner = sceneInstance<KiboGameManager>()) ++runner->gameCount;
    if (links.of(VideoRole::Intro).empty()) {
        engine::Log::info("OpVid null");
        OnOPVidDone();
        return;
    }
    engine::Log::info("PlayOPVid");
    show(goED, false);
    show(goOP, true);
    play(VideoRole::Intro);
}

void GameSceneVideoManager::OnOPVidDone() {
    engine::Log::info("OnOPVidDone");
    show(goOP, false);
    if (!links.of(VideoRole::Tutorial).empty())
        play(VideoRole::Tutorial);
    else
        OnTutVidDone();
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    if (GameSceneSoundManager* prompt = GameSceneSoundManager::Instance())
        prompt->StartCounting(tutPlayer ? tutPlayer->length() : 0.0,
                              runner ? runner->gameType : GAME_TYPE::A1);
    // The game is set up as soon as the intro is over, while the tutorial may still be playing
    // beside it.
    if (runner) runner->SetupCurrentGame();
}

void GameSceneVideoManager::OnTutVidDone() {
    engine::Log::info("OnTutVidDone");
    if (!tutPlayer) return;
    const auto& clips = usesEnglishVoices(language()) ? teacherIdleClipsEng : teacherIdleClipsVi;
    // The tutorial's player is reused for the looping idle clip, so its source changes from stream
    // to clip; PlayEDVid and ResetAllVariables change it back.
    tutPlayer->setSource(engine::VideoSource::Clip);
    if (clips.empty()) {
        engine::Log::warning("no teacher idle clip for this language");
        tutPlayer->setClip(nullptr);
        return;
    }
    tutPlayer->setClip(
        clips[static_cast<size_t>(engine::Random::shared().index(static_cast<int>(clips.size())))]);
    tutPlayer->setLoop(true);
    tutPlayer->play();
}

void GameSceneVideoManager::OnCongratDone() {
    // A second report finds won_ set, and one that arrives after the game was reset finds started_
    // false; both are ignored, so the end video runs once per game.
    if (!won_ && started_) {
        won_ = true;
        PlayEDVid();
        return;
    }
    engine::Log::warning("OnCongratDone without a congratulation for this game; ignored");
}

void GameSceneVideoManager::PlayEDVid() {
    // The tutorial or idle loop ends here, whatever it was doing.
    playing_[static_cast<int>(VideoRole::Tutorial)] = false;
    if (links.of(VideoRole::End).empty()) {
        OnEdVidDone();
        return;
    }
    if (tutPlayer) tutPlayer->setSource(engine::VideoSource::Stream);
    if (YTPTut) YTPTut->pause();
    show(goED, true);
    play(VideoRole::End);
}

void GameSceneVideoManager::OnEdVidDone() {
    show(goED, false);
    // Listeners go first so that stopping the players cannot report an end back here. The reset
    // comes before GenerateNextGame, as it would otherwise wipe what the next game had set up.
    RemoveListenerToCurrentYTP();
    players().stopAll();
    ResetAllVariables();
    if (PreLoadNextGameScript* preloader = sceneInstance<PreLoadNextGameScript>())
        preloader->SwitchComponents();
    if (KiboGameManager* runner = sceneInstance<KiboGameManager>()) runner->GenerateNextGame();
}

// Leaves setupSerial_ and won_ alone: the finished game's serial is still refused, and takeRecord
// clears won_ for the next one.
void GameSceneVideoManager::ResetAllVariables() {
    cancelPlays();
    count_.stop();
    _vidNeedToPlayCount = 0;
    _vidPreLoaded = 0;
    links.timer = {};
    isVidsPreloaded = false;
    started_ = false;
    if (tutPlayer) {
        tutPlayer->setSource(engine::VideoSource::Stream);
        tutPlayer->setPlayOnAwake(false);
        tutPlayer->setLoop(false);
    }
}

void GameSceneVideoManager::AddListenerToCurrentYTP() {
    // Removing first keeps a repeated call from registering twice, which would leave the earlier
    // listener without a stored id.
    RemoveListenerToCurrentYTP();
    for (int r = 0; r < kVideoRoleCount; ++r) {
        auto role = static_cast<VideoRole>(r);
        engine::StreamingVideoPlayer* p = players().player(role);
        if (!p) continue;
        // The player itself is remembered, because players() may return a different one by the
        // time the listener is removed.
        listened_[static_cast<size_t>(r)] = p;
        finishedIds_[static_cast<size_t>(r)] = p->finished.add([this, role] { videoEnded(role); }, this);
    }
}

void GameSceneVideoManager::RemoveListenerToCurrentYTP() {
    for (size_t r = 0; r < listened_.size(); ++r) {
        if (engine::StreamingVideoPlayer* p = listened_[r].get()) p->finished.remove(finishedIds_[r]);
        listened_[r] = nullptr;
        finishedIds_[r] = 0;
    }
}

void GameSceneVideoManager::play(VideoRole role) {
    engine::StreamingVideoPlayer* p = players().player(role);
    const auto r = static_cast<size_t>(role);
    // Each play gets a new number, so a cut left over from play 4 sees 5 and gives up even though
    // playing_ is true again.
    const uint64_t token = ++playToken_[r];
    playing_[r] = true;
    // Without a player the video counts as finished at once, so the sequence goes on.
    if (!p) {
        videoEnded(role);
        return;
    }
    p->play();
    applyVideoVolume();
    // Both cuts can be pending together, and the first end wins. With a timer of 5 s on a 20 s
    // video, the cut comes at 5 s and the overdue check later finds playing_ false.
    if (double timer = links.timerOf(role); timer > 0) startRoutine(cutAfter(role, token, timer, true));
    // A video that never reports its end does not hold the lesson: it counts as finished a little after
    // its length.
    startRoutine(cutAfter(role, token, p->length() + kVideoEndGraceSeconds, false));
}

engine::Routine GameSceneVideoManager::cutAfter(VideoRole role, uint64_t token, double seconds, bool timer) {
    co_await engine::wait(seconds);
    const auto r = static_cast<size_t>(role);
    if (playToken_[r] != token || !playing_[r]) co_return;
    if (!timer)
        engine::Log::warning(std::string("the ") + roleName(role) +
                             " video did not finish in time; it is skipped");
    if (engine::StreamingVideoPlayer* p = players().player(role)) p->pause();
    videoEnded(role);
}

void GameSceneVideoManager::videoEnded(VideoRole role) {
    const auto r = static_cast<size_t>(role);
    if (!playing_[r]) return;
    // Cleared before the next step runs, so a second report of the same end stops at the test
    // above.
    playing_[r] = false;
    switch (role) {
    case VideoRole::Intro:
        OnOPVidDone();
        break;
    case VideoRole::Tutorial:
        OnTutVidDone();
        break;
    case VideoRole::End:
        OnEdVidDone();
        break;
    }
}

// Raising the numbers as well as clearing the flags also disarms cuts still waiting when the same
// role is played again.
void GameSceneVideoManager::cancelPlays() {
    for (size_t r = 0; r < playing_.size(); ++r) {
        playing_[r] = false;
        ++playToken_[r];
    }
}

void GameSceneVideoManager::onDestroy() {
    // The preload callback holds this object, so counting stops before the object goes away.
    count_.stop();
    overlay_.end();
}

void GameSceneVideoManager::remapReferences(const engine::Remap& r) {
    r(tutPlayer);
    r(goTut);
    r(goOP);
    r(goED);
    r(YTPTut);
    r(YTPOP);
    r(YTPED);
}

} // namespace kibo
