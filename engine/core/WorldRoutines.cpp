// Routine scheduling: starting, resuming and stopping routines, and the routine and end-of-frame phases.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace engine {

using detail::kWaitTolerance;
using detail::Task;
using detail::WaitKind;

// Coroutine tasks run here from first step to cleanup. startRoutine runs a task at once up to its
// first wait; later runRoutines, runEndOfFrame or drainReady pick it by its WaitKind and pass it
// to resume, and finalize destroys the coroutine and completes its done signal. Resumed code can
// start or stop other tasks, so the phases walk separate lists of shared pointers and check each
// task again just before resuming it. In runRoutines, posted completions come first, then tasks
// woken by signals, the systems' async steps, and last the due waits in time order.
void World::runRoutines() {
    // The list is moved out so that a callback may add to posted_ during the loop; such entries
    // wait for the next call.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& p : posted) {
        if (p.hasOwner && !p.owner) continue;
        try {
            p.fn();
        } catch (...) {
            Log::error("async completion threw");
        }
    }
    drainReady();
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        systemOrder_[i]->asyncStep();
    drainReady();

    struct Due {
        double key;
        uint64_t seq;
        std::shared_ptr<Task> task;
    };
    std::vector<Due> due;
    for (auto& t : tasks_) {
        if (t->ended || t->running || t->frameBlocked(frame_)) continue;
        // The key places each wait in time. With time_ 1.0 and dt_ 0.1, a frame wait sorts at 0.9,
        // a timer for 0.95 after it, and a predicate at 1.0.
        if (t->wait == WaitKind::Time && time_ >= t->wakeTime - kWaitTolerance)
            due.push_back({t->wakeTime, t->seq, t});
        else if (t->wait == WaitKind::Frame)
            due.push_back({time_ - dt_, t->seq, t});
        else if (t->wait == WaitKind::Until)
            due.push_back({time_, t->seq, t});
    }
    // Keys are finite (a wait that never comes due is not listed) and seq is unique, so the order is total.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; });
    for (auto& d : due) {
        Task& t = *d.task;
        // A task resumed earlier in this loop may have stopped this one.
        if (t.ended || t.running) continue;
        if (t.wait == WaitKind::Until) {
            bool ok = false;
            try {
                ok = t.pred && t.pred();
            } catch (...) {
                Log::error("until predicate threw");
            }
            // A negative deadline means no limit. At the deadline the task resumes even if the
            // predicate failed, and untilResult tells it which happened.
            bool late = t.deadline >= 0 && time_ >= t.deadline - kWaitTolerance;
            if (!ok && !late) continue;
            t.untilResult = ok;
            t.pred = nullptr;
        }
        resume(t);
        drainReady();
    }
    std::erase_if(tasks_, [](auto& t) { return t->ended; });
}

void World::runEndOfFrame() {
    std::vector<std::shared_ptr<Task>> due;
    for (auto& t : tasks_)
        if (!t->ended && !t->running && t->wait == WaitKind::EndOfFrame && t->endFrame <= frame_)
            due.push_back(t);
    for (auto& t : due) {
        if (t->ended || t->wait != WaitKind::EndOfFrame) continue;
        resume(*t);
        drainReady();
    }
}

RoutineHandle World::startRoutine(Component& host, Routine routine) {
    GameObject* obj = host.gameObject_;
    if (!routine) return {};
    if (!obj || obj->world_ != this || obj->dying_ || !obj->activeInHierarchy_ || !host.isAlive()) {
        Log::error("Coroutine couldn't be started because the game object '" +
                   (obj ? obj->name() : std::string("?")) + "' is inactive");
        return {};
    }
    auto task = std::make_shared<Task>();
    task->self = task;
    task->world = this;
    task->host = &host;
    task->hostLife = host.lifeToken();
    // The task now owns the coroutine; finalize destroys it.
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->seq = ++taskSeq_;
    task->done = Signal::make();
    tasks_.push_back(task);
    hostTasks_[&host].push_back(task);
    ++host.routines_;
    RoutineHandle h;
    h.task_ = task;
    h.done_ = task->done;
    // This may run the routine to its end, so the returned handle can refer to a task that has
    // already ended.
    resume(*task);
    return h;
}

void World::resume(Task& t) {
    if (t.ended || t.running) return;
    // The life token is tested first because host may dangle once its component is gone.
    bool hostOk =
        t.hostLife->alive && t.host->gameObject_->activeInHierarchy_ && !t.host->gameObject_->dying_;
    if (t.stopRequested || !hostOk) {
        t.stopRequested = true;
        finalize(t);
        return;
    }
    t.wait = WaitKind::None;
    t.running = true;
    // Holds the task alive during the call, since its fields are read afterwards.
    std::shared_ptr<Task> keep = t.self.lock();
    t.leaf.resume();
    t.running = false;
    if (t.finished || t.failed || t.stopRequested) finalize(t);
}

void World::finalize(Task& t) {
    if (t.ended) return;
    // Set before destroying the coroutine, whose local destructors could lead back here.
    t.ended = true;
    t.wait = WaitKind::None;
    t.pred = nullptr;
    if (t.root) t.root.destroy();
    t.root = nullptr;
    if (t.hostLife->alive) --t.host->routines_;
    if (auto it = hostTasks_.find(t.host); it != hostTasks_.end()) {
        std::erase_if(it->second, [&](const std::shared_ptr<Task>& p) { return p.get() == &t; });
        if (it->second.empty()) hostTasks_.erase(it);
    }
    t.done.complete(t.finished && !t.failed && !t.stopRequested);
}

void World::stopRoutinesOf(Component& host, const char* why) {
    if (host.routines_ <= 0) return;
    auto it = hostTasks_.find(&host);
    if (it == hostTasks_.end()) return;
    // finalize erases from the host's list and may remove the map entry, so the loop needs its own
    // copy.
    std::vector<std::shared_ptr<Task>> mine;
    for (auto& t : it->second)
        if (!t->ended) mine.push_back(t);
    for (auto& t : mine) {
        if (why) Log::warning(std::string("Routine stopped (") + why + "): " + host.gameObject_->name());
        t->stopRequested = true;
        // A running coroutine can't be destroyed under itself; resume sees stopRequested when it
        // suspends and finalizes it then.
        if (!t->running) finalize(*t);
    }
}

void World::queueReady(const std::shared_ptr<Task>& task) {
    if (task->queued || task->ended) return;
    task->queued = true;
    ready_.push_back(task);
    // Completions outside a frame (tests poking signals) resume at once.
    if (phase_ == 0) drainReady();
}

void World::drainReady() {
    while (!ready_.empty()) {
        // Tasks queued while this batch runs land in the emptied ready_ and are taken by the next
        // pass.
        auto batch = std::move(ready_);
        ready_.clear();
        for (auto& t : batch) {
            t->queued = false;
            if (!t->ended && t->wait == WaitKind::Signal) resume(*t);
        }
    }
}

} // namespace engine
