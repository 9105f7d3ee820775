// Dot-pattern boards (D39): one answer button.
#pragma once

#include "framework/games/TapItem.h"

namespace kibo {

class D39Controller;

// An answer button: a box collider for taps and, as its first child, the number's label.
class D39Click : public engine::Cloneable<D39Click, TapItem> {
public:
    D39Controller* d39 = nullptr;

protected:
    void onTap() override;
};

} // namespace kibo
