/*
 * Reads a level's picture from its JSON into an object tree, with a reader that also knows the
 * B32OnClick component.
 */
#include "games/observation/b32/B32Level.h"

#include "engine/core/Log.h"
#include "games/observation/b32/B32OnClick.h"

namespace kibo {

const ObjectTreeReader& b32PictureReader() {
    // Built on the first call and shared by all later ones.
    static const ObjectTreeReader reader = [] {
        ObjectTreeReader r;
        r.addComponent("B32OnClick", [](const engine::Json&, engine::GameObject& object, auto&) {
            object.addComponent<B32OnClick>();
            return true;
        });
        return r;
    }();
    return reader;
}

void B32CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    // Cleared first, so a record without a picture ends up null, which SetupGameData refuses.
    Spam.reset();
    const engine::Json* picture = engine::findMember(json, "Spam");
    if (!picture || picture->is_null()) return;
    Spam = b32PictureReader().read(*picture, assets);
    if (!Spam) engine::Log::warning("B32: a level's picture could not be read");
}

} // namespace kibo
