// Awaiting a content-library record inside a game's routine.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// The awaiter of fetchLibraryItem: resumes in the frame the library answers, with the record or null.
class LibraryFetch {
public:
    struct State {
        engine::Signal arrived = engine::Signal::make();
        LibraryItemPtr item;
    };
    explicit LibraryFetch(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool await_ready() const noexcept { return state_->arrived.isDone(); }
    void await_suspend(engine::Routine::Handle h) { state_->arrived.operator co_await().await_suspend(h); }
    LibraryItemPtr await_resume() const { return state_->item; }

private:
    std::shared_ptr<State> state_;
};

// Ask the library for `key` on behalf of `requester` and await the answer in a routine run on it:
//   LibraryItemPtr item = co_await fetchLibraryItem(this, record->imgNameKey);
// Null for a key the library lacks or a failed load. When the requester is destroyed first, its routine
// ends with it and the answer is dropped.
LibraryFetch fetchLibraryItem(engine::Component* requester, std::string key);

} // namespace kibo
