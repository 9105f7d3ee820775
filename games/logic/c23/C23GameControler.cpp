/*
 * Runs one play of the maze from set-up to win. SetupGame draws a theme, places the goal and
 * searches a path in a single call; update then sees plan.found and starts LoadPath, which lays
 * the tiles, awaits the animal's appearing and only then opens touches and the goal check.
 * Checking hands over to DoneGame, while CheckFound ends a play whose search failed. The tiles
 * write isInPath and the animal reads it. Theme, blocks and path draw from the same flow_.ran, so
 * the order of those calls shapes the board.
 */
#include "games/logic/c23/C23GameControler.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c23/C23Character.h"
#include "games/logic/c23/C23Path.h"

namespace kibo {
namespace {
// Without a path the game ends this long after play began.
constexpr double kNoPathEndSeconds = 0.5;
// The animal appears this long after the tiles are laid.
constexpr double kAppearAfterTilesSeconds = 0.1;
// Tiles lie at this depth.
constexpr float kTileDepth = -0.6f;
// The animal's size and footprint offset by its goal.
constexpr float kSmallAnimal = 0.6f;
constexpr float kFullAnimal = 1;
constexpr float kFootOffset = 0.1f;
// The animal wins within this distance of the goal's "dich".
constexpr float kGoalDistance = 0.3f;
// The landing on the goal's "Ani", and the wait after the cheer before the end report.
constexpr float kLandSeconds = 0.3f;
constexpr double kEndAfterCheerSeconds = 2.0;

// Depth is left out because dragging changes the animal's depth, which says nothing about how near
// it is on the board.
float planeDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.length();
}
} // namespace

// Covers each Ref of the class, those nested in the themes included; a Ref added to either needs
// its line here.
void C23GameControler::remapReferences(const engine::Remap& r) {
    for (GameC23Item& theme : gameSetups) {
        r(theme.goal);
        r(theme.bg);
        r(theme.foot);
    }
    r(itemSetup.goal);
    r(itemSetup.bg);
    r(itemSetup.foot);
    r(goal);
    r(start);
    r(character);
    r(up);
    r(down);
    r(left);
    r(right);
    r(wayPaths);
    r(buocChan);
    r(xuatHien);
}

void C23GameControler::SetupVid(int level) {
    flow_.setupVideosFor(C23data.get(), level);
}

void C23GameControler::SetupGameData(int) {
    if (flow_.readyIfCannotPlay()) return;
    // SetupGame and LoadPath use these objects without testing most of them again, so a template
    // lacking one has to be turned down here.
    if (gameSetups.empty() || !character || !start || !up || !down || !left || !right ||
        !zone("GameZone/GoalPos") || !zone("GameZone/Path")) {
        flow_.cannotPlay("C23: the template lacks its themes, the animal, the tiles or the game zone");
        return;
    }
    flow_.ready();
}

engine::GameObject* C23GameControler::zone(const char* path) const {
    return gameObject()->findChild(path);
}

void C23GameControler::SetupGame(int level) {
    // These resets come before the early returns: with plan.found false, update can't lay tiles
    // for a play that ends here. isInPath starts true because no tile has reported yet, and false
    // would make the animal's update send it back.
    everythingloaded = false;
    plan.found = false;
    loaded = false;
    gameDone = false;
    isInPath = true;
    if (flow_.endIfCannotPlay()) return;
    const C23CustomData* record = levelRecord<C23CustomData>(C23data.get(), level);
    if (!record) {
        flow_.end();
        return;
    }
    // reset() leaves minPath alone, so it may be set this early; search() needs it.
    plan.minPath = C23PathPlan::minPathFor(record->hardType);

    itemSetup = pickOne(gameSetups, flow_.ran);
    if (xuatHien) xuatHien->setClip(itemSetup.amXuatHien);
    engine::World* w = world();
    engine::GameObject* gameZone = zone("GameZone");
    if (itemSetup.goal) {
        goal = w->instantiate(*itemSetup.goal, gameZone, zone("GameZone/GoalPos")->transform().position(),
                              gameZone->transform().rotation());
        goal->setActive(true);
    }
    setSpriteOf(character->findChild("img"), itemSetup.character);
    auto* animal = character->getComponent<C23Character>();
    // Gives the animal a place to return to until a tile's trigger records a newer one.
    if (animal) animal->prePos = character->transform().position();
    if (itemSetup.bg)
        w->instantiate(*itemSetup.bg, gameObject(), transform().position(), transform().rotation())
            ->setActive(true);
    setSpriteOf(start.get(), itemSetup.oStart);

    plan.reset();
    // The check waits first and the search below finishes within this call, so plan.found is
    // settled by the time it is read.
    startRoutine(CheckFound());
    plan.placeBlocks(flow_.ran);
    if (!plan.search(flow_.ran))
        engine::Log::info("C23: no path of " + std::to_string(plan.minPath) + " cells" +
                          (plan.budgetReached ? " within the search's step budget" : ""));
}

