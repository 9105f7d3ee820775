// The skeleton stand-in's figure: one picture per bone, posed by the motion its animation asks for.
//
// The figure is four bones, painted in this order: legs, arm-left, arm-right, body. Each bone's picture is
// the size of the whole figure (transparent where the bone is not) and fills the skeleton's quad at rest.
// Points are fractions of the quad from its lower left. The arms turn about the shoulders, the body and arms
// bounce together, the legs stay. Animations whose name holds "wave" or is "intro" wave the right arm; those
// whose name holds "cheer" or starts with "congrat" raise both arms and jump; every other one bounces gently.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class FigureMotion { Bounce, Wave, Cheer };

// The bones in paint order; their pictures are named after them.
inline constexpr std::array<std::string_view, 4> kFigureBones = {"legs", "arm-left", "arm-right", "body"};
// Where the arms join the body, as fractions of the figure from its lower left.
inline constexpr Vec2 kFigureLeftShoulder{0.27f, 0.52f};
inline constexpr Vec2 kFigureRightShoulder{0.73f, 0.52f};

// The motion an animation of this name plays.
FigureMotion figureMotionFor(std::string_view animation);

// Where the corners of bone `bone`'s picture (lower left, lower right, upper right, upper left) lie, as
// fractions of the figure, `seconds` into the motion.
std::array<Vec2, 4> figureBoneCorners(FigureMotion motion, int bone, float seconds);

} // namespace engine
