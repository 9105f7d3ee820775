/*
 * Builds the template tree from JSON parameters: a root with the controller, a backdrop with its
 * overlay, and a text display. The word clips are made first, because the figure reader looks up
 * each part's clips by word while it reads. The figures are then appended to the level set held by
 * the controller, where a record picks one by index. They are not children of the root, so the
 * template itself shows no figure.
 */
#include "games/observation/b55/B55Template.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"
#include "framework/content/ObjectTree.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b55/B55Controller.h"
#include "games/observation/b55/B55Part.h"
#include "games/observation/b55/B55PartOnClick.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec2 kOverlaySize{9, 9.4f};
// The overlay sorts one step above the backdrop, and the text, at 10, above both.
constexpr int kBackdropOrder = -20;
constexpr int kOverlayOrder = -19;
// The word display, above the figure.
constexpr engine::Vec3 kTextPosition{0, 3.9f, -0.5f};
constexpr float kTextSize = 11;
constexpr engine::Vec2 kTextBox{12, 1.6f};
constexpr engine::Color kTextColor{0.15f, 0.2f, 0.45f, 1};
constexpr int kTextOrder = 10;

// The word clips of a parameter list of {"word", "clip"}: each clip renamed as its word.
std::vector<ClipPtr> wordClips(const engine::Json& params, std::string_view member,
                               const AssetResolver& assets) {
    std::vector<ClipPtr> clips;
    const engine::Json* list = engine::findMember(params, member);
    if (!list || !list->is_array()) return clips;
    for (const engine::Json& entry : *list) {
        const std::string word = engine::getText(entry, "word");
        ClipPtr clip = assets.clip(engine::getText(entry, "clip"));
        // An entry without a word or a clip is dropped, so the list holds no null clips and no
        // empty names; named relies on this when it reads clip->name.
        if (word.empty() || !clip) continue;
        // The clip is copied before it is renamed, so the one the resolver gave keeps its own name
        // even if two entries share it.
        auto named = std::make_shared<engine::AudioClip>(*clip);
        named->name = word;
        clips.push_back(std::move(named));
    }
    return clips;
}

// The first match wins when a word is listed twice. An unknown or empty word gives null, which
// leaves the part without a word in that language.
ClipPtr named(const std::vector<ClipPtr>& clips, const std::string& word) {
    for (const ClipPtr& clip : clips)
        if (clip->name == word) return clip;
    return nullptr;
}

// Reads the figures: "B55Part" on a root, "B55PartOnClick" on a part with its words.
ObjectTreeReader figureReader(const std::vector<ClipPtr>& eng, const std::vector<ClipPtr>& vi) {
    ObjectTreeReader reader;
    reader.addComponent("B55Part", [](const engine::Json&, engine::GameObject& object, auto&) {
        object.addComponent<B55Part>();
        return true;
    });
    // The clip lists are captured by value because this handler lives on in the returned reader,
    // after the function's reference parameters are out of reach.
    reader.addComponent("B55PartOnClick", [eng, vi](const engine::Json& d, engine::GameObject& object,
                                                    ObjectTreeReader::Context& context) {
        auto english = context.text(d, "soundENG", std::string());
        auto vietnamese = context.text(d, "soundVL", std::string());
        if (!english || !vietnamese) return false;
        auto* part = object.addComponent<B55PartOnClick>();
        part->soundENG = named(eng, *english);
        part->soundVL = named(vi, *vietnamese);
        return true;
    });
    return reader;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB55Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B55");
    auto* controller = root->addComponent<B55Controller>();
    // The level set must exist before the figures are read, since they are added to its Parts
    // below.
    controller->data = templateLevels<B55Level>(params, assets);
    controller->SpritesBG = spriteListParam(params, "backgrounds", assets);
    controller->Danhchu = clipParam(params, "click", assets);
    controller->SoundEngs = wordClips(params, "wordsEng", assets);
    controller->SoundVis = wordClips(params, "wordsVi", assets);

    engine::GameObject* bg = root->createChild("BG");
    addSizedSprite(bg, controller->SpritesBG.empty() ? nullptr : controller->SpritesBG.front(), kBackdropSize,
                   kBackdropOrder);
    addSizedSprite(bg->createChild("Overlay"), spriteParam(params, "overlay", assets), kOverlaySize,
                   kOverlayOrder);
    controller->BG = bg;

    engine::GameObject* text = root->createChild("Text");
    text->transform().setLocalPosition(kTextPosition);
    auto* label = text->addComponent<engine::TextRenderer>();
    label->setFontSize(kTextSize);
    label->setBoxSize(kTextBox);
    label->setColor(kTextColor);
    label->setSortingOrder(kTextOrder);
    controller->Text = text;

    // Made after both clip lists are filled: the reader copies them here, and clips added later
    // would not reach the parts.
    const ObjectTreeReader reader = figureReader(controller->SoundEngs, controller->SoundVis);
    if (const engine::Json* figures = engine::findMember(params, "figures"); figures && figures->is_array())
        for (const engine::Json& description : *figures) {
            std::shared_ptr<engine::GameObject> figure = reader.read(description, assets);
            if (!figure) engine::Log::warning("B55: a figure could not be read");
            // A figure that could not be read still takes its place as null, so the indexes in the
            // records stay right. If figure 0 fails, a record with Part 1 still gets the second
            // figure.
            controller->data->Parts.push_back(std::move(figure));
        }
    return root;
}

} // namespace kibo
