// Game and library bundles come from the content server: the game data, level sets (every game's reader,
// through the game table), library and block-list readers may not crash on any document.
// Seeds: content/uploads/DataGame.json content/uploads/DataLibrary.json content/app/library-index.json
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "framework/content/ContentReader.h"
#include "games/GameTable.h"

namespace {

// Knows every name but the empty one, so the readers take the paths that use what they resolve.
class AnyAsset final : public kibo::AssetResolver {
public:
    kibo::SpritePtr sprite(std::string_view name) const override {
        return name.empty() ? nullptr : engine::makeSprite(std::string(name), 8, 4);
    }
    kibo::ClipPtr clip(std::string_view name) const override {
        return name.empty() ? nullptr : engine::makeClip(std::string(name), 0.5);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kibo::GameRegistry* registry = [] {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        auto* r = new kibo::GameRegistry;
        kibo::registerAllGames(*r);
        return r;
    }();
    static const AnyAsset anyAsset;
    auto doc = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    for (const kibo::AssetResolver* assets :
         {&kibo::AssetResolver::none(), static_cast<const kibo::AssetResolver*>(&anyAsset)}) {
        (void)kibo::readGameData(*doc, *registry, *assets);
        (void)kibo::readLibrary(*doc, *registry, *assets);
    }
    // Each game's level reader on the document's level sets, whatever game it names.
    for (const char* set : {"ViLevel", "EngLevel"}) {
        const engine::Json* levels = engine::findMember(*doc, set);
        if (!levels) continue;
        for (kibo::GAME_TYPE type : registry->types())
            if (const auto* entry = registry->find(type); entry && entry->readLevels)
                (void)entry->readLevels(*levels, anyAsset);
    }
    (void)kibo::readBlockList(*doc);
    (void)kibo::readBlock(*doc);
    return 0;
}
