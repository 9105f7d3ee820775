// The lesson reward on return from a map lesson: whether a sticker is due (the profile's medal signed in,
// the device's learned list signed out), its presentation, then the star on the lesson map.
#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace kibo {

class ViewManager;

// The reward step (ViewManager's isPlayRewardMedal route; the flag is already cleared). It ends on the lesson
// map after a sticker, on the map at once for a lesson already learned on this device, or on home when the
// medal is owned or cannot be had.
void runRewardStep(ViewManager& vm);
// Download the sticker picture at `url` and present it on the reward screen; the screen's default picture
// when the download fails. Run on the view manager.
engine::Routine DelayGetStiker(std::string url);

} // namespace kibo
