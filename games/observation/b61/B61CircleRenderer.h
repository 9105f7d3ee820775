// The ring of a bush-game answer.
#pragma once

#include "framework/games/AnswerRing.h"

namespace kibo {

// The answer ring of B61 (radius 0.95 unless the template sets another).
class B61CircleRenderer : public engine::Cloneable<B61CircleRenderer, AnswerRing> {
public:
    static constexpr float kDefaultRadius = 0.95f;
    B61CircleRenderer() : Cloneable(kDefaultRadius) {}
};

} // namespace kibo
