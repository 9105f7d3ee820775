// Compare groups (D36): one sign button.
#pragma once

#include "framework/games/TapItem.h"

namespace kibo {

class D36GameController;

// A sign button: a sprite renderer (the raised or pressed picture), a collider and the label child "dau".
class D36Answer : public engine::Cloneable<D36Answer, TapItem> {
public:
    D36GameController* controller = nullptr;
    // This button's sign is the true one (set as it pops in).
    bool isAnswer = false;
    // How far the label sinks while the button is pressed (local units).
    float offset = 0.058f;

    // The label's text.
    std::string sign() const;
    // Show the pressed picture and sink the label, or the raised one with the label back up.
    void press(bool down);

protected:
    void onTap() override;
};

} // namespace kibo
