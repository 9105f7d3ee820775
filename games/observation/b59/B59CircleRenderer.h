// The ring of a same-size answer.
#pragma once

#include "framework/games/AnswerRing.h"

namespace kibo {

// The answer ring of B59 (radius 0.95 unless the template sets another).
class B59CircleRenderer : public engine::Cloneable<B59CircleRenderer, AnswerRing> {
public:
    static constexpr float kDefaultRadius = 0.95f;
    B59CircleRenderer() : Cloneable(kDefaultRadius) {}
};

} // namespace kibo
