/*
 * Starts the replay on the controller, and only while a linked controller allows it.
 */
#include "games/observation/b61/B61Bush.h"

#include "games/observation/b61/B61GameController.h"

namespace kibo {

bool B61Bush::acceptsTap() const {
    return controller && controller->soundIsAble;
}

void B61Bush::onTap() {
    controller->startRoutine(controller->PlayAnimalSound());
}

} // namespace kibo
