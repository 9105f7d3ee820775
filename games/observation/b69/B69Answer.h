// An answer place of B69.
#pragma once

#include "framework/games/LockedAnswer.h"
#include "games/observation/b69/B69GameController.h"

namespace kibo {

// A tap under the open lock closes it: the right answer loses its tint with a burst, a wrong one sounds
// wrong and reopens the lock after `duration`.
class B69Answer : public engine::Cloneable<B69Answer, LockedAnswer<B69GameController>> {
public:
    engine::Routine Correct() override;
};

} // namespace kibo
