// The menu scene's popups over the screens. Here only what the first-run routing sets; the popups
// themselves (first-open form, parent gate, popup queue) belong with the first run.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace kibo {

class popupStack : public engine::Cloneable<popupStack, Singleton<popupStack>> {
public:
    // Set by the first-run routing.
    bool isFirstTimeOpenApp = false;
    // The first-open popup, activated on the first run when the configuration asks for it.
    engine::Ref<engine::GameObject> goFirstOpenAppPopup;

    void remapReferences(const engine::Remap& r) override { r(goFirstOpenAppPopup); }
};

} // namespace kibo
