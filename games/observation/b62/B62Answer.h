// A container of B62.
#pragma once

#include "framework/games/LockedAnswer.h"
#include "games/observation/b62/B62GameController.h"

namespace kibo {

// A tap under the open lock closes it: the right container's water rises as the figure acts, a wrong one
// sounds wrong and reopens the lock after `duration`.
class B62Answer : public engine::Cloneable<B62Answer, LockedAnswer<B62GameController>> {
public:
    engine::Routine Correct() override;
};

} // namespace kibo
