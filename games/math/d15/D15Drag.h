// The pen of D15: dragged from dot to dot, drawing a line of fixed points with a loose end.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "framework/games/DragItem.h"

namespace kibo {

class D15Controller;

class D15Drag : public engine::Cloneable<D15Drag, DragItem> {
public:
    D15Drag();

    // The fixed points of the line drawn so far.
    std::vector<engine::Vec3> PosLine;
    engine::Ref<engine::LineRenderer> dotLine;
    int Amount = 0;
    // The number of the last dot reached.
    int Order = 1;
    bool checkDrag = false;
    engine::Ref<D15Controller> D15;
    bool FirtClick = false;
    // Play has started (the line's first point is set) and is not yet won.
    bool open = false;

    void StartGame();
    // A tap on a dot.
    void CheckClick(engine::GameObject& Click);
    void addLine();
    // Put the line's loose end at `ChangePos`.
    void SetLine(engine::Vec3 ChangePos);

    void update() override;
    void onContactEnter(engine::Collider& other) override;
    void remapReferences(const engine::Remap& r) override;

protected:
    bool acceptsPress() const override { return open; }
    void onDrop(const DragDrop&) override { backToLine(); }
    void onTap() override { backToLine(); }

private:
    // Accept the dot `Order` + 1; `tapped`: the pen jumps onto it and the loose end stays on the line.
    void accept(engine::GameObject& dot, bool tapped);
    void backToLine();
};

} // namespace kibo