engine::Routine C23GameControler::CheckFound() {
    co_await engine::wait(kNoPathEndSeconds);
    if (!plan.found) flow_.end();
}

void C23GameControler::update() {
    if (plan.found && !loaded) {
        // Set before the routine starts, so that later frames don't lay the tiles again.
        loaded = true;
        startRoutine(LoadPath());
    }
    if (!event.empty()) event.invoke();
}

// A cell's y counts columns to the right of the goal and its x counts rows below it. With the goal
// at (-3, 3) and the start at (3, -3), both steps are 6 / 6 = 1, so cell (2, 5) lies at (2, 1).
// The start must be right of and below the goal, as abs drops the sign.
engine::Vec3 C23GameControler::cellPlace(C23Cell c) const {
    const engine::Vec3 g = goal ? goal->transform().position() : engine::Vec3{};
    const engine::Vec3 s = start->transform().position();
    const float last = static_cast<float>(size - 1);
    const float sX = std::abs(g.x - s.x) / last;
    const float sY = std::abs(g.y - s.y) / last;
    return {g.x + static_cast<float>(c.y) * sX, g.y - static_cast<float>(c.x) * sY, kTileDepth};
}

engine::GameObject* C23GameControler::tileTemplate(C23TileKind kind) const {
    switch (kind) {
    case C23TileKind::Up:
        return up.get();
    case C23TileKind::Down:
        return down.get();
    case C23TileKind::Left:
        return left.get();
    case C23TileKind::Right:
        return right.get();
    }
    return nullptr;
}

engine::Routine C23GameControler::LoadPath() {
    engine::World* w = world();
    engine::GameObject* path = zone("GameZone/Path");
    for (const C23Tile& t : plan.layingOrder()) {
        engine::GameObject* source = tileTemplate(t.kind);
        if (!source) continue;
        engine::GameObject* tile =
            w->instantiate(*source, path, cellPlace(t.cell), path->transform().rotation());
        tile->setActive(true);
        // The tile's float, contact and eating code all give up without a controller, so it is
        // linked as soon as the tile is made.
        if (auto* p = tile->getComponent<C23Path>()) p->controller = this;
        wayPaths.emplace_back(tile);
        // Only food tiles get this sprite; C23Path::update takes a sprite on "eat" as the sign
        // that there is something to eat.
        if (t.food) setSpriteOf(tile->findChild("eat"), itemSetup.food);
        setSpriteOf(tile->findChild("img"), itemSetup.imgWayPath);
    }
    co_await engine::wait(kAppearAfterTilesSeconds);

    const std::string goalName = itemSetup.goal ? itemSetup.goal->name() : "";
    const float maxSize = goalName == "Goal Bird" || goalName == "Goal Panda" ? kSmallAnimal : kFullAnimal;
    auto* animal = character->getComponent<C23Character>();
    if (animal) {
        // An offset of 0 puts left and right prints on the same centre line.
        animal->footOffSet = goalName == "Goal Bee" ? 0 : kFootOffset;
        co_await animal->CharAppearing(maxSize);
    }
    // Comes after the awaited appearing, so the animal can't be picked up or eat while it is still
    // growing.
    everythingloaded = true;
    event.replace([this] { Checking(); });
}

void C23GameControler::Checking() {
    engine::GameObject* dich = goal ? goal->findChild("dich") : nullptr;
    if (!dich || !character) return;
    if (planeDistance(character->transform().position(), dich->transform().position()) >= kGoalDistance)
        return;
    SoundManager::Instance()->PlayCorrectSound();
    startRoutine(DoneGame());
}

engine::Routine C23GameControler::DoneGame() {
    // Cleared ahead of the first wait, or Checking would start further wins while this one plays.
    event.clear();
    // Stops dragging, and keeps the animal from being sent back if the landing takes it off the
    // tiles.
    gameDone = true;
    setSpriteOf(character->findChild("img"), itemSetup.charWin);
    if (engine::GameObject* ani = goal ? goal->findChild("Ani") : nullptr)
        engine::tween::jump(character, ani->transform().position(), 0, 1, kLandSeconds)
            .ease(engine::Ease::Flash);
    // Lasts as long as the landing, so the cheer's hops start from where the animal comes to rest.
    co_await engine::wait(kLandSeconds);
    if (auto* animal = character ? character->getComponent<C23Character>() : nullptr)
        co_await animal->Congratulation();
    co_await flow_.endAfter(kEndAfterCheerSeconds);
}

} // namespace kibo
