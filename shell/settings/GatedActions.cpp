/*
 * Holds actions back behind the parent gate and passes links on. openLink() does not check the
 * scheme, so a caller that wants only web links must ask isWebLink() first.
 */
#include "shell/settings/GatedActions.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/LinkOpener.h"
#include "engine/text/Text.h"
#include "framework/core/Services.h"
#include "shell/firstrun/popupStack.h"

namespace kibo {

void afterParentGate(engine::Component& owner, std::function<void()> action) {
    popupStack* gate = popupStack::Instance();
    // Without a gate the action is dropped, not run unasked.
    if (!gate) return;
    // The answer may come after the owner is gone, so the reference is tested then.
    engine::Ref<engine::Component> alive(&owner);
    gate->OpenParentGate([alive, action = std::move(action)](bool right) {
        if (right && alive && action) action();
    });
}

void openLink(const std::string& url) {
    if (engine::LinkOpener* links = linkOpener()) links->open(url);
}

bool isWebLink(const std::string& url) {
    const std::string lower = engine::toLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && engine::isOpenableLink(url);
}

} // namespace kibo
