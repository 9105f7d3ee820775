/*
 * Turns the library's callback into an awaitable: callback and returned awaiter share one state.
 */
#include "framework/games/LibraryFetch.h"

#include "framework/content/LibraryManager.h"

namespace kibo {

LibraryFetch fetchLibraryItem(engine::Component* requester, std::string key) {
    auto state = std::make_shared<LibraryFetch::State>();
    LibraryManager::Instance()->GetLibraryItem(requester, std::move(key), [state](LibraryItemPtr item) {
        // Stored before the signal completes, because the resumed routine reads it.
        state->item = std::move(item);
        state->arrived.complete(true);
    });
    return LibraryFetch(state);
}

} // namespace kibo
