// Actions that leave the app or reset it: each waits for a right answer at the parent gate.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace kibo {

// Open the parent gate; `action` runs after a right answer, while `owner` lives. A wrong answer asks again
// and a closed gate drops the action.
void afterParentGate(engine::Component& owner, std::function<void()> action);
// Hand `url` to the platform's link opener (logged when there is none; refusals are the opener's).
void openLink(const std::string& url);
// Whether `url` is an http or https link the opener takes.
bool isWebLink(const std::string& url);

} // namespace kibo
