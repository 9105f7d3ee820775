/*
 * Drives InputSystem through whole world steps and checks which hooks ran, in what order and in
 * which frame. Test objects carry a component that writes its hooks to a log shared through the
 * fixture, and take() hands the entries over for comparison. The testing helpers press, moveTo and
 * release step the world once each, while pointer calls on input() only queue, so the frame
 * numbers in the expected strings come from counting both helpers and explicit steps.
 */
#include "engine/input/InputSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using testing::TestWorld;

// Records pointer hooks as "<object>:<hook>@<frame>" into a shared log; optional actions on press.
struct PointerLog : Cloneable<PointerLog> {
    // Must be set before a hook that logs can run, since note() writes through it unchecked.
    std::vector<std::string>* out = nullptr;
    // Off by default, because hover fires every frame and would crowd the other entries.
    bool logOver = false;
    bool disableColliderOnDown = false;
    PointerEvent lastDown{};
    void note(const char* hook) {
        out->push_back(gameObject()->name() + ":" + hook + "@" + std::to_string(world()->frameCount()));
    }
    void onPointerDown(const PointerEvent& e) override {
        lastDown = e;
        note("down");
        // Runs while the press is being delivered, to show that drag and release depend on the
        // object and not on its collider.
        if (disableColliderOnDown) gameObject()->getComponent<Collider>()->setEnabled(false);
    }
    void onPointerDrag(const PointerEvent&) override { note("drag"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerOver(const PointerEvent&) override {
        if (logOver) note("over");
    }
};

class InputTest : public ::testing::Test {
protected:
    InputTest() { testing::addTestCamera(world); }
    PointerLog* item(const char* name, Vec3 pos) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition(pos);
        addBoxCollider(*o);
        auto* p = o->addComponent<PointerLog>();
        p->out = &log;
        return p;
    }
    // Leaves the log empty, so each expectation covers only what happened since the last call.
    std::vector<std::string> take() { return std::exchange(log, {}); }
    InputSystem& input() { return world.system<InputSystem>(); }

    TestWorld world;
    std::vector<std::string> log;
};

TEST_F(InputTest, PressDragReleaseStayWithThePressedObject) {
    PointerLog* card = item("card", {0, 0, 0});
    item("other", {3, 0, 0});
    // Pointer hooks reach every enabled component of the object.
    auto* quiet = card->gameObject()->addComponent<PointerLog>();
    quiet->out = &log;
    quiet->setEnabled(false);

    testing::press(world, {0.2f, 0.1f, 0}); // frame 1
    EXPECT_EQ(take(), (std::vector<std::string>{"card:down@1"}));
    EXPECT_TRUE(input().held());
    EXPECT_TRUE(input().pressedThisFrame());
    testing::moveTo(world, {3, 0, 0}); // frame 2: over "other", still dragging the card
    testing::moveTo(world, {6, 0, 0}); // frame 3: over nothing
    // No event is queued, yet the drag still comes: it depends on the pointer being held, not on
    // movement.
    world.step();                      // frame 4: held, no move
    EXPECT_EQ(take(), (std::vector<std::string>{"card:drag@2", "card:drag@3", "card:drag@4"}));
    EXPECT_FALSE(input().pressedThisFrame());
    testing::release(world, {6, 0, 0}); // frame 5: off the card
    EXPECT_EQ(take(), (std::vector<std::string>{"card:up@5"}));
    EXPECT_FALSE(input().held());
    EXPECT_TRUE(input().releasedThisFrame());
    world.step();
    EXPECT_FALSE(input().releasedThisFrame());
    EXPECT_TRUE(take().empty());

    // The handler reads the touch point on the camera plane and the ray origin.
    testing::addTestCamera(world); // a second camera is not the main one
    world.step();
    Camera::main(world)->gameObject()->transform().setPosition({2.5f, 0, -100});
    card->gameObject()->transform().setPosition({2.5f, 1, 0});
    testing::tapAt(world, {2.7f, 1.3f, -5});
    EXPECT_NEAR(card->lastDown.world.x, 2.7f, 1e-4);
    EXPECT_NEAR(card->lastDown.world.y, 1.3f, 1e-4);
    EXPECT_FLOAT_EQ(card->lastDown.world.z, -100);
    EXPECT_NEAR(card->lastDown.rayOrigin.x, 2.7f, 1e-4);
    // The touch lies 2.7 - 2.5 = 0.2 units right of the camera, and at 72 pixels a unit that is
    // 14.4 pixels right of the middle at 640.
    EXPECT_NEAR(card->lastDown.screen.x, 640 + 0.2f * 72, 1e-2);
}

TEST_F(InputTest, ReleaseFollowsAPressEvenAfterTheColliderIsSwitchedOff) {
    PointerLog* piece = item("piece", {0, 0, 0});
    piece->disableColliderOnDown = true;
    testing::drag(world, piece->gameObject(), {4, 0, 0}, 3);
    // One frame for the press, three for the moves and one for the release make five. The collider
    // is off from frame 1, but the press is tied to the object.
    EXPECT_EQ(take(), (std::vector<std::string>{"piece:down@1", "piece:drag@2", "piece:drag@3",
                                                "piece:drag@4", "piece:up@5"}));
    EXPECT_EQ(world.frameCount(), 5u);
    // Switched off, it takes no new press.
    testing::tap(world, piece->gameObject());
    EXPECT_TRUE(take().empty());
}

TEST_F(InputTest, NoDragOrReleaseAfterDestroyOrDeactivation) {
    PointerLog* a = item("a", {0, 0, 0});
    testing::press(world, {0, 0, 0});
    destroy(a->gameObject());
    testing::moveTo(world, {1, 0, 0});
    testing::release(world, {1, 0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"a:down@1"}));

