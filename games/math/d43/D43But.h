// D43's check button: the plain button with a pulse until the right count.
#pragma once

#include "games/math/d43/NumberButton.h"

namespace kibo {

class D43But : public engine::Cloneable<D43But, NumberButton> {
public:
    // Ends the pulse.
    bool stop = false;
    // The pulse: 1.05 and 0.95 in turn until `stop` (run by the controller).
    engine::Routine PhapPhong();
};

} // namespace kibo
