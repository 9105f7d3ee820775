/*
 * Supplies the shared board with a picture and a word from two sources. C9 asks the content
 * library for the item its record names and goes on in Solve when the item arrives; C9Z takes both
 * from the record. Either way ends in takeContent.
 */
#include "games/logic/c9/C9GameController.h"

#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/WordByLanguage.h"

namespace kibo {

void C9GameController::SetupVid(int level) {
    curLevel = level;
    flow_.setupVideosFor(C9data.get(), level, {});
}

void C9GameController::SetupGameData(int) {
    // Unplayable levels leave here, before the record is read.
    if (flow_.readyIfCannotPlay()) return;
    const C9CustomData* record = levelRecord<C9CustomData>(C9data.get(), curLevel);
    LibraryManager::Instance()->GetLibraryItem(this, record->keyname_img,
                                               [this](const LibraryItemPtr& item) { Solve(item); });
}

void C9GameController::Solve(const LibraryItemPtr& item) {
    // Looked up again by curLevel, because the callback receives only the item.
    const C9CustomData* record = levelRecord<C9CustomData>(C9data.get(), curLevel);
    if (!item || !record) {
        flow_.cannotPlay("C9: the library has no item \"" + (record ? record->keyname_img : "") + "\"");
        return;
    }
    takeContent(record->nametype, item->image, numberWordSound(item.get(), LanguageScript::current()));
}

void C9ZGameController::SetupVid(int level) {
    curLevel = level;
    flow_.setupVideosFor(C9data.get(), level, {});
}

void C9ZGameController::SetupGameData(int) {
    if (flow_.readyIfCannotPlay()) return;
    const C9ZCustomData* record = levelRecord<C9ZCustomData>(C9data.get(), curLevel);
    takeContent(record->nametype, record->img, record->clip);
}

} // namespace kibo
