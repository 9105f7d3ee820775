/*
 * Plays B52 levels through the game harness and checks placement, wrong answers, timing and levels
 * that cannot be played. params() supplies the template, levelsOf() the level records, and B52Run
 * joins them into one running game. The play tests start a level, let the opening run, then drag
 * or tap items and advance time before they look at slots, sounds and strip width. Items are
 * looked up through strip(), whose order changes with each placement, so a pointer must be taken
 * before the placement it is meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b52/B52GameController.h"
#include "games/observation/b52/B52Item.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// play() waits 0.1 beyond this, while the early-press case uses a literal 2.9 to stop 0.1 short of
// it; the two must change together.
constexpr double kOpeningSeconds = 3.0;

// Topics "fruits" (apple, pear), "pets" (cat, dog) and "toys" (ball, kite, "lost": an item no one has);
// the strip holds every item of them and "extra", of no topic. "empty" and "empty2" have shadows no item
// matches.
engine::Json params() {
    auto topic = [](const char* name, std::vector<std::string> shadows) {
        engine::Json list = engine::Json::array();
        // Shadows go at x -1.5, 0, 1.5 and so on, with y 0.5. The farthest of a two-shadow topic
        // is about 1.58 from the topic's centre, inside the 2.5 within which a release counts.
        float x = -1.5f;
        for (const auto& s : shadows) {
            list.push_back({{"name", s}, {"picture", "shadow-" + s}, {"x", x}, {"y", 0.5f}});
            x += 1.5f;
        }
        return engine::Json{{"name", name}, {"picture", std::string("topic-") + name}, {"shadows", list}};
    };
    engine::Json items = engine::Json::array();
    for (const char* name : {"apple", "pear", "cat", "dog", "ball", "kite", "extra"})
        items.push_back({{"name", name},
                         {"picture", name},
                         {"sound", std::string(name) + "_eng"},
                         {"soundVI", std::string(name) + "_vi"}});
    return {{"background", "bg"},
            {"strip", "strip"},
            {"topics",
             {topic("fruits", {"apple", "pear"}), topic("pets", {"cat", "dog"}),
              topic("toys", {"ball", "kite"}), topic("empty", {"moon", "sun"}), topic("empty2", {"star"})}},
            {"items", items},
            {"bang1", "bang1"},
            {"bang2", "bang2"}};
}

engine::Json levelsOf(std::vector<std::vector<std::string>> records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const auto& names : records)
        set["data"].push_back({{"topicNames", names}});
    return set;
}

struct B52Run {
    explicit B52Run(std::vector<std::vector<std::string>> records = {{"fruits", "pets"}},
                    Lang lang = Lang::VI, uint64_t seed = 5)
        : h(GAME_TYPE::B52, levelsOf(std::move(records)), options(lang, seed)) {}
    static GameHarnessOptions options(Lang lang, uint64_t seed) {
        GameHarnessOptions o;
        o.lang = lang;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::B52});
        o.templateParams = params();
        return o;
    }
    B52GameController* game() const { return h.controller<B52GameController>(); }
    // The strip items still in it, in slot order.
    std::vector<B52Item*> strip() const {
        std::vector<B52Item*> out;
        for (auto& item : game()->items)
            if (item->idxItems >= 0) out.push_back(item.get());
        std::sort(out.begin(), out.end(), [](B52Item* a, B52Item* b) { return a->idxItems < b->idxItems; });
        return out;
    }
    engine::GameObject* shadowOf(const B52Item* item) const {
        return h.find("GameZone/Pics/" + item->type)->child(0)->findChild(item->gameObject()->name());
    }
    // The first shadow of the opposite topic, at x -1.5 from its holder. For a Pic1 item that is
    // 4.7 from its own holder in x, for a Pic2 item 7.7, both beyond the 2.5 limit.
    engine::GameObject* otherShadow(const B52Item* item) const {
        return h.find(std::string("GameZone/Pics/") + (item->type == "Pic1" ? "Pic2" : "Pic1"))
            ->child(0)
            ->child(0);
    }
    void play() {
        ASSERT_TRUE(h.start(1));
        h.advance(kOpeningSeconds + 0.1);
    }
    void place(B52Item* item) { h.drag(item->gameObject(), shadowOf(item)->transform().position()); }
    float contentWidth() const { return game()->slider->contentSize().x; }
    GameHarness h;
};

// The slots of the strip lie 2.5 apart from the marker.
void expectSlots(const B52Run& run) {
    const engine::Vec3 first = run.game()->content()->findChild("Pos1")->transform().localPosition();
    for (B52Item* item : run.strip()) {
        SCOPED_TRACE(item->gameObject()->name());
        const engine::Vec3 p = item->gameObject()->transform().localPosition();
        EXPECT_NEAR(p.x, first.x + 2.5f * static_cast<float>(item->idxItems), 1e-3f);
        EXPECT_NEAR(p.y, first.y, 1e-3f);
        EXPECT_EQ(p.x, item->defaultPos.x);
    }
}

TEST(B52, TheStripHoldsOnlyTheChosenTopicsItemsTwoAndAHalfApart) {
    // The seeds vary the draw of two topics out of three; each topic has two items, so every draw
    // gives 4 items and a width of 4 x 2.5 = 10.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        B52Run run({{"toys", "fruits", "pets"}}, Lang::VI, seed);
        run.play();
        std::vector<std::string> names;
        for (B52Item* item : run.strip())
            names.push_back(item->gameObject()->name());
        ASSERT_EQ(names.size(), 4u);
        EXPECT_FLOAT_EQ(run.contentWidth(), 10);
        expectSlots(run);
        for (const char* out : {"extra", "apple", "pear", "cat", "dog", "ball", "kite"}) {
            if (std::find(names.begin(), names.end(), out) != names.end()) continue;
            EXPECT_FALSE(run.game()->content()->findChild(out)->activeSelf()) << out << " is out of play";
        }
    }
}

TEST(B52, APlacementClosesTheGapShrinksTheStripAndSpeaksTheWord) {
    struct Case {
        Lang lang;
        const char* suffix;
    };
    // Only VI uses soundVI; INDO has no clip of its own here and takes the same one as ENG.
    for (const Case c : {Case{Lang::VI, "_vi"}, Case{Lang::ENG, "_eng"}, Case{Lang::INDO, "_eng"}}) {
        SCOPED_TRACE(c.suffix);
        B52Run run({{"fruits", "pets"}}, c.lang);
        run.play();
        B52Item* second = run.strip()[1];
        B52Item* first = run.strip()[0];
        const std::string word = first->gameObject()->name() + c.suffix;
        run.place(first);
        const double placed = run.h.now();
        EXPECT_EQ(run.h.soundCount("correct"), 1);
        // 0.3 for the jump into the shadow, 0.5 for the gap to close, and one frame of slack.
        // Three items then remain, 3 x 2.5 = 7.5 wide.
        run.h.advance(0.3 + 0.5 + kFrame);
        EXPECT_TRUE(first->correct);
        EXPECT_EQ(first->idxItems, -1);
        // The placed item bears its shadow's name and is now its sibling, so whichever of the two
        // shadowOf() finds, the parent is the same.
        EXPECT_EQ(first->gameObject()->parent(), run.shadowOf(first)->parent());
        EXPECT_EQ(second->idxItems, 0);
        expectSlots(run);
        EXPECT_FLOAT_EQ(run.contentWidth(), 7.5f);
        ASSERT_TRUE(run.h.runUntil([&] { return run.h.soundCount(word) > 0; }, 3));
        EXPECT_NEAR(run.h.now() - placed, 0.3 + 0.75, 3 * kFrame);
    }
}

TEST(B52, WrongDropsTapsAndEarlyPressesPlaceNothing) {
    struct Case {
        const char* what;
        double at; // seconds after SetupGame
        bool tap;  // a plain tap, else a drag onto the other topic's shadow
        int wrongSounds;
    };
    // A tap is a drop where the item lies, and the strip's row is 4.4 below the holders' (1.3
    // against -3.1), so it counts as wrong. The early drag is refused by acceptsPress(), hence no
    // sound at all.
    const Case cases[] = {
        {"a drop on the other topic", kOpeningSeconds + 0.1, false, 1},
        {"a plain tap", kOpeningSeconds + 0.1, true, 1},
        {"a drag before the opening ends", 2.9, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B52Run run;
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(c.at);
        B52Item* item = run.strip()[1];
        const engine::Vec3 home = item->gameObject()->transform().localPosition();
        if (c.tap) {
            run.h.tap(item->gameObject());
        } else {
            run.h.drag(item->gameObject(), run.otherShadow(item)->transform().position());
        }
        // Longer than the 0.5 jump back, so the item has settled when its place is compared.
        run.h.advance(0.6);
        EXPECT_FALSE(item->correct);
        EXPECT_EQ(run.h.soundCount("incorrect"), c.wrongSounds);
        const engine::Vec3 now = item->gameObject()->transform().localPosition();
        EXPECT_NEAR(now.x, home.x, 1e-3f);
        EXPECT_NEAR(now.y, home.y, 1e-3f);
    }
}

TEST(B52, AnItemDraggedWhileTheGapClosesIsPlacedAndTheLevelEndsTwoSecondsAfterTheLast) {
    B52Run run;
    run.play();
    run.place(run.strip()[0]);
    // Falls between 0.3, when the item lands and the gap starts to close, and 0.8, when it is
    // closed.
    run.h.advance(0.45); // the gap is closing now
    ASSERT_FALSE(run.strip().empty());
    B52Item* moving = run.strip()[0];
    run.place(moving);
    run.h.advance(1);
    EXPECT_TRUE(moving->correct) << "the finger, not the closing move, held it";
    while (!run.strip().empty()) {
        run.place(run.strip()[0]);
        run.h.advance(1);
    }
    // The release time of the last item, as the loop has since advanced 1 s. The end is due after
    // 0.3 for the jump plus 2.0, so 2.3 after the release.
    const double last = run.h.now() - 1;
    ASSERT_TRUE(run.h.runUntilDone(5));
    EXPECT_NEAR(run.h.doneAt() - last, 0.3 + 2.0, 3 * kFrame);
    EXPECT_FLOAT_EQ(run.contentWidth(), 0);
}

TEST(B52, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        std::vector<std::string> topics;
        const char* log;
    };
    // A level needs two topics that exist, and "planets" is not in params(). "empty" and "empty2"
    // do exist, but none of moon, sun and star is a strip item.
    const Case cases[] = {
        {"one topic found", {"fruits", "planets"}, "Not found Topic!"},
        {"no topic found", {}, "Not found Topic!"},
        {"no strip item matches", {"empty", "empty2"}, "no strip item matches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B52Run run({c.topics});
        ASSERT_TRUE(run.h.start(1));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_LE(run.h.doneTime(), kFrame);
        EXPECT_TRUE(run.h.logged(c.log));
    }
}

} // namespace
} // namespace kibo
