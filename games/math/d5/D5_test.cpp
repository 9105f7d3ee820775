/*
 * Plays D5 and D11 in a test harness and checks what a child would see and hear: which item moves
 * where, which sounds come when, and when the game ends. OrderRun builds one game with a single
 * level record and a fake word library, and offers the gestures. A test that goes on to move items
 * calls play() first, so that the items have grown and the places are recorded, then taps or drags
 * and lets time pass. Items are found by the text they show, since the shuffle decides which
 * object carries it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d5/NumberOrderController.h"
#include "games/math/d5/NumberOrderItem.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// The time checks below allow three of these, 0.05 s, to either side.
constexpr double kFrame = 1.0 / 60;
// Every item has grown (five items 0.5 s apart, the last growing for 0.5 s).
constexpr double kAppeared = 5 * 0.5 + 0.1;
constexpr const char* kMoruong = "moruong";

// Matches the names OrderRun gives its library items; a language other than VI expects the English
// clip.
std::string wordClip(const std::string& text, Lang lang) {
    return "word-" + text + (lang == Lang::VI ? "_vl" : "_eng");
}

// One run of D5 (a Question) or D11 (Numbers), the words of `served` in the library.
struct OrderRun {
    OrderRun(GAME_TYPE type, const engine::Json& record, Lang lang = Lang::VI,
             std::vector<std::string> served = {"1", "2", "3", "4", "5", "6", "8"}, uint64_t seed = 7)
        : type(type) {
        GameHarnessOptions o;
        o.games = registerGames({type});
        o.lang = lang;
        o.seed = seed;
        // No count is given, so D5 has its default of five slots and tiles. Six faces leave one
        // over for D11's five cards.
        o.templateParams = {{"appearSounds", {"appear"}},
                            {"moruong", kMoruong},
                            {"tile", "tile"},
                            {"slot", "slot"},
                            {"chest", "chest"},
                            {"lid", "lid"},
                            {"target", "target"},
                            {"faces", {"f1", "f2", "f3", "f4", "f5", "f6"}}};
        h = std::make_unique<GameHarness>(type, engine::Json{{"data", {record}}}, o);
        for (const std::string& text : served)
            for (const char* suffix : {"_vl", "_eng"}) {
                // Both words are on the item under both keys, so hearing the right one shows that
                // the game chose by language and not by what was available.
                testing::FakeLibraryItem item;
                item.key = text + suffix;
                item.wordSoundVIName = "word-" + text + "_vl";
                item.wordSoundEngName = "word-" + text + "_eng";
                h->addLibraryItem(item);
            }
    }
    NumberOrderController* game() const { return h->controller<NumberOrderController>(); }
    // The n-th item (0-based) showing `text`, in the shuffled order.
    engine::GameObject* item(const std::string& text, int nth = 0) const {
        // The name test comes first, so nth counts down on matches alone: item("4", 1) passes over
        // the first 4 and returns the second.
        for (auto& a : game()->Answers)
            if (a->name() == text && nth-- == 0) return a.get();
        ADD_FAILURE() << "no item " << text;
        return nullptr;
    }
    NumberOrderItem* behaviour(engine::GameObject* obj) const { return obj->getComponent<NumberOrderItem>(); }
    // The world positions of the places, in placing order (captured when play starts).
    void play() {
        ASSERT_TRUE(h->start(1));
        // Copied now because a right move removes the first entry of PosTG.
        places = game()->PosTG;
        h->advance(kAppeared);
    }
    // Press on an item, move by `by` in `steps`, release there.
    void pressMoveRelease(engine::GameObject* obj, engine::Vec3 by, int steps = 6) {
        const engine::Vec3 from = obj->transform().position();
        h->press(from);
        // A frame passes after the press and after each step, so the game sees separate pointer
        // positions instead of one leap.
        h->frames(1);
        for (int i = 1; i <= steps; ++i) {
            h->moveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            h->frames(1);
        }
        h->release(from + by);
        h->frames(1);
    }
    // Drag an item (first off on both axes, so the drag begins wherever the drop is) and drop it at `at`.
    void dropAt(engine::GameObject* obj, engine::Vec3 at) {
        const engine::Vec3 from = obj->transform().position();
        const engine::Vec3 off = from + engine::Vec3{0.5f, 0.5f, 0};
        h->press(from);
        h->frames(1);
        h->moveTo(off);
        h->frames(1);
        for (int i = 1; i <= 5; ++i) {
            h->moveTo(off + (at - off) * (static_cast<float>(i) / 5.0f));
            h->frames(1);
        }
        h->release(at);
        h->frames(1);
    }
    bool colliderOn(engine::GameObject* obj) const {
        return obj->getComponent<engine::Collider>()->isEnabled();
    }
    int wrong() const { return h->soundCount(GameHarness::kIncorrectSound); }

    GAME_TYPE type;
    std::unique_ptr<GameHarness> h;
    std::vector<engine::Vec3> places;
};

engine::Json d5(const std::string& question) {
    return {{"Question", question}};
}
engine::Json d11(std::vector<int> numbers) {
    return {{"Numbers", numbers}};
}

float distance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Each case gets a fresh run. Its steps follow one another 0.2 s apart, and the item of the last
// step is then judged. At the start 1 is the right item, so 3 stands for a wrong one.
TEST(NumberOrder, PressMoveReleaseCasesJumpMoveShakeReturnOrDoNothing) {
    enum class Outcome { Jump, Move, Shake, Return, Nothing };
    struct Step {
        const char* item;
        // Offset of the release from the item; "place" drops it on the next place instead.
        engine::Vec3 by;
        bool ontoPlace = false;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Outcome outcome; // of the item of the last step
        int wrongSounds;
    };
    const engine::Vec3 still{0, 0, 0};
    // Both axes must pass 0.2 for a drag: 3.0 by 0.15 is still a tap though it is long, while 0.6
    // by 0.6 is a drag that ends far from the place and so is wrong even for the right item. The
    // last case makes two wrong sounds, one for the tap and one for the drop.
    const Case cases[] = {
        {"a tap on the right item", {{"1", still}}, Outcome::Jump, 0},
        {"a move far along one axis only stays a tap", {{"1", {3.0f, 0.15f, 0}}}, Outcome::Jump, 0},
        {"a move along the other axis only", {{"1", {0.1f, 2.5f, 0}}}, Outcome::Jump, 0},
        {"a move past 0.2 on both axes onto the place", {{"1", still, true}}, Outcome::Move, 0},
        {"a drag of the right item elsewhere", {{"1", {0.6f, 0.6f, 0}}}, Outcome::Return, 1},
        {"a tap on a wrong item", {{"3", still}}, Outcome::Shake, 1},
        {"a wrong item dragged onto the place", {{"3", still, true}}, Outcome::Return, 1},
        {"a second tap on a wrong item within its second", {{"3", still}, {"3", still}}, Outcome::Shake, 1},
        {"a drag of a shaking wrong item", {{"3", still}, {"3", still, true}}, Outcome::Return, 2},
    };
    for (GAME_TYPE type : {GAME_TYPE::D5, GAME_TYPE::D11})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gameTypeName(type)) + ": " + c.what);
            OrderRun run(type, type == GAME_TYPE::D5 ? d5("1 2 3 4 5") : d11({1, 2, 3, 4, 5}));
            run.play();
            engine::GameObject* obj = nullptr;
            engine::Vec3 start;
            for (const Step& s : c.steps) {
                obj = run.item(s.item);
                // The home spot recorded at setup, since a returning item must end there.
                start = run.behaviour(obj)->OldPos;
                if (s.ontoPlace)
                    run.dropAt(obj, run.places[0]);
                else
                    run.pressMoveRelease(obj, s.by);
                // Long enough for a 0.2 s glide to land, short enough to catch a 1 s jump in the
                // air and a wrong item still locked.
                run.h->advance(0.2);
            }
            const bool placed = run.game()->str.size() == 4;
            EXPECT_EQ(run.wrong(), c.wrongSounds);
            switch (c.outcome) {
            case Outcome::Jump:
            case Outcome::Move: {
                EXPECT_TRUE(placed);
                EXPECT_FALSE(run.colliderOn(obj));
                // A drag lands in 0.2 s; a jump is still in the air.
                const float left = distance(obj->transform().position(), run.places[0]);
                if (c.outcome == Outcome::Move)
                    EXPECT_LT(left, 0.01f);
                else
                    EXPECT_GT(left, 0.05f);
                run.h->advance(1);
                EXPECT_LT(distance(obj->transform().position(), run.places[0]), 0.01f);
                break;
            }
            case Outcome::Shake:
            case Outcome::Nothing:
                EXPECT_FALSE(placed);
                // The collider stays on during the shake, which is what lets the last case drag
                // the item.
                EXPECT_TRUE(run.colliderOn(obj));
                EXPECT_LT(distance(obj->transform().position(), start), 0.01f);
                run.h->advance(1);
                EXPECT_FALSE(run.behaviour(obj)->checkClick) << "the item takes taps again after 1 s";
                break;
            case Outcome::Return:
                EXPECT_FALSE(placed);
                EXPECT_FALSE(run.colliderOn(obj)) << "off while it jumps back";
                run.h->advance(1);
                EXPECT_TRUE(run.colliderOn(obj));
                EXPECT_LT(distance(obj->transform().position(), start), 0.01f);
                break;
            }
        }
}

// The limit is 0.3, so 0.28 on both axes passes and 0.32 on one fails. The mirror cases would pass
// if the check compared absolute coordinates instead of the distance between them.
TEST(NumberOrder, ADropCountsWithinAThirdOnEachAxisAndNotAtThePlacesMirrorImage) {
    struct Case {
        const char* what;
        engine::Vec3 off; // from the place; mirror: x or y of the place negated
        int mirror;       // 0 none, 1 across the y axis, 2 across the x axis
        bool placed;
    };
    const Case cases[] = {
        {"just inside on both axes", {0.28f, -0.28f, 0}, 0, true},
        {"just outside in x", {0.32f, 0, 0}, 0, false},
        {"just outside in y", {0, -0.32f, 0}, 0, false},
        {"the mirror image across the y axis", {0, 0, 0}, 1, false},
        {"the mirror image across the x axis", {0, 0, 0}, 2, false},
    };
    for (GAME_TYPE type : {GAME_TYPE::D5, GAME_TYPE::D11})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gameTypeName(type)) + ": " + c.what);
            OrderRun run(type, type == GAME_TYPE::D5 ? d5("1 2 3 4 5") : d11({1, 2, 3, 4, 5}));
            run.play();
            engine::Vec3 at = run.places[0];
            // The first place lies left of the middle and above it, so negating one coordinate
            // takes the drop far away. For D11, x goes from -4.8 to 4.8, where the fifth target
            // is.
            if (c.mirror == 1) at.x = -at.x;
            if (c.mirror == 2) at.y = -at.y;
            engine::GameObject* one = run.item("1");
            run.dropAt(one, at + c.off);
            // Covers the 0.2 s glide as well as the 1 s return jump.
            run.h->advance(1.2);
            EXPECT_EQ(run.game()->str.size() == 4, c.placed);
            EXPECT_EQ(run.wrong(), c.placed ? 0 : 1);
            EXPECT_LT(
                distance(one->transform().position(), c.placed ? run.places[0] : run.behaviour(one)->OldPos),
                0.01f);
        }
}

// The double space makes the fourth token empty, which brings the count to the five that the slots
// need. The blank item has to be placed in its turn like the others.
TEST(NumberOrder, EqualTokensAreInterchangeableAndAnEmptyTokenShowsNothing) {
    OrderRun run(GAME_TYPE::D5, d5("2 4 4  8"), Lang::VI, {"2", "4", "8"});
    run.play();
    const std::vector<std::string> expected{"2", "4", "4", "", "8"};
    EXPECT_EQ(run.game()->str, expected);
    engine::GameObject* blank = run.item("");
    EXPECT_EQ(blank->child(0)->getComponent<engine::TextRenderer>()->text(), "");
    // The later of the two 4s first, then the other.
    for (engine::GameObject* obj :
         {run.item("2"), run.item("4", 1), run.item("4", 0), blank, run.item("8")}) {
        run.h->tap(obj);
        run.h->advance(1.1);
    }
    EXPECT_EQ(run.wrong(), 0);
    EXPECT_TRUE(run.game()->str.empty());
    // Whichever 4 is tapped first takes the second place and the other the third, because items
    // are compared by text.
    EXPECT_LT(distance(run.item("4", 1)->transform().position(), run.places[1]), 0.01f);
    EXPECT_LT(distance(run.item("4", 0)->transform().position(), run.places[2]), 0.01f);
    EXPECT_EQ(run.h->soundCount(wordClip("4", Lang::VI)), 2);
    ASSERT_TRUE(run.h->runUntilDone(10));
}

// The fifth item is dropped while the fourth is still in its 1 s jump, so two right moves are
// under way when the last place is taken.
TEST(NumberOrder, D5OpensTheChestOnceWhenTheLastTwoMovesOverlap) {
    OrderRun run(GAME_TYPE::D5, d5("1 2 3 4 5"));
    run.play();
    for (const char* t : {"1", "2", "3"}) {
        run.h->tap(run.item(t));
        run.h->advance(0.3);
    }
    // The fourth jumps while the fifth is dragged onto the last place.
    run.h->tap(run.item("4"));
    run.dropAt(run.item("5"), run.places[4]);
    const double last = run.h->now();
    ASSERT_TRUE(run.h->runUntilDone(10));
    // The waits before the cheer, the chest sound, the lid, the lid's step behind and the end add
    // up to 3.75 s from the drop.
    EXPECT_NEAR(run.h->doneAt() - last, 0.75 + 0.5 + 0.25 + 0.25 + 2, 3 * kFrame);
    // D5 cheers in the chest sequence and not on single moves, hence one.
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.h->soundCount(kMoruong), 1);
    const auto* d5c = run.h->controller<D5Controller>();
    EXPECT_EQ(d5c->Napruong->getComponent<engine::Animator>()->playCount("Open"), 1);
    EXPECT_EQ(d5c->Napruong->getComponent<engine::SpriteRenderer>()->sortingOrder(), -2);
    EXPECT_NEAR(run.h->soundTimes(kMoruong)[0] - last, 1.25, 3 * kFrame);
}

// A tapped card is counted 1 s after the tap and a dragged one at the drop. So a last tap gives 1
// + 2.5 = 3.5 and a last drag 2.5. A drag during the fourth card's second gives 3.5 from the
// fourth tap, since the fourth card is then the last to be counted.
TEST(NumberOrder, D11EndsOnce2Point5SecondsAfterTheLastCardIsCounted) {
    struct Case {
        const char* what;
        bool lastByTap;
        bool overlapping; // the last move follows the fourth tap at once
        double end;       // after the fourth tap (overlapping) or after the last move
    };
    const Case cases[] = {{"a last tap", true, false, 3.5},
                          {"a last drag", false, false, 2.5},
                          {"a last drag while the fourth card settles", false, true, 3.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrderRun run(GAME_TYPE::D11, d11({1, 2, 3, 4, 5}));
        run.play();
        for (const char* t : {"1", "2", "3"}) {
            run.h->tap(run.item(t));
            run.h->advance(0.3);
        }
        run.h->tap(run.item("4"));
        // Kept for the overlapping case; the others replace it with the time of the last move.
        double from = run.h->now();
        // Lets the fourth card be counted first, so that the last move alone decides the end.
        if (!c.overlapping) run.h->advance(1.1);
        if (c.lastByTap) {
            from = run.h->now();
            run.h->tap(run.item("5"));
        } else {
            run.dropAt(run.item("5"), run.places[4]);
            if (!c.overlapping) from = run.h->now();
        }
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_NEAR(run.h->doneAt() - from, c.end, 3 * kFrame);
        EXPECT_EQ(run.h->controller<D11Controller>()->currind, 0);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 5);
    }
}

// D5 says the word at the move, D11 0.75 s later. The 7 is absent from OrderRun's default library,
// and the game must still reach its end without that word.
TEST(NumberOrder, WordsByLanguageAfterTheirDelayAndAMissingWordSilent) {
    struct Case {
        GAME_TYPE type;
        Lang lang;
        double delay;
    };
    const Case cases[] = {{GAME_TYPE::D5, Lang::VI, 0},
                          {GAME_TYPE::D5, Lang::INDO, 0},
                          {GAME_TYPE::D11, Lang::VI, 0.75},
                          {GAME_TYPE::D11, Lang::INDO, 0.75},
                          {GAME_TYPE::D11, Lang::ENG, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(gameTypeName(c.type)) + " " + std::string(langName(c.lang)));
        OrderRun run(c.type, c.type == GAME_TYPE::D5 ? d5("1 2 3 4 7") : d11({1, 2, 3, 4, 7}), c.lang);
        run.play();
        std::vector<double> taps;
        for (const char* t : {"1", "2", "3", "4", "7"}) {
            taps.push_back(run.h->now());
            run.h->tap(run.item(t));
            // Longer than both the 1 s jump and the 0.75 s delay, so one item's word has started
            // before the next tap.
            run.h->advance(1.1);
        }
        ASSERT_TRUE(run.h->runUntilDone(10));
        for (int i = 0; i < 4; ++i) {
            const std::string t = std::to_string(i + 1);
            const auto said = run.h->soundTimes(wordClip(t, c.lang));
            ASSERT_EQ(said.size(), 1u) << t;
            EXPECT_NEAR(said[0] - taps[static_cast<size_t>(i)], c.delay, 3 * kFrame);
            EXPECT_EQ(run.h->soundCount(wordClip(t, c.lang == Lang::VI ? Lang::ENG : Lang::VI)), 0);
        }
        EXPECT_EQ(run.h->soundCount(wordClip("7", c.lang)), 0) << "the library lacks 7";
    }
}

// The library is empty here, so this also shows that the game starts, and the cards carry their
// numbers, without any words.
TEST(NumberOrder, D11CardsShowDistinctFacesAndTheirNumbers) {
    for (uint64_t seed : {1, 2, 3}) {
        OrderRun run(GAME_TYPE::D11, d11({3, 5, 7, 9, 11}), Lang::VI, {}, seed);
        run.play();
        // Compared by pointer: five different sprites leave five entries, and a repeated one would
        // leave fewer.
        std::set<const engine::Sprite*> faces;
        for (auto& card : run.game()->Answers) {
            faces.insert(card->getComponent<engine::SpriteRenderer>()->sprite().get());
            EXPECT_EQ(card->child(0)->getComponent<engine::TextRenderer>()->text(), card->name());
            EXPECT_NEAR(card->transform().localScale().x, 0.95f, 1e-4);
        }
        EXPECT_EQ(faces.size(), 5u);
        EXPECT_EQ(faces.count(nullptr), 0u);
    }
}

// Both games need five entries here, so four, six and the single empty token of an empty text are
// refused. Such a level must still report ready, and do so once; the end then comes at the moment
// of SetupGame, with no wait.
TEST(NumberOrder, RecordsTheGamesCannotServeAreReadyOnceAndEndAtSetupGame) {
    const std::pair<GAME_TYPE, engine::Json> cases[] = {
        {GAME_TYPE::D5, d5("1 2 3 4")},
        {GAME_TYPE::D5, d5("1 2 3 4 5 6")},
        {GAME_TYPE::D5, d5("")},
        {GAME_TYPE::D11, d11({1, 2, 3, 4})},
        {GAME_TYPE::D11, d11({1, 2, 3, 4, 5, 6})},
    };
    for (const auto& [type, record] : cases) {
        SCOPED_TRACE(record.dump());
        OrderRun run(type, record);
        // play() is not used, since it waits for the items to grow and the game is to end before
        // that.
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo
