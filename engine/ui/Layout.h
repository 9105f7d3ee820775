// Automatic layout: groups that place their children, per-child layout values, and size fitters.
//
// The layout pass (in the layout phase of frames where something it reads changed, and at once through
// rebuildLayout) walks each canvas top-down: size fitters set the rect's size, then an enabled layout group
// places its children, then the children are visited. A group rebuilds when something it reads changed: its
// settings or size, the set of children taking part (active, not ignoring layout) or their layout values. So
// a child moved by code stays where it was put until the next rebuild, and a child that is deactivated keeps
// its place until the next pass; a Text whose drawing is switched off keeps its measured width (see
// Text::layoutSize).
// Preferred sizes: a LayoutElement's value when set, else a child group's preferred size, else a Text's
// measured size, else the rect's current size.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Per-child layout values read by layout groups; unset values are negative. Disabled: it is not read.
class LayoutElement : public Cloneable<LayoutElement> {
public:
    // Whether layout groups skip the object altogether.
    bool ignoreLayout() const { return ignore_; }
    void setIgnoreLayout(bool on) {
        touchLayout();
        ignore_ = on;
    }
    // Smallest size a controlling group gives it.
    float minWidth() const { return minW_; }
    void setMinWidth(float v) {
        touchLayout();
        minW_ = v;
    }
    float minHeight() const { return minH_; }
    void setMinHeight(float v) {
        touchLayout();
        minH_ = v;
    }
    // Size a controlling group gives it when there is room.
    float preferredWidth() const { return prefW_; }
    void setPreferredWidth(float v) {
        touchLayout();
        prefW_ = v;
    }
    float preferredHeight() const { return prefH_; }
    void setPreferredHeight(float v) {
        touchLayout();
        prefH_ = v;
    }
    // Share of the room left over that a controlling group adds.
    float flexibleWidth() const { return flexW_; }
    void setFlexibleWidth(float v) {
        touchLayout();
        flexW_ = v;
    }
    float flexibleHeight() const { return flexH_; }
    void setFlexibleHeight(float v) {
        touchLayout();
        flexH_ = v;
    }

private:
    bool ignore_ = false;
    float minW_ = -1, minH_ = -1, prefW_ = -1, prefH_ = -1, flexW_ = -1, flexH_ = -1;
};

// Inner margins of a layout group.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the groups that place their children.
class LayoutGroup : public Component {
public:
    // Margins inside the group's rect.
    Padding padding() const { return padding_; }
    void setPadding(Padding p) {
        touchLayout();
        padding_ = p;
    }
    // Where the children sit when they do not fill the rect.
    Alignment childAlignment() const { return alignment_; }
    void setChildAlignment(Alignment a) {
        touchLayout();
        alignment_ = a;
    }

    // Place the children now if anything they depend on changed (or always when `force`).
    void arrange(bool force);
    // The size the group wants for its children (padding included).
    virtual Vec2 preferredSize() const = 0;
    // The size below which the group cannot shrink its children.
    virtual Vec2 minSize() const { return preferredSize(); }
    // The children taking part, in order.
    std::vector<RectTransform*> layoutChildren() const;
    // A disabled group leaves its children where they are; enabling it rebuilds.
    void onEnable() override { lastInputs_.clear(); }
    // Adds the RectTransform when missing.
    void awake() override;

protected:
    // Write the children's rects.
    virtual void place(const std::vector<RectTransform*>& children) = 0;
    // Settings of the derived group that the rebuild check reads.
    virtual void appendInputs(std::vector<float>& out) const = 0;

private:
    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    std::vector<float> lastInputs_;
    std::vector<const GameObject*> lastChildren_;
};

