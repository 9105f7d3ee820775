/*
 * Checks the mapping from JSON to records with two sample types, one nested in the other, and the
 * enum name tables. The readJson functions show the pattern a record follows: read fields, gather
 * the unknown members, then compute derived values.
 */
#include "engine/data/JsonMap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Kind { Memory, Logic };
constexpr EnumName<Kind> kKindNames[] = {{Kind::Memory, "MEMORY"}, {Kind::Logic, "LOGIC"}};

struct Cell {
    std::string word;
    int count = 0;
};
// The results of readField are ignored on purpose here: a member that is missing or unfitting
// keeps its initializer.
void readJson(const Json& j, Cell& c) {
    readField(j, "word", c.word);
    readField(j, "count", c.count);
}

struct Level {
    int id = -1;
    float speed = 1.5f;
    bool shuffle = true;
    std::string title = "untitled";
    std::optional<int> limit;
    std::vector<Cell> cells;
    std::vector<std::vector<int>> grid;
    Json extra;
    int cellTotal = 0;
};
void readJson(const Json& j, Level& l) {
    readField(j, "id", l.id);
    readField(j, "speed", l.speed);
    readField(j, "shuffle", l.shuffle);
    readField(j, "title", l.title);
    readField(j, "limit", l.limit);
    readField(j, "cells", l.cells);
    readField(j, "grid", l.grid);
    // The list repeats every name read above; one left out would be both read and kept in `extra`.
    l.extra = unknownMembers(j, {"id", "speed", "shuffle", "title", "limit", "cells", "grid"});
    for (const Cell& c : l.cells)
        l.cellTotal += c.count; // post-read step
}

// Mixes fitting, convertible and unfitting members in one document. The total of 5 is 2 + 0 + 3,
// with the 0 coming from the element that is not an object.
TEST(JsonMapTest, ReadsFittingFieldsAndKeepsDefaultsOtherwise) {
    Json j = parseJson(R"({"id": "7", "speed": "fast", "shuffle": "False", "title": 12, "limit": null,
        "zeta": 1, "cells": [{"word": "mèo", "count": 2}, 5, {"count": "3"}], "grid": [[1, 2], "x", [3]],
        "alpha": {"k": true}})")
                 .value();
    Level l = readRecord<Level>(j);
    EXPECT_EQ(l.id, 7);
    EXPECT_EQ(l.speed, 1.5f); // "fast" is not a number: default kept
    EXPECT_FALSE(l.shuffle);
    EXPECT_EQ(l.title, "12");
    EXPECT_FALSE(l.limit.has_value());
    ASSERT_EQ(l.cells.size(), 3u);
    EXPECT_EQ(l.cells[0].word, "mèo");
    EXPECT_EQ(l.cells[1].count, 0); // not an object: a default cell keeps its place
    EXPECT_EQ(l.cells[2].count, 3);
    EXPECT_EQ(l.cellTotal, 5);
    // The text "x" is no array, so its row stays empty but keeps its index.
    EXPECT_EQ(l.grid, (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
    // Unknown members keep document order, so `zeta` precedes `alpha`.
    EXPECT_EQ(toCompactText(l.extra), R"({"zeta":1,"alpha":{"k":true}})");

    // An array is not an object, so readJson does not run and the initializers remain.
    Level fromArray = readRecord<Level>(Json::array());
    EXPECT_EQ(fromArray.id, -1);
    EXPECT_EQ(fromArray.title, "untitled");
}

TEST(JsonMapTest, EnumNamesBothWays) {
    // `Kind` is given explicitly because it cannot be deduced through the conversion from array to
    // span.
    EXPECT_EQ(enumName<Kind>(kKindNames, Kind::Logic), "LOGIC");
    EXPECT_EQ(enumFromName<Kind>(kKindNames, "MEMORY"), Kind::Memory);
    EXPECT_FALSE(enumFromName<Kind>(kKindNames, "memory").has_value());
}

} // namespace
} // namespace engine
