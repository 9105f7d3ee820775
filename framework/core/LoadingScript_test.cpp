/*
 * Drives the overlay through its events and through tickets, and checks when it shows, what it
 * blocks and what it survives. The fixture builds one overlay per test, and run() turns a string
 * of steps into a string of shown states, so a sequence can be compared at a glance. The later
 * tests cover touch blocking, a scene change in the middle of a load, and a routine destroyed
 * while it holds a ticket.
 */
#include "framework/core/LoadingScript.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

using namespace kibo;
using engine::testing::LogRecorder;
using engine::testing::TestWorld;

namespace {

struct Overlay : ::testing::Test {
    TestWorld world;
    LoadingScript* script = nullptr;
    void SetUp() override { script = LoadingScript::create(world); }

    // Raise each step: 'S' a shown start, 'H' a hidden start, 'E' an end; the overlay state after each.
    std::string run(std::string_view steps) {
        std::string shown;
        for (char c : steps) {
            if (c == 'S') script->OnLoading.invoke();
            if (c == 'H') script->OnLoadingWithoutTurnOnLoadingCanvas.invoke();
            if (c == 'E') script->OnLoadingDone.invoke();
            shown += script->isShown() ? '1' : '0';
        }
        return shown;
    }
};

struct Host : engine::Cloneable<Host> {};

// The ticket lives in the coroutine's frame, so dropping the suspended routine runs its destructor
// long before the ten seconds are over.
engine::Routine holdTicket(bool show) {
    LoadingTicket ticket = LoadingTicket::begin(show);
    co_await engine::wait(10);
}

} // namespace

TEST_F(Overlay, CountsStartsAndEnds) {
    struct Case {
        const char* steps;
        const char* shown;
    } cases[] = {
        {"SSEE", "1110"}, // shown until the second end
        {"HSEE", "0110"}, // a hidden start keeps the overlay up until its end too
        {"HE", "00"},
        {"SEHE", "1000"},
    };
    for (const Case& c : cases) {
        // Builds another overlay with zero counts for this case. Earlier ones stay in the same
        // world, but run() raises events directly on the newest script.
        SetUp();
        EXPECT_EQ(run(c.steps), c.shown) << c.steps;
    }
}

TEST_F(Overlay, AStrayEndIsIgnoredAndLogged) {
    LogRecorder log;
    // The first end meets counts of 0 and 0 and is dropped, the start shows the overlay, and the
    // last end makes the counts 1 and 1.
    EXPECT_EQ(run("ESE"), "010");
    EXPECT_TRUE(log.contains("never started"));
    EXPECT_EQ(script->loadCallCount, 1);
    EXPECT_EQ(script->loadDoneCallCount, 1);
}

TEST_F(Overlay, BlocksTouchesWhileShownAndSurvivesSceneChanges) {
    auto& ui = world.system<engine::ui::UiSystem>();
    world.step();
    engine::Vec2 centre = ui.screenSize() * 0.5f;
    // While the overlay is inactive nothing is hit at the centre, so the later hit can only come
    // from raising it.
    EXPECT_EQ(ui.hitTest(centre), nullptr);
    run("S");
    world.step();
    ASSERT_NE(ui.hitTest(centre), nullptr);
    EXPECT_EQ(ui.hitTest(centre)->gameObject(), script->goLoading.get());

    engine::Ref<LoadingScript> alive(script);
    world.registerScene("Next", [](engine::World&) {});
    world.loadScene("Next");
    world.step();
    ASSERT_TRUE(alive);
    EXPECT_EQ(LoadingScript::Instance(), script);
    EXPECT_TRUE(script->isShown()); // the overlay spans the scene change
    run("E");
    EXPECT_FALSE(script->isShown());
}

TEST_F(Overlay, ATicketOfAStoppedRoutineStillEndsItsLoad) {
    engine::GameObject* host = world.createObject("host");
    host->addComponent<Host>()->startRoutine(holdTicket(true));
    EXPECT_TRUE(script->isShown());
    // No step follows: the overlay must come down during the destruction itself.
    world.destroy(host);
    EXPECT_FALSE(script->isShown());
    EXPECT_EQ(script->loadDoneCallCount, 1);

    LoadingTicket ticket = LoadingTicket::begin(false);
    ticket.end();
    ticket.end();
    // The counts run on from the first load; a second end that was counted would be refused and
    // logged, not raise the done count to 3.
    EXPECT_EQ(script->loadCallCount, 2);
    EXPECT_EQ(script->loadDoneCallCount, 2);
}
