/*
 * Stages a bubble's entrance in two steps: awake stores the authored look and hides the bubble,
 * start tweens back to what was stored.
 */
#include "games/observation/b11/B11Scale.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace kibo {
namespace {
// The bubble grows and moves to its place in this time, and shows fully after this.
constexpr float kGrowSeconds = 2.0f;
constexpr float kShowSeconds = 3.0f;
constexpr engine::Color kHidden{1, 1, 1, 0};
constexpr engine::Color kShown{1, 1, 1, 1};
} // namespace

// Scale and place must be read before they are overwritten below, or start would grow the bubble
// to zero size.
void B11Scale::awake() {
    engine::GameObject* bubble = gameObject();
    if (auto* sprite = bubble->getComponent<engine::SpriteRenderer>()) sprite->setColor(kHidden);
    oldPos = bubble->transform().position();
    scale = bubble->transform().localScale();
    bubble->transform().setLocalScale({0, 0, 0});
    const engine::GameObject* animal = bubble->parent();
    if (const engine::GameObject* from = animal ? animal->child(1) : nullptr)
        bubble->transform().setPosition(from->transform().position());
}

void B11Scale::start() {
    engine::GameObject* bubble = gameObject();
    engine::tween::scale(bubble, scale, kGrowSeconds);
    engine::tween::move(bubble, oldPos, kGrowSeconds);
    // The colour takes 3 s and the growth 2 s, so the bubble is in place for a last second while
    // still fading in.
    if (auto* sprite = bubble->getComponent<engine::SpriteRenderer>())
        engine::tween::color(this, sprite, kShown, kShowSeconds);
}

} // namespace kibo
