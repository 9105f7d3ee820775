// Easing curves for tweens: progress in [0, 1] to eased progress, 0 at 0 and 1 at 1.
#pragma once

namespace engine {

// The named eases. Back and elastic curves overshoot between the ends.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    OutBack,
    InElastic,
    OutElastic,
    OutBounce,
    InOutBounce,
    Flash, // any monotone curve from 0 to 1 may stand in; linear until a closer one is wanted
};

// Number of eases in the table (for iterating every ease).
constexpr int kEaseCount = static_cast<int>(Ease::Flash) + 1;

// The ease of every tween that does not name one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress of `t` (clamped to [0, 1]); exactly 0 at 0 and exactly 1 at 1.
float easeValue(Ease ease, float t);

} // namespace engine
