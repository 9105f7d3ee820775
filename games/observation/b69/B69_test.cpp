/*
 * Plays B69 levels through a GameHarness with a small fake library: how the pictures are dealt
 * out, the order and timing of the appearance, right and wrong taps, and levels that cannot be
 * played. B69Run prepares the library and the template parameters before a test starts a level.
 * Tests that tap first wait for answerIsAble to open, apart from the one that checks that an early
 * tap is ignored. Times are compared with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b69/B69Answer.h"
#include "games/observation/b69/B69GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Differs from the template's default tint in red (0.4 against 0.45), so a matching colour shows
// that the parameter was read.
constexpr engine::Color kTint{0.4f, 0.7f, 1, 1};

// Level 1 can be played. Level 2 has three pictures for four places, and level 3 names "ghost", a
// key that B69Run does not put in the library.
engine::Json levels() {
    const auto record = [](const char* right, std::vector<std::string> wrong) {
        return engine::Json{{"correctImg", right}, {"wrongImgs", wrong}};
    };
    return {{"data",
             {record("apple", {"cat", "dog", "ball"}), record("apple", {"cat", "dog"}),
              record("apple", {"cat", "ghost", "ball"})}}};
}

struct B69Run {
    explicit B69Run(uint64_t seed = 12345) : h(GAME_TYPE::B69, levels(), optionsFor(seed)) {
        for (const char* key : {"apple", "cat", "dog", "ball"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            h.addLibraryItem(item);
        }
    }
    // Static, because it runs in the initialiser list while h is still being built.
    static GameHarnessOptions optionsFor(uint64_t seed) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B69});
        o.seed = seed;
        o.templateParams = {{"frame", "frame"},
                            {"appearSounds", {"appear"}},
                            {"places", 4},
                            {"tint", {kTint.r, kTint.g, kTint.b, kTint.a}}};
        return o;
    }
    B69GameController* game() const { return h.controller<B69GameController>(); }
    const engine::GameObject* img(const engine::GameObject* obj) const { return obj->findChild("img"); }
    // An empty name means that no picture has been set.
    std::string picture(const engine::GameObject* obj) const {
        const auto& s = img(obj)->getComponent<engine::SpriteRenderer>()->sprite();
        return s ? s->name : "";
    }
    // With false this gives the first wrong answer in the shuffled list, which is enough where any
    // wrong one will do.
    engine::GameObject* answer(bool right) const {
        for (const auto& a : game()->answers)
            if (a->getComponent<B69Answer>()->isAnswer == right) return a.get();
        return nullptr;
    }
    GameHarness h;
};

TEST(B69, FourPlacesHoldTheRightPictureAtARandomPlaceAndTheOthersInKeyOrder) {
    // Collects the authored names of the places that held the right picture, over all seeds.
    std::set<std::string> rightPlaces;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        B69Run run(seed);
        ASSERT_TRUE(run.h.start(1));
        B69GameController* game = run.game();
        ASSERT_EQ(game->answers.size(), 4u);
        EXPECT_EQ(run.picture(game->ques.get()), "apple");
        std::vector<std::string> others;
        int right = 0;
        for (const auto& a : game->answers) {
            if (a->getComponent<B69Answer>()->isAnswer) {
                ++right;
                EXPECT_EQ(run.picture(a.get()), "apple");
                rightPlaces.insert(a->name());
            } else {
                others.push_back(run.picture(a.get()));
            }
        }
        EXPECT_EQ(right, 1);
        // The list is walked in its shuffled order, the same order in which Solve deals the wrong
        // pictures, so they come out in key order although their places on screen vary.
        EXPECT_EQ(others, (std::vector<std::string>{"cat", "dog", "ball"})) << "in the answers' key order";
        // The authored order is kept for the appearance.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(game->defaultAnswers[i]->name(), "Answer" + std::to_string(i + 1));
    }
    // Ten seeds must reach at least three of the four places; a fixed place would give only one.
    EXPECT_GT(rightPlaces.size(), 2u);
}

TEST(B69, AnswersAppearInAuthoredOrderAndTakeTapsAfterTheLast) {
    B69Run run;
    ASSERT_TRUE(run.h.start(1));
    const double t0 = run.h.setupGameAt();
    // The first answer starts to appear at once, together with the question, so one sound has
    // already played.
    EXPECT_EQ(run.h.soundTimes("appear").size(), 1u);
    run.h.tap(run.answer(true));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0) << "closed while they appear";
    // The time at which each answer reached full size, with -1 for not yet. Only the first time is
    // kept.
    std::vector<double> grown(4, -1);
    // Four appearances of 0.5 s end at 2.0 s; the rest is margin for the last frames.
    while (run.h.now() - t0 < 2.2) {
        run.h.frames(1);
        for (size_t i = 0; i < 4; ++i)
            if (grown[i] < 0 &&
                run.img(run.game()->defaultAnswers[i].get())->transform().localScale().x >= 0.5f)
                grown[i] = run.h.now() - t0;
    }
    // Expected at 0.5, 1.0, 1.5 and 2.0 s, because each answer starts only when the one before it
    // is done.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(grown[i], 0.5 * static_cast<double>(i + 1), 3 * kFrame) << i;
    const std::vector<double> appear = run.h.soundTimes("appear");
    ASSERT_EQ(appear.size(), 4u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(appear[i] - appear[i - 1], 0.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(run.img(run.game()->ques.get())->transform().localScale().x, 1);
    EXPECT_TRUE(run.game()->answerIsAble.isOpen());
}

TEST(B69, AWrongTapLocksForItsDurationAndTheRightOneLosesItsTintThenEnds) {
    B69Run run;
    ASSERT_TRUE(run.h.start(1));
    ASSERT_TRUE(run.h.runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 3));
    run.h.tap(run.answer(false));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    // Still inside the 0.5 s lock of the wrong tap. The 0.15 s after the refused tap brings the
    // total past it.
    run.h.advance(0.4);
    engine::GameObject* right = run.answer(true);
    run.h.tap(right);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0) << "locked for duration";
    run.h.advance(0.15);

    auto* sprite = run.img(right)->getComponent<engine::SpriteRenderer>();
    // The refused tap must not have started the fade.
    EXPECT_EQ(sprite->color(), kTint);
    run.h.tap(right);
    const double tapped = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    auto* burst = run.game()->parti->getComponent<engine::ParticleEffect>();
    ASSERT_EQ(burst->plays().size(), 1u);
    EXPECT_FLOAT_EQ(burst->plays()[0].position.x, right->transform().position().x);
    EXPECT_FLOAT_EQ(burst->plays()[0].position.z, right->transform().position().z - 1);
    // The right tap closes the lock for good, so this tap makes no further wrong sound.
    run.h.tap(run.answer(false));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "closed for good";
    // About halfway through the 0.5 s fade, so red lies strictly between the tint's 0.4 and 1.
    // After another 0.3 s the fade is over.
    run.h.advance(0.25);
    EXPECT_GT(sprite->color().r, kTint.r);
    EXPECT_LT(sprite->color().r, 1);
    run.h.advance(0.3);
    EXPECT_EQ(sprite->color(), engine::Color::white());
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The 0.5 s fade comes first, then the controller's 2 s pause before the end.
    EXPECT_NEAR(run.h.doneAt() - tapped, 2.5, 3 * kFrame);
}

TEST(B69, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
    };
    // The first case fails on the count before the library is asked, the second only when the
    // library's answer arrives.
    for (const Case& c : {Case{"fewer pictures than places", 2}, Case{"a key the library lacks", 3}}) {
        SCOPED_TRACE(c.what);
        B69Run run;
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        // Exact equality: the end comes at the very time of SetupGame, with no pause and no
        // appearance.
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_EQ(run.h.soundCount("appear"), 0);
    }
}

} // namespace
} // namespace kibo
