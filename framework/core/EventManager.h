// The sign-in and sign-out notification screens subscribe to.
#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"

namespace kibo {

class EventManager : public engine::Cloneable<EventManager, Singleton<EventManager>> {
public:
    // Raised after sign-in and after sign-out.
    engine::Event<> LoginLogoutEvent;
    // Call the subscribers of the scene's instance once each.
    static void InvokeLoginLogoutEvent() {
        if (auto* m = Instance()) m->LoginLogoutEvent.invoke();
    }
};

} // namespace kibo
