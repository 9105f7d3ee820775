// D43's picture: its slots are the direct children of the truck and of the basket.
#pragma once

#include "games/math/d43/MakeNumberItem.h"

namespace kibo {

class D43Item : public engine::Cloneable<D43Item, MakeNumberItem> {};

} // namespace kibo
