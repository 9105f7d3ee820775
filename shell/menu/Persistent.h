// Keeping a component's whole object tree across scene changes.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// Move the root of `component`'s object to the objects kept across scene changes.
void keepTreeAcrossScenes(engine::Component& component);

} // namespace kibo
