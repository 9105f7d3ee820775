// The ring of a hidden-part frame.
#pragma once

#include "framework/games/AnswerRing.h"

namespace kibo {

// The answer ring of B60 (radius 1.05 unless the template sets another).
class B60CircleRenderer : public engine::Cloneable<B60CircleRenderer, AnswerRing> {
public:
    static constexpr float kDefaultRadius = 1.05f;
    B60CircleRenderer() : Cloneable(kDefaultRadius) {}
};

} // namespace kibo
