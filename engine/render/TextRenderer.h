// Text in the scene: a UTF-8 label with font, size, colour and alignment in a layout box.
//
// Font sizes are font units; a world text's em is kWorldTextScale world units per font unit, so a size-10
// line is about one world unit high. preferredWidth() measures on demand; the laid-out rect is refreshed
// in the layout phase of the frame in which the text, font, size, alignment or box changed, so code that
// polls for a laid-out width sees it after one frame.
#pragma once

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// World units per font-size unit of world text.
constexpr float kWorldTextScale = 0.1f;

// A text label drawn in world space.
class TextRenderer : public Cloneable<TextRenderer, Renderer>, public ColorTarget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    // Font asset name (empty: the default font).
    const std::string& font() const { return font_; }
    void setFont(std::string name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    // Whether mark-up tags are interpreted (the default) or shown as letters.
    bool richText() const { return richText_; }
    void setRichText(bool on);

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign a) {
        align_ = a;
        markDirty();
    }
    TextVerticalAlign verticalAlignment() const { return valign_; }
    void setVerticalAlignment(TextVerticalAlign a) {
        valign_ = a;
        markDirty();
    }

    // Size of the layout box in local units, centred on the object.
    Vec2 boxSize() const { return box_; }
    void setBoxSize(Vec2 size) {
        box_ = size;
        markDirty();
    }

    // Width the text needs on one line per paragraph, in local units (measured now).
    float preferredWidth() const;
    // Height the text's lines need, in local units (measured now).
    float preferredHeight() const;
    // The text's rectangle in local units as of the last layout phase; empty before the first.
    Rect layoutRect() const { return layoutRect_; }
    // Whether a change waits for the next layout phase.
    bool isLayoutPending() const { return dirty_; }
    // Lay out now (the layout phase does this for changed texts).
    void layout();

    void awake() override;
    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    // Copies as false: a copied text is not in any world's layout queue yet.
    struct QueuedFlag {
        bool on = false;
        QueuedFlag() = default;
        QueuedFlag(const QueuedFlag&) {}
        QueuedFlag& operator=(const QueuedFlag&) { return *this; }
    };
    TextExtent measure() const;
    void markDirty();

    std::string text_;
    std::string font_;
    float fontSize_ = 10;
    bool richText_ = true;
    Color color_ = Color::white();
    TextAlign align_ = TextAlign::Center;
    TextVerticalAlign valign_ = TextVerticalAlign::Middle;
    Vec2 box_{1, 1};
    Rect layoutRect_{};
    bool dirty_ = false;
    QueuedFlag queued_;
    friend class TextLayoutSystem;
};

// Lays out changed texts in the layout phase.
class TextLayoutSystem : public System {
public:
    explicit TextLayoutSystem(World&) {}
    // Queue a text for this frame's layout phase.
    void queue(TextRenderer& text);
    void layoutStep() override;

private:
    std::vector<Ref<TextRenderer>> queue_;
};

} // namespace engine
