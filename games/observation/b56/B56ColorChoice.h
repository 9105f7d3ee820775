// One shape of colours (B56).
#pragma once

#include "engine/core/Routine.h"
#include "framework/games/TapItem.h"

namespace kibo {

class B56GameColtroller;

// A choice: its sprite's colour is compared with the colour to find.
class B56ColorChoice : public engine::Cloneable<B56ColorChoice, TapItem> {
public:
    // The controller (set when the choice is made).
    B56GameColtroller* gControl = nullptr;

    // The right-answer sequence: the right sound, the colour's name, the end.
    engine::Routine DelaySound();

protected:
    void onTap() override;
};

} // namespace kibo
