/*
 * Turns a template's JSON parameters into pictures, clips and skeleton animations, and builds
 * sprite renderers of a fixed size. The list readers share nameList, which gathers the texts, and
 * then resolve each one through the AssetResolver. Animation frames stay names here; figureClips
 * loads no picture for them.
 */
#include "framework/games/TemplateParams.h"

#include <string>

namespace kibo {
namespace {
std::vector<std::string> nameList(const engine::Json& params, std::string_view member) {
    std::vector<std::string> out;
    // A member that is absent or no array gives an empty list, and entries without a text are
    // skipped, so an index in the result may differ from the one in the JSON.
    if (const engine::Json* list = engine::findMember(params, member); list && list->is_array())
        for (const auto& v : *list)
            if (auto name = engine::asText(&v)) out.push_back(*name);
    return out;
}
} // namespace

SpritePtr spriteParam(const engine::Json& params, std::string_view member, const AssetResolver& assets) {
    return assets.sprite(engine::getText(params, member));
}

ClipPtr clipParam(const engine::Json& params, std::string_view member, const AssetResolver& assets) {
    return assets.clip(engine::getText(params, member));
}

std::vector<SpritePtr> spriteListParam(const engine::Json& params, std::string_view member,
                                       const AssetResolver& assets) {
    std::vector<SpritePtr> out;
    // Unresolved names leave no gap: of three names with the second missing, the third picture
    // ends up at index 1.
    for (const std::string& name : nameList(params, member))
        if (SpritePtr sprite = assets.sprite(name)) out.push_back(std::move(sprite));
    return out;
}

std::vector<ClipPtr> clipListParam(const engine::Json& params, std::string_view member,
                                   const AssetResolver& assets) {
    std::vector<ClipPtr> out;
    for (const std::string& name : nameList(params, member))
        if (ClipPtr clip = assets.clip(name)) out.push_back(std::move(clip));
    return out;
}

engine::SpriteRenderer* addSizedSprite(engine::GameObject* obj, SpritePtr sprite, engine::Vec2 size,
                                       int sortingOrder) {
    auto* r = obj->addComponent<engine::SpriteRenderer>();
    // Sliced drawing lets the size set next hold whatever the picture's own dimensions.
    r->setDrawMode(engine::SpriteDrawMode::Sliced);
    r->setSize(size);
    r->setSprite(std::move(sprite));
    r->setSortingOrder(sortingOrder);
    return r;
}

std::vector<engine::SkeletonClip> figureClips(const engine::Json* figure,
                                              std::span<const FigureAnimation> animations) {
    std::vector<engine::SkeletonClip> clips;
    for (const FigureAnimation& a : animations) {
        std::vector<std::string> frames;
        const engine::Json* list = figure ? engine::findMember(*figure, a.name) : nullptr;
        if (list && list->is_array())
            for (const auto& v : *list)
                if (v.is_string()) frames.push_back(v.get<std::string>());
        // A clip is added even when the figure lists no frames, so clip indexes match those of
        // `animations`.
        clips.push_back({a.name, a.seconds, std::move(frames)});
    }
    return clips;
}

} // namespace kibo
