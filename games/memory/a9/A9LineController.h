// A polyline through dots, drawn in world space, with an optional last vertex at the pointer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace kibo {

// On a line-drawing object: `lr` is its own line, `points` the dots it runs through.
class A9LineController : public engine::Cloneable<A9LineController> {
public:
    engine::Ref<engine::LineRenderer> lr;
    std::vector<engine::Ref<engine::GameObject>> points;

    // One vertex per point, at (x, y, 0) of the point's world position.
    void SetupLine();
    void SetupLine(std::vector<engine::Ref<engine::GameObject>> newPoints);
    // While the pointer is held and the line has a point, an extra last vertex at `mousePos`.
    void UpdateMousePos(engine::Vec3 mousePos);

    void awake() override;
    void remapReferences(const engine::Remap& r) override {
        r(lr);
        r(points);
    }
};

} // namespace kibo
