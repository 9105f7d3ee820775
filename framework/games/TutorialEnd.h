// The moment near the end of the tutorial video at which several games speak their first word.
#pragma once

namespace kibo {

// Seconds from now until `offset` seconds before the tutorial ends: the length of the video manager's
// tutorial player, read now (at SetupGame it holds the tutorial, or the idle clip when the record has
// none), less `offset`; 0 (at once) when that is not positive or there is no player.
double untilTutorialEnd(double offset);

} // namespace kibo
