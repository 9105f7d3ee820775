// Button wiring of the menu's screens and popups.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace kibo {

// Call `handler` on `owner` at every click of `button` while `owner` lives (nothing without a button).
template <class T>
void connectClick(const engine::Ref<engine::ui::Button>& button, T* owner, void (T::*handler)()) {
    engine::ui::Button* b = button.get();
    if (!b) return;
    engine::Ref<T> self(owner);
    b->onClick().add([self, handler] {
        if (T* target = self.get()) (target->*handler)();
    });
}

} // namespace kibo
