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
    if (!ViewManager::Exists()) return;
    if (engine::GameObject* bar = ViewManager::Instance()->menuBar.get()) bar->setActive(on);
}

void View::setFirstChild(bool on) {
    if (engine::GameObject* first = gameObject()->child(0)) first->setActive(on);
}

} // namespace kibo
