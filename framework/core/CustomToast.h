// Short messages shown over everything, each fading out on its own timing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Shows toasts as copies of its template: a background image whose first child carries the text.
class CustomToast : public engine::Cloneable<CustomToast, Singleton<CustomToast>> {
public:
    // Seconds a toast stays fully shown, then the seconds its fade lasts (it is removed at the end).
    static constexpr double kShowSeconds = 1.5;
    static constexpr double kFadeSeconds = 2.0;

    // The toast template; a manager without one shows nothing.
    std::shared_ptr<engine::GameObject> customToast;

    // The authored template: a dark box image with a white text child.
    static std::shared_ptr<engine::GameObject> makeTemplate();
    // The authored toast manager: a screen-space canvas in front of the overlay holding the manager
    // near the bottom of the screen, with the authored template.
    static CustomToast* create(engine::World& world);

    // Show `content` (already translated) for 1.5 s, then fade it out over 2 s; returns the toast object,
    // or nullptr when there is no template or the manager is inactive.
    engine::GameObject* showToast(const std::string& content);
    // Show the translation of a localization term.
    static void showTerm(std::string_view term);

private:
    engine::Routine run(engine::Ref<engine::GameObject> toast);
};

} // namespace kibo
