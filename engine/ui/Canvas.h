// The root of a UI tree: screen space (scaled with the screen) or world space (inside a game scene).
//
// A screen-space root canvas covers the screen: its rect is the screen size divided by the scale factor, its
// origin sits at the screen centre and its scale is the scale factor, so world positions below it are screen
// pixels (origin at the lower left, like pointer positions). The scale factor blends the width and height
// ratios of the screen to the reference resolution logarithmically by matchWidthOrHeight.
// A world-space canvas is placed by its Transform and sized by its RectTransform, in world units; it joins
// the world draw list as a Renderer (its sorting layer and order place it among the sprites). Screen-space
// canvases are drawn after the world from buildUiDrawList. A disabled or invisible canvas draws nothing and
// takes no pointer events.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

class RectTransform;

// Where a canvas lives.
enum class RenderMode { ScreenSpace, WorldSpace };

// The root (or a sorting group) of UI elements.
class Canvas : public Cloneable<Canvas, Renderer> {
public:
    // A canvas of the given mode; give world space here so the canvas is never fitted to the screen.
    explicit Canvas(RenderMode mode = RenderMode::ScreenSpace) : mode_(mode) {}
    // Screen-space overlay or world-space panel.
    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode m) {
        mode_ = m;
        touchScene();
    }
    // The design resolution screen-space layouts are made for.
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r) {
        reference_ = r;
        touchLayout();
    }
    // 0 scales with the screen width, 1 with its height, between blends the two.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) {
        match_ = clampf(m, 0, 1);
        touchLayout();
    }
    // Higher orders draw in front and are hit first. On a nested canvas, setting it turns overrideSorting on.
    void setSortingOrder(int order);
    // Whether a nested canvas sorts by its own order instead of drawing within its parent canvas.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) {
        overrideSorting_ = on;
        touchScene();
    }
    // Whether its elements take pointer presses: on by default for screen space, off for world space (world
    // colliders of the game handle presses there).
    bool receivesPointer() const { return receivesPointer_.value_or(mode_ == RenderMode::ScreenSpace); }
    void setReceivesPointer(bool on) {
        receivesPointer_ = on;
        touchScene();
    }

    // Whether no ancestor carries a canvas.
    bool isRootCanvas() const;
    // The outermost canvas above or at this one.
    const Canvas* rootCanvas() const;
    // The canvas whose sorting order applies to this one (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    // Render mode of the root canvas.
    RenderMode effectiveMode() const;
    // Screen pixels per reference unit for a screen-space root; 1 otherwise.
    float scaleFactor() const;
    // The canvas's own RectTransform (added at awake when missing).
    RectTransform& rectTransform() const;

    // Fit a screen-space root canvas to the screen (the layout pass calls it whenever it lays out).
    void fitToScreen(Vec2 screenSize);

    // Adds the RectTransform and fits a screen-space root to the screen at once.
    void awake() override;
    // A world-space root lists its graphics in the world draw list.
    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    RenderMode mode_ = RenderMode::ScreenSpace;
    Vec2 reference_{1280, 720};
    float match_ = 0.5f;
    bool overrideSorting_ = false;
    std::optional<bool> receivesPointer_;
    float scale_ = 1;
};

// Create a root screen-space canvas object in the active scene.
GameObject* createCanvas(World& world, std::string name, int sortingOrder = 0);
// Create a world-space canvas under `parent` (or as a root) sized `size` world units.
GameObject* createWorldCanvas(World& world, GameObject* parent, std::string name, Vec2 size);

} // namespace engine::ui
