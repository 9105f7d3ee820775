/*
 * Plays B40 through the game harness with a fake library and four level records, of which only the
 * first can be played. One test checks how the labels are dealt over ten seeds, one follows a
 * whole round against the clock, and one checks that the other three levels end without play.
 * B40Run holds the shared setup and finds the right or a wrong jar by its answer flag, since the
 * right jar's place depends on the seed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b40/B40GameController.h"
#include "games/observation/b40/B40Jar.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;

engine::Json levels() {
    const auto record = [](const char* right, std::vector<std::string> wrong) {
        return engine::Json{{"correctImg", right}, {"wrongImgs", wrong}};
    };
    // Levels count from 1 in the tests: level 1 is playable, level 2 has two other labels, level 3
    // has four, and level 4 asks for "ghost".
    return {{"data",
             {record("apple", {"cat", "dog", "ball"}), record("apple", {"cat", "dog"}),
              record("apple", {"cat", "dog", "ball", "star"}), record("apple", {"cat", "ghost", "ball"})}}};
}

struct B40Run {
    explicit B40Run(uint64_t seed = 12345) : h(GAME_TYPE::B40, levels(), optionsFor(seed)) {
        // "ghost" is left out, so level 4 meets a missing item. "star" is included, so level 3 can
        // fail only by its number of labels.
        for (const char* key : {"apple", "cat", "dog", "ball", "star"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            h.addLibraryItem(item);
        }
    }
    static GameHarnessOptions optionsFor(uint64_t seed) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B40});
        o.seed = seed;
        // The sound is named "appear" so that the tests can count its plays by that name.
        o.templateParams = {{"jar", "jar"}, {"jarOpen", "jar-open"}, {"appearSounds", {"appear"}}};
        return o;
    }
    B40GameController* game() const { return h.controller<B40GameController>(); }
    // Returns the first jar with the wanted flag; jar(false) is therefore the leftmost wrong jar.
    // The flags mean something only after start, when the labels have been dealt.
    engine::GameObject* jar(bool right) const {
        for (auto& j : game()->jars)
            if (j->getComponent<B40Jar>()->isAnswer == right) return j.get();
        return nullptr;
    }
    SpritePtr label(const engine::GameObject* jar) const {
        return jar->findChild("bg/nhan")->getComponent<engine::SpriteRenderer>()->sprite();
    }
    GameHarness h;
};

TEST(B40, EachJarCarriesOneLabelTheRightOneAtARandomJarTheOthersInKeyOrder) {
    std::set<int> rightJars;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        B40Run run(seed);
        ASSERT_TRUE(run.h.start(1));
        std::vector<std::string> others;
        int right = 0;
        for (size_t i = 0; i < run.game()->jars.size(); ++i) {
            const engine::GameObject* jar = run.game()->jars[i].get();
            if (!jar->getComponent<B40Jar>()->isAnswer) {
                // Wrong labels are gathered in jar order, so comparing them with the record's list
                // also checks that dealing kept the key order.
                others.push_back(run.label(jar)->name);
                continue;
            }
            ++right;
            rightJars.insert(static_cast<int>(i));
            EXPECT_EQ(run.label(jar)->name, "apple");
        }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(others, (std::vector<std::string>{"cat", "dog", "ball"}));
    }
    // Ten seeds must reach at least three different jars; a fixed place would give a set of one.
    EXPECT_GT(rightJars.size(), 2u) << "the right jar's place is drawn";
}

TEST(B40, JarsJumpInForThreeSecondsThenAWrongTapLocksHalfASecondAndTheRightOneEndsAfterItsEffects) {
    B40Run run;
    ASSERT_TRUE(run.h.start(1));
    const double t0 = run.h.setupGameAt();
    EXPECT_FALSE(run.game()->jarIsAble.isOpen());
    // At 2 s the appear sound has played at 1/3, 1 and 5/3 s; the fourth is due at 7/3 s, hence
    // the count of three below.
    run.h.advance(2.0);
    run.h.tap(run.jar(false));
    run.h.tap(run.jar(true));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0) << "taps during the jump-in are ignored";
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.h.soundCount("appear"), 3);
    ASSERT_TRUE(run.h.runUntil([&] { return run.game()->jarIsAble.isOpen(); }, 3));
    // The waits add up to nine steps of a third of a second; two frames of slack allow for waits
    // ending on frame steps.
    EXPECT_NEAR(run.h.now() - t0, 3.0, 2 * kFrame);
    EXPECT_EQ(run.h.soundCount("appear"), 4);
    for (int i = 1; i <= 4; ++i) {
        const auto* zone = run.h.find("GameZone");
        EXPECT_EQ(zone->findChild("Jar" + std::to_string(i))->transform().localPosition(),
                  zone->findChild("pos" + std::to_string(i))->transform().localPosition());
    }

    run.h.tap(run.jar(false));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    run.h.advance(0.3);
    run.h.tap(run.jar(true));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0) << "locked during the wrong half second";
    // Together with the 0.3 s above this makes 0.55 s, just past the half second lock, so the next
    // tap counts.
    run.h.advance(0.25);

    engine::GameObject* right = run.jar(true);
    run.h.tap(right);
    const double tapped = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    auto* poof = run.game()->poof->getComponent<engine::ParticleEffect>();
    auto* virus = run.game()->virus->getComponent<engine::ParticleEffect>();
    ASSERT_EQ(poof->plays().size(), 1u);
    EXPECT_FLOAT_EQ(poof->plays()[0].position.x, right->transform().position().x);
    EXPECT_FLOAT_EQ(poof->plays()[0].position.y, right->transform().position().y);
    EXPECT_TRUE(virus->plays().empty());
    run.h.tap(run.jar(false));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "taps stay closed after the right jar";

    // 0.35 s is just past the 0.3 s after which the label goes and the jar changes its picture.
    run.h.advance(0.35);
    EXPECT_FALSE(right->findChild("bg/nhan")->activeSelf());
    EXPECT_EQ(right->findChild("bg")->getComponent<engine::SpriteRenderer>()->sprite(),
              run.game()->correctImg);
    // Now 1.55 s after the tap, just past the virus effect's start at 0.3 + 1.2 = 1.5 s.
    run.h.advance(1.2);
    ASSERT_EQ(virus->plays().size(), 1u);
    EXPECT_NEAR(virus->plays()[0].time - tapped, 1.5, 2 * kFrame);
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The waits up to the end add up as 0.3 + 1.2 + 1.2 + 2.0 = 4.7 s.
    EXPECT_NEAR(run.h.doneAt() - tapped, 4.7, 3 * kFrame);
}

TEST(B40, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
    };
    for (const Case& c :
         {Case{"two other labels", 2}, Case{"four other labels", 3}, Case{"a label the library lacks", 4}}) {
        SCOPED_TRACE(c.what);
        B40Run run;
        // Starting must still succeed: a level that can't be played is ended by SetupGame, not
        // held back while its data is set up.
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        // SetupGame ends such a level before it starts any routine, so no time may pass between
        // the two moments.
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_EQ(run.h.soundCount("appear"), 0) << "the jars stay out";
    }
}

} // namespace
} // namespace kibo
