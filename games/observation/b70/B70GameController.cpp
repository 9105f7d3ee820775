#include "games/observation/b70/B70GameController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/RandomOrder.h"
#include "games/observation/b70/B70Answer.h"

namespace kibo {
namespace {
// Hole sizes the generation serves: below 4 the second wrong piece has no walk to draw, and from about 25
// the hole search can run empty.
constexpr int kFewestHoleCells = 4;
constexpr int kMostHoleCells = 24;
// Size of a shown piece, the time it takes to grow to it, and the pause before the next piece.
constexpr float kShownPieceScale = 0.75f;
// The room each spot gives its piece (the spots stand this far apart, beside the board): a piece too big for
// it at three-quarter size shows smaller, and each piece's cells are centred on its spot, so big pieces
// neither overlap nor leave the field.
constexpr engine::Vec2 kSpotRoom{5.2f, 3.1f};
constexpr float kPieceGrowSeconds = 0.5f;
constexpr double kPieceStepSeconds = 0.5;
// The end report follows the right piece's fit by this much.
constexpr double kEndAfterFitSeconds = 2.0;
} // namespace

void B70GameController::remapReferences(const engine::Remap& r) {
    for (Column& column : matrix90)
        r(column.columns);
    r(answers);
    r(anPos);
    r(xuatHien);
}

void B70GameController::SetupVid(int level) {
    flow_.setupVideosFor(B70data.get(), level);
}

void B70GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B70CustomData* record = levelRecord<B70CustomData>(B70data.get(), level);
    plan.genNum = record ? record->genNum : 0;
    if (plan.genNum < kFewestHoleCells || plan.genNum > kMostHoleCells) {
        cannotPlay("genNum " + std::to_string(plan.genNum) + " lies outside 4..24");
        return;
    }
    if (!xuatHiens.empty() && xuatHien) xuatHien->setClip(pickOne(xuatHiens, flow_.ran));
    startRoutine(SetupLevel());
}

void B70GameController::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

void B70GameController::cannotPlay(const std::string& why) {
    flow_.cannotPlay("B70: the level cannot be played: " + why);
}

engine::GameObject* B70GameController::cellAt(B70Cell c) const {
    if (c.x < 0 || c.y < 0 || c.x >= static_cast<int>(matrix90.size())) return nullptr;
    const auto& column = matrix90[static_cast<size_t>(c.x)].columns;
    return c.y < static_cast<int>(column.size()) ? column[static_cast<size_t>(c.y)].get() : nullptr;
}

void B70GameController::placeAnchor(const std::vector<B70Cell>& stack, engine::GameObject& container) {
    B70Cell anchor;
    if (!plan.anchorOf(stack, anchor)) return;
    if (engine::GameObject* cell = cellAt(anchor))
        container.transform().setPosition(cell->transform().position());
}

void B70GameController::copyCells(std::vector<B70Cell>& stack, engine::GameObject& container, size_t keep,
                                  std::vector<engine::Ref<engine::GameObject>>* hole) {
    engine::World* w = world();
    while (stack.size() > keep) {
        engine::GameObject* cell = cellAt(stack.back());
        if (cell && w) {
            engine::GameObject* copy = w->instantiate(*cell, cell->parent());
            copy->setActive(true);
            copy->setParent(&container, true);
            if (hole) hole->emplace_back(cell);
        }
        stack.pop_back();
    }
}

engine::Routine B70GameController::SetupLevel() {
    co_await engine::nextFrame();
    const int columns = static_cast<int>(matrix90.size());
    const int rows = matrix90.empty() ? 0 : static_cast<int>(matrix90[0].columns.size());
    if (answers.size() < 3 || !answers[0] || !answers[1] || !answers[2]) {
        cannotPlay("the template has fewer than three pieces");
        co_return;
    }
    const int genNum = plan.genNum;
    plan = B70HolePlan(columns, rows);
    plan.genNum = genNum;
    if (!plan.growHole(flow_.ran)) {
        cannotPlay("no hole could be made");
        co_return;
    }

    std::vector<engine::Ref<engine::GameObject>> hole;
    placeAnchor(plan.genPos, *answers[0]);
    copyCells(plan.genPos, *answers[0], 0, &hole);

    plan.moveLastCell();
    placeAnchor(plan.wrongPos1, *answers[1]);
    copyCells(plan.wrongPos1, *answers[1]);

    // A walk that ran empty leaves the second wrong piece without cells; play goes on with the other two.
    plan.walkSecondPiece(flow_.ran);
    placeAnchor(plan.wrongPos2, *answers[2]);
    copyCells(plan.wrongPos2, *answers[2], 1);

    randomKeyOrder(anPos, flow_.ran);
    for (auto& cell : hole)
        if (cell) cell->setActive(false);
    for (auto& container : answers) {
        if (!container) continue;
        if (auto* answer = container->getComponent<B70Answer>()) answer->fitColliderToCells();
        container->transform().setLocalScale({0, 0, 1});
    }
    flow_.ready();
}

engine::Routine B70GameController::Effect() {
    for (size_t i = 0; i < answers.size() && i < anPos.size(); ++i) {
        engine::GameObject* container = answers[i].get();
        if (!container || !anPos[i]) continue;
        B70Answer* answer = container->getComponent<B70Answer>();
        if (answer) answer->isAnswer = i == 0;
        if (xuatHien) xuatHien->play();
        float scale = kShownPieceScale;
        engine::Vec2 centre{0, 0};
        if (auto* box = container->getComponent<engine::BoxCollider>(); box && box->size().x > 0) {
            scale = std::min({scale, kSpotRoom.x / box->size().x, kSpotRoom.y / box->size().y});
            centre = box->offset() * scale;
        }
        const engine::Vec3 spot = anPos[i]->transform().position() - engine::Vec3{centre.x, centre.y, 0};
        container->transform().setPosition(spot);
        if (answer) answer->home = spot;
        engine::tween::scale(container, engine::Vec3{scale, scale, 1}, kPieceGrowSeconds);
        co_await engine::wait(kPieceStepSeconds);
    }
}

engine::Routine B70GameController::DoneGame() {
    return flow_.endAfter(kEndAfterFitSeconds);
}

} // namespace kibo
