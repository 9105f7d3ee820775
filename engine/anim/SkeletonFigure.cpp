#include "engine/anim/SkeletonFigure.h"

#include <cmath>

namespace engine {
namespace {

// One motion: how high the body hops, how long a hop or a wave takes (seconds), and the arms' angles
// (degrees, counter-clockwise) at rest in it and how far they swing about that.
struct MotionShape {
    float hop;
    float period;
    float leftArm, leftSwing;
    float rightArm, rightSwing;
};

constexpr MotionShape kShapes[] = {
    {0.035f, 0.8f, 0, 8, 0, -8},        // bounce
    {0.015f, 0.6f, 0, 5, 125, 20},      // wave: the right arm up, waving
    {0.07f, 0.45f, -120, -15, 120, 15}, // cheer: both arms up, jumping
};

Vec2 turn(Vec2 p, Vec2 pivot, float degrees) {
    const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    const Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

} // namespace

FigureMotion figureMotionFor(std::string_view animation) {
    if (animation == "intro" || animation.find("wave") != std::string_view::npos) return FigureMotion::Wave;
    if (animation.starts_with("congrat") || animation.find("cheer") != std::string_view::npos)
        return FigureMotion::Cheer;
    return FigureMotion::Bounce;
}

std::array<Vec2, 4> figureBoneCorners(FigureMotion motion, int bone, float seconds) {
    std::array<Vec2, 4> corners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    if (bone <= 0 || bone >= static_cast<int>(kFigureBones.size())) return corners; // the legs stay
    const MotionShape& m = kShapes[static_cast<int>(motion)];
    const float phase = seconds / m.period;
    const float hop = m.hop * std::abs(std::sin(kPi * phase));
    const float swing = std::sin(2 * kPi * phase);
    float angle = 0;
    Vec2 pivot{0.5f, 0};
    if (kFigureBones[static_cast<size_t>(bone)] == "arm-left") {
        angle = m.leftArm + m.leftSwing * swing;
        pivot = kFigureLeftShoulder;
    } else if (kFigureBones[static_cast<size_t>(bone)] == "arm-right") {
        angle = m.rightArm + m.rightSwing * swing;
        pivot = kFigureRightShoulder;
    }
    for (Vec2& p : corners)
        p = turn(p, pivot, angle) + Vec2{0, hop};
    return corners;
}

} // namespace engine
