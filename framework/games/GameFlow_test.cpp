/*
 * Runs a minimal game on GameFlow through GameHarness to check the flow's contract with the lesson
 * runner. SetupVid settles whether the level is playable, SetupGameData fetches the record's item
 * or gives a reason not to play, and SetupGame starts the timed ending or ends at once. Whatever
 * the outcome, data must be reported ready once and the game ended once. The last test works on
 * bare GameFlow objects and checks what a copy keeps.
 */
#include "framework/games/GameFlow.h"

#include <gtest/gtest.h>

#include "framework/core/KiboGame.h"
#include "framework/games/LibraryFetch.h"
#include "framework/testing/GameHarness.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

struct FlowRecord : KiboCustomData {
    std::string key;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override {
        KiboCustomData::read(json, assets);
        key = engine::getText(json, "key");
    }
};
using FlowLevel = LevelSet<FlowRecord>;

// A game on the flow alone: fetches its record's key and ends 1 s after SetupGame.
class FlowGame : public engine::Cloneable<FlowGame, KiboGame> {
public:
    // Shared by the game and the template builder's callback, which creates the level set and
    // fills it from the "levels" parameter.
    std::shared_ptr<FlowLevel> data;
    GameFlow flow_;
    LibraryItemPtr item;

    void SetupVid(int level) override { flow_.setupVideosFor(data.get(), level); }
    void SetupGameData(int level) override {
        // This check must come before the record is used: for a level beyond the set levelRecord
        // gives null, and the next lines dereference it without a test.
        if (flow_.readyIfCannotPlay()) return;
        const FlowRecord* record = levelRecord<FlowRecord>(data.get(), level);
        if (record->key.empty()) {
            flow_.cannotPlay("FlowGame: the record names no key");
            return;
        }
        startRoutine(fetch(record->key));
    }
    void SetupGame(int) override { flow_.playOrEnd(*this, flow_.endAfter(1)); }

private:
    // The key is taken by value so that the coroutine owns its copy across the co_await.
    engine::Routine fetch(std::string key) {
        item = co_await fetchLibraryItem(this, key);
        if (!item) {
            flow_.cannotPlay("FlowGame: no item");
            // A deliberate second call: the unplayable-level test checks that only the first
            // reason reaches the log.
            flow_.cannotPlay("FlowGame: a second reason is not logged");
        }
        // Reached with or without an item, so a failed fetch still goes through the ready report.
        flow_.ready();
    }
};

void registerFlowGame(GameRegistry& registry) {
    registry.add(GAME_TYPE::B11,
                 GameRegistry::TemplateBuilder([](const engine::Json& params, const AssetResolver& assets) {
                     auto root = engine::GameObject::makeTemplate("Flow");
                     auto* game = root->addComponent<FlowGame>();
                     game->data = std::make_shared<FlowLevel>();
                     if (const engine::Json* set = engine::findMember(params, "levels"))
                         game->data->read(*set, assets);
                     return root;
                 }),
                 GameRegistry::levelReader<FlowLevel>());
}

GameHarnessOptions flowOptions() {
    GameHarnessOptions o;
    o.games = registerFlowGame;
    // Three records: level 1 can be played, level 2 has an empty key, and level 3 names an item
    // the tests never add to the library.
    o.templateParams = {{"levels", {{"data", {{{"key", "cat"}}, {{"key", ""}}, {{"key", "ghost"}}}}}}};
    return o;
}

TEST(GameFlow, APlayableLevelFetchesReportsReadyOnceAndRunsItsRoutine) {
    GameHarness h(GAME_TYPE::B11, engine::Json::object(), flowOptions());
    h.addLibraryItems({"cat"});
    ASSERT_TRUE(h.start(1));
    ASSERT_TRUE(h.runUntilDone(3));
    EXPECT_NEAR(h.doneTime(), 1.0, 0.05);
    ASSERT_NE(h.controller<FlowGame>()->item, nullptr);
    EXPECT_EQ(h.controller<FlowGame>()->item->keyName, "cat");
    EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
}

TEST(GameFlow, AnUnplayableLevelReportsReadyOnceAndEndsOnceAtSetupGameWithItsReasonLoggedOnce) {
    struct Case {
        const char* what;
        int level;
        const char* reason;
    };
    const Case cases[] = {
        {"beyond the set", 7, "Out Level"},
        {"no key", 2, "FlowGame: the record names no key"},
        {"a key the library lacks", 3, "FlowGame: no item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(GAME_TYPE::B11, engine::Json::object(), flowOptions());
        h.addLibraryItems({"cat"});
        ASSERT_TRUE(h.start(c.level));
        ASSERT_TRUE(h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
        // Two more seconds outlast the one-second routine, so a late second ending would show in
        // the counts below.
        h.advance(2);
        EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_EQ(h.count(ContractCall::Kind::DoneGame), 1);
        EXPECT_EQ(h.logCount(c.reason), 1);
        EXPECT_FALSE(h.logged("a second reason"));
        EXPECT_TRUE(h.controller<FlowGame>()->flow_.checkGame());
    }
}

TEST(GameFlow, ACopyStartsPlayableUnreportedWithAGeneratorOfItsOwn) {
    engine::Random::seed(99);
    GameFlow authored;
    authored.markCannotPlay("authored");
    GameFlow first(authored), second(authored);
    EXPECT_TRUE(first.canPlay());
    EXPECT_EQ(first.reason(), "");
    EXPECT_FALSE(first.isReady());
    EXPECT_FALSE(first.hasEnded());
    EXPECT_NE(first.ran.next(), second.ran.next());

    // Reseeding before each copy makes both draw the same start, whereas the two copies above came
    // from one seeding and differ.
    engine::Random::seed(99);
    GameFlow again(authored);
    engine::Random::seed(99);
    GameFlow twin(authored);
    EXPECT_EQ(again.ran.next(), twin.ran.next());
}

} // namespace
} // namespace kibo
