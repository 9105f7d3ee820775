// Runtime permissions: test whether one is held and ask for it, with the answer delivered later.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;

// Permission to record from the microphone.
inline constexpr const char* kPermissionRecordAudio = "android.permission.RECORD_AUDIO";
// Permission to use the camera.
inline constexpr const char* kPermissionCamera = "android.permission.CAMERA";

// How a request was answered.
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// The answer to one request, with the name of the permission asked for.
struct PermissionResult {
    std::string name;
    PermissionAnswer answer = PermissionAnswer::Denied;
    // Whether the permission was granted.
    bool granted() const { return answer == PermissionAnswer::Granted; }
};

// Receives the answer to a request.
using PermissionCallback = std::function<void(const PermissionResult&)>;

// Text of an answer for logs: "granted", "denied", "denied, do not ask again".
std::string_view answerText(PermissionAnswer answer);

// Tests and requests permissions by name. A request never answers before it returns: the answer runs in
// the routine phase of this frame or a later one, and is dropped when `owner` (if given) is gone by then.
class Permissions {
public:
    virtual ~Permissions() = default;
    // Whether the permission is held now.
    virtual bool has(std::string_view name) const = 0;
    // Ask for the permission; `done` runs once with the answer.
    virtual void request(std::string name, PermissionCallback done, Component* owner = nullptr) = 0;
};

// The desktop: it has no runtime permissions, so every one is held and every request granted.
class GrantedPermissions final : public Permissions {
public:
    explicit GrantedPermissions(World& world) : world_(world) {}
    bool has(std::string_view) const override { return true; }
    void request(std::string name, PermissionCallback done, Component* owner = nullptr) override;

private:
    World& world_;
};

// A test double answering as scripted: nothing is held and every request is denied unless told otherwise.
class ScriptedPermissions final : public Permissions {
public:
    explicit ScriptedPermissions(World& world) : world_(world) {}
    bool has(std::string_view name) const override { return held_.count(name) > 0; }
    void request(std::string name, PermissionCallback done, Component* owner = nullptr) override;

    // Hold the permission now (has() is true, requests are granted).
    void grant(std::string_view name);
    // Drop the permission now.
    void revoke(std::string_view name);
    // How later requests for a permission not held are answered; a granted answer also makes it held.
    void answerWith(std::string_view name, PermissionAnswer answer);
    // Names asked for, in order.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    World& world_;
    std::set<std::string, std::less<>> held_;
    std::map<std::string, PermissionAnswer, std::less<>> answers_;
    std::vector<std::string> requests_;
};

} // namespace engine
