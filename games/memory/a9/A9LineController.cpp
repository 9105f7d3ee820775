/*
 * Keeps a line renderer in step with a list of dots. SetupLine rebuilds all vertices from the
 * dots' current world positions, skipping empty references, and UpdateMousePos adds the pointer as
 * a last vertex while it is held.
 */
#include "games/memory/a9/A9LineController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace kibo {

void A9LineController::awake() {
    lr = gameObject()->getComponent<engine::LineRenderer>();
}

void A9LineController::SetupLine() {
    if (!lr) return;
    std::vector<engine::Vec3> vertices;
    for (const auto& p : points)
        if (p) {
            const engine::Vec3 w = p->transform().position();
            vertices.push_back({w.x, w.y, 0});
        }
    lr->setPositions(std::move(vertices));
}

void A9LineController::SetupLine(std::vector<engine::Ref<engine::GameObject>> newPoints) {
    points = std::move(newPoints);
    SetupLine();
}

void A9LineController::UpdateMousePos(engine::Vec3 mousePos) {
    engine::World* w = world();
    if (!w || !lr) return;
    if (!w->system<engine::InputSystem>().held()) {
        SetupLine();
        return;
    }
    if (points.empty()) return;
    // Rebuilding first removes the pointer vertex of the frame before, so they do not pile up.
    SetupLine();
    lr->setPositionCount(lr->positionCount() + 1);
    lr->setPosition(lr->positionCount() - 1, {mousePos.x, mousePos.y, 0});
}

} // namespace kibo
