/*
 * Loads one real picture through a directory service, then tries paths that must give null.
 */
#include "framework/games/ResourcePictures.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

namespace kibo {
namespace {

// The shipped content's built-in pictures (tests run from the repository root).
TEST(ResourcePictures, ADirectoryServesItsPicturesByPathAndNothingOutsideIt) {
    ResourcePictures pictures = ResourcePictures::fromDirectory("content/app");
    const SpritePtr held = pictures.load("Games/B46/B46/Bong/b46-big-red");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name, "b46-big-red");
    // Compares pointers, so a second decode with equal content would fail.
    EXPECT_EQ(pictures.load("Games/B46/B46/Bong/b46-big-red"), held) << "decoded once";
    // The "../app" path leads back to an existing picture, so its null comes from the ".." rule,
    // not from a missing file.
    for (const char* path : {"Games/B46/B46/Bong/none", "../app/Games/B46/B46/Bong/b46-big-red",
                             "/etc/passwd", "", "library-index"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(pictures.load(path), nullptr);
    }
    EXPECT_EQ(resourcePicture(nullptr, "Games/B46/B46/Bong/b46-big-red"), nullptr) << "no world, no service";
}

} // namespace
} // namespace kibo
