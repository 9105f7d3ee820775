/*
 * Runs toasts in a simulated world to pin down their timing and the case without a template. Two
 * toasts start half a second apart, and the world is stepped until each dims and then disappears,
 * measured against its own start time.
 */
#include "framework/core/CustomToast.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Graphic.h"

using namespace kibo;
using engine::testing::LogRecorder;
using engine::testing::TestWorld;

namespace {

float backgroundAlpha(const engine::Ref<engine::GameObject>& toast) {
    return toast->getComponent<engine::ui::Image>()->color().a;
}

} // namespace

TEST(CustomToast, TwoToastsEachFadeAndGoOnTheirOwnTiming) {
    TestWorld world;
    CustomToast* toasts = CustomToast::create(world);
    const double start1 = world.time();
    engine::Ref<engine::GameObject> first = toasts->showToast("one");
    world.advance(0.5);
    const double start2 = world.time();
    engine::Ref<engine::GameObject> second = toasts->showToast("two");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent(), toasts->gameObject());
    EXPECT_EQ(first->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(second->child(0)->getComponent<engine::ui::Text>()->text(), "two");
    // Read from the toast itself, so the test holds whatever opacity the template's box has.
    const float shownAlpha = backgroundAlpha(first);

    constexpr double kFrame = TestWorld::kStep;
    ASSERT_TRUE(world.runUntil([&] { return backgroundAlpha(first) < shownAlpha; }));
    EXPECT_NEAR(world.time() - start1, CustomToast::kShowSeconds, 2 * kFrame);
    // The second toast is only about 1.0 s old here, still inside its 1.5 s of full display.
    EXPECT_EQ(backgroundAlpha(second), shownAlpha);

    // The reference turns false once the toast object is destroyed, at about 3.5 s; the second is
    // then about 3.0 s old and halfway through its fade.
    ASSERT_TRUE(world.runUntil([&] { return !first; }));
    EXPECT_NEAR(world.time() - start1, CustomToast::kShowSeconds + CustomToast::kFadeSeconds, kFrame);
    ASSERT_TRUE(second);
    EXPECT_LT(second->child(0)->getComponent<engine::ui::Text>()->color().a, 1.0f);

    ASSERT_TRUE(world.runUntil([&] { return !second; }));
    EXPECT_NEAR(world.time() - start2, CustomToast::kShowSeconds + CustomToast::kFadeSeconds, kFrame);
}

TEST(CustomToast, AManagerWithoutTemplateShowsNothing) {
    TestWorld world;
    LogRecorder log;
    // Instance() makes the manager here instead of create(), so no template is set.
    CustomToast* bare = CustomToast::Instance();
    EXPECT_EQ(bare->showToast("lost"), nullptr);
    EXPECT_EQ(bare->gameObject()->childCount(), 0);
    EXPECT_TRUE(log.contains("not shown: lost"));
}
