// Internal state of a started routine and of a signal; only the scheduler includes this.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::detail {

// Slack when comparing a wake time with the clock.
constexpr double kWaitTolerance = 1e-6;

enum class WaitKind { None, Time, Frame, EndOfFrame, Until, Signal };

struct Task {
    World* world = nullptr;
    Component* host = nullptr;
    std::shared_ptr<LifeToken> hostLife;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    uint64_t endFrame = 0;
    std::function<bool()> pred;
    double deadline = -1;
    bool untilResult = false;
    uint64_t seq = 0;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopRequested = false;
    bool ended = false; // finalized
    bool queued = false;
    Signal done;
    // Time, frame and predicate waits never complete before their wake frame.
    bool frameBlocked(uint64_t frame) const {
        return (wait == WaitKind::Time || wait == WaitKind::Frame || wait == WaitKind::Until) &&
               frame < wakeFrame;
    }
    std::weak_ptr<Task> self;
};

struct SignalState {
    bool done = false;
    bool ok = false;
    std::vector<std::weak_ptr<Task>> waiters;
};

} // namespace engine::detail
