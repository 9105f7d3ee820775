/*
 * Checks that the recording permission tracks a switchable microphone flag and that an answer
 * arrives only after a world step.
 */
#include "app/DesktopPermissions.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace app {
namespace {

TEST(DesktopPermissionsTest, RecordingFollowsTheCaptureDevice) {
    engine::testing::TestWorld world;
    // Captured by reference, so flipping it later changes the answer of the same object.
    bool microphone = false;
    DesktopPermissions permissions(world, [&] { return microphone; });
    EXPECT_TRUE(permissions.has(engine::kPermissionCamera));
    EXPECT_FALSE(permissions.has(engine::kPermissionRecordAudio));

    std::vector<engine::PermissionResult> answers;
    permissions.request(engine::kPermissionRecordAudio, [&](const auto& r) { answers.push_back(r); });
    // Answers come later, never inside the request.
    EXPECT_TRUE(answers.empty());
    world.step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].name, engine::kPermissionRecordAudio);
    EXPECT_EQ(answers[0].answer, engine::PermissionAnswer::Denied);

    // A device that appears after a denial must be enough for the next request to be granted, as
    // no earlier answer is remembered.
    microphone = true;
    EXPECT_TRUE(permissions.has(engine::kPermissionRecordAudio));
    permissions.request(engine::kPermissionRecordAudio, [&](const auto& r) { answers.push_back(r); });
    world.step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].granted());
}

} // namespace
} // namespace app
