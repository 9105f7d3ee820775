/*
 * Loads shipped pictures and sounds and builds the basic UI objects that the scene builders put
 * together. A missing or unreadable file gives a null asset, and image() then paints a plain
 * colour, so a scene can still be built without its pictures. button() joins the other helpers:
 * node() places the object, image() draws it, and fill(), text() and fitTextWidth() make the
 * label. Pictures stay in a cache that lasts for the whole run.
 */
#include "shell/menu/MenuBuild.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/data/Image.h"
#include "engine/render/TextMetrics.h"

namespace kibo::menubuild {
namespace {
// A button label's font size as a share of the button's height, the share of its span's width it may take,
// and the smallest share of that size a long label shrinks to.
constexpr float kLabelShare = 0.4f;
// A button 340 wide with a label span of 0.26 to 0.95 leaves 340 * 0.69 * 0.9, about 211, for the
// text.
constexpr float kLabelWidthShare = 0.9f;
constexpr float kSmallestFitShare = 0.5f;
} // namespace

// An empty file gives an empty vector, not nullopt; that is kept for a file that can't be opened.
std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

engine::AudioClipPtr clip(const std::filesystem::path& dir, const std::string& name) {
    const std::filesystem::path file = dir / (name + ".wav");
    // With an error code the check returns false for a bad path instead of throwing.
    std::error_code absent;
    if (!std::filesystem::is_regular_file(file, absent)) return nullptr;
    // Only the chunk headers are read: the clip needs its length, not its samples.
    engine::WavResult wav = engine::readWavFile(file);
    if (!wav.ok) {
        engine::Log::warning("sound unreadable: " + file.string() + ": " + wav.error);
        return nullptr;
    }
    return engine::makeClip(name, wav.info.length, file.string());
}

engine::SpriteRef picture(const std::filesystem::path& dir, const std::string& name) {
    static std::map<std::filesystem::path, engine::SpriteRef> cache;
    const std::filesystem::path file = dir / (name + ".png");
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    engine::SpriteRef sprite;
    if (auto bytes = readBytes(file)) {
        if (auto decoded = engine::decodeImage(*bytes)) {
            // The pixels are moved into shared ownership, so the size below must be read through
            // `shared`; `decoded` has been moved from.
            auto shared = std::make_shared<const engine::Image>(std::move(*decoded));
            engine::SpriteOptions options;
            options.texturePath = file.string();
            options.image = shared;
            sprite = engine::makeSprite(name, shared->width, shared->height, options);
        } else {
            engine::Log::warning("menu picture unreadable: " + file.string());
        }
    }
    // A null result is stored too, so a missing or broken picture is tried once and warned about
    // at most once. A file added later in the run is not picked up.
    cache[file] = sprite;
    return sprite;
}

engine::GameObject* node(engine::GameObject& parent, std::string name, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* obj = engine::ui::createUiChild(parent, std::move(name));
    auto& rt = engine::ui::RectTransform::of(*obj);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return obj;
}

engine::GameObject* fill(engine::GameObject& parent, std::string name) {
    engine::GameObject* obj = engine::ui::createUiChild(parent, std::move(name));
    engine::ui::RectTransform::of(*obj).stretchToParent();
    return obj;
}

engine::ui::Image* image(engine::GameObject& obj, const engine::SpriteRef& sprite, engine::Color fallback) {
    auto* img = obj.addComponent<engine::ui::Image>();
    if (sprite) {
        img->setSprite(sprite);
        // Callers that want the picture stretched over the whole rectangle turn this off on the
        // returned image.
        img->setPreserveAspect(true);
    } else {
        img->setColor(fallback);
    }
    return img;
}

engine::ui::Text* text(engine::GameObject& obj, std::string content, float fontSize, engine::Color color,
                       engine::ui::Alignment alignment) {
    auto* t = obj.addComponent<engine::ui::Text>();
    t->setText(std::move(content));
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(alignment);
    return t;
}

engine::ui::Button* button(engine::GameObject& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                           const engine::SpriteRef& sprite, engine::Color fallback, const std::string& label,
                           engine::Vec2 labelSpan) {
    engine::GameObject* obj = node(parent, std::move(name), pos, size);
    auto* img = image(*obj, sprite, fallback);
    auto* b = obj->addComponent<engine::ui::Button>();
    b->setTargetGraphic(img);
    if (!label.empty()) {
        engine::GameObject* box = fill(*obj, "Label");
        // The anchors span the chosen fractions of the width and the full height with no offsets,
        // so the box follows the button's size.
        engine::ui::RectTransform::of(*box).setPlacement({labelSpan.x, 0}, {labelSpan.y, 1}, {0, 0}, {0, 0});
        engine::ui::Text* t = text(*box, label, size.y * kLabelShare, engine::Color::white());
        // The width comes from `size`, not from the laid-out rectangle, and must use the same span
        // as the anchors above.
        fitTextWidth(*t, size.x * (labelSpan.y - labelSpan.x) * kLabelWidthShare);
    }
    return b;
}

// Text width grows about in proportion to font size, so one scaling step is enough. At size 68
// with 211 available, a natural width of 300 gives 68 * 211 / 300, about 48. A natural width of
// 600 would give 24 and is held at 34, where the text can still be wider than `width`.
void fitTextWidth(engine::ui::Text& text, float width) {
    const float size = text.fontSize();
    const float natural = engine::measureTextWidth(text.text(), size);
    // Text that fits keeps its size, and the second test keeps a zero width out of the division.
    if (natural <= width || natural <= 0) return;
    text.setFontSize(std::max(size * kSmallestFitShare, size * width / natural));
}

} // namespace kibo::menubuild
