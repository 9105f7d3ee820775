// The step-by-step growth by which answers of the circle quizzes come into view.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kibo {

// Grow the object's x and y scale (z unchanged) by a fixed step after each short wait while x is below
// `target`, then set the scale to (target, target, 1). Await it inside a routine of the object or an
// ancestor; it ends early when the object goes.
engine::Routine growInSteps(engine::Ref<engine::GameObject> obj, float target);

} // namespace kibo
