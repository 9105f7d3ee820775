/*
 * Builds library items, game templates, level sets and blocks from JSON. Game data names its type
 * in "template"; dataGameType resolves it, and the GameRegistry entry for that type does the
 * building or level reading. Pictures and sounds are looked up by name through an AssetResolver,
 * which BundleAssets implements over a loaded bundle. Unusable game or library data gives an empty
 * result and a reason in `error`, while gaps inside a library item or a block don't reject it.
 */
#include "framework/content/ContentReader.h"

#include "engine/core/Log.h"

namespace kibo {
namespace {

// A caller that doesn't want the reason passes null, and the text is dropped.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Nothing here rejects an item: a list that is absent or not an array stays empty, and the rest is
// taken as read.
KiboLibraryItem readItem(const engine::Json& j, const GameRegistry& registry, const AssetResolver& assets) {
    using engine::getText;
    KiboLibraryItem item;
    item.keyName = getText(j, "keyName");
    item.VIName = getText(j, "VIName");
    item.EngName = getText(j, "EngName");
    item.IndoName = getText(j, "IndoName");
    item.wordSoundVI = assets.clip(getText(j, "wordSoundVI"));
    item.wordSoundEng = assets.clip(getText(j, "wordSoundEng"));
    item.objectSound = assets.clip(getText(j, "objectSound"));
    item.image = assets.sprite(getText(j, "image"));
    // An entry without text is looked up under an empty name, not skipped, so each sound keeps its
    // position in the written order.
    if (const engine::Json* list = engine::findMember(j, "listSoundByOrder"); list && list->is_array())
        for (const auto& name : *list)
            item.listSoundByOrder.push_back(assets.clip(engine::asText(&name).value_or("")));
    if (const engine::Json* list = engine::findMember(j, "templateObjects"); list && list->is_array())
        for (const auto& description : *list)
            item.templateObjects.push_back(registry.readObject(description, assets));
    return item;
}

} // namespace

// An empty name means that no picture was asked for and gives null quietly. A name the bundle
// lacks, or one whose asset is not a picture, gives null with a warning.
SpritePtr BundleAssets::sprite(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto asset = bundle_.loadAsset(name);
    SpritePtr sprite = asset ? asset->sprite() : nullptr;
    if (!sprite) engine::Log::warning("bundle " + bundle_.name() + " has no picture " + std::string(name));
    return sprite;
}

// Follows the same rule as sprite(): an asset of that name without audio counts as missing.
ClipPtr BundleAssets::clip(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto asset = bundle_.loadAsset(name);
    ClipPtr clip = asset ? asset->audio() : nullptr;
    if (!clip) engine::Log::warning("bundle " + bundle_.name() + " has no sound " + std::string(name));
    return clip;
}

// The code comes from content, so an unknown one is an ordinary failure, and the message quotes it
// to help find the faulty data.
std::optional<GAME_TYPE> dataGameType(const engine::Json& dataGame, std::string* error) {
    std::string code = engine::getText(dataGame, "template");
    std::optional<GAME_TYPE> type = gameTypeFromName(code);
    if (!type) setError(error, "unknown game template \"" + code + "\"");
    return type;
}

std::shared_ptr<engine::GameObject> readGameTemplate(const engine::Json& dataGame,
                                                     const GameRegistry& registry,
                                                     const AssetResolver& assets, std::string* error) {
    std::optional<GAME_TYPE> type = dataGameType(dataGame, error);
    if (!type) return nullptr;
    const GameRegistry::Entry* entry = registry.find(*type);
    // An entry can exist without a builder, so both are checked before the call.
    if (!entry || !entry->buildTemplate) {
        setError(error, "no template builder for " + std::string(gameTypeName(*type)));
        return nullptr;
    }
    // The template's controller holds the game's level sets, so the builder sees them beside its parameters.
    const engine::Json* authored = engine::findMember(dataGame, "templateParams");
    // A copy, so that level sets can be added without changing `dataGame`. Parameters that are not
    // an object count as none.
    engine::Json params = authored && authored->is_object() ? *authored : engine::Json::object();
    // A set already written in the parameters wins over the outer one. With {"cards":6} and both
    // sets beside it, the builder gets cards, ViLevel and EngLevel.
    for (const char* member : {"ViLevel", "EngLevel"})
        if (const engine::Json* set = engine::findMember(dataGame, member); set && !params.contains(member))
            params[member] = *set;
    std::shared_ptr<engine::GameObject> root = entry->buildTemplate(params, assets);
    if (!root)
        setError(error, "the template builder of " + std::string(gameTypeName(*type)) + " made nothing");
    return root;
}

// There is no fallback between languages: a Vietnamese request on data holding just EngLevel fails
// with "no ViLevel".
std::shared_ptr<KiboAbstractLevel> readLevelSet(const engine::Json& dataGame, Lang lang,
                                                const GameRegistry& registry, const AssetResolver& assets,
                                                std::string* error) {
    std::optional<GAME_TYPE> type = dataGameType(dataGame, error);
    if (!type) return nullptr;
    const GameRegistry::Entry* entry = registry.find(*type);
    if (!entry || !entry->readLevels) {
        setError(error, "no level reader for " + std::string(gameTypeName(*type)));
        return nullptr;
    }
    const char* member = usesVietnameseContent(lang) ? "ViLevel" : "EngLevel";
    const engine::Json* set = engine::findMember(dataGame, member);
    if (!set || !set->is_object()) {
        setError(error, std::string("no ") + member);
        return nullptr;
    }
    std::shared_ptr<KiboAbstractLevel> levels = entry->readLevels(*set, assets);
    if (!levels) setError(error, std::string("the level reader made nothing of ") + member);
    return levels;
}

// The template decides the outcome. Without it there is no data, while either level set may be
// null in a successful result.
std::optional<KiboGameData> readGameData(const engine::Json& dataGame, const GameRegistry& registry,
                                         const AssetResolver& assets, std::string* error) {
    KiboGameData data;
    data.templateObject = readGameTemplate(dataGame, registry, assets, error);
    if (!data.templateObject) return std::nullopt;
    // Level errors go here so that `error` isn't filled when the result is a success.
    std::string ignored;
    data.ViLevel = readLevelSet(dataGame, Lang::VI, registry, assets, &ignored);
    data.EngLevel = readLevelSet(dataGame, Lang::ENG, registry, assets, &ignored);
    return data;
}

std::shared_ptr<KiboLibrary> readLibrary(const engine::Json& dataLibrary, const GameRegistry& registry,
                                         const AssetResolver& assets, std::string* error) {
    const engine::Json* items = engine::findMember(dataLibrary, "items");
    // An empty array passes and gives an empty library; a missing or differently typed one is a
    // failure.
    if (!items || !items->is_array()) {
        setError(error, "no \"items\" array");
        return nullptr;
    }
    auto library = std::make_shared<KiboLibrary>();
    // Entries that are not objects are skipped, so positions in the library can differ from those
    // in the JSON: an object, a number and an object give two items.
    for (const auto& item : *items)
        if (item.is_object())
            library->items.push_back(
                std::make_shared<const KiboLibraryItem>(readItem(item, registry, assets)));
    return library;
}

KiboBlock readBlock(const engine::Json& j) {
    KiboBlock block;
    block.name = engine::getText(j, "name");
    block.bundleName = engine::getText(j, "bundleName");
    if (const engine::Json* items = engine::findMember(j, "items"); items && items->is_array())
        for (const auto& item : *items) {
            // An entry is either an object with a "key" or the key itself, so
            // [{"key":"cat"},"dog"] gives cat and dog. One without a readable key is dropped.
            std::optional<std::string> key =
                item.is_object() ? engine::asText(engine::findMember(item, "key")) : engine::asText(&item);
            if (key) block.items.emplace_back(*key);
        }
    return block;
}

// Reports no errors: a missing "blocks" array looks the same to the caller as an empty one, and
// entries that are not objects are passed over.
std::vector<KiboBlock> readBlockList(const engine::Json& json) {
    std::vector<KiboBlock> blocks;
    if (const engine::Json* list = engine::findMember(json, "blocks"); list && list->is_array())
        for (const auto& block : *list)
            if (block.is_object()) blocks.push_back(readBlock(block));
    return blocks;
}

} // namespace kibo
