/*
 * Stateless helpers for drawing a backdrop, gathering pictures and switching tap colliders. The
 * caller owns the sprite list and the GameFlow. A failed gathering is recorded in that flow and
 * returned as false, so the caller has to stop there.
 */
#include "games/observation/b57/PictureChoice.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"

namespace kibo {

void showRandomBackdrop(engine::GameObject* obj, const std::vector<SpritePtr>& bg) {
    if (!bg.empty()) setSpriteOf(obj, pickOne(bg, engine::Random::shared()));
}

bool takePictures(const std::vector<LibraryItemPtr>& items, std::vector<SpritePtr>& sprites, GameFlow& flow) {
    // This check covers the whole list before the loop starts, so a missing item leaves `sprites`
    // untouched.
    if (const std::optional<int> missing = firstMissing(items)) {
        engine::Log::error(std::to_string(*missing) + " No Sprite Next Game");
        flow.cannotPlay();
        return false;
    }
    // An item without a picture stops the copy midway. If items 0 and 1 have pictures and item 2
    // has none, two sprites stay appended although the result is false.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->image) {
            flow.cannotPlay(std::to_string(i) + " has no picture");
            return false;
        }
        sprites.push_back(items[i]->image);
    }
    return true;
}

void setColliders(const std::vector<engine::Ref<engine::GameObject>>& answers, bool on) {
    for (const auto& answer : answers)
        if (answer)
            for (engine::Collider* c : answer->getComponents<engine::Collider>())
                c->setEnabled(on);
}

} // namespace kibo
