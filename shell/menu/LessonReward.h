// The end of a lesson reward: back to home, the star on the lesson map, the map shown over home.
#pragma once

namespace engine {
class Component;
}

namespace kibo {

class ViewManager;
class menuBarScript;

// Home becomes current (through `bar`, else the scene's menu bar), the lesson map's star animation starts on
// `host` (the view manager when none) when isRewardCurrLesson is set, and the lesson map opens with home on
// the history.
void finishLessonReward(ViewManager& vm, engine::Component* host = nullptr, menuBarScript* bar = nullptr);

} // namespace kibo
