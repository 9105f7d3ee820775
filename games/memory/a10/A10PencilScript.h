// A coloured pencil of A10.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Colors.h"
#include "engine/tween/Tween.h"
#include "framework/core/KiboCustomData.h"
#include "framework/games/TapItem.h"

namespace kibo {

class A10GameScript;

// A tap picks the pencil (through the controller). A chosen pencil stands raised above its place; the moves
// go to the place or the raised place whatever move runs, so quick taps never leave it off its place.
class A10PencilScript : public engine::Cloneable<A10PencilScript, TapItem> {
public:
    engine::Color32 color;
    // Its colour's name (may be empty).
    ClipPtr clip;
    engine::Ref<A10GameScript> a10Script;
    bool isSelected = false;
    // The pencil's authored place in its parent's space.
    engine::Vec3 restPlace;

    // Show the pencil in its colour.
    void Setup();
    // Rise and speak the colour's name.
    void OnSelected();
    // Sink back to its place.
    void OnDeSelected();
    // Drop out of view at once (the opening's start).
    void hideBelow();
    // Rise from below back to where it belongs.
    engine::Tween riseBack();
    // Whether it stands raised (chosen).
    bool isRaised() const { return raised_; }
    // Where it belongs now: its place, or the raised place while chosen.
    engine::Vec3 targetPlace() const;

    void remapReferences(const engine::Remap& r) override { r(a10Script); }

protected:
    void onTap() override;

private:
    engine::Tween moveTo(engine::Vec3 place, float seconds, engine::Ease ease);
    bool raised_ = false;
};

} // namespace kibo
