/*
 * Parses a small colour-pair list with a stand-alone clip resolver and looks clips up by colour
 * and language, then reads well-formed and malformed colours. Clips are compared by name through
 * nameOf, because the resolver makes a new clip on each call.
 */
#include "framework/games/ColorNames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace kibo {
namespace {

// Resolves any clip name to a clip of that name.
class NamedClips final : public AssetResolver {
public:
    ClipPtr clip(std::string_view name) const override {
        if (name.empty()) return nullptr;
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = std::string(name);
        return clip;
    }
};

// An empty clip reads as "", which lets the case table state "no clip" as a plain string.
std::string nameOf(const ClipPtr& clip) {
    return clip ? clip->name : "";
}

// The second pair leaves alpha out and the third has no Vietnamese clip; the cases below rely on
// both.
TEST(ColorNames, ClipsFollowTheColoursByTheirThreeDecimalTextFormAndTheContentLanguage) {
    const engine::Json set = engine::parseJson(R"({"colorPairs": [
        {"color": [1, 0, 0, 1], "clipEng": "red", "clipVi": "do"},
        {"color": [0.1234, 0.5, 0.25], "clipEng": "teal", "clipVi": "xanh"},
        {"color": [0, 0, 1, 1], "clipEng": "blue"}]})")
                                 .value();
    const std::vector<ColorPair> pairs = readColorPairs(set, "colorPairs", NamedClips());
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].color, (engine::Color{0.1234f, 0.5f, 0.25f, 1}));

    struct Case {
        const char* what;
        engine::Color color;
        Lang lang;
        const char* clip;
    };
    // In the rounding case 0.1231, 0.5004 and 0.2496 become 0.123, 0.500 and 0.250, the same as
    // the teal pair's 0.1234, 0.5 and 0.25. A red of 0.1224 gives 0.122 and misses.
    const Case cases[] = {
        {"exact, Vietnamese", {1, 0, 0, 1}, Lang::VI, "do"},
        {"exact, English", {1, 0, 0, 1}, Lang::ENG, "red"},
        {"INDO speaks English", {1, 0, 0, 1}, Lang::INDO, "red"},
        {"agrees when rounded to 0.001", {0.1231f, 0.5004f, 0.2496f, 1}, Lang::ENG, "teal"},
        {"differs at the third decimal", {0.1224f, 0.5f, 0.25f, 1}, Lang::ENG, ""},
        {"alpha counts", {1, 0, 0, 0.5f}, Lang::ENG, ""},
        {"no pair", {0, 1, 0, 1}, Lang::VI, ""},
        {"a pair without the language's clip", {0, 0, 1, 1}, Lang::VI, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ClipPtr> clips = colorNameClips(pairs, {c.color}, c.lang);
        // Even a colour without a match must give one entry, and clips[0] is read next.
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(nameOf(clips[0]), c.clip);
    }
    // One entry per colour, in order, an empty one where nothing matches.
    const std::vector<ClipPtr> clips =
        colorNameClips(pairs, {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}}, Lang::ENG);
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(nameOf(clips[0]), "blue");
    EXPECT_EQ(clips[1], nullptr);
    EXPECT_EQ(nameOf(clips[2]), "red");
}

// The last three entries fail for different reasons: too few channels, not an array, and a channel
// that is no number. Each still takes its place in the result, as white.
TEST(ColorNames, ColoursReadFromThreeOrFourChannelsAndOtherFormsFallBack) {
    const engine::Json doc =
        engine::parseJson(R"({"c": [[0.5, 0.25, 0], [0, 0, 0, 0.5], [1, 2], "red", [1, "x", 0]]})").value();
    const std::vector<engine::Color> colors = readColors(doc, "c");
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(colors[0], (engine::Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(colors[1], (engine::Color{0, 0, 0, 0.5f}));
    for (size_t i = 2; i < colors.size(); ++i)
        EXPECT_EQ(colors[i], engine::Color::white()) << i;
}

} // namespace
} // namespace kibo
