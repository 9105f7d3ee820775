// The plumbing every game controller shares: the ready and end reports, whether the level can be played,
// and the game's own random generator.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/games/GameReports.h"
#include "framework/games/LevelGuard.h"

namespace kibo {

// One member of a controller (`GameFlow flow_;`). A level that cannot be played reports ready and is ended
// at SetupGame; the reason is logged once, when it is first given.
//
//   void SetupVid(int level) override { flow_.setupVideosFor(data.get(), level); }
//   void SetupGameData(int level) override {
//       if (flow_.readyIfCannotPlay()) return;
//       ... if (!item) { flow_.cannotPlay("no picture"); return; } ... flow_.ready();
//   }
//   void SetupGame(int) override { flow_.playOrEnd(*this, Play()); }
//
// A copy made from a template starts fresh: playable, unreported, with a generator of its own
// (engine::Random::make), so every copy draws its own sequence. The template's own generator is unseeded.
class GameFlow {
public:
    // Whether copies make a generator of their own (a game that draws nothing says None, so it takes no
    // seed from the engine's sequence).
    enum class Generator { Own, None };

    explicit GameFlow(Generator generator = Generator::Own) : generator_(generator) {}
    GameFlow(const GameFlow&);
    GameFlow& operator=(const GameFlow&) = delete;

    // Every random draw of the game (`ran` of the controllers).
    engine::Rng ran{0};

    // SetupVid of most games: hand the level's videos over (record 0 beyond the set, `outLog` logged); a
    // level without its own record cannot be played. True when the level has its own record.
    bool setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog = kOutLevel);
    // The level cannot be played (`why` logged as a warning unless empty or a reason was given before);
    // the ready report follows at once.
    void cannotPlay(std::string_view why = {});
    // The same without the ready report (for SetupVid, before the data is asked for).
    void markCannotPlay(std::string_view why = {});
    // Whether the level can be played (`checkGame` of the controllers is its opposite).
    bool canPlay() const { return !*checkGame_; }
    bool checkGame() const { return *checkGame_; }
    // The first reason given for not playing ("" when none).
    const std::string& reason() const { return *reason_; }
    // When the level cannot be played: report ready and return true (SetupGameData's first line).
    bool readyIfCannotPlay();

    // Report the data ready (once; true when this call made the report).
    bool ready() { return ready_.report(); }
    bool isReady() const { return ready_.isReported(); }
    // End the game (once; true when this call ended it). `cheer` false: no cheering voice.
    bool end(bool cheer = true) { return end_.end(cheer); }
    // A routine (run it on the game) that waits `seconds` and then ends the game.
    engine::Routine endAfter(double seconds, bool cheer = true) { return end_.endAfter(seconds, cheer); }
    bool hasEnded() const { return end_.hasEnded(); }

    // SetupGame's first line: end the game at once when the level cannot be played; true when it did.
    bool endIfCannotPlay();
    // SetupGame of most games: end at once when the level cannot be played, else start `play` on `host`.
    void playOrEnd(engine::Component& host, engine::Routine play);

private:
    Generator generator_;
    ReadyOnce ready_;
    EndOnce end_;
    engine::NotCopied<bool> checkGame_;
    engine::NotCopied<std::string> reason_;
};

} // namespace kibo
