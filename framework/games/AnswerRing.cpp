/*
 * Draws a ring around an answer with a line renderer and animates it as feedback. addAnswerRing
 * puts the renderer on the object before the ring, because awake looks it up, lays out the circle
 * and hides it. A right answer shows the ring at full width at once, while pulseWrong is a routine
 * that grows and shrinks the width in small timed steps. Without a renderer the drawing methods do
 * nothing.
 */
#include "framework/games/AnswerRing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace kibo {
namespace {
// The wrong pulse changes the width by this much per step, one step per wait.
constexpr float kPulseWidthStep = 0.01f;
constexpr double kPulseStepSeconds = 0.01;
// Grow-and-shrink cycles of a wrong pulse, and the pause before the ring hides.
constexpr int kWrongPulses = 2;
constexpr double kPulseHoldSeconds = 0.5;
} // namespace

AnswerRing* addAnswerRing(engine::GameObject& answer, int sortingOrder, float radius) {
    auto* line = answer.addComponent<engine::LineRenderer>();
    line->setUseWorldSpace(false);
    line->setWidth(0);
    line->setSortingOrder(sortingOrder);
    line->setVisible(false);
    return answer.addComponent<AnswerRing>(radius);
}

void AnswerRing::awake() {
    line = gameObject()->getComponent<engine::LineRenderer>();
    DrawCircle();
    hide();
}

void AnswerRing::DrawCircle() {
    if (!line) return;
    line->setUseWorldSpace(false);
    // Two points more than the steps make the line close and overlap its first segment: with 4
    // steps the angles are 0, 90, 180, 270, 360 and 450 degrees.
    const int count = steps + 2;
    std::vector<engine::Vec3> points;
    points.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // With zero steps the angle stays 0, which avoids a division by zero and puts both points
        // on one spot.
        const float a = steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) * 2 * engine::kPi : 0;
        points.push_back({std::cos(a) * radius, std::sin(a) * radius, kRingDepth});
    }
    line->setPositions(std::move(points));
}

void AnswerRing::show(engine::Color color) {
    if (!line) return;
    line->setColor(color);
    line->setVisible(true);
}

void AnswerRing::hide() {
    if (line) line->setVisible(false);
}

void AnswerRing::showRight() {
    show(kRightColor);
    setWidth(kRingWidth);
}

void AnswerRing::setWidth(float w) {
    if (line) line->setWidth(w);
}

float AnswerRing::width() const {
    return line ? line->startWidth() : 0;
}

bool AnswerRing::isShown() const {
    return line && line->isVisible();
}

engine::Routine AnswerRing::growTo(float target) {
    while (line && width() < target) {
        co_await engine::wait(kPulseStepSeconds);
        setWidth(width() + kPulseWidthStep);
    }
    // Steps of 0.01 can overshoot the target or miss it by rounding, so the exact width is set at
    // the end.
    setWidth(target);
}

engine::Routine AnswerRing::shrinkToNothing() {
    // The renderer is tested again after each wait, as it may be gone by then; width() would then
    // read 0 as well.
    while (line && width() > 0) {
        co_await engine::wait(kPulseStepSeconds);
        setWidth(width() - kPulseWidthStep);
    }
    setWidth(0);
}

engine::Routine AnswerRing::pulseWrong() {
    show(kWrongColor);
    // Growth starts from the width at hand: after showRight the ring is already at kRingWidth, so
    // the first growth takes no steps.
    for (int i = 0; i < kWrongPulses; ++i) {
        co_await growTo(kRingWidth);
        co_await shrinkToNothing();
    }
    // The width is 0 during this pause, yet isShown() stays true until hide().
    co_await engine::wait(kPulseHoldSeconds);
    hide();
}

} // namespace kibo
