// A piece of one of A10's two pictures.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Colors.h"
#include "framework/games/TapItem.h"

namespace kibo {

class A10GameScript;

// Pieces at the same place in both pictures share `id`. Play pieces (those with a collider) are painted by a
// tap with the chosen pencil's colour.
class A10ItemScript : public engine::Cloneable<A10ItemScript, TapItem> {
public:
    int id = 0;
    // The target colour (the example piece's).
    engine::Color32 trueColor;
    // The colour painted last; none yet.
    engine::Color32 currColor{0, 0, 0, 0};
    engine::Ref<A10GameScript> controller;

    // Show the piece in its target colour.
    void Setup();
    // Paint the piece: the colour in 8-bit channels.
    void Setup(engine::Color col);

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    void show(engine::Color32 c);
};

} // namespace kibo
