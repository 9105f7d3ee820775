// The lesson reward on return from a map lesson, as far as the lesson map goes: the lesson is recorded
// (signed out in the device's learned list, signed in as the profile's medal) and the map plays its star.
// The sticker presentation and the album replace this step through ViewManager::setRewardStep.
#pragma once

namespace kibo {

class ViewManager;

// The reward step: signed out, a lesson already in the learned list opens the map at once; a new one is
// appended and earns the star. Signed in, a medal not yet owned is created and earns the star; an owned
// medal or a failed request leaves home on screen.
void runLessonReward(ViewManager& vm);
// The end of a reward: home becomes current, the star animation starts when isRewardCurrLesson is set, and
// the lesson map opens over home.
void finishLessonReward(ViewManager& vm);

} // namespace kibo
