// Small helpers the shell's scene builders share: UI nodes, pictures from the shipped content, texts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace kibo::menubuild {

// A picture of the shipped content (`dir`/`name`.png), or null when it is missing or unreadable; each file
// is read once per run.
engine::SpriteRef picture(const std::filesystem::path& dir, const std::string& name);

// The bytes of a file, or none when it cannot be read.
std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& file);
// A WAV clip of the shipped content (`dir`/`name`.wav) with its length, or null when missing or unreadable.
engine::AudioClipPtr clip(const std::filesystem::path& dir, const std::string& name);

// A UI child centred on its parent's centre plus `pos`, of `size`.
engine::GameObject* node(engine::GameObject& parent, std::string name, engine::Vec2 pos, engine::Vec2 size);
// A UI child filling its parent.
engine::GameObject* fill(engine::GameObject& parent, std::string name);
// An image showing `sprite`, or a rectangle of `fallback` when there is none.
engine::ui::Image* image(engine::GameObject& obj, const engine::SpriteRef& sprite, engine::Color fallback);
// A label filling `obj`.
engine::ui::Text* text(engine::GameObject& obj, std::string content, float fontSize, engine::Color color,
                       engine::ui::Alignment alignment = engine::ui::Alignment::MiddleCenter);
// A button with a picture (or fallback colour) and, when `label` is not empty, a label child. The label
// takes the button's width between the fractions `labelSpan` (left of an arrow drawn in the picture, say)
// and a size that fits it there.
engine::ui::Button* button(engine::GameObject& parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                           const engine::SpriteRef& sprite, engine::Color fallback,
                           const std::string& label = {}, engine::Vec2 labelSpan = {0, 1});
// Shrink `text`'s font size, when it must, until its one line fits `width` (never below half the size).
void fitTextWidth(engine::ui::Text& text, float width);

} // namespace kibo::menubuild
