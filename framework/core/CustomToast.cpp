/*
 * Shows short messages near the bottom of the screen that fade out and remove themselves. Creation
 * sets up a canvas, a holder and a template once; each message is then a copy of that template
 * under the holder, with its own routine to wait, fade and destroy it. Messages are neither queued
 * nor stacked, so ones shown close together overlap.
 */
#include "framework/core/CustomToast.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Services.h"

namespace kibo {
namespace {

// In front of the loading overlay, so a failure shown while it is up stays readable.
constexpr int kToastSortingOrder = 1000;
constexpr engine::Vec2 kToastSize{720, 96};
constexpr float kToastLift = 160; // from the bottom of the screen
constexpr float kToastFontSize = 34;
constexpr engine::Color kBackgroundColor{0.1f, 0.1f, 0.1f, 0.85f};
constexpr engine::Color kTextColor{1, 1, 1, 1};
// Fades the colour towards black along with the alpha, whereas the text stays white and loses only
// its alpha.
constexpr engine::Color kBackgroundFaded{0, 0, 0, 0};
constexpr engine::Color kTextFaded{1, 1, 1, 0};

} // namespace

std::shared_ptr<engine::GameObject> CustomToast::makeTemplate() {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("Toast");
    engine::ui::RectTransform::of(*root).setSizeDelta(kToastSize);
    auto* background = root->addComponent<engine::ui::Image>();
    background->setColor(kBackgroundColor);
    background->setRaycastTarget(false); // a toast never takes a touch meant for what lies below
    // Must stay the first child: showing and fading both find the label as child 0, not by name.
    engine::GameObject* label = root->createChild("Text");
    engine::ui::RectTransform::of(*label).stretchToParent();
    auto* text = label->addComponent<engine::ui::Text>();
    text->setColor(kTextColor);
    text->setFontSize(kToastFontSize);
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setWordWrap(true);
    return root;
}

CustomToast* CustomToast::create(engine::World& world) {
    engine::GameObject* canvas = engine::ui::createCanvas(world, "ToastCanvas", kToastSortingOrder);
    engine::GameObject* holder = canvas->createChild("CustomToast");
    auto& rect = engine::ui::RectTransform::of(*holder);
    // The holder has no size of its own, as the template brings kToastSize; it only marks the
    // spot, raised from the middle of the bottom edge.
    rect.setPlacement({0.5f, 0}, {0.5f, 0}, {0, kToastLift}, {0, 0});
    auto* toast = holder->addComponent<CustomToast>();
    toast->customToast = makeTemplate();
    return toast;
}

// Returns null when nothing is shown. Otherwise the object lives only until its routine destroys
// it, after kShowSeconds plus kFadeSeconds, so a caller must not keep the bare pointer longer.
engine::GameObject* CustomToast::showToast(const std::string& content) {
    engine::World* w = world();
    if (!customToast || !w) {
        engine::Log::warning("CustomToast: no toast template; not shown: " + content);
        return nullptr;
    }
    // A copy under an inactive holder would not be seen, so the message goes to the log instead.
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::warning("CustomToast: inactive; not shown: " + content);
        return nullptr;
    }
    engine::GameObject* copy = w->instantiate(*customToast, gameObject());
    copy->transform().setLocalPosition({0, 0, 0});
    if (engine::GameObject* label = copy->child(0))
        if (auto* text = label->getComponent<engine::ui::Text>()) text->setText(content);
    startRoutine(run(copy));
    return copy;
}

// Without an instance the message is dropped, with no log entry.
void CustomToast::showTerm(std::string_view term) {
    if (CustomToast* toast = Instance()) toast->showToast(translate(term));
}

// The reference is taken by value so that it lives in the coroutine across its waits. It is tested
// after each one, as the toast may have been destroyed meanwhile.
engine::Routine CustomToast::run(engine::Ref<engine::GameObject> toast) {
    co_await engine::wait(kShowSeconds);
    if (!toast) co_return;
    // Both fades start in the same step and run side by side; a part the toast lacks is skipped.
    if (auto* background = toast->getComponent<engine::ui::Image>())
        engine::tween::color(background, kBackgroundFaded, static_cast<float>(kFadeSeconds));
    if (engine::GameObject* label = toast->child(0))
        if (auto* text = label->getComponent<engine::ui::Text>())
            engine::tween::color(text, kTextFaded, static_cast<float>(kFadeSeconds));
    // Starting a fade does not wait for it, so the routine waits the same time before destroying
    // what is faded.
    co_await engine::wait(kFadeSeconds);
    if (toast) engine::destroy(toast.get());
}

} // namespace kibo
