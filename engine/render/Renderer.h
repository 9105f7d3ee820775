// Base of components that draw: the draw order and hit-test ties read it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct DrawItem;

// Drawing state shared by sprites, texts, lines, skeletons and particles.
// Draw order: sorting layer, then sorting order, then z (farther first), then scene traversal order.
class Renderer : public Component {
public:
    // Higher orders draw in front and win hit-test ties.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) {
        sortingOrder_ = order;
        touchScene();
    }
    // Sorting layer index (0 = default); layers draw in increasing order.
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) {
        sortingLayer_ = layer;
        touchScene();
    }
    // Whether this renderer draws (independent of the component's enabled flag for hooks).
    bool isVisible() const { return visible_; }
    void setVisible(bool v) {
        visible_ = v;
        touchScene();
    }

    // Append what this renderer draws to a frame's draw list (see engine/render/DrawList.h); the list sorts.
    virtual void appendDrawItems(std::vector<DrawItem>&) const {}

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    bool visible_ = true;
};

} // namespace engine
