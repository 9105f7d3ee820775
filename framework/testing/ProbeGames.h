// Tiny games for tests of the lesson runner: they keep the game contract with timings set by their
// template parameters, and count what the runner asked of them.
#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboGame.h"
#include "framework/core/Lang.h"

namespace kibo::testing {

// A probe's level set: records with nothing but the video fields.
using ProbeLevel = LevelSet<KiboCustomData>;

// Template parameters of a probe game ("templateParams" of its DataGame).
struct ProbeParams {
    // Seconds from SetupGameData to the ready report (0: at once, inside SetupGameData).
    double readyDelay = 0;
    // Seconds from SetupGame to the end report.
    double playSeconds = 1;
    // Report the end while the intro still plays, before SetupGame (a game that takes input early).
    bool winEarly = false;
    // Never report ready (a game whose content never arrives).
    bool neverReady = false;
    // The level sets the game reads its records from.
    engine::Json ViLevel = engine::Json::object();
    engine::Json EngLevel = engine::Json::object();

    engine::Json toJson() const;
    static ProbeParams fromJson(const engine::Json& json);
};

// The probe controller: record `level - 1` (record 0 beyond the set) to SetupVideos, the ready report after
// `readyDelay`, the end report `playSeconds` after SetupGame, or at once beyond the set.
class ProbeGame : public engine::Cloneable<ProbeGame, KiboGame> {
public:
    ProbeParams params;
    std::shared_ptr<ProbeLevel> ViLevel, EngLevel;
    // How often the runner called each operation, and with which level.
    int setupVidCalls = 0, setupGameDataCalls = 0, setupGameCalls = 0;
    int lastLevel = 0;
    // The tutorial's length as read at SetupGame.
    double tutorialLengthAtSetup = -1;

    // The level set for a learning language.
    ProbeLevel* levelsFor(Lang lang) const;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

private:
    engine::Routine reportReady(double delay);
    engine::Routine endAfter(double seconds);
    bool ended_ = false;
};

// The probe's template: a root "Probe" carrying a ProbeGame built from the parameters.
std::shared_ptr<engine::GameObject> buildProbeTemplate(const engine::Json& templateParams);
// Register the probe under each of the codes.
void registerProbeGames(GameRegistry& registry, const std::vector<GAME_TYPE>& codes);
// Register the probe under A1, B11, C7, D3 and H1.
void registerProbeGames(GameRegistry& registry);

} // namespace kibo::testing
