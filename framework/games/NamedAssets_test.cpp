/*
 * Feeds lists of good and bad entries through the picture and clip readers, using a small resolver
 * in place of a real bundle. The results show which entries survive, in what order and under which
 * names. Fields other than the name must still be those of the underlying asset.
 */
#include "framework/games/NamedAssets.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace kibo {
namespace {

// Knows "piece", "hole" and "word" (not "lost").
struct Assets final : AssetResolver {
    SpritePtr sprite(std::string_view name) const override {
        if (name != "piece" && name != "hole") return nullptr;
        auto s = std::make_shared<engine::Sprite>();
        s->name = std::string(name);
        // The path is built from the asset's own name, so it still tells which asset a renamed
        // picture came from.
        s->texturePath = "pictures/" + s->name + ".png";
        return s;
    }
    ClipPtr clip(std::string_view name) const override {
        return name == "word" ? engine::makeClip("word", 1.5, "sounds/word.wav") : nullptr;
    }
};

TEST(NamedAssets, EntriesAreAssetsUnderTheirOwnOrAGivenNameAndTheRestIsLeftOut) {
    // Of five picture entries two remain: "piece" under its own name and "hole" as "circle". The
    // resolver has no "lost", and neither 3 nor {"x"} yields a picture.
    const engine::Json params = {{"pictures", {"piece", {"circle", "hole"}, {"square", "lost"}, 3, {"x"}}},
                                 {"clips", engine::Json::array({engine::Json::array({"circle", "word"}),
                                                                engine::Json::array({"heart", "word"})})}};
    const Assets assets;
    const auto pictures = namedSpriteListParam(params, "pictures", assets);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->name, "piece");
    EXPECT_EQ(pictures[1]->name, "circle");
    EXPECT_EQ(pictures[1]->texturePath, "pictures/hole.png") << "the picture itself is the asset's";
    const auto clips = namedClipListParam(params, "clips", assets);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->name, "circle");
    // Two names may share one asset: "word" comes back as two clips, each with its own name.
    EXPECT_EQ(clips[1]->name, "heart");
    EXPECT_EQ(clips[1]->length, 1.5);
    EXPECT_EQ(clips[1]->path, "sounds/word.wav");
    EXPECT_TRUE(namedClipListParam(params, "missing", assets).empty());
}

} // namespace
} // namespace kibo
