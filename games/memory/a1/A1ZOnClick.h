// The card behaviour of A1Z: A1's card as it is.
#pragma once

#include "games/memory/a1/A1OnClick.h"

namespace kibo {

// A1Z's cards behave exactly like A1's.
class A1ZOnClick : public engine::Cloneable<A1ZOnClick, A1OnClick> {};

} // namespace kibo
