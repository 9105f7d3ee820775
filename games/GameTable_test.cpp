// The game table: every game builds headless and ends at SetupGame beyond its level set, takes early input
// without harm, and the table is the catalogue the game directories and the shipped content agree with.
#include "games/GameTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "framework/testing/GameHarness.h"
#include "framework/testing/ShippedContent.h"

KIBO_REGISTERED_GAMES_TEST(AllGames, kibo::registerAllGames);

namespace kibo {
namespace {

namespace fs = std::filesystem;
using testing::kShippedBundles;
using testing::shippedBundleName;

constexpr const char* kContentScript = "tools/make_content.py";

// Codes of the games the content script makes (its `@game("CODE")` functions).
std::set<std::string> contentScriptCodes() {
    // The path is relative, so it depends on the working directory. A script that cannot be opened
    // yields an empty text and so an empty set, which the catalogue test rejects before comparing
    // anything.
    std::ifstream in(kContentScript);
    std::stringstream text;
    text << in.rdbuf();
    // The text needs a named variable: the regex iterators point into it, and a temporary would be
    // gone before the loop reads it.
    const std::string script = text.str();
    std::set<std::string> codes;
    // The raw string has its own delimiter because the pattern contains a bracket followed by a
    // quote, which would end a plain raw string early. Group 1 is the bare code: @game("A1") gives
    // A1.
    const std::regex decorator(R"re(@game\("([A-Za-z0-9_]+)"\))re");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), decorator);
         it != std::sregex_iterator(); ++it)
        codes.insert((*it)[1]);
    return codes;
}

// Where the rows, the game directories, the shipped game bundles and the content script disagree, one line
// naming the game each.
std::vector<std::string> catalogueFaults(const std::vector<GameRow>& rows) {
    std::vector<std::string> faults;
    const std::set<std::string> scripted = contentScriptCodes();
    // Filled by the loop over the rows and complete only after it, so the checks in the opposite
    // direction have to come later.
    std::set<std::string> codes, directories, bundles;
    for (const GameRow& r : rows) {
        const std::string code(gameTypeName(r.code));
        codes.insert(code);
        directories.insert(std::string(r.directory));
        bundles.insert(shippedBundleName(r.code));
        if (!fs::is_directory(r.directory))
            faults.push_back(code + ": its directory " + std::string(r.directory) + " is missing");
        if (!fs::is_directory(fs::path(kShippedBundles) / shippedBundleName(r.code)))
            faults.push_back(code + " has no shipped bundle " + shippedBundleName(r.code));
        if (!scripted.count(code)) faults.push_back(code + " is not made by " + kContentScript);
    }
    // Looks exactly two levels down, as in games/math/d5, and skips plain files on both levels.
    // The intro game lives under framework, so only its own row checks its directory.
    for (const auto& series : fs::directory_iterator("games")) {
        if (!series.is_directory()) continue;
        for (const auto& dir : fs::directory_iterator(series.path())) {
            if (!dir.is_directory()) continue;
            const std::string path = fs::path("games") / series.path().filename() / dir.path().filename();
            if (!directories.count(path)) faults.push_back(path + " has no row in the game table");
        }
    }
    for (const auto& entry : fs::directory_iterator(kShippedBundles)) {
        const std::string name = entry.path().filename().string();
        // Tests for the prefix g- at position 0; shipped entries with other names are ignored.
        if (name.rfind("g-", 0) == 0 && !bundles.count(name))
            faults.push_back(name + " is shipped without a row");
    }
    for (const std::string& code : scripted)
        if (!codes.count(code)) faults.push_back(code + " is made by " + kContentScript + " without a row");
    return faults;
}

TEST(GameCatalogue, TheTableTheDirectoriesTheShippedBundlesAndTheContentScriptAgree) {
    ASSERT_TRUE(fs::is_directory(kShippedBundles)) << "run the tests from the repository root";
    // Without this stop, an empty set would report each row of the table as not made by the
    // script.
    ASSERT_FALSE(contentScriptCodes().empty()) << kContentScript << " names no game";
    EXPECT_EQ(catalogueFaults(gameTable()), std::vector<std::string>{});
}

