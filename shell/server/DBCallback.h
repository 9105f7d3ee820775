// The callback of an account-server operation, optionally bound to the component that asked.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace kibo {

// (ok, reply text): ok when the transport reported success; the reply text, or the failure body.
// A callback bound to an owner is dropped when the owner is gone by the time the reply arrives, so a
// screen or scene object that was destroyed meanwhile is never called.
class DBCallback {
public:
    using Fn = std::function<void(bool ok, const std::string& reply)>;

    // No callback: the request is sent and its result dropped.
    DBCallback() = default;
    DBCallback(std::nullptr_t) {}
    // A callback that always runs.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, bool, const std::string&> &&
                                                !std::is_same_v<std::decay_t<F>, DBCallback>>>
    DBCallback(F fn) : fn_(std::move(fn)) {}
    // A callback that runs only while `owner` is alive.
    DBCallback(engine::Component* owner, Fn fn)
        : fn_(std::move(fn)), owner_(owner), bound_(owner != nullptr) {}

    // Whether a function is held.
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Whether the callback is bound to an owner that is gone.
    bool isOrphaned() const { return bound_ && !owner_; }
    // Run the function unless none is held or its owner is gone.
    void operator()(bool ok, const std::string& reply) const {
        if (fn_ && !isOrphaned()) fn_(ok, reply);
    }

private:
    Fn fn_;
    engine::Ref<engine::Component> owner_;
    bool bound_ = false;
};

} // namespace kibo
