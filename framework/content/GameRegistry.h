// Which code builds each game's template and reads its level sets, filled by the games' table.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/content/ObjectTree.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/GameType.h"
#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// A world service (`world.provide<GameRegistry>(&registry)`) mapping game codes to their builders.
class GameRegistry {
public:
    // Builds the game's template tree (made with GameObject::makeTemplate) from the bundle's parameters;
    // pictures and clips the parameters name come from `assets` (the game bundle's).
    using TemplateBuilder = std::function<std::shared_ptr<engine::GameObject>(
        const engine::Json& templateParams, const AssetResolver& assets)>;
    // Reads one level set of the game from its JSON object.
    using LevelReader = std::function<std::shared_ptr<KiboAbstractLevel>(const engine::Json& levels,
                                                                         const AssetResolver& assets)>;
    // Makes a template tree described as data in a bundle (library items' template objects).
    using ObjectReader = std::function<std::shared_ptr<engine::GameObject>(const engine::Json& description,
                                                                           const AssetResolver& assets)>;

    struct Entry {
        TemplateBuilder buildTemplate;
        LevelReader readLevels;
    };

    // A builder that needs no bundle assets.
    using PlainTemplateBuilder =
        std::function<std::shared_ptr<engine::GameObject>(const engine::Json& templateParams)>;

    // Register a game code (a later add of the same code replaces it, logged).
    void add(GAME_TYPE type, TemplateBuilder buildTemplate, LevelReader readLevels);
    void add(GAME_TYPE type, PlainTemplateBuilder buildTemplate, LevelReader readLevels);
    // The entry of a code, or nullptr.
    const Entry* find(GAME_TYPE type) const;
    // Registered codes in code order.
    std::vector<GAME_TYPE> types() const;

    // The level reader of a level-set type, made with `args` (LevelSet<R>("num") for another array name).
    template <class Level, class... Args> static LevelReader levelReader(Args... args) {
        return
            [=](const engine::Json& json, const AssetResolver& assets) -> std::shared_ptr<KiboAbstractLevel> {
                auto level = std::make_shared<Level>(args...);
                level->read(json, assets);
                return level;
            };
    }

    // The reader of object trees (framework/content/README.md); games add their component kinds to it.
    ObjectTreeReader& objectTrees() { return trees_; }
    // Use `reader` for template objects described as data in place of the object-tree reader.
    void setObjectReader(ObjectReader reader) { objectReader_ = std::move(reader); }
    // A template object described as data, or null (logged) for a malformed description.
    std::shared_ptr<engine::GameObject> readObject(const engine::Json& description,
                                                   const AssetResolver& assets) const;

private:
    std::map<GAME_TYPE, Entry> entries_;
    ObjectReader objectReader_;
    ObjectTreeReader trees_;
};

// The current world's registry (an empty one, logged, when none was provided).
GameRegistry& gameRegistry();

} // namespace kibo
