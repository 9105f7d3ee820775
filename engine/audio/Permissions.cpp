/*
 * Answers permission requests by posting the callback to the world instead of calling it, so
 * request() returns before the answer runs. The scripted version settles the answer at the time of
 * the request: a held permission wins, then a scripted answer, then denial. A later grant or
 * revoke does not alter an answer already posted.
 */
#include "engine/audio/Permissions.h"

#include "engine/core/World.h"

namespace engine {

std::string_view answerText(PermissionAnswer answer) {
    switch (answer) {
    case PermissionAnswer::Granted:
        return "granted";
    case PermissionAnswer::Denied:
        return "denied";
    case PermissionAnswer::DeniedAndDontAskAgain:
        return "denied, do not ask again";
    }
    return "denied";
}

void GrantedPermissions::request(std::string name, PermissionCallback done, Component* owner) {
    if (!done) return;
    world_.post(owner, [done = std::move(done), name = std::move(name)] {
        done(PermissionResult{name, PermissionAnswer::Granted});
    });
}

void ScriptedPermissions::request(std::string name, PermissionCallback done, Component* owner) {
    // Logged before the callback check, so a request without a callback still counts and can still
    // grant.
    requests_.push_back(name);
    PermissionAnswer answer = PermissionAnswer::Denied;
    if (has(name)) {
        answer = PermissionAnswer::Granted;
    } else if (auto it = answers_.find(name); it != answers_.end()) {
        answer = it->second;
    }
    // The permission is held from the moment it is granted, as on a device.
    if (answer == PermissionAnswer::Granted) held_.insert(name);
    if (!done) return;
    // name is moved only here, after its last other use.
    world_.post(owner, [done = std::move(done), name = std::move(name), answer] {
        done(PermissionResult{name, answer});
    });
}

void ScriptedPermissions::grant(std::string_view name) {
    held_.insert(std::string(name));
}

void ScriptedPermissions::revoke(std::string_view name) {
    if (auto it = held_.find(name); it != held_.end()) held_.erase(it);
}

void ScriptedPermissions::answerWith(std::string_view name, PermissionAnswer answer) {
    answers_.insert_or_assign(std::string(name), answer);
}

} // namespace engine
