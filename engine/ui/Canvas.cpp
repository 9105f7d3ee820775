/*
 * Places canvases in the object tree and fits screen-space roots to the screen. Questions about
 * the root, the sorting canvas, the render mode and the scale are answered by walking parent
 * objects on each call, so reparenting needs no bookkeeping here. Only fitToScreen writes scale_,
 * which scaleFactor later reads from the root canvas.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::setSortingOrder(int order) {
    Renderer::setSortingOrder(order);
    if (!isRootCanvas()) overrideSorting_ = true;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

// The walk goes on past the first canvas found, so the last one assigned is the outermost.
const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

// Starts at this canvas's own object and stops at the nearest canvas that overrides sorting or is
// a root.
const Canvas* Canvas::sortingCanvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        auto* c = o->getComponent<Canvas>();
        if (!c) continue;
        if (c->overrideSorting_ || c->isRootCanvas()) return c;
    }
    return this;
}

RenderMode Canvas::effectiveMode() const {
    return rootCanvas()->mode_;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->mode_ == RenderMode::ScreenSpace ? root->scale_ : 1.0f;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::of(*gameObject());
}

void Canvas::fitToScreen(Vec2 screen) {
    if (mode_ != RenderMode::ScreenSpace || !isRootCanvas() || !gameObject()) return;
    float s = 1;
    if (reference_.x > 0 && reference_.y > 0 && screen.x > 0 && screen.y > 0) {
        float logW = std::log2(screen.x / reference_.x);
        float logH = std::log2(screen.y / reference_.y);
        // Blending logarithms treats doubling and halving evenly: a 2560x720 screen against
        // 1280x720 gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
        s = std::exp2(lerpf(logW, logH, match_));
    }
    scale_ = s;
    RectTransform& rt = rectTransform();
    Transform& t = transform();
    Vec3 centre{screen.x / 2, screen.y / 2, 0};
    if (t.position() != centre) t.setPosition(centre);
    if (t.localScale() != Vec3{s, s, 1}) t.setLocalScale({s, s, 1});
    if (rt.pivot() != Vec2{0.5f, 0.5f}) rt.setPivot({0.5f, 0.5f});
    // Dividing by the scale cancels the transform's scale, so the scaled rect spans exactly the
    // screen.
    Vec2 size{screen.x / s, screen.y / s};
    if (rt.sizeDelta() != size || rt.anchorMin() != rt.anchorMax()) {
        rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.setSizeDelta(size);
    }
}

void Canvas::awake() {
    RectTransform::of(*gameObject());
    if (World* w = world()) w->system<UiSystem>().fitCanvas(*this);
}

GameObject* createCanvas(World& world, std::string name, int sortingOrder) {
    GameObject* obj = createUiObject(world, nullptr, std::move(name));
    auto* c = obj->addComponent<Canvas>();
    // The object has no parent, so the canvas is a root and overrideSorting_ stays false.
    c->setSortingOrder(sortingOrder);
    return obj;
}

GameObject* createWorldCanvas(World& world, GameObject* parent, std::string name, Vec2 size) {
    GameObject* obj = createUiObject(world, parent, std::move(name));
    obj->addComponent<Canvas>(RenderMode::WorldSpace);
    obj->getComponent<RectTransform>()->setSizeDelta(size);
    return obj;
}

} // namespace engine::ui
