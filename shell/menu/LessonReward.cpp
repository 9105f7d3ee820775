/*
 * Runs the end of a rewarded lesson in a fixed order, so that home is already current when the
 * lesson map opens.
 */
#include "shell/menu/LessonReward.h"

#include "framework/lesson/KiboGameManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/ViewManager.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"

namespace kibo {

void finishLessonReward(ViewManager& vm, engine::Component* host, menuBarScript* bar) {
    if (!bar) bar = menuBarScript::Find();
    if (bar)
        bar->OnHomeButtonClick();
    else
        vm.Show<homeScript>(false);
    KiboGameManager* gm = KiboGameManager::Instance();
    ChoseLessonScript* map = vm.GetView<ChoseLessonScript>();
    engine::Component* runner = host ? host : &vm;
    // A missing manager, map view or reward flag skips only the star; the map still opens.
    if (gm && gm->isRewardCurrLesson && map) runner->startRoutine(map->RewardLesson());
    vm.Show<ChoseLessonScript>(true);
}

} // namespace kibo
