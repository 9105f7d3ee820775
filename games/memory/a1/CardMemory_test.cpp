/*
 * Plays whole games of A1 and A1Z in a simulated harness and checks what the player sees and hears
 * against the clock. cardGame builds one level set from JSON records and starts a harness on it;
 * the small helpers then read the controller's parallel lists, list for the card objects and arrRd
 * for their kinds. A test calls start, waits out the deal and the preview, taps cards and compares
 * recorded sound and end times with the constants below. The order matters, because a tap sent
 * during the preview or while a card turns is ignored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a1/A1Controller.h"
#include "games/memory/a1/A1Template.h"
#include "games/memory/a1/A1ZController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;

// One simulated frame. It also serves as the tolerance of the time checks, since events fall on
// frame boundaries.
constexpr double kFrame = 1.0 / 60;
// The game's timings as the players see them.
constexpr double kDealStart = 0.5;
// Cards leave the deck one by one at this interval, so six cards take 0.5 + 6 * 0.3 = 2.3 s from
// the start of the game.
constexpr double kDealStep = 0.3;
// Adds up to 3.1 s and one frame, counted from the end of the deal until the cards are face down
// again.
constexpr double kPreviewLength = 0.3 + 2.3 + 0.2 + 0.3 + kFrame;
// Time from a tap until the face shows. The tests count a find from this moment and not from the
// tap.
constexpr double kHalfTurn = 0.3;
constexpr double kWordAfterFind = 0.75;
// The end comes 3 s after the word, so 3.75 s after the find, or 4.05 s after the tap itself.
constexpr double kEndAfterFind = 0.75 + 3.0;
constexpr double kWrongTurnLength = 0.3 + 1.3 + 0.2 + 0.3;
// Longer than kWordAfterFind (0.8 s against 0.75 s), and every wait starts at the tap, so the next
// card can be tapped once this has passed.
constexpr double kFoundSettle = 0.3 + 0.5 + kFrame;

// One record of a card level, with its own videos.
std::string record(int amount, int amountCard, const std::string& extra) {
    // extra is pasted in unquoted as the last members, so it must be valid JSON members with no
    // comma at either end.
    return R"({"tutVidVi":"tut-vi","tutVidEng":"tut-eng","amount":)" + std::to_string(amount) +
           R"(,"amountCard":)" + std::to_string(amountCard) + "," + extra + "}";
}
// The key has to be one of the library items cardGame adds; any other key gives a level that
// cannot be played.
std::string a1Record(int amount, int amountCard, const std::string& key = "cat") {
    return record(amount, amountCard, R"("cardName":")" + key + R"(")");
}
// Level 0 marks a record that has no data yet, which the game refuses to play.
std::string a1zRecord(int amount, int amountCard, int level = 1) {
    return record(amount, amountCard,
                  R"("level":)" + std::to_string(level) + R"(,"pic":"fish","sound":"fish_vl")");
}

// A harness for A1 or A1Z with one level set (both languages) of the records.
std::unique_ptr<GameHarness> cardGame(GAME_TYPE type, const std::vector<std::string>& records,
                                      Lang lang = Lang::VI) {
    std::string list;
    for (const std::string& r : records)
        list += (list.empty() ? "" : ",") + r;
    // The parse result is dereferenced at once, so the records passed in must be well-formed JSON.
    const engine::Json levels = *engine::parseJson(R"({"num":[)" + list + "]}");
    testing::GameHarnessOptions o;
    o.lang = lang;
    o.games = registerGames({GAME_TYPE::A1, GAME_TYPE::A1Z});
    o.templateParams = *engine::parseJson(
        R"({"cardBack":"card-back","cardFace":"card-face","chiaBai":"chiaBai","MoBai":"MoBai","UpBai":"UpBai"})");
    // Both languages get the same set, so a difference between languages comes from the game and
    // not from the data.
    o.templateParams["ViLevel"] = levels;
    o.templateParams["EngLevel"] = levels;
    o.clipSeconds = {{"chiaBai", 0.1}, {"MoBai", 0.3}, {"UpBai", 0.3}, {"fish_vl", 0.8}};
    auto h = std::make_unique<GameHarness>(type, levels, o);
    // Only A1 looks its card up by cardName; A1Z records name their picture and sound themselves.
    if (type == GAME_TYPE::A1) h->addLibraryItems({"cat", "dog"});
    return h;
}

// Both games are reached through this common controller type. The cast gives null for any other
// game, and the helpers below do not check for it.
CardMemoryController* cards(const GameHarness& h) {
    return dynamic_cast<CardMemoryController*>(h.game());
}
engine::GameObject* card(const GameHarness& h, int i) {
    return cards(h)->list[static_cast<size_t>(i)].get();
}
// arrRd runs parallel to list: entry i is 1 when card i carries the picture.
bool isPictureCard(const GameHarness& h, int i) {
    return cards(h)->arrRd[static_cast<size_t>(i)] == 1;
}
// Child 0 is the face, which is active only while the card is turned up.
bool isFaceUp(const GameHarness& h, int i) {
    return card(h, i)->child(0)->activeSelf();
}
// The first card (after `from`) that does or does not show the picture.
int firstCard(const GameHarness& h, bool picture, int from = 0) {
    // The search includes `from` itself, so loops pass i + 1 to move on and stop at the -1 that
    // means no such card is left.
    for (int i = from; i < cards(h)->amount; ++i)
        if (isPictureCard(h, i) == picture) return i;
    return -1;
}
// Run until the deal and every preview are over.
void waitForPlay(GameHarness& h) {
    // For six cards this is 0.5 + 1.8 + 3.1 s and two frames, about 5.43 s.
    h.advance(kDealStart + kDealStep * cards(h)->amount + kPreviewLength + kFrame);
}
// Tap card i; returns the world time of the frame the tap landed in.
double tapCard(GameHarness& h, int i) {
    // Worked out before the tap is sent, so the result holds even if sending it moves the clock.
    const double at = h.now() + kFrame;
    h.tap(card(h, i));
    return at;
}

// Checks the grid for each column count and the rhythm of the deal. With 12 cards in four columns,
// card 7 falls in column 3 of row 1, so it lies 3.5 right of the deck and 5 - 2.5 = 2.5 above it.
TEST(CardMemory, DealsRowsOfFiveFourOrThreeFromTheDeck) {
    struct Case {
        int amount;
        int columns;
        std::vector<float> columnOffsets;
    };
    for (const Case& c : {Case{20, 5, {-5, -2.5f, 0, 2.5f, 5}}, Case{12, 4, {-4, -1.5f, 1, 3.5f}},
                          Case{7, 3, {-2.5f, 0, 2.5f}}, Case{6, 3, {-2.5f, 0, 2.5f}}}) {
        SCOPED_TRACE(c.amount);
        auto h = cardGame(GAME_TYPE::A1, {a1Record(c.amount, 2)});
        ASSERT_TRUE(h->start(1));
        // All offsets are measured from the deck, so the test does not depend on where the
        // template places it.
        const engine::Vec3 deck = cards(*h)->Card->transform().position();
        ASSERT_EQ(static_cast<int>(cards(*h)->list.size()), c.amount);
        for (int i = 0; i < c.amount; ++i)
            EXPECT_EQ(card(*h, i)->transform().position(), deck) << "card " << i << " waits at the deck";
        h->advance(kDealStart + kDealStep * c.amount + kFrame);
        for (int i = 0; i < c.amount; ++i) {
            const engine::Vec3 p = card(*h, i)->transform().position() - deck;
            EXPECT_NEAR(p.x, c.columnOffsets[static_cast<size_t>(i % c.columns)], 1e-4) << "card " << i;
            // The integer division gives the row; 20 cards fill rows 0 to 3, from 5 above the deck
            // to 2.5 below it.
            EXPECT_NEAR(p.y, 5 - 2.5f * static_cast<float>(i / c.columns), 1e-4) << "card " << i;
        }
        const std::vector<double> deals = h->soundTimes("chiaBai");
        ASSERT_EQ(static_cast<int>(deals.size()), c.amount);
        EXPECT_NEAR(deals.front() - h->setupGameAt(), kDealStart, kFrame);
        // Each step may slip by up to a frame, so the tolerance grows with the number of cards.
        EXPECT_NEAR(deals.back() - deals.front(), kDealStep * (c.amount - 1), kFrame * c.amount);
        h->advance(2.5 + kFrame);
        // One clip sounds for the whole table, not one for each card.
        ASSERT_EQ(h->soundTimes("MoBai").size(), 1u);
        ASSERT_EQ(h->soundTimes("UpBai").size(), 1u);
        EXPECT_NEAR(h->soundTimes("UpBai")[0] - h->soundTimes("MoBai")[0], 2.5, kFrame);
    }
}

TEST(CardMemory, TheCardsShowTheirFacesDuringThePreviewAndTurnDownAfter) {
    auto h = cardGame(GAME_TYPE::A1, {a1Record(6, 2)});
    ASSERT_TRUE(h->start(1));
    // Stops just after the first half turn of the preview, 2.7 s into a six-card game.
    h->advance(kDealStart + kDealStep * 6 + kHalfTurn + 0.1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(isFaceUp(*h, i)) << i;
        // The picture is a child of the face, and a card without it shows an empty face.
        EXPECT_EQ(card(*h, i)->child(0)->child(0)->activeSelf(), isPictureCard(*h, i)) << i;
    }
    h->advance(kPreviewLength);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(isFaceUp(*h, i)) << i;
}

TEST(CardMemory, AFullGameEndsOnceAfterTheLastFindWithTheWordAfterEachFind) {
    auto h = cardGame(GAME_TYPE::A1, {a1Record(6, 2)});
    ASSERT_TRUE(h->start(1));
    waitForPlay(*h);
    // Copied before play, as the name is needed later to pick the word out of the recorded sounds.
    const std::string word(engine::clipName(cards(*h)->SoundCard));
    ASSERT_FALSE(word.empty());

    // A wrong card shows its empty face, sounds wrong and turns back.
    const int wrong = firstCard(*h, false);
    tapCard(*h, wrong);
    // The answer is given when the face shows, not when the tap lands, hence the wait for half a
    // turn.
    h->advance(kHalfTurn + kFrame);
    EXPECT_TRUE(isFaceUp(*h, wrong));
    EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), 1);
    h->advance(kWrongTurnLength);
    EXPECT_FALSE(isFaceUp(*h, wrong));

    std::vector<double> finds;
    for (int i = firstCard(*h, true); i >= 0; i = firstCard(*h, true, i + 1)) {
        // Stores the moment of the find, half a turn after the tap, which the word and end times
        // are measured from.
        finds.push_back(tapCard(*h, i) + kHalfTurn);
        h->advance(kFoundSettle + kFrame);
        EXPECT_TRUE(isFaceUp(*h, i)) << "a found card stays up";
        EXPECT_FALSE(card(*h, i)->getComponent<engine::Collider>()->isEnabled());
    }
    ASSERT_EQ(finds.size(), 2u);
    ASSERT_TRUE(h->runUntilDone());
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 2);
    const std::vector<double> words = h->soundTimes(word);
    ASSERT_EQ(words.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(words[i] - finds[i], kWordAfterFind, 2 * kFrame);
    EXPECT_NEAR(h->doneAt() - finds.back(), kEndAfterFind, 2 * kFrame);
    EXPECT_TRUE(h->doneCheer());
    // Runs on past the end to prove that nothing reports the game as done a second time.
    h->advance(5);
    EXPECT_EQ(h->count(ContractCall::Kind::DoneGame), 1);
}

TEST(CardMemory, TapsWhileACardTurnsOrOnAFaceUpCardDoNothing) {
    auto h = cardGame(GAME_TYPE::A1, {a1Record(6, 2)});
    ASSERT_TRUE(h->start(1));
    // During the preview's first half turn the cards are still face down, but they take no tap yet.
    h->advance(kDealStart + kDealStep * 6 + 2 * kFrame);
    tapCard(*h, 0);
    h->advance(kPreviewLength);
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound) + h->soundCount(GameHarness::kIncorrectSound), 0);

    const int wrong = firstCard(*h, false);
    // Two of the six cards carry the picture, so a second wrong card is sure to exist.
    const int other = firstCard(*h, false, wrong + 1);
    tapCard(*h, wrong);
    h->advance(kHalfTurn);
    tapCard(*h, other); // while the first one turns
    h->advance(kWrongTurnLength);
    EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_FALSE(isFaceUp(*h, other));

    const int found = firstCard(*h, true);
    tapCard(*h, found);
    h->advance(kFoundSettle + kFrame);
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 1);
    tapCard(*h, found); // face up for good
    h->advance(kWrongTurnLength);
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), 1);
    // amountCard counts the pictures still to find: 2 became 1 with the find, and the second tap
    // on that card took nothing off.
    EXPECT_EQ(cards(*h)->amountCard, 1);
}

TEST(CardMemory, EveryCardIsAFindWhenAllShowThePicture) {
    // The upper limit of a playable record: as many pictures as cards. One more is refused, as the
    // table of unplayable levels shows.
    auto h = cardGame(GAME_TYPE::A1, {a1Record(3, 3)});
    ASSERT_TRUE(h->start(1));
    waitForPlay(*h);
    for (int i = 0; i < 3; ++i) {
        tapCard(*h, i);
        h->advance(kFoundSettle + kFrame);
    }
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 3);
    EXPECT_TRUE(h->runUntilDone());
}

TEST(CardMemory, IndonesianFindsSoundRightButSpeakNoWordInA1) {
    auto h = cardGame(GAME_TYPE::A1, {a1Record(6, 2)}, Lang::INDO);
    ASSERT_TRUE(h->start(1));
    EXPECT_EQ(cards(*h)->SoundCard, nullptr);
    waitForPlay(*h);
    // Marks where play begins, so the clips of the deal and the preview stay out of the
    // comparison.
    const size_t before = h->sounds().size();
    for (int i = firstCard(*h, true); i >= 0; i = firstCard(*h, true, i + 1)) {
        tapCard(*h, i);
        h->advance(kFoundSettle + kFrame);
    }
    ASSERT_TRUE(h->runUntilDone());
    std::vector<std::string> played;
    // Sounds from the end of the game onwards are left out; what remains must be exactly the two
    // correct sounds, with no word between them.
    for (size_t i = before; i < h->sounds().size(); ++i)
        if (h->sounds()[i].time < h->doneAt()) played.push_back(h->sounds()[i].clip);
    EXPECT_EQ(played, (std::vector<std::string>{GameHarness::kCorrectSound, GameHarness::kCorrectSound}));
}

TEST(CardMemory, A1ZSpeaksItsRecordsClipInEveryLanguage) {
    for (Lang lang : {Lang::VI, Lang::ENG, Lang::INDO}) {
        SCOPED_TRACE(langName(lang));
        auto h = cardGame(GAME_TYPE::A1Z, {a1zRecord(6, 1)}, lang);
        ASSERT_TRUE(h->start(1));
        waitForPlay(*h);
        tapCard(*h, firstCard(*h, true));
        ASSERT_TRUE(h->runUntilDone());
        EXPECT_EQ(h->soundCount("fish_vl"), 1);
        EXPECT_EQ(cards(*h)->ImgCard->name, "fish");
    }
}

TEST(CardMemory, AfterTheLastFindA1ShutsTheCardsAndA1ZKeepsThemAnswering) {
    for (GAME_TYPE type : {GAME_TYPE::A1, GAME_TYPE::A1Z}) {
        SCOPED_TRACE(gameTypeName(type));
        auto h = cardGame(type, {type == GAME_TYPE::A1 ? a1Record(6, 2) : a1zRecord(6, 2)});
        ASSERT_TRUE(h->start(1));
        waitForPlay(*h);
        double lastFind = 0;
        for (int i = firstCard(*h, true); i >= 0; i = firstCard(*h, true, i + 1)) {
            lastFind = tapCard(*h, i) + kHalfTurn;
            h->advance(kFoundSettle + kFrame);
        }
        // Every picture has been found by now, so this is a plain card, tapped while the game
        // waits to end.
        const int remaining = firstCard(*h, false);
        tapCard(*h, remaining);
        h->advance(kHalfTurn + kFrame);
        const bool answered = type == GAME_TYPE::A1Z;
        EXPECT_EQ(isFaceUp(*h, remaining), answered);
        EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), answered ? 1 : 0);
        ASSERT_TRUE(h->runUntilDone());
        // The extra tap must not delay the end in either game.
        EXPECT_NEAR(h->doneAt() - lastFind, kEndAfterFind, 2 * kFrame);
    }
}

TEST(CardMemory, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        GAME_TYPE type;
        std::vector<std::string> records;
        int level;
        const char* log;
        int videoRecord;
    };
    // videoRecord counts from 0 while level counts from 1. A level beyond the set or without data
    // falls back to the videos of record 0, but a missing key keeps those of its own record, so
    // level 2 expects record 1.
    const std::vector<Case> cases = {
        {"A1 beyond the set", GAME_TYPE::A1, {a1Record(6, 2), a1Record(12, 3)}, 3, "Out Level", 0},
        {"A1 missing key", GAME_TYPE::A1, {a1Record(6, 2), a1Record(6, 2, "unicorn")}, 2, "No Sprite", 1},
        {"A1 no cards", GAME_TYPE::A1, {a1Record(0, 0)}, 1, "cannot be played", 0},
        {"A1 no picture card", GAME_TYPE::A1, {a1Record(6, 0)}, 1, "cannot be played", 0},
        {"A1 more pictures than cards", GAME_TYPE::A1, {a1Record(4, 5)}, 1, "cannot be played", 0},
        {"A1Z beyond the set", GAME_TYPE::A1Z, {a1zRecord(6, 2)}, 2, "Out Level", 0},
        {"A1Z no data yet",
         GAME_TYPE::A1Z,
         {a1zRecord(6, 2), a1zRecord(6, 2, 0)},
         2,
         "Chua co data level nay",
         0},
        {"A1Z more pictures than cards", GAME_TYPE::A1Z, {a1zRecord(2, 3)}, 1, "cannot be played", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = cardGame(c.type, c.records);
        ASSERT_TRUE(h->start(c.level));
        ASSERT_TRUE(h->runUntilDone(1));
        // The end must come within a frame of SetupGame, without the usual wait after a last find.
        EXPECT_LE(h->doneTime(), kFrame);
        EXPECT_TRUE(h->logged(c.log));
        EXPECT_TRUE(cards(*h)->list.empty()) << "no card is dealt";
        EXPECT_EQ(h->soundCount("chiaBai"), 0);
        // SetupVideos is expected as the second recorded call, so even a level that cannot be
        // played has its videos set up.
        const auto& videos = h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        ASSERT_NE(videos.levels, nullptr);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo

namespace kibo {} // namespace kibo
