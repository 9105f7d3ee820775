// Number path (D24): one ice floe of the grid.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/games/GridCell.h"
#include "framework/games/TapItem.h"

namespace kibo {

class D24GameController;

// A floe: its cell, the number it counts as and its bobbing. Children "icePic" (the picture), "Mask" (a
// sprite mask of the same picture) and "num" (the number); a box collider, off until the floes open.
class D24Path : public engine::Cloneable<D24Path, TapItem> {
public:
    D24GameController* controller = nullptr;
    // The number the floe counts as.
    int number = -1;
    // The character stands, or stood on the way here, on this floe.
    bool isChoosed = false;
    // Height of a hop onto this floe.
    float jumpower = 0.5f;
    GridCell pos{};
    // Rest positions of "icePic" and "num", relative to the floe.
    engine::Vec3 icePicPos{};
    engine::Vec3 numPos{};

    // Read the rest positions of "icePic" and "num".
    void takeRestPositions();
    // Start bobbing after `delay` seconds; a bobbing already running is replaced, so a floe bobs once.
    void startBobbing(double delay);
    // Bob loops running now (0 or 1).
    int bobLoops() const { return bobLoops_; }

    // Move "icePic" and "num" along their local y to rest + `offset` in `seconds` (flash ease).
    void moveToRest(float offset, float seconds);
    // Move both along their local y by `by` from where they are, in `seconds` (flash ease).
    void moveBy(float by, float seconds);

protected:
    bool acceptsTap() const override;
    void onTap() override;

private:
    engine::Routine Bobbing(double delay);
    engine::RoutineHandle bob_;
    int bobLoops_ = 0;
};

} // namespace kibo
