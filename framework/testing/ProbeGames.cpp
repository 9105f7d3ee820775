/*
 * Implements a game without any play that reports to the runner on timers. Its parameters travel
 * as JSON inside the game bundle, and buildProbeTemplate turns them back into a ProbeGame with
 * both level sets read. The runner then calls SetupVid, SetupGameData and SetupGame, which count
 * their calls and pass on the video record, the ready report and the end report. The ended_ flag
 * is shared by the paths that report the end, so that a game already over is not ended again.
 */
#include "framework/testing/ProbeGames.h"

#include "engine/core/GameObject.h"
#include "framework/core/LanguageScript.h"
#include "framework/lesson/KiboGameManager.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo::testing {

engine::Json ProbeParams::toJson() const {
    engine::Json j = engine::Json::object();
    j["readyDelay"] = readyDelay;
    j["playSeconds"] = playSeconds;
    j["winEarly"] = winEarly;
    j["neverReady"] = neverReady;
    j["ViLevel"] = ViLevel;
    j["EngLevel"] = EngLevel;
    return j;
}

ProbeParams ProbeParams::fromJson(const engine::Json& j) {
    // Starts from the defaults, so a missing number keeps its own: with just playSeconds set to 2,
    // readyDelay stays 0.
    ProbeParams p;
    p.readyDelay = engine::getDouble(j, "readyDelay", p.readyDelay);
    p.playSeconds = engine::getDouble(j, "playSeconds", p.playSeconds);
    p.winEarly = engine::getBool(j, "winEarly");
    p.neverReady = engine::getBool(j, "neverReady");
    if (const engine::Json* vi = engine::findMember(j, "ViLevel")) p.ViLevel = *vi;
    if (const engine::Json* eng = engine::findMember(j, "EngLevel")) p.EngLevel = *eng;
    return p;
}

ProbeLevel* ProbeGame::levelsFor(Lang lang) const {
    return (usesVietnameseContent(lang) ? ViLevel : EngLevel).get();
}

void ProbeGame::SetupVid(int level) {
    ++setupVidCalls;
    lastLevel = level;
    ProbeLevel* set = levelsFor(LanguageScript::current());
    // Levels count from 1 and records from 0, so level 3 asks for record 2. Beyond the set, record
    // 0 is used so the videos still have data; without a set, null is passed on.
    KiboCustomData* record = set ? set->GetItem(level - 1) : nullptr;
    if (!record && set) record = set->GetItem(0);
    GameSceneVideoManager::Instance()->SetupVideos(record, set);
}

void ProbeGame::SetupGameData(int level) {
    ++setupGameDataCalls;
    lastLevel = level;
    // Returning here also skips winEarly, so a probe with both flags reports neither ready nor won
    // from this method.
    if (params.neverReady) return;
    if (params.readyDelay <= 0)
        KiboGameManager::Instance()->DownloadDataDone();
    else
        startRoutine(reportReady(params.readyDelay));
    if (params.winEarly) {
        // Set before the report, so a later SetupGame counts its call and stops without starting
        // the end timer.
        ended_ = true;
        KiboGameManager::Instance()->DoneGame(KiboGameManager::kGameWon, true);
    }
}

void ProbeGame::SetupGame(int level) {
    ++setupGameCalls;
    lastLevel = level;
    if (GameSceneVideoManager* videos = GameSceneVideoManager::Instance(); videos && videos->tutPlayer)
        tutorialLengthAtSetup = videos->tutPlayer->length();
    if (ended_) return;
    ProbeLevel* set = levelsFor(LanguageScript::current());
    // SetupVid falls back to record 0 for a level beyond the set, but here such a level ends the
    // game at once.
    if (!set || set->GetItem(level - 1) == nullptr) {
        ended_ = true;
        KiboGameManager::Instance()->DoneGame(KiboGameManager::kGameWon, true);
        return;
    }
    startRoutine(endAfter(params.playSeconds));
}

engine::Routine ProbeGame::reportReady(double delay) {
    co_await engine::wait(delay);
    KiboGameManager::Instance()->DownloadDataDone();
}

engine::Routine ProbeGame::endAfter(double seconds) {
    co_await engine::wait(seconds);
    // The game may have ended during the wait, and then a second report must not follow.
    if (ended_) co_return;
    ended_ = true;
    KiboGameManager::Instance()->DoneGame(KiboGameManager::kGameWon, true);
}

std::shared_ptr<engine::GameObject> buildProbeTemplate(const engine::Json& templateParams) {
    std::shared_ptr<engine::GameObject> root(engine::GameObject::makeTemplate("Probe"));
    auto* game = root->addComponent<ProbeGame>();
    // The parameters must be read first, because both level sets below are filled from them.
    game->params = ProbeParams::fromJson(templateParams);
    game->ViLevel = std::make_shared<ProbeLevel>();
    game->ViLevel->read(game->params.ViLevel);
    game->EngLevel = std::make_shared<ProbeLevel>();
    game->EngLevel->read(game->params.EngLevel);
    return root;
}

void registerProbeGames(GameRegistry& registry, const std::vector<GAME_TYPE>& codes) {
    for (GAME_TYPE code : codes)
        registry.add(code, buildProbeTemplate, GameRegistry::levelReader<ProbeLevel>());
}

void registerProbeGames(GameRegistry& registry) {
    registerProbeGames(registry,
                       {GAME_TYPE::A1, GAME_TYPE::B11, GAME_TYPE::C7, GAME_TYPE::D3, GAME_TYPE::H1});
}

} // namespace kibo::testing
