#include "framework/tracing/StrokeScripts.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/path/PathComponent.h"
#include "engine/render/LineRenderer.h"

namespace kibo {
namespace {
constexpr float kScaledWidth = 0.2f;
} // namespace

std::vector<TracingWord*> TracingText::wordScripts() const {
    std::vector<TracingWord*> out;
    for (const auto& w : words)
        if (auto* word = w ? w->getComponent<TracingWord>() : nullptr) out.push_back(word);
    return out;
}

engine::PathComponent* strokePath(const engine::GameObject* stroke) {
    return stroke ? stroke->getComponent<engine::PathComponent>() : nullptr;
}

engine::LineRenderer* strokeInk(const engine::GameObject* stroke) {
    return stroke ? stroke->getComponent<engine::LineRenderer>() : nullptr;
}

bool hasStrokes(const engine::GameObject& templateObject) {
    const auto* text = templateObject.getComponent<TracingText>();
    if (!text || text->words.empty()) return false;
    const std::vector<TracingWord*> words = text->wordScripts();
    if (words.size() != text->words.size()) return false;
    return std::all_of(words.begin(), words.end(), [](const TracingWord* w) {
        return !w->paths.empty() && std::all_of(w->paths.begin(), w->paths.end(),
                                                [](const auto& s) { return strokePath(s.get()) != nullptr; });
    });
}

void GuideDots::awake() {
    if (setsLineWidth)
        if (auto* ink = strokeInk(gameObject()))
            ink->setWidth(isIgnoreScale ? size : kScaledWidth * transform().localScale().x);
    spacing = std::max(spacing, kLeastSpacing);
    const engine::PathComponent* path = strokePath(gameObject());
    if (!path || !dotTemplate || !holder) return;
    const float length = path->length();
    for (int k = 0;; ++k) {
        const float s = spacing * static_cast<float>(k);
        if (!(s < length)) break;
        const engine::Vec3 at = path->pointAtDistance(s);
        engine::GameObject* dot = engine::instantiate(*dotTemplate, holder.get());
        dot->transform().setPosition({at.x, at.y, 0});
        dot->transform().setRotation(engine::Quat::identity());
        dot->setActive(false);
    }
}

} // namespace kibo
