// Answering the menu scene's parent gate by its labels, as a parent taps them.
#pragma once

#include <string>

#include "engine/testing/TestWorld.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/MenuTest.h"

namespace kibo::testing {

// Whether the gate is open.
inline bool parentGateOpen() {
    popupStack* popups = popupStack::Instance();
    return popups->popUpParentGate && popups->popUpParentGate->activeSelf();
}
// The label index showing the right answer, or of a wrong one; -1 when none.
inline int parentGateLabel(bool right) {
    popupStack* popups = popupStack::Instance();
    for (int i = 0; i < static_cast<int>(popups->textList.size()); ++i)
        if ((popups->textList[i]->text() == std::to_string(popups->correctNum)) == right) return i;
    return -1;
}
// Tap the answer button of label `label`.
inline void tapParentGateAnswer(engine::testing::TestWorld& world, int label) {
    menutest::tapUi(world, popupStack::Instance()->answerButtons[label]->gameObject());
}
// Tap a right or a wrong answer.
inline void answerParentGate(engine::testing::TestWorld& world, bool right) {
    tapParentGateAnswer(world, parentGateLabel(right));
}
// Tap the gate's quit button.
inline void quitParentGate(engine::testing::TestWorld& world) {
    menutest::tapUi(world, popupStack::Instance()->btnQuitParentGate->gameObject());
}

} // namespace kibo::testing