    PointerLog* b = item("b", {0, 0, 0});
    testing::press(world, {0, 0, 0});
    b->gameObject()->setActive(false);
    // This step runs while the object is inactive and drops the press, so reactivating it below
    // brings no drag or release.
    world.step();
    b->gameObject()->setActive(true);
    testing::moveTo(world, {0.1f, 0, 0});
    testing::release(world, {0.1f, 0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"b:down@4"}));
    EXPECT_EQ(input().pressedObject(), nullptr);
}

TEST_F(InputTest, HoverReachesTheFrontMostColliderEveryFrameIncludingThePressFrame) {
    PointerLog* back = item("back", {0, 0, 0});
    // The front box lies nearer at z -1 and is shifted right, so x -0.3 meets only the back one
    // while x 0.3 meets both.
    PointerLog* front = item("front", {0.5f, 0, -1});
    back->logOver = front->logOver = true;
    input().moveTo(testing::screenPoint(world, {-0.3f, 0, 0}));
    world.step();                        // frame 1: only the back one lies under the point
    testing::press(world, {0.3f, 0, 0}); // frame 2: both lie under it, the front one wins
    world.step();
    testing::release(world, {0.3f, 0, 0});
    world.step(); // hover goes on after the release
    EXPECT_EQ(take(),
              (std::vector<std::string>{"back:over@1", "front:down@2", "front:over@2", "front:drag@3",
                                        "front:over@3", "front:up@4", "front:over@4", "front:over@5"}));
}

TEST_F(InputTest, PressAndReleaseInOneFrame) {
    item("btn", {0, 0, 0});
    const Vec2 s = testing::screenPoint(world, {0, 0, 0});
    input().press(s);
    input().release(s);
    // Both events are applied in this single step. The pointer is no longer held when they are
    // done, so no drag is sent, and both per-frame flags stay true.
    world.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"btn:down@1", "btn:up@1"}));
    EXPECT_TRUE(input().pressedThisFrame());
    EXPECT_TRUE(input().releasedThisFrame());
    EXPECT_FALSE(input().held());
}

