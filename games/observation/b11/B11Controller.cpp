/*
 * Runs one feeding level from its record to its end. SetupGameData asks the library for the two
 * food pictures and looks the animals up meanwhile; the answer arrives in OnDownloadDone, which
 * builds the board and reports ready. A level found unplayable on the way is marked in flow_,
 * still reports ready, and is ended by SetupGame.
 */
#include "games/observation/b11/B11Controller.h"

#include <string>

#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b11/B11Animal.h"

namespace kibo {
namespace {
// The end report follows the second food by this much.
constexpr double kEndAfterLastFoodSeconds = 2.0;
} // namespace

void B11Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

void B11Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B11CustomData* record = levelRecord<B11CustomData>(data.get(), level);
    // Answers after this returns, so the animal look-up below comes first.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        {record->leftAnswer, record->rightAnswer},
        [this](std::vector<LibraryItemPtr> items) { OnDownloadDone(items); }));
    GetAnimal(level);
}

// GetAnimals skips unknown names, so fewer than two results mean one is missing. The same name on
// both sides still gives two entries.
void B11Controller::GetAnimal(int level) {
    const B11CustomData* record = levelRecord<B11CustomData>(data.get(), level);
    const engine::GameObject* holder = gameObject()->child(0);
    const B11Animal* animal = holder ? holder->getComponent<B11Animal>() : nullptr;
    Animals = animal && record ? animal->GetAnimals({record->leftAnimal, record->rightAnimal})
                               : std::vector<engine::GameObject*>{};
    if (Animals.size() < 2) Error();
}

void B11Controller::Error() {
    flow_.markCannotPlay(" No Animation Next Game");
}

void B11Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& items) {
    // The request was already under way when GetAnimal could mark the level, so the mark is
    // checked again before the board is built.
    if (flow_.readyIfCannotPlay()) return;
    if (const auto missing = firstMissing(items)) {
        flow_.cannotPlay(std::to_string(*missing) + " No Sprite Next Game");
        return;
    }
    for (const LibraryItemPtr& item : items)
        Answers.push_back(item->image);
    engine::GameObject* holder = gameObject()->child(0);
    if (auto* animal = holder ? holder->getComponent<B11Animal>() : nullptr)
        animal->SetUpAnimal(Animals, Answers, flow_.ran);
    flow_.ready();
}

void B11Controller::SetupGame(int) {
    flow_.endIfCannotPlay();
}

// B11Drag starts this once per eaten food: winGame goes from 2 to 1 with a sound only, then to 0,
// and the end follows.
engine::Routine B11Controller::checkWin() {
    --winGame;
    SoundManager::Instance()->PlayCorrectSound();
    if (winGame == 0) co_await flow_.endAfter(kEndAfterLastFoodSeconds);
}

} // namespace kibo
