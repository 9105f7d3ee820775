/*
 * On awake, asks keepTreeAcrossScenes to keep its object through scene changes.
 */
#include "shell/menu/LibraryViewStateManager.h"

#include "shell/menu/Persistent.h"

namespace kibo {

void LibraryViewStateManager::awake() {
    keepTreeAcrossScenes(*this);
}

} // namespace kibo
