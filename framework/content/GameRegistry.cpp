/*
 * Keeps, for each registered game code, the function that builds its template and the one that
 * reads its levels. Both add overloads end in the same map, so callers of find see a single kind
 * of builder. Objects described as data go through readObject instead, and gameRegistry reaches
 * the registry that the current world provides.
 */
#include "framework/content/GameRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kibo {

void GameRegistry::add(GAME_TYPE type, TemplateBuilder buildTemplate, LevelReader readLevels) {
    if (entries_.count(type))
        engine::Log::warning("GameRegistry: " + std::string(gameTypeName(type)) +
                             " registered again; replaced");
    entries_[type] = Entry{std::move(buildTemplate), std::move(readLevels)};
}

void GameRegistry::add(GAME_TYPE type, PlainTemplateBuilder buildTemplate, LevelReader readLevels) {
    // An empty plain builder has to stay empty here: wrapped in the lambda it would look callable
    // and throw when called.
    TemplateBuilder builder;
    if (buildTemplate)
        builder = [plain = std::move(buildTemplate)](const engine::Json& params, const AssetResolver&) {
            return plain(params);
        };
    add(type, std::move(builder), std::move(readLevels));
}

// Entries in a std::map do not move, so the pointer stays good while other codes are added; adding
// the same code again changes the entry behind it.
const GameRegistry::Entry* GameRegistry::find(GAME_TYPE type) const {
    auto it = entries_.find(type);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<GAME_TYPE> GameRegistry::types() const {
    std::vector<GAME_TYPE> out;
    for (const auto& [type, entry] : entries_)
        out.push_back(type);
    return out;
}

std::shared_ptr<engine::GameObject> GameRegistry::readObject(const engine::Json& description,
                                                             const AssetResolver& assets) const {
    if (objectReader_) return objectReader_(description, assets);
    return trees_.read(description, assets);
}

GameRegistry& gameRegistry() {
    if (engine::World* w = engine::World::current())
        if (GameRegistry* r = w->service<GameRegistry>()) return *r;
    // One static registry serves the calls that find none, so the returned reference stays valid,
    // and the flag limits the warning to the first of them.
    static GameRegistry empty;
    static bool reported = false;
    if (!reported) {
        reported = true;
        engine::Log::warning("GameRegistry: none provided; no game can be built");
    }
    return empty;
}

} // namespace kibo
