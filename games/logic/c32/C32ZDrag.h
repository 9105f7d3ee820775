// The loose picture of C32Z: C32's as it is.
#pragma once

#include "games/logic/c32/C32Drag.h"

namespace kibo {

// C32Z's loose pictures behave exactly like C32's (the sizes are the controller's).
class C32ZDrag : public engine::Cloneable<C32ZDrag, C32Drag> {};

} // namespace kibo
