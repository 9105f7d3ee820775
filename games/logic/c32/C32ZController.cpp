/*
 * Runs the game from pictures and clips that already sit in the level record, so nothing is
 * fetched. SetupVid marks a level that cannot be played, which SetupGame then ends; otherwise
 * loadPictures hands the pictures over without waiting, and SetUpPos goes on with the layout.
 */
#include "games/logic/c32/C32ZController.h"

#include "framework/games/LevelGuard.h"

namespace kibo {
namespace {
// The record's pictures are drawn larger than the library's: they grow to a quarter, and shrink to a fifth.
constexpr float kLooseScale = 0.25f;
constexpr float kPlacedScale = 0.2f;
} // namespace

C32ZController::C32ZController() {
    looseScale = kLooseScale;
    placedScale = kPlacedScale;
}

const C32ZCustomData* C32ZController::record(int lv) const {
    return levelRecord<C32ZCustomData>(data.get(), lv);
}

void C32ZController::SetupVid(int lv) {
    if (!setupVideosFor(data.get(), lv, emptyWhenZero<C32ZCustomData>())) {
        flow_.markCannotPlay();
        return;
    }
    const C32ZCustomData* r = record(lv);
    if (!r->image1 || !r->image2) flow_.markCannotPlay("C32Z: the record lacks image1 or image2");
}

bool C32ZController::hasThirdPicture(int lv) const {
    const C32ZCustomData* r = record(lv);
    return r && r->image3;
}

std::string C32ZController::thirdPictureLog(int lv) const {
    const C32ZCustomData* r = record(lv);
    return r && r->image3 ? r->image3->name : std::string("null");
}

engine::Routine C32ZController::loadPictures() {
    // SetupGame stored level before it started the routine that leads here, and OnDownloadDone
    // reads the record through it.
    OnDownloadDone(hasThirdPicture(level) ? 3 : 2);
    co_return;
}

void C32ZController::OnDownloadDone(int itemCount) {
    const C32ZCustomData* r = record(level);
    if (!r) return;
    // The order 0, 1, 2 matters, as takePicture appends each sprite to a list that is read by
    // index.
    takePicture(0, r->image1, r->clip1);
    takePicture(1, r->image2, r->clip2);
    if (itemCount > 2) takePicture(2, r->image3, r->clip3);
    showLoosePictures();
}

} // namespace kibo
