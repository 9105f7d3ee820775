/*
 * Reads a level record's topic names afresh: earlier names are dropped, entries that are not
 * strings are skipped, and a missing list leaves none.
 */
#include "games/observation/b52/B52Level.h"

namespace kibo {

void B52CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    topicNames.clear();
    if (auto it = json.find("topicNames"); it != json.end() && it->is_array())
        for (const auto& name : *it)
            if (name.is_string()) topicNames.push_back(name.get<std::string>());
}

} // namespace kibo
