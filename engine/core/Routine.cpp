/*
 * Connects suspended coroutines to the frame loop through a Task. Each timed, frame, signal or
 * predicate awaiter stores the coroutine to resume as leaf, together with what it waits for, and
 * the World resumes it later. Routines awaited inside one another share one Task and pass control
 * directly, with no frame in between. An awaiter that finds no Task registers nothing.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace engine {

using detail::Task;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old coroutine frame goes first, and other is emptied below so that the taken frame
        // has one owner.
        if (h_) h_.destroy();
        h_ = other.h_;
        other.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// The child joins the parent's Task and remembers the parent for its own end. Returning the
// child's handle starts it at once.
std::coroutine_handle<> Routine::Inline::await_suspend(Handle parent) noexcept {
    Task* t = parent.promise().task;
    child.promise().task = t;
    child.promise().continuation = parent;
    if (t) t->leaf = child;
    return child;
}

// A child that ends makes its parent the leaf and jumps back into it; the outermost routine marks
// the Task finished. After a failure the parent is not resumed, so an exception in a child ends
// the whole chain.
std::coroutine_handle<> Routine::promise_type::Final::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    Task* t = p.task;
    if (p.continuation && t && !t->failed) {
        t->leaf = p.continuation;
        return p.continuation;
    }
    if (t && !p.continuation) t->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::error("Routine ended by an exception: " + what);
    // This runs before the final suspend, which reads the flag.
    if (task) task->failed = true;
}

// Signals

Signal Signal::make() {
    Signal s;
    s.s_ = std::make_shared<detail::SignalState>();
    return s;
}

bool Signal::isDone() const {
    return s_ && s_->done;
}
bool Signal::result() const {
    return s_ && s_->ok;
}

void Signal::complete(bool ok) const {
    if (!s_ || s_->done) return;
    // Set before any waiter is queued, so a routine that awaits this signal from now on does not
    // suspend.
    s_->done = true;
    s_->ok = ok;
    auto waiters = std::move(s_->waiters);
    for (auto& w : waiters)
        if (auto t = w.lock())
            if (!t->ended && t->wait == WaitKind::Signal && t->world) t->world->queueReady(t);
}

bool Signal::Awaiter::await_ready() const noexcept {
    return !s || s->done;
}

void Signal::Awaiter::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Signal;
    s->waiters.push_back(t->self);
}

bool Signal::Awaiter::await_resume() const noexcept {
    return s && s->ok;
}

// Handles

bool RoutineHandle::isRunning() const {
    auto t = task_.lock();
    return t && !t->ended;
}

void RoutineHandle::stop() const {
    auto t = task_.lock();
    if (!t || t->ended) return;
    t->stopRequested = true;
    // A running routine only gets the flag, because its frame is still executing; a suspended one
    // is resumed right away.
    if (!t->running) t->world->resume(*t);
}

// Waits

void WaitAwaiter::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Time;
    t->wakeTime = t->world->time() + seconds;
    // Keeps a zero or negative wait from ending in the frame it began.
    t->wakeFrame = t->world->frameCount() + 1;
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Frame;
    t->wakeFrame = t->world->frameCount() + 1;
}

void EndOfFrameAwaiter::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::EndOfFrame;
    // Awaited during the end-of-frame phase itself: the next frame's.
    t->endFrame = t->world->frameCount() + (t->world->phase() >= 9 ? 1 : 0);
}

void UntilAwaiter::await_suspend(Routine::Handle h) {
    Task* t = h.promise().task;
    task = t;
    if (!t) return;
    t->leaf = h;
    t->wait = WaitKind::Until;
    t->pred = pred;
    // -1 stands for no time-out.
    t->deadline = timeout >= 0 ? t->world->time() + timeout : -1;
    t->wakeFrame = t->world->frameCount() + 1;
    // Clears what an earlier until of the same Task left behind.
    t->untilResult = false;
}

bool UntilAwaiter::await_resume() const noexcept {
    return task ? task->untilResult : false;
}

} // namespace engine
