// Put them back (A13): pictures sit in places over the screen, jump into a column after 2 s, and the child
// drags each one back home.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/memory/a13/A13Level.h"

namespace kibo {

// The controller: fetches the pictures, places them on the first frame after SetupGame and watches every
// frame for all of them to be home.
class A13GameController : public engine::Cloneable<A13GameController, KiboGame> {
public:
    // The level number (-1 before SetupVid).
    int level = -1;
    // The level set.
    std::shared_ptr<A13Level> A13data;
    // The picture places (sprite renderer, box collider and A13Item each).
    std::vector<engine::Ref<engine::GameObject>> items;
    // The places used in this level.
    std::vector<engine::Ref<engine::GameObject>> realItems;
    // Top and bottom end of the column.
    engine::Ref<engine::GameObject> topPos;
    engine::Ref<engine::GameObject> botPos;
    // The per-frame callbacks, once created: SetupLevel for one frame, then Checking.
    std::optional<engine::FrameEvent> frameEvent;
    // The look-up has finished; a key had no library item.
    bool dowloadDone = false;
    bool missingAsset = false;
    // Played when the pictures jump into the column.
    engine::Ref<engine::AudioSource> sound;
    // The per-frame step has work to start.
    bool isInit = false;
    // The level's pictures in key order (kept here, not in the authored record).
    std::vector<SpritePtr> imgs;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void update() override;

    // The library's answer, in key order.
    void Solve(const std::vector<LibraryItemPtr>& found);
    // Place the pictures and start their jumps (the first frame after SetupGame).
    void SetupLevel();
    // End the level 2 s after every picture is home.
    void Checking();

    bool checkGame() const { return flow_.checkGame(); }
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine DowloadData();
    engine::Routine PlaySound();
    // Why the template or the record cannot be played ("" when it can).
    std::string whyUnplayable(const A13CustomData& record) const;

    GameFlow flow_;
};

} // namespace kibo
