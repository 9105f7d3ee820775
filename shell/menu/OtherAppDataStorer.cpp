/*
 * Drops promotion tiles left from before, then keeps the object's whole tree across scenes.
 */
#include "shell/menu/OtherAppDataStorer.h"

#include "shell/menu/Persistent.h"

namespace kibo {

void OtherAppDataStorer::awake() {
    iconList.clear();
    keepTreeAcrossScenes(*this);
}

} // namespace kibo
