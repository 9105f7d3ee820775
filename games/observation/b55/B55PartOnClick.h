// One tappable part of a body-parts figure.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B55Controller;

// A part: its object name is its key, its child 0 the highlight shown when it is found, its polygon
// collider takes the taps.
class B55PartOnClick : public engine::Cloneable<B55PartOnClick, TapItem> {
public:
    // The part's parent, the figure (taken when the figure is created).
    engine::Ref<engine::GameObject> Human;
    // The part's word in English and in Vietnamese.
    ClipPtr soundENG;
    ClipPtr soundVL;

    // When the figure is created: take the figure, shut the collider and open it after `openAfter` s.
    void begin(double openAfter);
    // The part's word in the learning language (null when absent).
    ClipPtr word() const;
    // The highlight (child 0), or null.
    engine::GameObject* highlight() const;
    // Switch the part's collider on or off.
    void setTappable(bool on);

    // Open the part to taps after `seconds`.
    engine::Routine SetPolygon(double seconds);
    // A right answer with words left: blink `ob`, say its part's word, type the next word, reopen the parts.
    engine::Routine Correct(engine::Ref<engine::GameObject> ob);
    // The last right answer: blink `ob`, say its part's word, end the level.
    engine::Routine WinGame(engine::Ref<engine::GameObject> ob);

    void remapReferences(const engine::Remap& r) override;

protected:
    // Judged against the controller's first part name: the part itself, a part covering it, or wrong.
    void onTap() override;

private:
    B55Controller* controller() const;
};

} // namespace kibo
