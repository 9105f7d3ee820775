// "AppDemo": a small scene made in code that shows what the desktop program draws, plays and takes as input
// until the game scene and the splash exist.
#pragma once

#include "app/Scenes.h"

namespace app {

// Build the demo scene into the context's world (the scene is open and empty).
void buildDemoScene(AppContext& context);

} // namespace app
