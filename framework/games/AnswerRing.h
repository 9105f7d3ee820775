// The ring a tap-to-choose game draws around an answer as feedback: a closed line on a circle in the
// answer's local space, hidden until the answer is tapped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace kibo {

// Draws the ring on the answer's line renderer when the answer is created, and shows it green or red.
class AnswerRing : public engine::Cloneable<AnswerRing> {
public:
    // Segments of the circle unless the template sets another count.
    static constexpr int kDefaultSteps = 100;
    // Depth of the ring in the answer's local space (in front of the answer's picture).
    static constexpr float kRingDepth = -0.51f;
    // Width of a shown ring.
    static constexpr float kRingWidth = 0.18f;
    static constexpr engine::Color kRightColor{0, 1, 0, 1};
    static constexpr engine::Color kWrongColor{1, 0, 0, 1};

    explicit AnswerRing(float ringRadius) : radius(ringRadius) {}

    // The ring line of the same object (taken when the object is created).
    engine::Ref<engine::LineRenderer> line;
    // Segments of the circle.
    int steps = kDefaultSteps;
    // Radius in the answer's local units.
    float radius;

    // Put steps + 2 points on the circle: point `steps` closes it on point 0 and the last one lies on point
    // 1, so the line overlaps itself by one segment.
    void DrawCircle();
    // Show the ring in a colour (its width unchanged).
    void show(engine::Color color);
    // Hide the ring.
    void hide();
    // The right answer's ring: shown green at full width.
    void showRight();
    // Set the start and end width.
    void setWidth(float width);
    // The start width (0 without a line).
    float width() const;
    // Whether the ring is shown.
    bool isShown() const;
    // The wrong answer's ring: shown red, its width grown to full and shrunk to nothing twice in small
    // steps, then a pause and hidden.
    engine::Routine pulseWrong();

    // Takes the line of the object, draws the circle and hides it.
    void awake() override;
    void remapReferences(const engine::Remap& r) override { r(line); }

private:
    engine::Routine growTo(float target);
    engine::Routine shrinkToNothing();
};

// Give an answer object its ring line (drawn at `sortingOrder`, hidden) and its ring of `radius`.
AnswerRing* addAnswerRing(engine::GameObject& answer, int sortingOrder, float radius);

} // namespace kibo
