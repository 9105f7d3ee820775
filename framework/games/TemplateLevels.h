// The level set a game's template carries for the learning language.
#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/LanguageScript.h"

namespace kibo {

// The level set for the learning language, read from the template parameters, which carry the bundle's level
// sets ("ViLevel" for Vietnamese content, "EngLevel" otherwise), the way the game's level reader reads the
// bundle's own sets. An empty set when the parameters hold none: every level then counts as beyond the set.
template <class Level>
std::shared_ptr<Level> templateLevels(const engine::Json& params, const AssetResolver& assets) {
    auto levels = std::make_shared<Level>();
    const char* member = usesVietnameseContent(LanguageScript::current()) ? "ViLevel" : "EngLevel";
    if (const engine::Json* set = engine::findMember(params, member); set && set->is_object())
        levels->read(*set, assets);
    return levels;
}

} // namespace kibo
