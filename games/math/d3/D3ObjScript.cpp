#include "games/math/d3/D3ObjScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "games/math/d3/NumeralHunt.h"

namespace kibo {

void D3ObjScript::onTap() {
    engine::Log::info("press");
    if (!controller) return;
    controller->PlayD3Sound();
    if (particle) {
        engine::GameObject* burst = engine::instantiate(*particle, gameObject()->parent());
        // Placed before it is switched on: the effect plays where it is switched on.
        burst->transform().setPosition(transform().position());
        burst->setActive(true);
    }
    NumeralHunt* game = controller.get();
    engine::destroy(gameObject());
    game->getOneNumber();
}

} // namespace kibo
