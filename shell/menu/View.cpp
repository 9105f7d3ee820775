/*
 * Gives menu screens a default way to appear and vanish, by switching their own object, and two
 * helpers with which a screen can switch the menu bar or its first child instead.
 */
#include "shell/menu/View.h"

#include "engine/core/GameObject.h"
#include "shell/menu/ViewManager.h"

namespace kibo {

void View::Hide() {
    gameObject()->setActive(false);
}

void View::Show() {
    gameObject()->setActive(true);
}

void View::setMenuBar(bool on) {
    ViewManager* vm = ViewManager::Find();
    if (engine::GameObject* bar = vm ? vm->menuBar.get() : nullptr) bar->setActive(on);
}

void View::setFirstChild(bool on) {
    if (engine::GameObject* first = gameObject()->child(0)) first->setActive(on);
}

} // namespace kibo
