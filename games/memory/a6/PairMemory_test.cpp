/*
 * Plays whole rounds of the card-pair game through GameHarness, for A6 and A6Z, and checks what a
 * player would see and hear. Helpers build JSON level records, pairGame turns them into a harness,
 * and the tests start a level, wait out the opening show and tap cards. Results are read from the
 * controller's public state and from the times of the recorded sounds. Times are compared with a
 * tolerance of a few frames, since the game moves in steps of 1/60 s. The tests cover the deal,
 * the show, a full game, the spoken word and levels that cannot be played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a6/PairMemoryController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;

constexpr double kFrame = 1.0 / 60;
// The game's timings as the players see them.
constexpr double kShowStep = 0.35;
constexpr double kShowOpen = 2.0;
constexpr double kTurn = 0.4;
constexpr double kWordAfterPair = 0.75;
constexpr double kEndAfterPair = 3.0;
// Taps come back 1.3 s after a wrong pair, which is 0.1 s before the two cards are fully closed at
// 1.4 s. The full-game test checks both moments separately.
constexpr double kWrongLock = 0.75 + 0.25 + 0.3;
constexpr double kWrongClosed = 0.75 + 0.25 + kTurn;
// The authored markers (the game's root stands at the origin).
constexpr engine::Vec3 kPos1{-4.5f, -0.3f, 0};
constexpr float kPos2Left = -4.6f;
constexpr float kPos2Right = 4.6f;
constexpr float kPos2Y = 1.5f;

// The order matters to firstKeys, which takes pictures from the front.
const std::vector<std::string> kKeys = {"cat", "dog", "fish", "bird"};

// Joins the keys into a JSON array: {"cat", "dog"} gives "cardName":["cat","dog"], and no keys
// give an empty array. Keys go in unescaped, so they must not contain quotes or backslashes.
std::string a6Record(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& k : keys)
        list += (list.empty() ? "\"" : ",\"") + k + "\"";
    return R"({"tutVidVi":"tut-vi","tutVidEng":"tut-eng","cardName":[)" + list + "]}";
}
// Pictures and clips are separate lists so that a test can make them differ in length, and `level`
// can be set to 0 to get a record that counts as having no data yet.
std::string a6zRecord(const std::vector<std::string>& pictures, const std::vector<std::string>& clips,
                      int level = 1) {
    std::string p, c;
    for (const std::string& k : pictures)
        p += (p.empty() ? "\"" : ",\"") + k + "\"";
    for (const std::string& k : clips)
        c += (c.empty() ? "\"" : ",\"") + k + "\"";
    return R"({"tutVidVi":"tut-vi","tutVidEng":"tut-eng","level":)" + std::to_string(level) +
           R"(,"cards":[)" + p + R"(],"clips":[)" + c + "]}";
}
// Gives each picture its own clip, so "fish" is paired with "fish_word".
std::string a6zRecord(const std::vector<std::string>& pictures) {
    std::vector<std::string> clips;
    for (const std::string& k : pictures)
        clips.push_back(k + "_word");
    return a6zRecord(pictures, clips);
}
// `n` must not exceed the four entries of kKeys, or the range runs past its end.
std::vector<std::string> firstKeys(int n) {
    return {kKeys.begin(), kKeys.begin() + n};
}

// A library record whose picture is named `picture` and whose words are "<key>_vl" and "<key>_eng".
testing::FakeLibraryItem libraryItem(const std::string& key, const std::string& picture) {
    testing::FakeLibraryItem item;
    item.key = key;
    item.imageName = picture;
    item.wordSoundVIName = key + "_vl";
    item.wordSoundEngName = key + "_eng";
    return item;
}

// A harness for A6 or A6Z with one level set (both languages) of the records. The library serves kKeys
// with pictures named after their keys and words "<key>_vl" and "<key>_eng", and `extra` besides.
std::unique_ptr<GameHarness> pairGame(GAME_TYPE type, const std::vector<std::string>& records,
                                      Lang lang = Lang::VI, uint64_t seed = 12345,
                                      const std::vector<testing::FakeLibraryItem>& extra = {}) {
    std::string list;
    for (const std::string& r : records)
        list += (list.empty() ? "" : ",") + r;
    // The same set goes to the harness and to both language parameters, so the level content does
    // not depend on `lang`.
    const engine::Json levels = *engine::parseJson(R"({"data":[)" + list + "]}");
    testing::GameHarnessOptions o;
    o.lang = lang;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::A6, GAME_TYPE::A6Z});
    o.templateParams = *engine::parseJson(
        R"({"cardBack":"card-back","cardFace":"card-face","MoBai":"MoBai","UpBai":"UpBai"})");
    o.templateParams["ViLevel"] = levels;
    o.templateParams["EngLevel"] = levels;
    o.clipSeconds = {{"MoBai", 0.2}, {"UpBai", 0.2}};
    auto h = std::make_unique<GameHarness>(type, levels, o);
    // Only A6 gets library items here, because its records hold bare keys to look up. A6Z records
    // carry their own picture and clip names, so `extra` has no effect for A6Z.
    if (type == GAME_TYPE::A6) {
        for (const std::string& k : kKeys)
            h->addLibraryItem(libraryItem(k, k));
        for (const auto& item : extra)
            h->addLibraryItem(item);
    }
    return h;
}

// Both game types are expected to run on this controller. The cast gives null for another game,
// and callers use the result unchecked.
PairMemoryController* pairs(const GameHarness& h) {
    return dynamic_cast<PairMemoryController*>(h.game());
}
// Every card in layout order (taken before any pair leaves Cards).
std::vector<engine::GameObject*> layout(const GameHarness& h) {
    // Matched cards leave Cards but are still inspected at the end of a game, so the tests keep
    // this list of plain pointers from the start.
    std::vector<engine::GameObject*> out;
    for (const auto& c : pairs(h)->Cards)
        out.push_back(c.get());
    return out;
}
// The first child covers the face while it is active, so a card counts as face up once that child
// is switched off.
bool isFaceUp(const engine::GameObject* card) {
    return !card->child(0)->activeSelf();
}
// A locked card keeps its collider but has it disabled. The card must have one, as the result is
// not checked for null.
bool takesTaps(const engine::GameObject* card) {
    return card->getComponent<engine::Collider>()->isEnabled();
}
// The two cards of the picture named `name`.
std::vector<engine::GameObject*> pairOf(const std::vector<engine::GameObject*>& cards,
                                        const std::string& name) {
    // Keeps layout order, so element 0 is the card of the pair that was dealt first.
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* c : cards)
        if (c->name() == name) out.push_back(c);
    return out;
}
// Seconds of the show of `cards` cards, from SetupGame to the first tap taken.
double showLength(size_t cards) {
    // Each card costs one step to open and one to close, with the open time in between: 8 cards
    // take 2 * 0.35 * 8 + 2.0 = 7.6 s, and 4 cards take 4.8 s.
    return 2 * kShowStep * static_cast<double>(cards) + kShowOpen;
}
// Tap a card; returns the time of the frame the tap landed in.
double tapCard(GameHarness& h, const engine::GameObject* card) {
    // The time is worked out before the tap because tapping moves the clock on.
    const double at = h.now() + kFrame;
    h.tap(card);
    return at;
}
// Run until the show is over: every card takes taps.
void waitForPlay(GameHarness& h) {
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void.
    ASSERT_TRUE(h.runUntil(
        [&] {
            const auto& cards = pairs(h)->Cards;
            // all_of is true for an empty range, so without the first test the wait would end at
            // once if no card had been dealt.
            return !cards.empty() &&
                   std::all_of(cards.begin(), cards.end(), [](const auto& c) { return takesTaps(c.get()); });
        },
        20));
}

// Computes the expected place of each card independently and compares it with the deal. Different
// seeds vary the shuffle, while the places depend on the number of cards alone.
TEST(PairMemory, DealsOneRowUpToFourCardsAndTwoRowsSpreadBetweenTheMarkersBeyond) {
    struct Case {
        GAME_TYPE type;
        int pictures;
        uint64_t seed;
    };
    for (const Case& c :
         {Case{GAME_TYPE::A6, 1, 1}, Case{GAME_TYPE::A6, 2, 2}, Case{GAME_TYPE::A6, 3, 3},
          Case{GAME_TYPE::A6, 4, 4}, Case{GAME_TYPE::A6Z, 3, 5}, Case{GAME_TYPE::A6Z, 4, 6}}) {
        SCOPED_TRACE(std::string(gameTypeName(c.type)) + " " + std::to_string(c.pictures));
        const std::vector<std::string> keys = firstKeys(c.pictures);
        auto h =
            pairGame(c.type, {c.type == GAME_TYPE::A6 ? a6Record(keys) : a6zRecord(keys)}, Lang::VI, c.seed);
        ASSERT_TRUE(h->start(1));
        const std::vector<engine::GameObject*> cards = layout(*h);
        ASSERT_EQ(cards.size(), 2 * keys.size());
        // WinGame counts cards and not pairs: 3 pictures give 6.
        EXPECT_EQ(pairs(*h)->WinGame, 2 * c.pictures);
        for (const std::string& k : keys)
            EXPECT_EQ(pairOf(cards, k).size(), 2u) << k;
        const size_t n = cards.size();
        // Six cards are drawn in from both markers by 0.75, so three columns stand at x = -3.85, 0
        // and 3.85. Eight cards use the full width from -4.6 to 4.6.
        const float inset = n == 6 ? 0.75f : 0;
        for (size_t i = 0; i < n; ++i) {
            const engine::Vec3 p = cards[i]->transform().position();
            engine::Vec3 want;
            if (n <= 4) {
                want = kPos1 + engine::Vec3{3.0f * static_cast<float>(i), 0, 0};
            } else {
                // `h2` is the number of columns. With 8 cards it is 4, so card 5 has column 5 % 4
                // = 1 and row 5 / 4 = 1, which puts it at y = 1.5 - 3.3 = -1.8.
                const size_t h2 = n / 2;
                const float left = kPos2Left + inset;
                const float step = (kPos2Right - inset - left) / static_cast<float>(h2 - 1);
                want = {left + step * static_cast<float>(i % h2), kPos2Y - 3.3f * static_cast<float>(i / h2),
                        0};
            }
            EXPECT_NEAR(p.x, want.x, 1e-4) << "card " << i;
            EXPECT_NEAR(p.y, want.y, 1e-4) << "card " << i;
            EXPECT_FALSE(isFaceUp(cards[i])) << "card " << i;
            EXPECT_FALSE(takesTaps(cards[i])) << "card " << i;
        }
    }
}

// Follows the show by its sounds: MoBai marks a card opening and UpBai a card closing. With 8
// cards the openings start at 0 to 2.45 s, the closings at 4.8 to 7.25 s, and taps are taken from
// 7.6 s.
TEST(PairMemory, TheShowOpensAndClosesEveryCardAndTapsAreTakenOnlyAfterIt) {
    auto h = pairGame(GAME_TYPE::A6, {a6Record(firstKeys(4))});
    ASSERT_TRUE(h->start(1));
    const std::vector<engine::GameObject*> cards = layout(*h);
    const double t0 = h->setupGameAt();
    // Stops at 8 * 0.35 + 0.4 = 3.2 s, when the last card has finished turning and the first has
    // not yet begun to close.
    h->advance(static_cast<double>(cards.size()) * kShowStep + kTurn);
    for (const engine::GameObject* c : cards)
        EXPECT_TRUE(isFaceUp(c));
    const std::vector<double> opens = h->soundTimes("MoBai");
    ASSERT_EQ(opens.size(), cards.size());
    for (size_t i = 0; i < opens.size(); ++i)
        EXPECT_NEAR(opens[i] - t0, kShowStep * static_cast<double>(i), 2 * kFrame) << i;

    h->advance(showLength(cards.size()) - (h->now() - t0) - 0.2);
    const std::vector<double> closes = h->soundTimes("UpBai");
    ASSERT_EQ(closes.size(), cards.size());
    // The last card gets its own 0.35 s step before the 2 s open time starts, hence 2.35 s between
    // the last opening and the first closing.
    EXPECT_NEAR(closes.front() - opens.back(), kShowStep + kShowOpen, 2 * kFrame);
    for (size_t i = 1; i < closes.size(); ++i)
        EXPECT_NEAR(closes[i] - closes[i - 1], kShowStep, 2 * kFrame);

    // Tap the first card again and again: the first tap taken comes 0.35 s after it began to close.
    h->advance(closes.back() - h->now() + kShowStep - 0.2);
    double takenAt = 0;
    // A tap that is taken adds one more MoBai, which ends the loop and leaves its time in
    // `takenAt`. The 20 s limit stops the loop if no tap is ever taken.
    while (h->soundCount("MoBai") == static_cast<int>(cards.size()) && h->now() - t0 < 20)
        takenAt = tapCard(*h, cards[0]);
    EXPECT_NEAR(takenAt - closes.back(), kShowStep, 3 * kFrame);
    // Measured from the start of the show, the tolerance is one frame per card, wider than for the
    // single step checked above.
    EXPECT_NEAR(takenAt - t0, showLength(cards.size()), cards.size() * kFrame);
    h->advance(kTurn);
    EXPECT_TRUE(isFaceUp(cards[0]));
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_FALSE(isFaceUp(cards[i])) << i;
}

// Plays one game from start to end with two pictures, so four cards. The order of the taps
// matters, because each step starts from the cards left open by the one before.
TEST(PairMemory, AGamePlayedByTapsWithAWrongPairARepeatedTapAndRightPairsEndsOnce) {
    auto h = pairGame(GAME_TYPE::A6, {a6Record({"cat", "dog"})});
    ASSERT_TRUE(h->start(1));
    const std::vector<engine::GameObject*> cards = layout(*h);
    const std::vector<engine::GameObject*> cats = pairOf(cards, "cat");
    const std::vector<engine::GameObject*> dogs = pairOf(cards, "dog");
    waitForPlay(*h);
    // The show has already played MoBai for the cards, so later checks count from this number.
    const int opensBefore = h->soundCount("MoBai");

    // The first card waits; a second tap on it does nothing.
    tapCard(*h, cats[0]);
    h->advance(kTurn);
    EXPECT_TRUE(isFaceUp(cats[0]));
    EXPECT_EQ(pairs(*h)->NumberOpen, 1);
    EXPECT_EQ(pairs(*h)->nameOpen, "cat");
    tapCard(*h, cats[0]);
    h->advance(kTurn);
    EXPECT_EQ(h->soundCount("MoBai"), opensBefore + 1);
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 0) << "a card never pairs with itself";

    // A wrong pair: the wrong sound, every card locked for a while, both closed again.
    const double wrongAt = tapCard(*h, dogs[0]);
    h->advance(2 * kFrame);
    EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), 1);
    for (const engine::GameObject* c : cards)
        EXPECT_FALSE(takesTaps(c));
    // This card is tapped while locked. It must stay closed, and it is used again later as a
    // normal first card.
    tapCard(*h, dogs[1]);
    // Checks both sides of the unlock: three frames before 1.3 s the cards are still locked, and
    // four frames later, one frame after it, they take taps.
    h->advance(kWrongLock - (h->now() - wrongAt) - 3 * kFrame);
    EXPECT_FALSE(isFaceUp(dogs[1])) << "a tap during the lock is not taken";
    EXPECT_FALSE(takesTaps(cats[1]));
    h->advance(4 * kFrame);
    for (const engine::GameObject* c : cards)
        EXPECT_TRUE(takesTaps(c));
    // Two frames past 1.4 s both cards have finished turning back, and the open count must be 0 or
    // the next tap would not count as a first card.
    h->advance(kWrongClosed - (h->now() - wrongAt) + 2 * kFrame);
    EXPECT_FALSE(isFaceUp(cats[0]));
    EXPECT_FALSE(isFaceUp(dogs[0]));
    EXPECT_EQ(pairs(*h)->NumberOpen, 0);

    // The right pairs: the right sound, the word 0.75 s later, the next card opens at once.
    std::vector<double> pairsAt;
    tapCard(*h, cats[0]);
    h->advance(2 * kFrame);
    pairsAt.push_back(tapCard(*h, cats[1]));
    h->advance(2 * kFrame);
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_FALSE(takesTaps(cats[0]));
    EXPECT_FALSE(takesTaps(cats[1]));
    // Tapped two frames after the cats matched, long before their word at 0.75 s, to show that a
    // right pair does not lock the remaining cards.
    tapCard(*h, dogs[1]);
    h->advance(2 * kFrame);
    EXPECT_EQ(pairs(*h)->nameOpen, "dog") << "the other cards open at once";
    pairsAt.push_back(tapCard(*h, dogs[0]));
    ASSERT_TRUE(h->runUntilDone());
    EXPECT_EQ(h->soundCount(GameHarness::kCorrectSound), 2);
    EXPECT_EQ(h->soundCount(GameHarness::kIncorrectSound), 1);
    const std::vector<double> catWord = h->soundTimes("cat_vl");
    const std::vector<double> dogWord = h->soundTimes("dog_vl");
    ASSERT_EQ(catWord.size(), 1u);
    ASSERT_EQ(dogWord.size(), 1u);
    // The extra kFrame allows for the pair being handled one frame after the tap. The end below is
    // measured in the same way.
    EXPECT_NEAR(catWord[0] - pairsAt[0], kFrame + kWordAfterPair, 2 * kFrame);
    EXPECT_NEAR(dogWord[0] - pairsAt[1], kFrame + kWordAfterPair, 2 * kFrame);
    EXPECT_NEAR(h->doneAt() - pairsAt[1], kFrame + kEndAfterPair, 2 * kFrame);
    EXPECT_TRUE(h->doneCheer());
    for (const engine::GameObject* c : cards)
        EXPECT_TRUE(isFaceUp(c)) << "matched cards stay face up";
    EXPECT_TRUE(pairs(*h)->Cards.empty());
    // Five more seconds give a second end report time to appear, and the count must still be 1.
    h->advance(5);
    EXPECT_EQ(h->count(ContractCall::Kind::DoneGame), 1);
}

// A single picture gives two cards that are sure to match, so cards[0] and cards[1] can be tapped
// without looking at names.
TEST(PairMemory, ThePairSpeaksTheWordOfTheLearningLanguageOrTheRecordsClip) {
    struct Case {
        GAME_TYPE type;
        Lang lang;
        const char* word;
    };
    for (const Case& c :
         {Case{GAME_TYPE::A6, Lang::VI, "fish_vl"}, Case{GAME_TYPE::A6, Lang::ENG, "fish_eng"},
          Case{GAME_TYPE::A6, Lang::INDO, ""}, Case{GAME_TYPE::A6Z, Lang::VI, "fish_word"},
          Case{GAME_TYPE::A6Z, Lang::ENG, "fish_word"}, Case{GAME_TYPE::A6Z, Lang::INDO, "fish_word"}}) {
        SCOPED_TRACE(std::string(gameTypeName(c.type)) + " " + std::string(langName(c.lang)));
        auto h =
            pairGame(c.type, {c.type == GAME_TYPE::A6 ? a6Record({"fish"}) : a6zRecord({"fish"})}, c.lang);
        ASSERT_TRUE(h->start(1));
        const std::vector<engine::GameObject*> cards = layout(*h);
        waitForPlay(*h);
        // Sounds of the show come before this index and are left out of the comparison.
        const size_t before = h->sounds().size();
        tapCard(*h, cards[0]);
        h->advance(2 * kFrame);
        tapCard(*h, cards[1]);
        ASSERT_TRUE(h->runUntilDone());
        // Collects what is heard between the first tap and the end, without the card-opening clip,
        // so that order and number are both checked.
        std::vector<std::string> heard;
        for (size_t i = before; i < h->sounds().size(); ++i)
            if (h->sounds()[i].time < h->doneAt() && h->sounds()[i].clip != "MoBai")
                heard.push_back(h->sounds()[i].clip);
        std::vector<std::string> want{GameHarness::kCorrectSound};
        // An empty word in the table means that nothing is spoken: A6 in INDO gives the correct
        // sound alone.
        if (*c.word) want.push_back(c.word);
        EXPECT_EQ(heard, want);
    }
}

// A level that cannot be played must still report its end, or the player would be stuck. Each case
// names the text expected in the log and the zero-based record whose videos are set up.
TEST(PairMemory, LevelsThatCannotBePlayedEndAtSetupGame) {
    // Another key with the same picture name as "cat". The keys differ but the names clash, and
    // the tests tell pairs apart by card name.
    const testing::FakeLibraryItem lookalike = libraryItem("kitten", "cat");
    struct Case {
        const char* what;
        GAME_TYPE type;
        std::vector<std::string> records;
        int level;
        const char* log;
        int videoRecord;
    };
    // For a level outside the set, or one without data yet, the videos come from record 0. A
    // missing key keeps the level's own record, so level 2 expects index 1.
    const std::vector<Case> cases = {
        {"A6 beyond the set", GAME_TYPE::A6, {a6Record({"cat"})}, 2, "Out Level", 0},
        {"A6 missing key", GAME_TYPE::A6, {a6Record({"cat"}), a6Record({"cat", "unicorn"})}, 2, "missing", 1},
        {"A6 no list", GAME_TYPE::A6, {R"({"tutVidVi":"tut-vi"})"}, 1, "no pictures", 0},
        {"A6 empty list", GAME_TYPE::A6, {a6Record({})}, 1, "no pictures", 0},
        {"A6 two pictures of one name",
         GAME_TYPE::A6,
         {a6Record({"cat", "kitten"})},
         1,
         "two pictures named cat",
         0},
        {"A6Z beyond the set", GAME_TYPE::A6Z, {a6zRecord({"fish"})}, 2, "Out Level", 0},
        {"A6Z no data yet",
         GAME_TYPE::A6Z,
         {a6zRecord({"fish"}), a6zRecord({"fish"}, {"fish_word"}, 0)},
         2,
         "Chua co data level nay",
         0},
        {"A6Z no pictures", GAME_TYPE::A6Z, {a6zRecord({})}, 1, "no pictures", 0},
        {"A6Z fewer clips than cards",
         GAME_TYPE::A6Z,
         {a6zRecord({"fish", "bird"}, {"fish_word"})},
         1,
         "fewer words than pictures",
         0},
        {"A6Z two pictures of one name",
         GAME_TYPE::A6Z,
         {a6zRecord({"fish", "fish"})},
         1,
         "two pictures named",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = pairGame(c.type, c.records, Lang::VI, 12345, {lookalike});
        ASSERT_TRUE(h->start(c.level));
        ASSERT_TRUE(h->runUntilDone(1));
        // The end must come within one frame of SetupGame, so no show or delay may run first.
        EXPECT_LE(h->doneTime(), kFrame);
        EXPECT_TRUE(h->logged(c.log));
        EXPECT_TRUE(pairs(*h)->Cards.empty()) << "no card is dealt";
        EXPECT_EQ(h->soundCount("MoBai"), 0);
        // The second recorded call is the video setup, which has to happen even when the level
        // cannot be played.
        const auto& videos = h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        ASSERT_NE(videos.levels, nullptr);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo
