/*
 * Looks up the next lesson entry, loads its level set and preloads that record's videos on the
 * spare players, then trades those players with the main manager's. A request number ties each
 * level-set reply to the preload that asked for it. The swap may come at any stage, so it hands
 * over whether everything was ready and leaves unfinished loading to the players themselves.
 */
#include "framework/video/PreLoadNextGameScript.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/LanguageScript.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/lesson/SceneInstance.h"

namespace kibo {
namespace {
// The next entry's preload: intro, tutorial, then end.
constexpr std::array<VideoRole, 3> kNextPreloadOrder{VideoRole::Intro, VideoRole::Tutorial, VideoRole::End};
} // namespace

void PreLoadNextGameScript::setPlayers(const VideoPlayerSet& set) {
    tutPlayer = set.tutPlayer;
    YTPTut = set.YTPTut;
    YTPOP = set.YTPOP;
    YTPED = set.YTPED;
}

void PreLoadNextGameScript::ResetVariables() {
    count_.stop();
    nextLinks = {};
    _nextVidNeedToPlayCount = 0;
    _nextVidPreLoaded = 0;
    isAllNextVidsPreloaded = false;
}

void PreLoadNextGameScript::PreLoadVids() {
    ResetVariables();
    const int request = ++request_;
    // gameCount goes up when a game starts, so during play it is already the index of the next
    // entry.
    KiboGameManager* runner = sceneInstance<KiboGameManager>();
    if (!runner || runner->gameCount < 0 || runner->gameCount >= static_cast<int>(runner->curLesson.size()))
        return;
    const KiboLessonInfo::InfoCustomGame next = runner->curLesson[static_cast<size_t>(runner->gameCount)];
    // The reply may come after this object is gone, so the callback tests its reference first and
    // carries its own copies of the level and request number.
    engine::Ref<PreLoadNextGameScript> self(this);
    runner->GetGameLevels(
        next.gameType,
        [self, request, level = next.level](bool ok, std::shared_ptr<KiboAbstractLevel> levels) {
            if (self) self->levelsLoaded(request, level, ok, std::move(levels));
        },
        false);
}

void PreLoadNextGameScript::levelsLoaded(int request, int level, bool ok,
                                         std::shared_ptr<KiboAbstractLevel> levels) {
    if (request != request_) return; // asked for before the last swap: that set has been handed over
    if (!ok || !levels) return;      // the next game's own SetupVideos preloads
    const KiboCustomData* record = levels->GetItem(level - 1);
    if (!record) return; // a level beyond the set
    nextLinks = GetAllLinks(*record, levels.get(), LanguageScript::current(), engine::Random::shared(),
                            YTPTut ? YTPTut->link() : std::string());
    if (nextLinks.count() == 0) {
        isAllNextVidsPreloaded = true;
        engine::Log::info("<color=red>Preload videos of next game all Done - nothing to load</color>");
        return;
    }
    // True when every link was ready or skipped straight away; the callback then has nothing left
    // to report.
    isAllNextVidsPreloaded =
        count_.begin(players(), nextLinks, kNextPreloadOrder, this, [this] { CheckLoadVid(); });
    _nextVidNeedToPlayCount = count_.needed();
    _nextVidPreLoaded = count_.counted();
}

void PreLoadNextGameScript::CheckLoadVid() {
    _nextVidPreLoaded = count_.counted();
    if (!count_.allReady() || isAllNextVidsPreloaded) return;
    engine::Log::info("<color=red>Preload " + std::to_string(_nextVidNeedToPlayCount) +
                      " Videos of next game all Done</color>");
    count_.stop();
    isAllNextVidsPreloaded = true;
}

void PreLoadNextGameScript::SwitchComponents() {
    // Ends the counting but not the loading: a player still preparing carries on in the main
    // manager's hands.
    count_.stop();
    // Makes a level-set reply still on its way stale, so it cannot start loading on the players
    // received here.
    ++request_;
    GameSceneVideoManager* main = mainVidManager.get();
    if (!main) main = sceneInstance<GameSceneVideoManager>();
    if (!main) return;
    // Kept aside because setPlayers overwrites these members before the main manager receives
    // them.
    VideoPlayerSet spare = players();
    setPlayers(main->players());
    main->setPlayers(spare);
    main->isVidsPreloaded = isAllNextVidsPreloaded;
    main->links.timer = nextLinks.timer;
    // Comes last, since it clears the flag and timers handed over just above.
    ResetVariables();
}

void PreLoadNextGameScript::remapReferences(const engine::Remap& r) {
    r(mainVidManager);
    r(tutPlayer);
    r(YTPTut);
    r(YTPOP);
    r(YTPED);
}

} // namespace kibo
