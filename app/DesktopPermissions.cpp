/*
 * Works out the answer from a live device check at the moment of asking, then posts it to the
 * world so that the callback runs later, not inside request.
 */
#include "app/DesktopPermissions.h"

#include "engine/core/World.h"

namespace app {

bool DesktopPermissions::has(std::string_view name) const {
    if (name == engine::kPermissionRecordAudio) return hasMicrophone_ && hasMicrophone_();
    return true;
}

void DesktopPermissions::request(std::string name, engine::PermissionCallback done,
                                 engine::Component* owner) {
    // Without a callback nobody would hear the answer, so nothing is posted.
    if (!done) return;
    const engine::PermissionAnswer answer =
        has(name) ? engine::PermissionAnswer::Granted : engine::PermissionAnswer::Denied;
    world_.post(owner, [done = std::move(done), name = std::move(name), answer] {
        done(engine::PermissionResult{name, answer});
    });
}

} // namespace app
