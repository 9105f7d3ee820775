/*
 * Sizes and places UI rects from the top of a subtree downwards. layoutTree lets the size fitters
 * settle a rect, then its group places the children, then those children are visited, and a scroll
 * view is clamped last, once its content has its size. Groups read child sizes through
 * layoutSizesOf and extentOf, and keep a snapshot of those numbers so that an unchanged group can
 * skip its work. Child positions are measured from the parent's upper left corner. Component
 * lookups share a cache that lasts until the scene epoch moves.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {

// Slack for float rounding: fitters leave a size alone when it is this close, and a grid still
// counts a column that misses by this little.
constexpr float kFitTolerance = 1e-4f;

// Axis 0 is horizontal and 1 vertical. Callers cast the Axis enum to get the number and use 1 -
// main for the other axis, so the enum values must keep that order.
float get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// The first component of type T on an object (getComponent), remembered while the scene epoch holds:
// components join, leave and change order only with it. The pass asks this of every node every frame.
template <class T> T* firstComponent(const GameObject& o) {
    // Each T has its own cache and epoch. The keys are plain addresses that own nothing, so the
    // cache has to be emptied before the lookup whenever the epoch has moved, or it could return a
    // component that has since left.
    static std::unordered_map<const GameObject*, T*> cache;
    static uint64_t epoch = 0;
    if (epoch != sceneEpoch()) {
        cache.clear();
        epoch = sceneEpoch();
    }
    if (auto it = cache.find(&o); it != cache.end()) return it->second;
    T* c = o.getComponent<T>();
    // A null result is stored as well, so an object without a T is searched once per epoch.
    cache.emplace(&o, c);
    return c;
}

// The enabled flag is read on each call and not cached, so switching a component on or off shows
// at once without a new epoch.
template <class T> T* enabledComponent(const GameObject& o) {
    T* c = firstComponent<T>(o);
    return c && c->isEnabled() ? c : nullptr;
}

// Size of a child on an axis when the group leaves its size alone: its fitted size if it fits itself.
float extentOf(const RectTransform& child, int axis) {
    // A parent group is arranged before its children's fitters run, so the rect may still hold an
    // old size here. Asking the fitter gives the size it is about to set; a negative answer means
    // that axis is not fitted.
    if (auto* f = enabledComponent<ContentSizeFitter>(*child.gameObject())) {
        float s = f->fittedSize(static_cast<Axis>(axis));
        if (s >= 0) return s;
    }
    return get(child.size(), axis);
}

// Place a child `size` long at `pos` from the left (horizontal) or the top (vertical) of the parent rect.
void placeAlong(RectTransform& child, int axis, float pos, float size, Vec2& anchoredPos, Vec2& sizeDelta) {
    Vec2 pivot = child.pivot();
    if (axis == 0) {
        anchoredPos.x = pos + size * pivot.x;
        sizeDelta.x = size;
    } else {
        // Anchored y grows upwards while pos counts down from the top, hence the minus. With pos
        // 10, size 50 and pivot 0.5 the result is -(10 + 25) = -35.
        anchoredPos.y = -(pos + size * (1 - pivot.y));
        sizeDelta.y = size;
    }
}

// Both anchors go to the parent's upper left corner, so sizeDelta is the size itself. The child's
// previous anchors are overwritten; its pivot is kept.
void setChildRect(RectTransform& child, Vec2 pos, Vec2 size) {
    Vec2 ap{}, sd{};
    placeAlong(child, 0, pos.x, size.x, ap, sd);
    placeAlong(child, 1, pos.y, size.y, ap, sd);
    child.setPlacement({0, 1}, {0, 1}, ap, sd);
}

void appendVec(std::vector<float>& out, Vec2 v) {
    out.push_back(v.x);
    out.push_back(v.y);
}

} // namespace

// Gathers sizes in order of precedence: an enabled group, else a Text, and then each value set on
// an enabled LayoutElement replaces what was found. An object with none of these reports zeros, so
// a controlling group without expansion can shrink it to nothing.
LayoutSizes layoutSizesOf(const RectTransform& child) {
    const GameObject& o = *child.gameObject();
    LayoutSizes s{};
    if (auto* g = enabledComponent<LayoutGroup>(o)) {
        s.min = g->minSize();
        s.preferred = g->preferredSize();
    } else if (auto* t = firstComponent<Text>(o)) {
        // The Text is found whether or not it is enabled, which is how a label that is not drawn
        // keeps its room. It sets only the preferred size; its minimum stays 0.
        s.preferred = t->layoutSize();
    }
    if (auto* le = enabledComponent<LayoutElement>(o)) {
        // A negative value means unset, so 0 is a real setting that overrides the group or text.
        if (le->minWidth() >= 0) s.min.x = le->minWidth();
        if (le->minHeight() >= 0) s.min.y = le->minHeight();
        if (le->preferredWidth() >= 0) s.preferred.x = le->preferredWidth();
        if (le->preferredHeight() >= 0) s.preferred.y = le->preferredHeight();
        if (le->flexibleWidth() >= 0) s.flexible.x = le->flexibleWidth();
        if (le->flexibleHeight() >= 0) s.flexible.y = le->flexibleHeight();
    }
    // Raising preferred to at least the minimum lets place() blend from one to the other: a
    // minimum of 50 with a preferred 20 gives 50.
    s.preferred = {std::max(s.preferred.x, s.min.x), std::max(s.preferred.y, s.min.y)};
    return s;
}

// ---- LayoutGroup

void LayoutGroup::awake() {
    RectTransform::of(*gameObject());
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& ch : gameObject()->children()) {
        // A dying child can still be in the list, so it is left out here and its neighbours close
        // the gap.
        if (!ch->activeSelf() || ch->isDying()) continue;
        auto* rt = firstComponent<RectTransform>(*ch);
        if (!rt) continue;
        if (auto* le = enabledComponent<LayoutElement>(*ch); le && le->ignoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

// Compares the children and the numbers that place() depends on with those of the last run. A
// child's position is not among the numbers, so moving a child does not cause a rebuild, while
// changing its size, anchors or pivot does.
void LayoutGroup::arrange(bool force) {
    auto children = layoutChildren();
    auto inputs = [&] {
        std::vector<float> in;
        const RectTransform& self = RectTransform::of(*gameObject());
        appendVec(in, self.size());
        in.insert(in.end(), {padding_.left, padding_.right, padding_.top, padding_.bottom,
                             static_cast<float>(alignment_)});
        appendInputs(in);
        for (RectTransform* c : children) {
            LayoutSizes s = layoutSizesOf(*c);
            appendVec(in, s.min);
            appendVec(in, s.preferred);
            appendVec(in, s.flexible);
            appendVec(in, {extentOf(*c, 0), extentOf(*c, 1)});
            appendVec(in, c->anchorMin());
            appendVec(in, c->anchorMax());
            appendVec(in, c->pivot());
        }
        return in;
    };
    std::vector<const GameObject*> ids;
    for (RectTransform* c : children)
        ids.push_back(c->gameObject());
    // The child list is compared in order, so reordering siblings counts as a change. inputs() has
    // at least the seven numbers of the group itself, so the list that onEnable empties cannot
    // match and a re-enabled group rebuilds.
    if (!force && ids == lastChildren_ && inputs() == lastInputs_) return;
    place(children);
    lastChildren_ = std::move(ids);
    // Taken again after place(), which rewrites child sizes and anchors. Storing the numbers from
    // before it would make the next pass see a difference and rebuild for nothing.
    lastInputs_ = inputs();
}

// ---- LinearLayoutGroup

void LinearLayoutGroup::appendInputs(std::vector<float>& out) const {
    out.insert(out.end(), {static_cast<float>(axis_), spacing_, float(controlW_), float(controlH_),
                           float(expandW_), float(expandH_)});
}

// Adds sizes along the main axis and takes the largest across it. A row of three 100 x 50 children
// with spacing 70, left padding 120 and top padding 10 wants 120 + 300 + 140 = 560 by 60.
Vec2 LinearLayoutGroup::sizeFor(bool minimum) const {
    int main = static_cast<int>(axis_), cross = 1 - main;
    bool control[2] = {controlW_, controlH_};
    auto children = layoutChildren();
    Padding p = padding();
    float sum = 0, widest = 0;
    for (RectTransform* c : children) {
        LayoutSizes s = layoutSizesOf(*c);
        auto size = [&](int axis) {
            // The group cannot resize this child on the axis, so its real extent serves as both
            // minimum and preferred size.
            if (!control[axis]) return extentOf(*c, axis);
            return minimum ? get(s.min, axis) : get(s.preferred, axis);
        };
        sum += size(main);
        widest = std::max(widest, size(cross));
    }
    // The check also protects the unsigned size() - 1, which would wrap round for an empty group.
    if (children.size() > 1) sum += spacing_ * static_cast<float>(children.size() - 1);
    Vec2 out;
    at(out, main) = sum + (main == 0 ? p.left + p.right : p.top + p.bottom);
    at(out, cross) = widest + (cross == 0 ? p.left + p.right : p.top + p.bottom);
    return out;
}

// Works in three steps: add up the children's sizes, settle each child's size from the room, then
// lay them out one after another. The early return keeps n - 1 from wrapping round.
void LinearLayoutGroup::place(const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    int main = static_cast<int>(axis_), cross = 1 - main;
    bool control[2] = {controlW_, controlH_};
    bool expand[2] = {expandW_, expandH_};
    Padding p = padding();
    Vec2 own = RectTransform::of(*gameObject()).size();
    Vec2 inner{own.x - p.left - p.right, own.y - p.top - p.bottom};
    Vec2 lead{p.left, p.top}; // insets from the left and from the top
    float align[2] = {alignmentX(childAlignment()), alignmentFromTop(childAlignment())};

    size_t n = children.size();
    std::vector<LayoutSizes> sizes(n);
    std::vector<Vec2> out(n);
    float minSum = 0, prefSum = 0, flexSum = 0;
    for (size_t i = 0; i < n; ++i) {
        sizes[i] = layoutSizesOf(*children[i]);
        // Expansion gives a child a flexible share of at least 1 and keeps a larger one. It
        // matters only on an axis the group controls, since other children take their extent
        // below.
        if (expand[main]) at(sizes[i].flexible, main) = std::max(get(sizes[i].flexible, main), 1.0f);
        if (expand[cross]) at(sizes[i].flexible, cross) = std::max(get(sizes[i].flexible, cross), 1.0f);
        minSum += get(sizes[i].min, main);
        prefSum += get(sizes[i].preferred, main);
        flexSum += get(sizes[i].flexible, main);
    }
    float gaps = spacing_ * static_cast<float>(n - 1);
    float room = get(inner, main) - gaps;

    float total = gaps;
    for (size_t i = 0; i < n; ++i) {
        const LayoutSizes& s = sizes[i];
        float m;
        if (!control[main]) {
            m = extentOf(*children[i], main);
        } else if (room <= prefSum) {
            // Not enough room for every preferred size: shrink towards the minimums alike.
            float t = prefSum > minSum ? clampf((room - minSum) / (prefSum - minSum), 0, 1) : 1;
            // With room 150, minimums adding to 100 and preferred sizes to 200, t is 0.5, so a
            // child of 50 to 100 gets 75. Below the summed minimums t stays 0 and the children run
            // past the rect.
            m = lerpf(get(s.min, main), get(s.preferred, main), t);
        } else {
            float extra = room - prefSum;
            // Preferred sizes of 100 and 100 in a room of 600 leave 400; with flexible shares 0
            // and 1 the widths become 100 and 500. Without any flexible share the rest is left
            // over for the alignment.
            m = get(s.preferred, main) + (flexSum > 0 ? extra * get(s.flexible, main) / flexSum : 0);
        }
        float c;
        float crossRoom = get(inner, cross);
        if (!control[cross]) {
            c = extentOf(*children[i], cross);
        } else if (get(s.flexible, cross) > 0) {
            // A flexible child fills the cross axis whatever the size of its share; its minimum
            // wins even if it sticks out.
            c = std::max(crossRoom, get(s.min, cross));
        } else {
            c = std::max(std::min(crossRoom, get(s.preferred, cross)), get(s.min, cross));
        }
        at(out[i], main) = m;
        at(out[i], cross) = c;
        total += m;
    }

    // The unused length is split by the alignment factor. If the children are longer than the
    // inner rect it is negative, and any alignment but the leading one moves the start out before
    // the padding.
    float pos = get(lead, main) + (get(inner, main) - total) * align[main];
    for (size_t i = 0; i < n; ++i) {
        Vec2 at2;
        at(at2, main) = pos;
        // Across the main axis each child is aligned by itself, so children of different sizes
        // need not share an edge.
        at(at2, cross) = get(lead, cross) + (get(inner, cross) - get(out[i], cross)) * align[cross];
        setChildRect(*children[i], at2, out[i]);
        pos += get(out[i], main) + spacing_;
    }
}

// ---- GridLayoutGroup

void GridLayoutGroup::appendInputs(std::vector<float>& out) const {
    appendVec(out, cell_);
    appendVec(out, spacing_);
    out.push_back(static_cast<float>(constraint_));
    out.push_back(static_cast<float>(count_));
}

int GridLayoutGroup::columnsFor(int n) const {
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        return count_;
    case GridConstraint::FixedRowCount:
        // Rounds up: 7 children in 2 rows need (7 + 1) / 2 = 4 columns. setConstraintCount keeps
        // the count at 1 or more, so the division is defined.
        return std::max(1, (n + count_ - 1) / count_);
    case GridConstraint::Flexible:
        break;
    }
    Padding p = padding();
    float inner = RectTransform::of(*gameObject()).width() - p.left - p.right;
    float step = cell_.x + spacing_.x;
    // Cells that do not advance would all fit, and the division below needs a positive step, so
    // everything goes in one row.
    if (step <= 0) return std::max(1, n);
    // The last column has no gap after it, so one spacing is added to the width first: 995 wide
    // with cells of 100 and gaps of 10 gives 1005 / 110, so 9 columns.
    return std::max(1, static_cast<int>(std::floor((inner + spacing_.x + kFitTolerance) / step)));
}

Vec2 GridLayoutGroup::preferredSize() const {
    int n = static_cast<int>(layoutChildren().size());
    // No more columns are asked for than there are children. An empty grid still wants one cell of
    // width, but no rows, so its height is the padding alone.
    int cols = std::max(1, std::min(columnsFor(n), std::max(n, 1)));
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    Padding p = padding();
    float w = cols * cell_.x + std::max(0, cols - 1) * spacing_.x + p.left + p.right;
    float h = rows * cell_.y + std::max(0, rows - 1) * spacing_.y + p.top + p.bottom;
    return {w, h};
}

void GridLayoutGroup::place(const std::vector<RectTransform*>& children) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = columnsFor(n);
    // The block is aligned by the columns in use, while the cell index below still divides by the
    // full column count. With several rows, a short last row starts at the block's left edge.
    int usedCols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    Padding p = padding();
    Vec2 own = RectTransform::of(*gameObject()).size();
    float blockW = usedCols * cell_.x + (usedCols - 1) * spacing_.x;
    float blockH = rows * cell_.y + (rows - 1) * spacing_.y;
    float x0 = p.left + (own.x - p.left - p.right - blockW) * alignmentX(childAlignment());
    float y0 = p.top + (own.y - p.top - p.bottom - blockH) * alignmentFromTop(childAlignment());
    for (int i = 0; i < n; ++i) {
        int c = i % cols, r = i / cols;
        setChildRect(*children[i], {x0 + c * (cell_.x + spacing_.x), y0 + r * (cell_.y + spacing_.y)}, cell_);
    }
}

// ---- Fitters

float ContentSizeFitter::fittedSize(Axis axis) const {
    // Measures the fitter's own object, so the size comes from a group, Text or LayoutElement
    // beside it. The -1 tells callers to leave the axis as it is.
    FitMode m = axis == Axis::Horizontal ? h_ : v_;
    if (m == FitMode::Unconstrained) return -1;
    LayoutSizes s = layoutSizesOf(RectTransform::of(*gameObject()));
    return get(m == FitMode::MinSize ? s.min : s.preferred, static_cast<int>(axis));
}

void ContentSizeFitter::fit() {
    RectTransform& rt = RectTransform::of(*gameObject());
    // Width goes first because height may depend on it: a flexible grid counts its columns from
    // the current width, so its rows are right only once the width is set.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        float s = fittedSize(axis);
        if (s >= 0 && std::fabs(get(rt.size(), static_cast<int>(axis)) - s) > kFitTolerance)
            rt.setSizeWithCurrentAnchors(axis, s);
    }
}

void AspectRatioFitter::setAspectRatio(float r) {
    touchLayout();
    // Zero and negative ratios are ignored and the old one stays, because fit() divides by it.
    if (r > 0) ratio_ = r;
    if (isActiveAndEnabled()) fit();
}

void AspectRatioFitter::setAspectMode(AspectMode m) {
    touchLayout();
    mode_ = m;
    if (isActiveAndEnabled()) fit();
}

void AspectRatioFitter::fit() {
    if (!gameObject()) return;
    RectTransform& rt = RectTransform::of(*gameObject());
    Vec2 size = rt.size();
    switch (mode_) {
    case AspectMode::WidthControlsHeight:
        if (std::fabs(size.y - size.x / ratio_) > kFitTolerance) rt.setHeight(size.x / ratio_);
        return;
    case AspectMode::HeightControlsWidth:
        if (std::fabs(size.x - size.y * ratio_) > kFitTolerance) rt.setWidth(size.y * ratio_);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        break;
    }
    RectTransform* parent = rt.parentRect();
    if (!parent) return;
    Vec2 ps = parent->size();
    // The parent's ratio needs a height to divide by; until it has one the rect stays as it was.
    if (ps.y <= 0) return;
    bool wider = ps.x / ps.y > ratio_;
    // For a parent of 800 x 200 and ratio 2 the parent is the wider one (4 > 2). Fitting then
    // follows the height and gives 400 x 200; enveloping follows the width and gives 800 x 400.
    bool byHeight = (mode_ == AspectMode::FitInParent) == wider;
    Vec2 want = byHeight ? Vec2{ps.y * ratio_, ps.y} : Vec2{ps.x, ps.x / ratio_};
    // With anchors stretched over the whole parent, sizeDelta is the difference from the parent's
    // size: 400 x 200 in 800 x 200 is stored as (-400, 0).
    Vec2 sd = want - ps;
    if (rt.anchorMin() != Vec2{0, 0} || rt.anchorMax() != Vec2{1, 1} || rt.sizeDelta() != sd ||
        rt.anchoredPosition() != Vec2{0, 0})
        rt.setPlacement({0, 0}, {1, 1}, {0, 0}, sd);
}

// ---- The pass

namespace {

// A scroll view's clamp reads the world placement of its content and viewport: writes anywhere above them
// count as layout changes.
void watchChain(const RectTransform* rt) {
    // A null rect, as for a view without content, ends the loop before it starts.
    for (GameObject* o = rt ? rt->gameObject() : nullptr; o; o = o->parent())
        o->transform().watchForLayout();
}

} // namespace

// The order matters: a group divides its own rect, so both fitters run before it, and it sets its
// children's sizes before they are visited. An inactive or dying object ends the walk for
// everything below it.
void layoutTree(RectTransform& rt, bool force) {
    GameObject& o = *rt.gameObject();
    if (!o.activeInHierarchy() || o.isDying()) return;
    o.transform().watchForLayout();
    if (auto* f = enabledComponent<ContentSizeFitter>(o)) f->fit();
    if (auto* a = enabledComponent<AspectRatioFitter>(o)) a->fit();
    rt.apply();
    if (auto* g = enabledComponent<LayoutGroup>(o)) g->arrange(force);
    // A child without a RectTransform is passed over together with its whole subtree.
    for (size_t i = 0; i < o.children().size(); ++i)
        if (auto* child = firstComponent<RectTransform>(*o.children()[i])) layoutTree(*child, force);
    // Clamping waits for the recursion, because the content may have been resized by its own
    // fitter on the way down.
    if (auto* s = firstComponent<ScrollRect>(o); s && s->isActiveAndEnabled()) {
        watchChain(s->content());
        watchChain(s->viewport());
        s->clamp();
    }
}

void rebuildLayout(RectTransform& rect) {
    // Forcing skips the comparison in arrange() for each enabled group reached. Rects above this
    // one are not visited.
    layoutTree(rect, true);
}

} // namespace engine::ui
