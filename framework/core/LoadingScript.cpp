/*
 * Builds the loading overlay and the no-network panel, then raises and lowers the overlay by
 * counting. Loads are reported through three events, which awake connects to started and ended;
 * these advance two counters, and the overlay hides when the counters meet. A ticket wraps one
 * start and its end: begin raises a start event on the shared instance, and end, reached by hand,
 * by move assignment or from the destructor, raises OnLoadingDone at most once.
 */
#include "framework/core/LoadingScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/core/Services.h"

namespace kibo {
namespace {

// Above the game and menu canvases, below the toasts.
constexpr int kOverlaySortingOrder = 900;
constexpr engine::Color kOverlayColor{0, 0, 0, 0.45f};
constexpr engine::Color kPanelColor{1, 1, 1, 1};
constexpr engine::Vec2 kPanelSize{720, 360};
constexpr float kPanelFontSize = 40;

engine::GameObject* uiChild(engine::GameObject* parent, std::string name) {
    engine::GameObject* obj = parent->createChild(std::move(name));
    engine::ui::RectTransform::of(*obj);
    return obj;
}

} // namespace

LoadingScript* LoadingScript::create(engine::World& world) {
    engine::GameObject* root = engine::ui::createCanvas(world, "LoadingCanvas", kOverlaySortingOrder);
    root->setActive(false); // the script's start-up runs once its references are set

    engine::GameObject* overlay = uiChild(root, "Loading");
    engine::ui::RectTransform::of(*overlay).stretchToParent();
    auto* blocker = overlay->addComponent<engine::ui::Image>();
    blocker->setColor(kOverlayColor);
    blocker->setRaycastTarget(true);
    overlay->setActive(false);

    engine::GameObject* panel = uiChild(root, "NoInternet");
    engine::ui::RectTransform::of(*panel).setSizeDelta(kPanelSize);
    panel->addComponent<engine::ui::Image>()->setColor(kPanelColor);
    engine::GameObject* label = uiChild(panel, "Text");
    engine::ui::RectTransform::of(*label).stretchToParent();
    auto* text = label->addComponent<engine::ui::Text>();
    text->setText(translate("no network connection"));
    text->setFontSize(kPanelFontSize);
    text->setColor(engine::Color{0, 0, 0, 1});
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    panel->setActive(false);

    auto* script = root->addComponent<LoadingScript>();
    script->goLoading = overlay;
    script->goNoInternet = panel;
    root->setActive(true);
    return script;
}

bool LoadingScript::isShown() const {
    return goLoading && goLoading->activeSelf();
}

void LoadingScript::awake() {
    // Copies carry no listeners of the original.
    OnLoading.clear();
    OnLoadingWithoutTurnOnLoadingCanvas.clear();
    OnLoadingDone.clear();
    OnLoading.add([this] { started(true); }, this);
    OnLoadingWithoutTurnOnLoadingCanvas.add([this] { started(false); }, this);
    OnLoadingDone.add([this] { ended(); }, this);
    // Both counts restart together with the listeners, since a copy made during a load would
    // otherwise begin with an end outstanding that never comes.
    loadCallCount = 0;
    loadDoneCallCount = 0;
    keepAcrossScenes(*this);
}

void LoadingScript::remapReferences(const engine::Remap& r) {
    r(goLoading);
    r(goNoInternet);
}

// Hidden starts are counted as well, so an overlay raised by another load stays up until the
// hidden one has ended too.
void LoadingScript::started(bool show) {
    ++loadCallCount;
    if (show && goLoading) goLoading->setActive(true);
}

void LoadingScript::ended() {
    // Letting a stray end through would put the done count ahead, and the next load's end could
    // then no longer make the two equal, leaving the overlay up.
    if (loadDoneCallCount >= loadCallCount) {
        engine::Log::warning("LoadingScript: a load ended that never started; ignored");
        return;
    }
    ++loadDoneCallCount;
    // With two starts, the first end gives 2 against 1 and changes nothing; the second gives 2
    // against 2 and hides the overlay.
    if (loadCallCount == loadDoneCallCount && goLoading) goLoading->setActive(false);
}

LoadingTicket LoadingTicket::begin(bool showOverlay) {
    LoadingTicket ticket;
    LoadingScript* script = LoadingScript::Instance();
    // Without a world there is no instance, so the ticket comes back closed and its end does
    // nothing.
    if (!script) return ticket;
    ticket.script_ = script;
    ticket.open_ = true;
    if (showOverlay)
        script->OnLoading.invoke();
    else
        script->OnLoadingWithoutTurnOnLoadingCanvas.invoke();
    return ticket;
}

LoadingTicket::LoadingTicket(LoadingTicket&& other) noexcept : script_(other.script_), open_(other.open_) {
    // The source must be closed, or its destructor would count the same load's end a second time.
    other.open_ = false;
}

LoadingTicket& LoadingTicket::operator=(LoadingTicket&& other) noexcept {
    if (this != &other) {
        // The load this ticket already holds is ended before the other is taken over; otherwise
        // its end would be lost and the overlay could stay up.
        end();
        script_ = other.script_;
        open_ = other.open_;
        other.open_ = false;
    }
    return *this;
}

void LoadingTicket::end() {
    if (!open_) return;
    // Cleared before the event goes out, so a listener that calls end() again on this ticket finds
    // it closed.
    open_ = false;
    // The reference may have died with its object while the ticket was open; then there is no
    // count left to settle.
    if (LoadingScript* script = script_.get()) script->OnLoadingDone.invoke();
}

} // namespace kibo
