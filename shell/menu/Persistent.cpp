/*
 * Climbs from the component's object to its topmost parent and hands that root to the world; a
 * component without a world is left alone.
 */
#include "shell/menu/Persistent.h"

#include "engine/core/World.h"

namespace kibo {

void keepTreeAcrossScenes(engine::Component& component) {
    engine::GameObject* root = component.gameObject();
    while (root->parent())
        root = root->parent();
    if (engine::World* w = component.world()) w->keepAcrossScenes(root);
}

} // namespace kibo