TEST_F(InputTest, StateIsReadableAllFrameAndIndependentOfTheUi) {
    struct Reader : Cloneable<Reader> {
        std::vector<std::string>* out = nullptr;
        void update() override {
            auto& in = world()->system<InputSystem>();
            // One letter per flag, with a dash when it is off: held, pressed, released, key.
            out->push_back(std::string(in.held() ? "H" : "-") + (in.pressedThisFrame() ? "P" : "-") +
                           (in.releasedThisFrame() ? "R" : "-") + (in.anyKeyHeld() ? "K" : "-"));
        }
    };
    world.createObject("reader")->addComponent<Reader>()->out = &log;
    input().addInterceptor(nullptr, [](PointerPhase, Vec2) { return true; }); // UI over everything
    world.step();
    testing::pressScreen(world, {10, 10});
    world.step();
    // Queued here and applied by the step inside releaseScreen, so K appears with R in frame 4;
    // the false queued after it takes effect in frame 5.
    input().setKeyHeld(true);
    testing::releaseScreen(world, {10, 10});
    input().setKeyHeld(false);
    world.step();
    EXPECT_EQ(take(), (std::vector<std::string>{"----", "HP--", "H---", "--RK", "----"}));
    EXPECT_EQ(input().screenPosition(), (Vec2{10, 10}));
}

TEST_F(InputTest, InterceptorsTakeThePressBeforeWorldColliders) {
    item("world", {0, 0, 0});
    std::vector<std::string> ui;
    GameObject* canvas = world.createObject("canvas");
    // Its log pointer stays unset: the canvas gets no collider, so no pointer hook of this
    // component runs and it serves only as an owner.
    auto* owner = canvas->addComponent<PointerLog>();
    // The left half of the screen is UI.
    input().addInterceptor(owner, [&](PointerPhase phase, Vec2 s) {
        // Indexed by the phase's value, so the order must match PointerPhase.
        static const char* names[] = {"Down", "Drag", "Up", "Over"};
        if (phase != PointerPhase::Over) ui.push_back(names[static_cast<int>(phase)]);
        return s.x < 640;
    });
    const Vec3 onWorld{0, 0, 0};
    const Vec3 left{-0.3f, 0, 0}; // still over the world collider, but behind the UI
    testing::press(world, left);
    testing::moveTo(world, onWorld); // the UI keeps its press wherever the pointer goes
    // World x 0 is the middle of the screen, outside the UI half, yet Up still arrives: it goes by
    // id to the interceptor that took the press.
    testing::release(world, onWorld);
    EXPECT_EQ(ui, (std::vector<std::string>{"Down", "Drag", "Up"}));
    EXPECT_TRUE(take().empty());

    ui.clear();
    testing::tapAt(world, {0.3f, 0, 0}); // right half: the UI declines, the world collider takes it
    EXPECT_EQ(ui, (std::vector<std::string>{"Down"}));
    EXPECT_EQ(take(), (std::vector<std::string>{"world:down@4", "world:up@5"}));

    // A newer interceptor is asked first; a destroyed owner's interceptor is dropped.
    ui.clear();
    std::vector<std::string> overlay;
    GameObject* loading = world.createObject("loading");
    input().addInterceptor(loading->addComponent<PointerLog>(), [&](PointerPhase phase, Vec2) {
        if (phase == PointerPhase::Down) overlay.push_back("Down");
        return true;
    });
    // The newer hook answers true, so the older one is not asked and ui stays empty; the tap uses
    // frames 6 and 7.
    testing::tapAt(world, left);
    EXPECT_EQ(overlay.size(), 1u);
    EXPECT_TRUE(ui.empty());
    destroy(loading);
    destroy(canvas);
    testing::tapAt(world, left);
    EXPECT_EQ(overlay.size(), 1u);
    EXPECT_EQ(take(), (std::vector<std::string>{"world:down@8", "world:up@9"}));
}

TEST(PointerHelpersTest, FailLoudlyWithoutACamera) {
    TestWorld world;
    // The helper is expected to report a failure containing this text, and the macro turns that
    // into a pass. The zero frame count below shows that it gave up before stepping the world.
    EXPECT_NONFATAL_FAILURE(testing::tapAt(world, {0, 0, 0}), "no active camera");
    EXPECT_EQ(world.frameCount(), 0u);
}

} // namespace
} // namespace engine
