/*
 * Turns the canvas tree into sorted lists of graphics, and uses them to route pointer, wheel and
 * keyboard input and to drive layout. One tree walk feeds both the draw elements and the cached
 * hit lists, so what is in front on screen is also hit first. A press picks its handlers once, on
 * the way down; drags and the release then go to those handlers, wherever the pointer is. The root
 * list and hit lists are rebuilt when the scene epoch changes, and layout is skipped while the
 * epochs and the screen size stay as the last quiet pass left them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Dispatch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// Keeps an exception from a widget's handler inside this call, so the rest of the dispatch goes
// on. For example, when endDrag throws, pointerUp and the click still follow.
template <class F> void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string("UI ") + what + " threw: " + e.what());
    } catch (...) {
        Log::error(std::string("UI ") + what + " threw");
    }
}

PointerHandler* handlerOf(const Ref<Component>& ref) {
    return dynamic_cast<PointerHandler*>(ref.get());
}

// No value in a means "no clip so far", which is different from an empty clip. Rectangles that do
// not overlap give a size of zero, not a negative one: x ranges 0 to 10 and 20 to 25 give x0 = 20,
// x1 = 10 and width 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool shown(const Canvas& c) {
    return c.isEnabled() && c.isVisible();
}

// Equal layer and order compare as false both ways, so the stable sorts that use this keep
// hierarchy order among equals.
bool drawsBefore(int layerA, int orderA, int layerB, int orderB) {
    return layerA != layerB ? layerA < layerB : orderA < orderB;
}

} // namespace

// Root canvases of the loaded scenes in traversal order (persistent scene first, then load order): the
// first canvas of an active object with no canvas above it.
const std::vector<Canvas*>& UiSystem::allRoots() const {
    // The pointers in roots_ are raw, so they are used only while the scene epoch they were
    // collected under still holds.
    if (rootsEpoch_ == sceneEpoch()) return roots_;
    std::vector<Component*> found;
    for (Component* c : world_.registered<Canvas>()) {
        if (!world_.isFindable(*c)) continue;
        GameObject* o = c->gameObject();
        // getComponent yields one canvas per object; a further canvas on the same object is not a
        // root of its own.
        if (o->getComponent<Canvas>() != c) continue;
        bool nested = false;
        for (GameObject* p = o->parent(); p && !nested; p = p->parent())
            nested = p->getComponent<Canvas>() != nullptr;
        if (!nested) found.push_back(c);
    }
    world_.sortInFindOrder(found);
    roots_.clear();
    for (Component* c : found)
        roots_.push_back(static_cast<Canvas*>(c));
    rootsEpoch_ = sceneEpoch();
    return roots_;
}

UiSystem::UiSystem(World& world) : world_(world) {
    world.system<InputSystem>().addInterceptor(
        nullptr, [this](PointerPhase phase, Vec2 s) { return handlePointer(phase, s); });
}

Vec2 UiSystem::screenSize() const {
    // While a main camera exists its size wins, and a size given to setScreenSize has no effect.
    if (const Camera* cam = Camera::main(world_)) return cam->screenSize();
    return screen_;
}

std::vector<Canvas*> UiSystem::rootCanvases(RenderMode mode) const {
    std::vector<Canvas*> out;
    for (Canvas* c : allRoots())
        if (shown(*c) && c->renderMode() == mode) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return drawsBefore(a->sortingLayer(), a->sortingOrder(), b->sortingLayer(), b->sortingOrder());
    });
    return out;
}

namespace {

// Visit the shown graphics of a root canvas's tree in hierarchy order, with the sorting that applies to each
// and the enabled masks above it (outermost first).
template <class F> void visitGraphics(const Canvas& root, F&& fn) {
    // One chain is shared by the whole walk and changes as it goes, so a callback that wants to
    // keep the masks has to copy them.
    std::vector<const RectMask*> chain;
    std::function<void(GameObject&, int, int)> visit = [&](GameObject& o, int layer, int order) {
        if (!o.activeInHierarchy() || o.isDying()) return;
        // The root itself is not tested with shown(), so callers must pick shown roots first. A
        // hidden nested canvas hides everything below it. One that does not override sorting
        // passes on the values it was given; layer and order are by-value parameters, so an
        // override ends with its subtree.
        if (auto* c = o.getComponent<Canvas>(); c && c != &root) {
            if (!shown(*c)) return;
            if (c->overrideSorting()) {
                layer = c->sortingLayer();
                order = c->sortingOrder();
            }
        }
        for (auto& comp : o.components())
            if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isEnabled())
                fn(*g, layer, order, chain);
        const auto* m = o.getComponent<RectMask>();
        const bool masks = m && m->isEnabled();
        // Pushed after the object's own graphics were reported and popped after its children, so a
        // mask affects its descendants only.
        if (masks) chain.push_back(m);
        for (size_t i = 0; i < o.children().size(); ++i)
            visit(*o.children()[i], layer, order);
        if (masks) chain.pop_back();
    };
    visit(*root.gameObject(), root.sortingLayer(), root.sortingOrder());
}

} // namespace

void collectElements(const Canvas& root, std::vector<UiElement>& out) {
    visitGraphics(root, [&](Graphic& g, int layer, int order, const std::vector<const RectMask*>& masks) {
        std::optional<Rect> clip;
        for (const RectMask* m : masks)
            clip = intersect(clip, m->clipRect());
        out.push_back({&g, &root, layer, order, clip});
    });
}

void sortElements(std::vector<UiElement>& elements) {
    std::stable_sort(elements.begin(), elements.end(), [](const UiElement& a, const UiElement& b) {
        return drawsBefore(a.sortingLayer, a.sortingOrder, b.sortingLayer, b.sortingOrder);
    });
}

std::vector<UiElement> UiSystem::elements(RenderMode mode) const {
    std::vector<UiElement> out;
    for (const Canvas* root : rootCanvases(mode))
        collectElements(*root, out);
    // The roots are already sorted, but a nested canvas can override its root: a popup of order 10
    // inside a canvas of order -5 must come after another canvas of order 0. That takes a second
    // sort across all trees.
    sortElements(out);
    return out;
}

Vec2 UiSystem::canvasPoint(const Canvas& root, Vec2 screen) const {
    if (root.effectiveMode() == RenderMode::ScreenSpace) return screen;
    const Camera* cam = Camera::main(world_);
    return cam ? cam->screenToWorld(screen).xy() : screen;
}

// The graphics of one mode as elements() lists them, with the masks above each instead of their clip (the
// clip follows the masks' rectangles, which move without the tree changing).
void UiSystem::buildHitList(RenderMode mode, HitList& list) const {
    list.entries.clear();
    list.masks.clear();
    for (const Canvas* root : rootCanvases(mode))
        visitGraphics(*root,
                      [&](Graphic& g, int layer, int order, const std::vector<const RectMask*>& masks) {
                          // masks.size() is read before this graphic's masks are appended, so it
                          // is the index of the first one. A graphic with two masks followed by
                          // one with a single mask gives ranges (0, 2) and (2, 1). Indices stay
                          // valid when the vector grows and when the entries are sorted.
                          list.entries.push_back({&g, root, layer, order, list.masks.size(), masks.size()});
                          list.masks.insert(list.masks.end(), masks.begin(), masks.end());
                      });
    std::stable_sort(list.entries.begin(), list.entries.end(), [](const HitEntry& a, const HitEntry& b) {
        return drawsBefore(a.sortingLayer, a.sortingOrder, b.sortingLayer, b.sortingOrder);
    });
}

UiSystem::Hit UiSystem::hit(Vec2 screen) const {
    for (RenderMode mode : {RenderMode::ScreenSpace, RenderMode::WorldSpace}) {
        HitList& list = hitLists_[mode == RenderMode::ScreenSpace ? 0 : 1];
        // The epoch guards the raw pointers and stored sorting in the list. Raycast flags,
        // receivesPointer and rectangles are read afresh below, so they need no rebuild.
        if (list.epoch != sceneEpoch()) {
            buildHitList(mode, list);
            list.epoch = sceneEpoch();
        }
        std::optional<Vec2> point;
        for (auto it = list.entries.rbegin(); it != list.entries.rend(); ++it) {
            if (!it->root->receivesPointer() || !it->graphic->raycastTarget()) continue;
            if (!point) point = canvasPoint(*it->root, screen); // one plane per mode
            if (it->maskCount) {
                std::optional<Rect> clip;
                for (size_t k = 0; k < it->maskCount; ++k)
                    clip = intersect(clip, list.masks[it->firstMask + k]->clipRect());
                // clip surely has a value here, since maskCount is above zero and the first
                // intersect sets it.
                if (!clip->contains(*point)) continue;
            }
            if (it->graphic->rectTransform().containsWorldPoint(*point)) return {it->graphic, it->root};
        }
    }
    return {};
}

Graphic* UiSystem::hitTest(Vec2 screen) const {
    return hit(screen).graphic;
}

bool UiSystem::handlePointer(PointerPhase phase, Vec2 screen) {
    switch (phase) {
    case PointerPhase::Down:
        pointerDown(screen);
        return press_.active;
    case PointerPhase::Drag:
        // A press that did not start on the UI is left to the world until its release, even if the
        // pointer passes over a widget on the way.
        if (!press_.active) return false;
        pointerDrag(screen);
        return true;
    case PointerPhase::Up:
        if (!press_.active) return false;
        pointerUp(screen);
        return true;
    case PointerPhase::Over:
        return isPointerOverUi(screen);
    }
    return false;
}

namespace {

PointerEvent worldEvent(const World& world, Vec2 screen) {
    const Camera* cam = Camera::main(world);
    // Without a camera the screen coordinates also serve as the world point and the ray origin.
    if (!cam) return {screen, {screen.x, screen.y, 0}, screen};
    return {screen, cam->screenToWorld(screen), cam->rayOrigin(screen)};
}

} // namespace

void UiSystem::pointerDown(Vec2 screen) {
    press_ = {};
    Hit h = hit(screen);
    if (!h.graphic) {
        setFocusedField(nullptr);
        return;
    }
    GameObject* hitObj = h.graphic->gameObject();
    const GameObject* rootObj = h.root->gameObject();
    Component* pressH = nullptr;
    Component* dragH = nullptr;
    // Climbs from the hit object to the root canvas and takes the nearest enabled handler for
    // press and for drag separately. For a button inside a scroll view, the button can take the
    // press and the scroll view the drag.
    for (GameObject* o = hitObj; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* ph = dynamic_cast<PointerHandler*>(c.get());
            if (!ph || !c->isEnabled()) continue;
            if (!pressH && ph->handlesPress()) pressH = c.get();
            if (!dragH && ph->handlesDrag()) dragH = c.get();
        }
        if (o == rootObj) break;
    }
    press_.active = true;
    press_.object = hitObj;
    press_.pressHandler = pressH;
    press_.dragHandler = dragH;
    press_.root = Ref<Component>(const_cast<Canvas*>(h.root));
    press_.pressScreen = screen;

    // Pressing anything but the focused field ends its edit, and does so before the new press is
    // delivered. Pressing the field itself keeps the focus.
    if (focused_ && focused_.get() != pressH) setFocusedField(nullptr);

    Vec2 p = canvasPoint(*h.root, screen);
    UiPointerEvent ev{screen, screen, p, p};
    PointerEvent generic = worldEvent(world_, screen);
    detail::sendToComponents(hitObj, "onPointerDown", [&](Component& c) { c.onPointerDown(generic); });
    // The handlers are looked up again through their refs, because the generic hooks just called
    // may have changed the tree.
    if (auto* ph = handlerOf(press_.pressHandler)) guarded("pointerDown", [&] { ph->pointerDown(ev); });
    if (auto* dh = handlerOf(press_.dragHandler); dh && dh->dragsAtOnce() && dh->handlesDrag()) {
        press_.dragging = true;
        guarded("beginDrag", [&] { dh->beginDrag(ev); });
    }
}

void UiSystem::pointerDrag(Vec2 screen) {
    const auto* root = dynamic_cast<const Canvas*>(press_.root.get());
    Vec2 p = root ? canvasPoint(*root, screen) : screen;
    Vec2 p0 = root ? canvasPoint(*root, press_.pressScreen) : press_.pressScreen;
    UiPointerEvent ev{screen, press_.pressScreen, p, p0};
    auto* dh = handlerOf(press_.dragHandler);
    // The distance must exceed the threshold: exactly 10 pixels does not start a drag. The event
    // that crosses it sends beginDrag and then drag with the same position.
    if (!press_.dragging && dh && dh->handlesDrag() &&
        (screen - press_.pressScreen).length() > kDragThreshold) {
        press_.dragging = true;
        // The drag handler takes the pointer: the widget under the press will not click.
        if (auto* ph = handlerOf(press_.pressHandler); ph && ph != dh && !press_.cancelled) {
            press_.cancelled = true;
            guarded("pressCancelled", [&] { ph->pressCancelled(); });
        }
        guarded("beginDrag", [&] { dh->beginDrag(ev); });
    }
    if (press_.dragging && dh) guarded("drag", [&] { dh->drag(ev); });
    PointerEvent generic = worldEvent(world_, screen);
    detail::sendToComponents(press_.object.get(), "onPointerDrag",
                             [&](Component& c) { c.onPointerDrag(generic); });
}

void UiSystem::pointerUp(Vec2 screen) {
    Press press = press_;
    // Cleared before any callback runs, so a handler that leads back into this system finds no
    // press in progress. The rest works on the copy.
    press_ = {};
    const auto* root = dynamic_cast<const Canvas*>(press.root.get());
    Vec2 p = root ? canvasPoint(*root, screen) : screen;
    Vec2 p0 = root ? canvasPoint(*root, press.pressScreen) : press.pressScreen;
    UiPointerEvent ev{screen, press.pressScreen, p, p0};
    if (auto* dh = handlerOf(press.dragHandler); dh && press.dragging)
        guarded("endDrag", [&] { dh->endDrag(ev); });
    Component* pressC = press.pressHandler.get();
    if (auto* ph = handlerOf(press.pressHandler); ph && !press.cancelled) {
        guarded("pointerUp", [&] { ph->pointerUp(ev); });
        // Click only when released over the pressed widget (or something inside it) while it still takes
        // presses.
        Graphic* over = hitTest(screen);
        if (over && pressC->isAlive() && ph->handlesPress() &&
            pressC->gameObject()->isAncestorOf(over->gameObject()))
            guarded("pointerClick", [&] { ph->pointerClick(ev); });
    }
    PointerEvent generic = worldEvent(world_, screen);
    detail::sendToComponents(press.object.get(), "onPointerUp",
                             [&](Component& c) { c.onPointerUp(generic); });
}

void UiSystem::scroll(Vec2 screen, Vec2 delta) {
    Hit h = hit(screen);
    // Takes the nearest scroll view that currently accepts drags, so an inner one that does not
    // lets the outer one scroll. Only the front-most graphic's parents are searched.
    for (GameObject* o = h.graphic ? h.graphic->gameObject() : nullptr; o; o = o->parent())
        if (auto* s = o->getComponent<ScrollRect>(); s && s->handlesDrag()) {
            s->scrollBy(delta);
            return;
        }
}

InputField* UiSystem::focusedField() const {
    auto* f = dynamic_cast<InputField*>(focused_.get());
    // An inactive or disabled field stays in focused_ but receives no text; it gets the keyboard
    // back if it is enabled again before the focus moves.
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

void UiSystem::setFocusedField(InputField* field) {
    auto* prev = dynamic_cast<InputField*>(focused_.get());
    if (prev == field) return;
    // Replaced before focusLost runs, so a callback that asks for the focus sees the new field and
    // prev is not ended twice.
    focused_ = Ref<Component>(field);
    if (prev) guarded("onEndEdit", [&] { prev->focusLost(); });
}

void UiSystem::insertText(std::string_view utf8) {
    if (InputField* f = focusedField()) f->insertText(utf8);
}

void UiSystem::backspace() {
    if (InputField* f = focusedField()) f->backspace();
}

void UiSystem::submit() {
    if (InputField* f = focusedField()) f->deactivate();
}

void UiSystem::fitCanvas(Canvas& canvas) {
    if (canvas.renderMode() == RenderMode::ScreenSpace && canvas.isRootCanvas())
        canvas.fitToScreen(screenSize());
}

// A pass that changed nothing leaves the state it read as it was: the next one would change nothing either,
// until something it reads changes (the scene or layout epoch) or the screen size does. A root canvas's fit
// reads its world position, so writes to the transforms above it count as layout changes.
void UiSystem::layoutStep() {
    const Vec2 screen = screenSize();
    if (settled_ && settledScene_ == sceneEpoch() && settledLayout_ == layoutEpoch() &&
        settledScreen_ == screen)
        return;
    // Taken before the pass and compared with the epochs after it. A pass that wrote something is
    // therefore followed by at least one more, and only a pass without changes marks the layout as
    // settled.
    const uint64_t scene = sceneEpoch(), layout = layoutEpoch();
    // A copy, because allRoots() returns a reference to a cache that may be rebuilt during the
    // loop.
    const std::vector<Canvas*> roots = allRoots(); // layout may change the tree
    for (Canvas* root : roots) {
        for (GameObject* o = root->gameObject()->parent(); o; o = o->parent())
            o->transform().watchForLayout();
        // The root gets its size first, since the layout of the tree below starts from its
        // rectangle.
        fitCanvas(*root);
        layoutTree(root->rectTransform(), false);
    }
    settled_ = scene == sceneEpoch() && layout == layoutEpoch();
    settledScene_ = sceneEpoch();
    settledLayout_ = layoutEpoch();
    settledScreen_ = screen;
}

} // namespace engine::ui
