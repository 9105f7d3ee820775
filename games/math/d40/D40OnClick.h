// Fill the blank with a fruit (D40): one answer button.
#pragma once

#include "engine/core/Ref.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D40Controller;

// An answer button: a box collider for taps, its label as first child and its fruit as second child. The
// tap is judged by a routine on the button.
class D40OnClick : public engine::Cloneable<D40OnClick, TapItem> {
public:
    engine::Ref<D40Controller> D40;

    void remapReferences(const engine::Remap& r) override { r(D40); }

protected:
    void onTap() override;
};

} // namespace kibo
