/*
 * Reads a list parameter into name and asset pairs, then resolves each pair to a picture or clip
 * bearing that name. Both public functions share the parsing and the renaming and differ only in
 * the resolver call. Entries that fail at either stage are dropped, so positions in the result
 * need not match those in the parameter.
 */
#include "framework/games/NamedAssets.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace kibo {
namespace {
struct NamedEntry {
    std::string name;
    std::string asset;
};

std::vector<NamedEntry> entries(const engine::Json& params, std::string_view member) {
    std::vector<NamedEntry> out;
    const engine::Json* list = engine::findMember(params, member);
    // A parameter that is absent or not a list counts as an empty one.
    if (!list || !list->is_array()) return out;
    for (const engine::Json& v : *list) {
        if (std::optional<std::string> asset = engine::asText(&v)) {
            // A bare text serves as both name and asset, so renamed later hands the asset back
            // uncopied.
            out.push_back({*asset, *asset});
        } else if (v.is_array() && v.size() == 2) {
            std::optional<std::string> name = engine::asText(&v[0]);
            std::optional<std::string> asset = engine::asText(&v[1]);
            // Both halves must be text; ["circle", 3] is skipped unless asText reads the 3 as
            // text.
            if (name && asset) out.push_back({*name, *asset});
        }
    }
    return out;
}

// The asset under `name`: itself when it bears the name, else a copy renamed.
template <class T> std::shared_ptr<const T> renamed(std::shared_ptr<const T> asset, const std::string& name) {
    // A null asset passes through here, and the callers' if then leaves it out.
    if (!asset || asset->name == name) return asset;
    // The resolver's asset is const and may be shared with other holders, so the new name goes on
    // a copy.
    auto copy = std::make_shared<T>(*asset);
    copy->name = name;
    return copy;
}
} // namespace

std::vector<SpritePtr> namedSpriteListParam(const engine::Json& params, std::string_view member,
                                            const AssetResolver& assets) {
    std::vector<SpritePtr> out;
    for (const NamedEntry& e : entries(params, member))
        if (SpritePtr sprite = renamed(assets.sprite(e.asset), e.name)) out.push_back(std::move(sprite));
    return out;
}

std::vector<ClipPtr> namedClipListParam(const engine::Json& params, std::string_view member,
                                        const AssetResolver& assets) {
    std::vector<ClipPtr> out;
    for (const NamedEntry& e : entries(params, member))
        if (ClipPtr clip = renamed(assets.clip(e.asset), e.name)) out.push_back(std::move(clip));
    return out;
}

} // namespace kibo
