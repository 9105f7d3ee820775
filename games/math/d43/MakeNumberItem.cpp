/*
 * Closes the controller's gate on pick-up and opens it again on release, so while one picture is
 * carried no other can be taken and the check button ignores presses.
 */
#include "games/math/d43/MakeNumberItem.h"

#include "games/math/d43/MakeNumberController.h"

namespace kibo {

void MakeNumberItem::remapReferences(const engine::Remap& r) {
    SlotItem::remapReferences(r);
    r(controller);
}

bool MakeNumberItem::mayPickUp() const {
    return controller && controller->itemIsAble;
}

void MakeNumberItem::onPickUp() {
    if (controller->keoVat) controller->keoVat->play();
    controller->itemIsAble = false;
    controller->onItemPickedUp();
}

void MakeNumberItem::onPutDown() {
    if (controller) controller->itemIsAble = true;
}

} // namespace kibo
