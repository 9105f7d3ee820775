// The promotion screen: one tile per campaign of the stored remote configuration, its icon downloaded once
// per run of the app and kept by OtherAppDataStorer.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "shell/menu/View.h"

namespace kibo {

class OtherAppScript : public engine::Cloneable<OtherAppScript, View> {
public:
    // The tile template: child 0 shows the icon, child 1 the title; it carries an OtherAppItemScript.
    std::shared_ptr<engine::GameObject> item;
    // Parent of the tiles.
    engine::Ref<engine::GameObject> itemContainer;
    // 0 before the first Hide, 1 after it, 2 once shown again (see Hide and Show).
    int disableCount = 0;
    // Icons downloaded by this screen.
    int itemLoaded = 0;
    // Campaigns in the configuration.
    int itemCount = 0;

    // Starts SetupPic.
    void Initialize() override;
    // The first time only the first child goes off, so the fill keeps running through the menu's initial
    // pass; later the whole screen. Menu bar off.
    void Hide() override;
    // After that first Hide the first child comes back; otherwise the screen. Menu bar on.
    void Show() override;
    // The tiles: rebuilt from OtherAppDataStorer's icons, or made campaign by campaign, each icon downloaded
    // before the next; a failed download ends the fill.
    engine::Routine SetupPic();
    // One more icon loaded.
    void CheckLoadingItems() { ++itemLoaded; }

    void remapReferences(const engine::Remap& r) override;

private:
    engine::GameObject* addTile(const std::string& title, const std::string& link,
                                const engine::SpriteRef& icon);
    engine::RoutineHandle fill_;
};

// `picture` whole, with its pivot at the lower-left corner.
engine::SpriteRef lowerLeftPivot(const engine::SpriteRef& picture);

} // namespace kibo
