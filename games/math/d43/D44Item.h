// D44's picture: the slots of the boat and of the sea lie under the container's "ani" and its "bf".
#pragma once

#include "games/math/d43/MakeNumberItem.h"

namespace kibo {

class D44Item : public engine::Cloneable<D44Item, MakeNumberItem> {
public:
    engine::GameObject* slotHolder(engine::GameObject& container) const override;
    engine::GameObject* containerOf(engine::GameObject& holder) const override;
};

} // namespace kibo
