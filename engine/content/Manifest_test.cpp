/*
 * Tests manifest reading and writing, the path and name rules, and the packing of bundles into
 * archives. Manifests are given as literal JSON, while the archive test writes a fake bundle to a
 * temporary directory, packs it, unpacks it elsewhere and verifies the result. Refusals are
 * checked together with their reason: parsing and unpacking must both fail and fill in the error
 * text.
 */
#include <gtest/gtest.h>

#include "engine/content/BundleArchive.h"
#include "engine/content/BundleDirectory.h"
#include "engine/content/Manifest.h"
#include "engine/testing/FakeBundles.h"

using namespace engine;
using engine::testing::FakeBundle;
using engine::testing::TempDirectory;

TEST(BundleManifest, ReadsAssetsWithTheirTypeExtrasAndVideos) {
    // The input mixes the accepted spellings: a numeric version, a digest in mixed case, the pivot
    // as an object and an outline using both point forms. Sizes of 0 are valid too. The three
    // videos cover a given delay, null and no "readyAfter" at all.
    auto m = parseManifest(R"({"name": "g-a1", "version": 3, "assets": [
        {"name": "DataGame", "type": "json", "path": "data/game.json", "size": 12,
         "md5": "0123456789ABCDEF0123456789abcdef"},
        {"name": "apple", "type": "image", "path": "apple.png", "size": 5, "pixelsPerUnit": 50,
         "pivot": {"x": 0, "y": 1}, "border": [1, 2, 3, 4], "outline": [[0, 0], {"x": 1, "y": 0.5}]},
        {"name": "word", "type": "audio", "path": "word.wav", "size": 0, "length": 1.25},
        {"name": "note", "type": "text", "path": "note.txt", "size": 0}],
      "videos": [{"link": "v1", "readyAfter": 2, "duration": 30}, {"link": "v2", "readyAfter": null},
                 {"link": "v3"}]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "g-a1");
    EXPECT_EQ(m->version, "3");
    ASSERT_EQ(m->assets.size(), 4u);
    EXPECT_EQ(m->assets[0].md5, "0123456789abcdef0123456789abcdef");
    const AssetEntry* apple = m->find("apple");
    // Stops the test here when the lookup fails, because the next lines dereference the pointer.
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->pixelsPerUnit, 50);
    EXPECT_EQ(apple->pivot, (Vec2{0, 1}));
    EXPECT_EQ(apple->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(apple->outline, (std::vector<Vec2>{{0, 0}, {1, 0.5f}}));
    EXPECT_EQ(m->find("word")->length, 1.25);
    EXPECT_EQ(m->find("note")->length, std::nullopt);
    EXPECT_EQ(m->find("missing"), nullptr);
    ASSERT_EQ(m->videos.size(), 3u);
    EXPECT_EQ(m->videos[0].readyAfter, 2.0);
    EXPECT_EQ(m->videos[0].duration, 30.0);
    EXPECT_TRUE(m->videos[1].neverReady);
    EXPECT_FALSE(m->videos[2].neverReady);
    EXPECT_EQ(m->videos[2].readyAfter, std::nullopt);
    EXPECT_EQ(m->videos[2].duration, std::nullopt);

    // Goes from struct to text and back, then compares the JSON of both manifests, so a member
    // that is written but not read back as the same value shows up as a difference.
    auto again = parseManifest(manifestToJson(*m).dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(manifestToJson(*again), manifestToJson(*m));
}

TEST(BundleManifest, RefusesMalformedManifests) {
    // Most entries are a small valid manifest with one thing wrong, so that the intended check is
    // the one to refuse them. The case with two assets named "a" gives them different types and
    // paths, which shows that the name alone must be unique.
    const char* cases[] = {
        "",
        "[]",
        "{\"assets\": []}",
        "{\"name\": \"../up\", \"assets\": []}",
        "{\"name\": \"b\"}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"movie\", \"path\": \"a\", \"size\": "
        "1}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"a\"}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"a\", \"size\": "
        "-1}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"a\", \"size\": "
        "1.5}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"a\", \"size\": 1, "
        "\"md5\": \"xyz\"}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"../a\", \"size\": "
        "1}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"/etc/passwd\", "
        "\"size\": 1}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"json\", \"path\": \"a\", \"size\": 1}, "
        "{\"name\": \"a\", \"type\": \"text\", \"path\": \"b\", \"size\": 1}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"image\", \"path\": \"a\", \"size\": 1, "
        "\"pixelsPerUnit\": 0}]}",
        "{\"name\": \"b\", \"assets\": [{\"name\": \"a\", \"type\": \"audio\", \"path\": \"a\", \"size\": 1, "
        "\"length\": \"long\"}]}",
        "{\"name\": \"b\", \"assets\": [], \"videos\": [{\"link\": \"v\", \"readyAfter\": -1}]}",
    };
    for (const char* text : cases) {
        // Declared inside the loop, so a reason left by an earlier case cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(parseManifest(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(BundleManifest, PathsMustStayInsideTheBundle) {
    // "..." passes because only the exact segments "." and ".." are refused, and the accented path
    // passes because bytes above 0x7f are allowed.
    for (const char* ok : {"a", "a/b.png", "dir.with.dots/x", "...", "é/ü.wav"})
        EXPECT_TRUE(isSafeBundlePath(ok)) << ok;
    // "a/../../b" is refused at its first ".." segment; no path is resolved, so "a/." fails as
    // well although it would stay inside.
    for (const char* bad : {"", "/a", "..", "../a", "a/../../b", "a//b", "./a", "a/.", "a\\b", "a/\n", "a/"})
        EXPECT_FALSE(isSafeBundlePath(bad)) << bad;
    for (const char* ok : {"g-a1", "g-intro", "lib_01.v2"})
        EXPECT_TRUE(isValidBundleName(ok)) << ok;
    // "ä" fails here although accented paths are fine: bundle names are limited to ASCII.
    for (const char* bad : {"", ".hidden", "a/b", "..", "a b", "ä"})
        EXPECT_FALSE(isValidBundleName(bad)) << bad;
}

TEST(BundleArchive, RoundTripsAndRefusesDamagedArchives) {
    TempDirectory tmp;
    FakeBundle bundle("g-a1");
    bundle.json("DataGame", Json{{"levels", 3}}).text("note", "xin chào").image("apple", 2, 3);
    std::filesystem::path dir = engine::testing::writeFakeBundle(tmp.path(), bundle);
    std::optional<std::string> archive = packBundleArchive(dir);
    ASSERT_TRUE(archive);
    // Packing the directory must give the same bytes as the archive the fake bundle builds itself,
    // so the two have to agree on order and layout.
    EXPECT_EQ(*archive, bundle.archive());

    ASSERT_TRUE(unpackBundleArchive(*archive, tmp / "out"));
    EXPECT_TRUE(verifyBundleDirectory(tmp / "out", {.expectedName = "g-a1"}));
    EXPECT_EQ(readWholeFile(tmp / "out" / "note.txt"), "xin chào");

    std::string header = std::string(kBundleArchiveMagic);
    // In order: one byte cut off the end, one byte too many, a different first line, a count of
    // 99999999 with two bytes after it, a count that is not a number, and a matching count of 2
    // whose "{}" is no valid manifest because it has no name.
    const std::string damaged[] = {
        archive->substr(0, archive->size() - 1),
        *archive + "x",
        "kibo-bundle 2\n" + archive->substr(kBundleArchiveMagic.size()),
        header + "99999999\n{}",
        header + "x\n",
        header + "2\n{}",
    };
    for (size_t i = 0; i < std::size(damaged); ++i) {
        std::string error;
        // Each case unpacks into its own directory, bad0 to bad5, so that anything left by one
        // cannot affect the next.
        EXPECT_FALSE(unpackBundleArchive(damaged[i], tmp / ("bad" + std::to_string(i)), &error)) << i;
        EXPECT_FALSE(error.empty());
    }
}
