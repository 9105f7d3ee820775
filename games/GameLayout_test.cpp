// Every game of the table, from its shipped content, at each shipped level and both layouts of the game
// scene: whatever the child can tap or drag lies inside the game field and clear of the back button.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/lesson/GameFieldArea.h"
#include "framework/testing/LessonHarness.h"
#include "framework/testing/ShippedContent.h"
#include "games/GameTable.h"

namespace kibo {
namespace {

using testing::LessonHarness;

// Long enough for every shipped level to lay out what it deals or shows (the longest: a 20-card deal).
constexpr double kLayoutSeconds = 8.0;
// Rounding allowed at the field's edges, in world units.
constexpr float kSlack = 0.01f;

struct LayoutCase {
    GAME_TYPE code;
    int level;
    const char* device; // the phone layout, or the tablet layout for a model with "iPad"
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << gameTypeName(c.code) << " level " << c.level << " on " << c.device;
}

int shippedLevels(GAME_TYPE code) {
    const std::optional<engine::Json> data = testing::shippedDataGame(code);
    if (!data || !data->contains("ViLevel")) return 0;
    for (const auto& [key, value] : (*data)["ViLevel"].items())
        if (value.is_array()) return static_cast<int>(value.size());
    return 0;
}

std::vector<LayoutCase> layoutCases() {
    std::vector<LayoutCase> cases;
    for (const GameRow& r : gameTable())
        for (int level = 1; level <= shippedLevels(r.code); ++level)
            for (const char* device : {"Test Phone", "iPad"})
                cases.push_back({r.code, level, device});
    return cases;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const engine::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return s.str();
}

// The enabled colliders with an area under `obj`, with their paths.
void touchables(const engine::GameObject& obj, const std::string& path,
                std::vector<std::pair<std::string, engine::Rect>>& out) {
    if (!obj.activeInHierarchy()) return;
    for (const auto& c : obj.components())
        if (auto* collider = dynamic_cast<const engine::Collider*>(c.get());
            collider && collider->isEnabled()) {
            const engine::Rect r = collider->worldBounds();
            if (r.width > 0 && r.height > 0) out.push_back({path, r});
        }
    for (const auto& child : obj.children())
        touchables(*child, path + "/" + child->name(), out);
}

class GameLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GameLayout, WhatTheChildTouchesLiesInTheFieldClearOfTheBackButton) {
    const LayoutCase c = GetParam();
    testing::LessonHarnessOptions o;
    o.games = registerAllGames;
    o.shippedContent = true;
    o.deviceModel = c.device;
    LessonHarness h(o);
    h.play(LessonHarness::lesson({{c.code, c.level, true}}));
    ASSERT_TRUE(h.runUntilSetupGame(0));
    h.advance(kLayoutSeconds);
    const std::optional<GameFieldArea> area = gameFieldArea(h.world());
    ASSERT_TRUE(area) << "no game field in the game scene";
    ASSERT_GT(area->backButton.width, 0) << "no back button";
    engine::GameObject* game = h.currentGame();
    if (!game) return; // ended already (the intro game needs no touch)
    std::vector<std::pair<std::string, engine::Rect>> found;
    touchables(*game, game->name(), found);
    for (const auto& [path, r] : found) {
        EXPECT_TRUE(inside(r, area->field))
            << path << " at " << describe(r) << " leaves the game field " << describe(area->field);
        EXPECT_FALSE(overlap(r, area->backButton))
            << path << " at " << describe(r) << " lies under the back button " << describe(area->backButton);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, GameLayout, ::testing::ValuesIn(layoutCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string device = info.param.device;
                             return std::string(gameTypeName(info.param.code)) + "_" +
                                    std::to_string(info.param.level) + "_" +
                                    (device.find("iPad") != std::string::npos ? "tablet" : "phone");
                         });

} // namespace
} // namespace kibo
