// Silhouette: an answer slot and the large picture, each taking taps.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/games/TapItem.h"

namespace kibo {

class A15GameController;

// An answer slot (its picture is the child "img"): taken while the controller's lock is open.
class A15Answer : public engine::Cloneable<A15Answer, TapItem> {
public:
    engine::Ref<A15GameController> controller;
    // This slot shows the silhouette's picture.
    bool isCorrectAnswer = false;

    // The right answer: the slot's picture vanishes, the silhouette turns back into the picture, the end.
    engine::Routine Correct();
    // A wrong answer: the wrong sound, taps closed for a moment.
    engine::Routine Wrong();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override;
};

// On the large picture: a tap shows the picture again for a while (not while it is showing).
class A15ItemWatch : public engine::Cloneable<A15ItemWatch, TapItem> {
public:
    engine::Ref<A15GameController> controller;

    engine::Routine WatchAgain();

    void remapReferences(const engine::Remap& r) override { r(controller); }

protected:
    bool acceptsTap() const override;
    void onTap() override { startRoutine(WatchAgain()); }
};

} // namespace kibo