// Tries both directions: first a row too many, whose three faults must be named exactly and in
// order, then a row too few.
TEST(GameCatalogue, ARowWithoutItsBundleOrDirectoryFailsByName) {
    std::vector<GameRow> rows = gameTable();
    // A code no game builds yet (the table grows, so it is looked for).
    GAME_TYPE unbuilt = GAME_TYPE::A1;
    std::string code, lower;
    const std::set<std::string> scripted = contentScriptCodes();
    // Stops at the first code that has no row, no directory under observation and no entry in the
    // script, leaving its name in code and lower. The expectation below relies on such a code
    // existing.
    for (int i = 0; i < kGameTypeCount; ++i) {
        unbuilt = *gameTypeFromInt(i);
        code = std::string(gameTypeName(unbuilt));
        lower = code;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const bool hasRow =
            std::any_of(rows.begin(), rows.end(), [&](const GameRow& r) { return r.code == unbuilt; });
        if (!hasRow && !fs::exists("games/observation/" + lower) && !scripted.count(code)) break;
    }
    const std::string dir = "games/observation/" + lower;
    // The null builder and reader do no harm, because catalogueFaults reads only the code and the
    // directory. The row merely views dir, so dir must outlive its use.
    rows.push_back({unbuilt, dir, nullptr, nullptr});
    EXPECT_EQ(catalogueFaults(rows),
              (std::vector<std::string>{code + ": its directory " + dir + " is missing",
                                        code + " has no shipped bundle g-" + lower,
                                        code + " is not made by tools/make_content.py"}));
    rows = gameTable();
    // The dropped game's directory, bundle and script entry remain, and each of them can reveal
    // the gap.
    rows.pop_back();
    const std::string lost(gameTypeName(gameTable().back().code));
    EXPECT_FALSE(catalogueFaults(rows).empty()) << lost << " left out of the table goes unnoticed";
}

class EarlyInput : public ::testing::TestWithParam<GAME_TYPE> {};

// Every game of the table, from its shipped content: taps and drags during the intro do no harm.
TEST_P(EarlyInput, TapsAndDragsBeforeSetupGameNeitherCrashNorEndTwice) {
    const std::optional<engine::Json> dataGame = testing::shippedDataGame(GetParam());
    ASSERT_TRUE(dataGame) << gameTypeName(GetParam()) << " has no shipped DataGame";
    testing::expectTakesEarlyInput(GetParam(), registerAllGames, *dataGame, testing::shippedLibraryKeys());
}

std::vector<GAME_TYPE> tableCodes() {
    std::vector<GAME_TYPE> codes;
    for (const GameRow& r : gameTable())
        codes.push_back(r.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Table, EarlyInput, ::testing::ValuesIn(tableCodes()),
                         [](const ::testing::TestParamInfo<GAME_TYPE>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so a repeated code in the table would
                             // clash here too.
                             return std::string(gameTypeName(info.param));
                         });

TEST(GameCatalogue, ACodeWithTwoRowsFailsTheStart) {
    std::vector<GameRow> rows = gameTable();
    // The repeat comes last, so the throw happens after the other rows have been added to this
    // local registry.
    rows.push_back(rows.front());
    GameRegistry registry;
    EXPECT_THROW(registerGameRows(registry, rows), std::logic_error);
}

TEST(GameCatalogue, RegisteringSomeGamesTakesTheirRowsOnly) {
    GameRegistry registry;
    // The codes are given with B60 first, while the expected list starts with A1, as the table
    // does.
    registerGames({GAME_TYPE::B60, GAME_TYPE::A1})(registry);
    EXPECT_EQ(registry.types(), (std::vector<GAME_TYPE>{GAME_TYPE::A1, GAME_TYPE::B60}));
}

} // namespace
} // namespace kibo
