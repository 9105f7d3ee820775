// A path-maze tile: tells the controller whether the animal stands on the path, records the return point and
// holds food.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace kibo {

class C23GameControler;

// On every tile, with its solid collider (on or off the path), its trigger (the return point) and the
// children "img" and "eat".
class C23Path : public engine::Cloneable<C23Path> {
public:
    engine::Ref<C23GameControler> controller;
    // The animal's middle box touches this tile.
    bool isIn = false;
    // World time from which this tile may record the return point again.
    double Timer = 0;
    // This tile's food was eaten.
    bool eated = false;

    // The food's endless float.
    engine::Routine Floatting();

    void start() override;
    void update() override;
    void onContactEnter(engine::Collider& other) override;
    void onContactStay(engine::Collider& other) override;
    void onContactExit(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void remapReferences(const engine::Remap& r) override { r(controller); }
};

} // namespace kibo