// Shared by the horizontal and vertical groups: spacing and which child sizes the group sets.
class LinearLayoutGroup : public LayoutGroup {
public:
    // Gap between neighbours.
    float spacing() const { return spacing_; }
    void setSpacing(float s) {
        touchLayout();
        spacing_ = s;
    }
    // Whether the group sets its children's widths / heights (from their min, preferred and flexible sizes).
    bool controlChildWidth() const { return controlW_; }
    void setControlChildWidth(bool on) {
        touchLayout();
        controlW_ = on;
    }
    bool controlChildHeight() const { return controlH_; }
    void setControlChildHeight(bool on) {
        touchLayout();
        controlH_ = on;
    }
    // Whether controlled children share the spare room as if each were flexible.
    bool expandChildWidth() const { return expandW_; }
    void setExpandChildWidth(bool on) {
        touchLayout();
        expandW_ = on;
    }
    bool expandChildHeight() const { return expandH_; }
    void setExpandChildHeight(bool on) {
        touchLayout();
        expandH_ = on;
    }
    Vec2 preferredSize() const override { return sizeFor(false); }
    Vec2 minSize() const override { return sizeFor(true); }

protected:
    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}
    void place(const std::vector<RectTransform*>& children) override;
    void appendInputs(std::vector<float>& out) const override;

private:
    Vec2 sizeFor(bool minimum) const;
    Axis axis_;
    float spacing_ = 0;
    bool controlW_ = false, controlH_ = false, expandW_ = false, expandH_ = false;
};

// Places children in a row from the left.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(Axis::Horizontal) {}
};

// Places children in a column from the top.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(Axis::Vertical) {}
};

// How a grid picks its column count.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places children in equal cells, row by row from the upper left.
class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    // Size of every cell (children are sized to it).
    Vec2 cellSize() const { return cell_; }
    void setCellSize(Vec2 s) {
        touchLayout();
        cell_ = s;
    }
    // Gaps between columns (x) and rows (y).
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 s) {
        touchLayout();
        spacing_ = s;
    }
    // Flexible (as many columns as fit), a fixed column count or a fixed row count.
    GridConstraint constraint() const { return constraint_; }
    void setConstraint(GridConstraint c) {
        touchLayout();
        constraint_ = c;
    }
    int constraintCount() const { return count_; }
    void setConstraintCount(int n) {
        touchLayout();
        count_ = n < 1 ? 1 : n;
    }
    // Columns for `n` children at the current width.
    int columnsFor(int n) const;
    Vec2 preferredSize() const override;

protected:
    void place(const std::vector<RectTransform*>& children) override;
    void appendInputs(std::vector<float>& out) const override;

private:
    Vec2 cell_{100, 100};
    Vec2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int count_ = 2;
};

// Which size a content size fitter gives an axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to its layout content (a scroll view's content under a layout group).
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    // How the width is fitted.
    FitMode horizontalFit() const { return h_; }
    void setHorizontalFit(FitMode m) {
        touchLayout();
        h_ = m;
    }
    // How the height is fitted.
    FitMode verticalFit() const { return v_; }
    void setVerticalFit(FitMode m) {
        touchLayout();
        v_ = m;
    }
    // The size it gives an axis, or a negative value when it leaves it alone.
    float fittedSize(Axis axis) const;
    // Resize the rect now.
    void fit();

private:
    FitMode h_ = FitMode::Unconstrained, v_ = FitMode::Unconstrained;
};

// How an aspect-ratio keeper resizes its rect.
enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its rect at a width-to-height ratio; on/off with the component's enabled flag.
class AspectRatioFitter : public Cloneable<AspectRatioFitter> {
public:
    // Width divided by height.
    float aspectRatio() const { return ratio_; }
    void setAspectRatio(float r);
    // Which side follows the other (default: the height controls the width).
    AspectMode aspectMode() const { return mode_; }
    void setAspectMode(AspectMode m);
    // Resize the rect now.
    void fit();
    // Switching it on (or changing it while on) resizes at once, so the new size can be read right away.
    void onEnable() override { fit(); }

private:
    float ratio_ = 1;
    AspectMode mode_ = AspectMode::HeightControlsWidth;
};

// Run the layout pass on a rect and everything below it now, rebuilding every group.
void rebuildLayout(RectTransform& rect);
// The layout pass over a subtree; groups rebuild only when something they read changed.
void layoutTree(RectTransform& rect, bool force);
// Minimum, preferred and flexible sizes of one child as layout groups read them.
struct LayoutSizes {
    Vec2 min, preferred, flexible;
};
// The layout sizes of a rect (see the header comment for where they come from).
LayoutSizes layoutSizesOf(const RectTransform& child);

} // namespace engine::ui
