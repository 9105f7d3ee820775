// Base of an item that answers taps on its collider.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// A tap (the press on the item's collider) reaches onTap() only while acceptsTap() holds; leaves say when
// they take a tap and what it does.
class TapItem : public engine::Component {
public:
    void onPointerDown(const engine::PointerEvent&) final {
        if (acceptsTap()) onTap();
    }

protected:
    // Whether a tap now is taken.
    virtual bool acceptsTap() const { return true; }
    // What a taken tap does.
    virtual void onTap() = 0;
};

} // namespace kibo
