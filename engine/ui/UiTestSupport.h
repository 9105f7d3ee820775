// Test fixture for the UI module's tests: a world with a 1280 x 720 screen-space canvas and widget builders.
// Screen point (640, 360) is the canvas centre, so a rect at anchored position p covers screen (640, 360) +
// p.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::test {

constexpr Vec2 kCentre{640, 360};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        world.openScene("UiTest");
        engine::testing::addTestCamera(world);
        canvas = createCanvas(world, "Canvas");
    }

    // A rect under `parent` (the canvas when null), centred on its parent's centre plus `pos`.
    GameObject* box(std::string name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = createUiChild(parent ? *parent : *canvas, std::move(name));
        RectTransform& rt = RectTransform::of(*o);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(pos);
        return o;
    }
    // A button with a background image.
    Button* button(std::string name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = box(std::move(name), pos, size, parent);
        o->addComponent<Image>();
        return o->addComponent<Button>();
    }
    // Count clicks of a button.
    int* countClicks(Button& b) {
        int* n = &counters_[counterCount_++];
        b.onClick().add([n] { ++*n; });
        return n;
    }
    UiSystem& ui() { return world.system<UiSystem>(); }
    void pressAt(Vec2 s) { engine::testing::pressScreen(world, s); }
    void moveTo(Vec2 s) { engine::testing::moveToScreen(world, s); }
    void releaseAt(Vec2 s) { engine::testing::releaseScreen(world, s); }
    void tapAt(Vec2 s) { engine::testing::tapScreen(world, s); }
    // Press at `from`, move to `to` in `steps` frames, release there.
    void dragScreen(Vec2 from, Vec2 to, int steps = 5) {
        pressAt(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        releaseAt(to);
    }

    engine::testing::TestWorld world;
    GameObject* canvas = nullptr;

private:
    int counters_[16] = {};
    int counterCount_ = 0;
};

} // namespace engine::ui::test
