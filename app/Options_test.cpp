/*
 * Runs the option parser, the URL helpers and the content search on small inputs and compares
 * exact results. The parser and escaping tests work on literals alone, while the two directory
 * tests build real trees under the system's temporary directory and remove them at the end.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace app {
namespace {

TEST(OptionsTest, ParsesEveryOptionInBothForms) {
    // Values with a blank, a comma and a colon are among these to show that they arrive uncut.
    const ParseResult r = parseOptions({"--frames", "30", "--screenshot=/tmp/a b.png", "--content", "/srv/c",
                                        "--seed=42", "--scene", "AppDemo", "--fullscreen", "--script",
                                        "walk.txt", "--lesson=B59,B60:2", "--print-scene"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.screenshot, "/tmp/a b.png");
    EXPECT_EQ(r.options.content, "/srv/c");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.scene, "AppDemo");
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_EQ(r.options.script, "walk.txt");
    EXPECT_EQ(r.options.lesson, "B59,B60:2");
    EXPECT_TRUE(r.options.printScene);
    EXPECT_FALSE(parseOptions({}).options.frames.has_value());
}

TEST(OptionsTest, RefusesBadCommandLines) {
    // Each inner list is one whole command line. "12x" and "1e3" start with digits but do not end
    // with them, "-1" fails because the seed is unsigned, and "--scene=" has a value that is
    // empty.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--frames"},     {"--frames", "0"},   {"--frames", "-3"}, {"--frames", "12x"},
        {"--frames=1e3"}, {"--seed", "minus"}, {"--seed=-1"},      {"--screenshot"},
        {"--scene="},     {"--content", ""},   {"--help=yes"},     {"--wat"},
        {"stray"},        {"--script"},        {"--lesson="},      {"--print-scene=1"},
    };
    for (const auto& args : bad) {
        const ParseResult r = parseOptions(args);
        EXPECT_FALSE(r.ok()) << "accepted: " << (args.empty() ? "" : args[0]);
    }
}

TEST(OptionsTest, FileUrlsEscapeWhatAUrlCannotHold) {
    EXPECT_EQ(fileUrlOf("/srv/kibo/content"), "file:///srv/kibo/content/");
    EXPECT_EQ(fileUrlOf("/srv/my content/"), "file:///srv/my%20content/");
    EXPECT_EQ(fileUrlOf("/a/100%/b#c?d"), "file:///a/100%25/b%23c%3Fd/");
    // Escaping goes byte by byte, so the one letter "ộ" becomes the three escapes of its UTF-8
    // form.
    EXPECT_EQ(fileUrlOf("/nội dung"), "file:///n%E1%BB%99i%20dung/");
}

TEST(OptionsTest, ContentBaseIsAUrlOrAnExistingDirectory) {
    EXPECT_EQ(contentBaseUrl("https://cdn.example.org/kibo"), "https://cdn.example.org/kibo/");
    EXPECT_EQ(contentBaseUrl("http://127.0.0.1:8080/c/"), "http://127.0.0.1:8080/c/");
    EXPECT_EQ(contentBaseUrl("file:///srv/c"), "file:///srv/c/");
    // The blank in the name makes the expected URL need an escape.
    const auto dir = std::filesystem::temp_directory_path() / "kibo options test";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(contentBaseUrl(dir.string()), fileUrlOf(dir));
    EXPECT_FALSE(contentBaseUrl((dir / "missing").string()).has_value());
    // An unrecognised scheme is tried as a directory name, and no such directory is expected.
    EXPECT_FALSE(contentBaseUrl("ftp://example.org/").has_value());
    EXPECT_FALSE(contentBaseUrl("").has_value());
    std::filesystem::remove_all(dir);
}

TEST(OptionsTest, ShippedContentIsFoundBesideOrAboveTheProgram) {
    const auto root = std::filesystem::temp_directory_path() / "kibo-shipped-test";
    // Leftovers of an interrupted run could hold a content directory and break the first
    // expectation.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "build" / "app");
    // This file is never created, because the search uses just the path of its parent.
    const auto exe = root / "build" / "app" / "kibo";
    // Nothing anywhere: nothing found, unless the source tree has it.
    EXPECT_TRUE(findShippedContent(exe, {}).empty());
    std::filesystem::create_directories(root / "src" / "content");
    // Expected paths are made canonical because the search resolves links, and the temporary
    // directory may itself be reached through one.
    EXPECT_EQ(findShippedContent(exe, root / "src"), std::filesystem::canonical(root / "src" / "content"));
    // The repository layout: build/app/kibo finds <repo>/content before the source tree's.
    std::filesystem::create_directories(root / "content");
    EXPECT_EQ(findShippedContent(exe, root / "src"), std::filesystem::canonical(root / "content"));
    // An installed copy beside the program wins.
    std::filesystem::create_directories(root / "build" / "app" / "content");
    EXPECT_EQ(findShippedContent(exe, root / "src"),
              std::filesystem::canonical(root / "build" / "app" / "content"));
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace app
