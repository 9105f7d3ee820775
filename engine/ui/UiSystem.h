// The UI subsystem: lays out canvases when something they depend on changed and routes the pointer and the
// keyboard to widgets.
//
// It registers itself as an InputSystem interceptor, so UI sees every press first. A press over a
// raycast-target graphic is consumed (world colliders behind never get it); the graphics are hit-tested
// front-most first: screen-space canvases before world-space ones, higher sorting layer and order first,
// then later in the hierarchy first (later siblings draw in front). Within a root canvas, a RectMask above a
// graphic clips where it can be hit. See Selectable.h for how presses, drags and clicks reach widgets; the
// object that was hit also gets the generic Component pointer hooks (onPointerDown / Drag / Up).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

class Graphic;
class RectMask;
class InputField;

// A graphic of a canvas tree with what its place in the draw order depends on.
struct UiElement {
    Graphic* graphic = nullptr;
    const Canvas* root = nullptr; // the root canvas of its tree
    int sortingLayer = 0;         // of the canvas that sorts it (the root, or a nested overriding canvas)
    int sortingOrder = 0;
    std::optional<Rect> clip; // intersection of the RectMasks above it, in world space
};

// Append the shown graphics of one root canvas's tree in draw order (unsorted across nested sorting
// canvases).
void collectElements(const Canvas& root, std::vector<UiElement>& out);
// Sort elements back to front by sorting layer and order, keeping hierarchy order among equals.
void sortElements(std::vector<UiElement>& elements);

// The UI subsystem of a world: world.system<UiSystem>().
class UiSystem : public System {
public:
    // Screen distance in pixels a held pointer must move before a scroll view takes the drag.
    static constexpr float kDragThreshold = 10;

    explicit UiSystem(World& world);

    // Screen size in pixels: the main camera's when there is one, else the size set here (1280 x 720).
    Vec2 screenSize() const;
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }

    // Active, enabled root canvases of one mode, back to front.
    std::vector<Canvas*> rootCanvases(RenderMode mode) const;
    // Graphics drawn by the canvases of one mode, back to front (only active and enabled graphics).
    std::vector<UiElement> elements(RenderMode mode) const;
    // The front-most raycast-target graphic under a screen point, or nullptr.
    Graphic* hitTest(Vec2 screen) const;
    // Whether blocking UI lies under a screen point.
    bool isPointerOverUi(Vec2 screen) const { return hitTest(screen) != nullptr; }

    // Feed one pointer event (the InputSystem interceptor calls this); true when the UI takes it.
    bool handlePointer(PointerPhase phase, Vec2 screen);
    // Scroll the front-most scroll view under a screen point by a distance in its content's units (mouse
    // wheel).
    void scroll(Vec2 screen, Vec2 delta);

    // The text field being edited, or nullptr.
    InputField* focusedField() const;
    // Give the keyboard to a field (nullptr: nobody); the previous field ends its edit.
    void setFocusedField(InputField* field);
    // Typed text (UTF-8) for the focused field.
    void insertText(std::string_view utf8);
    // Delete the character before the caret of the focused field.
    void backspace();
    // End the focused field's edit (the Enter key).
    void submit();

    // Fit a screen-space root canvas to the screen now.
    void fitCanvas(Canvas& canvas);
    // The pointer on a root canvas's plane: the screen point for screen space, the camera's world x, y else.
    Vec2 canvasPoint(const Canvas& root, Vec2 screen) const;

    void layoutStep() override;

private:
    struct Hit {
        Graphic* graphic = nullptr;
        const Canvas* root = nullptr;
    };
    struct Press {
        bool active = false;
        Ref<GameObject> object;
        Ref<Component> pressHandler;
        Ref<Component> dragHandler;
        Ref<Component> root;
        Vec2 pressScreen{};
        bool dragging = false;
        bool cancelled = false;
    };
    // A graphic of the hit list: its sorting and the masks above it (a range of HitList::masks).
    struct HitEntry {
        Graphic* graphic;
        const Canvas* root;
        int sortingLayer, sortingOrder;
        size_t firstMask, maskCount;
    };
    struct HitList {
        uint64_t epoch = 0;
        std::vector<HitEntry> entries;
        std::vector<const RectMask*> masks;
    };
    const std::vector<Canvas*>& allRoots() const;
    void buildHitList(RenderMode mode, HitList& list) const;
    Hit hit(Vec2 screen) const;
    void pointerDown(Vec2 screen);
    void pointerDrag(Vec2 screen);
    void pointerUp(Vec2 screen);

    World& world_;
    Vec2 screen_{1280, 720};
    Press press_;
    Ref<Component> focused_;
    // Kept while the scene epoch stays the same.
    mutable std::vector<Canvas*> roots_;
    mutable uint64_t rootsEpoch_ = 0;
    mutable HitList hitLists_[2];
    // The epochs and screen size after the last layout pass, and whether that pass changed nothing.
    bool settled_ = false;
    uint64_t settledScene_ = 0, settledLayout_ = 0;
    Vec2 settledScreen_{};
};

} // namespace engine::ui
