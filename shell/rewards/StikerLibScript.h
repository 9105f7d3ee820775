// The sticker album: a signed-in child profile's stickers of the current grade, earned ones with their
// picture and the others locked; the pictures are cached for the run of the app.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class StikerLibScript : public engine::Cloneable<StikerLibScript, View> {
public:
    // One album cell showing a picture (a UI image); it sits, inactive, as the first child of
    // stikerContainer.
    engine::Ref<engine::GameObject> goStiker;
    // The album's grid.
    engine::Ref<engine::GameObject> stikerContainer;
    // The running fill.
    engine::RoutineHandle currIE;
    // The next Initialize fetches the album from the server even when the cache is complete.
    bool forceSetupViaInternet = false;
    // The quit button.
    engine::Ref<engine::ui::Button> btnQuit;

    // Whose album the cache would hold now: account, profile and grade; empty while signed out or without a
    // selected profile.
    static std::string albumOwner();

    // Empty the album and fill it again, from the cache when it is complete and the owner's, else from the
    // server.
    void Initialize() override;
    // First child on, menu bar off.
    void Show() override;
    // First child off, menu bar off.
    void Hide() override;
    // Back to the screen the album was opened from.
    void OnQuitClick();

    // Fill the album from a server list, one picture after the other, and cache the pictures for `owner`.
    engine::Routine SetupStikerViaInternet(engine::Json stiker, std::string owner);

    // Connects the quit button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void addCell(const engine::SpriteRef& picture);
    // Counts Initialize calls, so a reply to a replaced request fills nothing.
    int request_ = 0;
};

} // namespace kibo
