// The card behaviour of A6Z: A6's card as it is.
#pragma once

#include "games/memory/a6/A6OnClick.h"

namespace kibo {

// A6Z's cards behave exactly like A6's.
class A6ZOnClick : public engine::Cloneable<A6ZOnClick, A6OnClick> {};

} // namespace kibo
