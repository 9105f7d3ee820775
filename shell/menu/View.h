// A screen of the menu scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace kibo {

// Base of every menu-scene screen, a component on the screen's own object. A screen overrides Show and Hide
// to choose what it switches (its object or its first child) and whether the menu bar is on.
class View : public engine::Component {
public:
    // Builds the screen's content.
    virtual void Initialize() = 0;
    // Deactivates the screen's own object.
    virtual void Hide();
    // Activates the screen's own object.
    virtual void Show();
    // Restores where the child was before a lesson (the library screens); nothing by default.
    virtual void LoadState() {}

protected:
    // Switch the menu scene's menu bar on or off.
    static void setMenuBar(bool on);
    // Switch the screen's first child on or off.
    void setFirstChild(bool on);
};

// The selected child profile as the account screen holds it; the lesson map and the age picker read it.
class SubAccountInfo {
public:
    virtual ~SubAccountInfo() = default;
    // The profile's age.
    virtual int subAccountAge() const = 0;
    // The profile's stored map position.
    virtual float subAccountScreenPos() const = 0;
    // The profile's last lesson.
    virtual std::string subAccountLastLessonClick() const = 0;
};

// What changed in the signed-in account, told to the screens whose content follows it.
enum class AccountChange {
    // A parent signed in (the profile's data is still to come).
    SignedIn,
    // The parent signed out.
    SignedOut,
    // A child profile's details were applied (language, age, lesson state).
    ProfileApplied,
};

// A screen whose content follows the account (the library, the settings); the account screens tell every
// registered one.
class AccountFollower {
public:
    virtual ~AccountFollower() = default;
    virtual void OnAccountChange(AccountChange change) = 0;
};

} // namespace kibo
