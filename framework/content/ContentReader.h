// Reading the JSON data assets of content bundles into the content types (formats in README.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Bundle.h"
#include "engine/data/Json.h"
#include "framework/content/GameRegistry.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/KiboGameData.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Lang.h"

namespace kibo {

// Resolves the picture and sound names of a bundle's records to that bundle's assets; a name the bundle
// lacks resolves to null (logged), an empty name to null silently.
class BundleAssets final : public AssetResolver {
public:
    explicit BundleAssets(engine::Bundle& bundle) : bundle_(bundle) {}
    SpritePtr sprite(std::string_view name) const override;
    ClipPtr clip(std::string_view name) const override;

private:
    engine::Bundle& bundle_;
};

// The game code named by a "DataGame" document, or none (with the reason in `error`).
std::optional<GAME_TYPE> dataGameType(const engine::Json& dataGame, std::string* error = nullptr);
// The game's template built by its registered builder, or null (with the reason in `error`).
std::shared_ptr<engine::GameObject> readGameTemplate(const engine::Json& dataGame,
                                                     const GameRegistry& registry,
                                                     const AssetResolver& assets,
                                                     std::string* error = nullptr);
// One level set of a "DataGame" document: "ViLevel" for Vietnamese content, "EngLevel" otherwise; null
// (with the reason in `error`) when the game is unknown or the set is missing.
std::shared_ptr<KiboAbstractLevel> readLevelSet(const engine::Json& dataGame, Lang lang,
                                                const GameRegistry& registry, const AssetResolver& assets,
                                                std::string* error = nullptr);
// The whole "DataGame" asset; a missing level set reads as null, an unknown game or template as none.
std::optional<KiboGameData> readGameData(const engine::Json& dataGame, const GameRegistry& registry,
                                         const AssetResolver& assets, std::string* error = nullptr);

// A "DataLibrary" document with its sound and picture names resolved through `assets`; none when it has
// no "items" array.
std::shared_ptr<KiboLibrary> readLibrary(const engine::Json& dataLibrary, const GameRegistry& registry,
                                         const AssetResolver& assets, std::string* error = nullptr);

// A content-library index entry: {"name", "bundleName", "items": ["key", ...] or [{"key": ...}, ...]}.
KiboBlock readBlock(const engine::Json& json);
// The entries of an index document {"blocks": [...]}, in order.
std::vector<KiboBlock> readBlockList(const engine::Json& json);

} // namespace kibo
