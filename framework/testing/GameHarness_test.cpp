/*
 * Drives the harness through probe games and checks what it reports: the order and times of
 * contract calls, sounds, breaches and served library items. Each test turns ProbeParams into
 * template parameters, builds a GameHarness from them and a level set, then lets world time run
 * and reads the recorded calls. Options and library items have to be in place before start(),
 * since the game is built and set up there. One test swaps in its own template, to check that a
 * copy holding on to its template is caught.
 */
#include "framework/testing/GameHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "framework/content/LibraryManager.h"
#include "framework/testing/ProbeGames.h"
#include "framework/video/GameSceneVideoManager.h"

using namespace kibo;
using namespace kibo::testing;

namespace {

// Has neither "ViLevel" nor "EngLevel", so as a harness level set it serves both languages.
constexpr const char* kTwoLevels = R"({"data":[{"introVidVi":"op"},{}]})";

// The parameters are turned into JSON here, so a test must finish changing its ProbeParams before
// this call; later changes don't reach the game.
GameHarnessOptions probeOptions(ProbeParams params = {}) {
    GameHarnessOptions o;
    o.games = [](GameRegistry& r) { registerProbeGames(r); };
    o.templateParams = params.toJson();
    return o;
}

// Works on its own copy of the parameters. The text must parse, because the result is dereferenced
// unchecked.
ProbeParams withLevels(ProbeParams p, const char* json = kTwoLevels) {
    p.ViLevel = *engine::parseJson(json);
    p.EngLevel = p.ViLevel;
    return p;
}

// The probe game with a Forgetful pointing at a child of the template, remapped or not.
template <bool Remapped> struct HoldsChild : engine::Cloneable<HoldsChild<Remapped>> {
    engine::Ref<engine::GameObject> target;
    void remapReferences(const engine::Remap& r) override {
        // With Remapped false the reference is left alone, so a cloned game still points at the
        // child of the template it was copied from.
        if (Remapped) r(target);
    }
};

template <bool Remapped> void registerWithHolder(GameRegistry& registry) {
    registry.add(
        GAME_TYPE::A1,
        [](const engine::Json& params, const AssetResolver&) {
            std::shared_ptr<engine::GameObject> root = buildProbeTemplate(params);
            engine::GameObject* child = root->createChild("Kept");
            root->addComponent<HoldsChild<Remapped>>()->target = child;
            return root;
        },
        GameRegistry::levelReader<ProbeLevel>());
}

} // namespace

TEST(GameHarness, FailsACopyThatKeepsAReferenceIntoItsTemplate) {
    {
        GameHarnessOptions o = probeOptions(withLevels({}));
        // Replaces the probe registration, so A1 here builds the template with the holder.
        o.games = registerWithHolder<true>;
        GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
        EXPECT_TRUE(h.create(1)) << "every reference remapped";
    }
    // Needs exactly one non-fatal failure containing this text. The harness lives and dies inside
    // the block, so a failure raised by its destructor would be counted too.
    EXPECT_NONFATAL_FAILURE(
        {
            GameHarnessOptions o = probeOptions(withLevels({}));
            o.games = registerWithHolder<false>;
            GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
            h.create(1);
        },
        "keeps a reference into its template (Probe/Kept)");
}

TEST(GameHarness, PlaysTheContractAndTimesTheEnd) {
    ProbeParams p = withLevels({});
    p.playSeconds = 2;
    GameHarnessOptions o = probeOptions(p);
    o.tutorialLength = 5;
    GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
    ASSERT_TRUE(h.start(2));
    // No intro: SetupGame came inside the ready report, in the frame the game was made.
    EXPECT_EQ(h.firstTime(ContractCall::Kind::DownloadDataDone), h.firstTime(ContractCall::Kind::SetupGame));
    auto* probe = h.controller<ProbeGame>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->lastLevel, 2);
    EXPECT_DOUBLE_EQ(probe->tutorialLengthAtSetup, 5);
    EXPECT_TRUE(h.overlayBalanced());
    ASSERT_TRUE(h.runUntilDone());
    EXPECT_NEAR(h.doneTime(), 2.0, 1.0 / 60);
    EXPECT_TRUE(h.doneCheer());
    EXPECT_TRUE(h.runUntilCongratDone());
    EXPECT_EQ(h.soundCount("cheer_vi"), 1);
    EXPECT_EQ(h.soundCount("congrats_sound"), 1);
    EXPECT_TRUE(h.contractViolations().empty());
    EXPECT_TRUE(h.logged("Download Game Data Done"));
}

TEST(GameHarness, IntroDelaysSetupGameAndTheIdlePromptFollowsTheTutorial) {
    ProbeParams p = withLevels({});
    // Long enough that the game is still running when the prompt falls due at 11 s.
    p.playSeconds = 30;
    GameHarnessOptions o = probeOptions(p);
    o.introLength = 4;
    o.tutorialLength = 6;
    o.lang = Lang::ENG;
    GameHarness h(GAME_TYPE::B11, kTwoLevels, o);
    ASSERT_TRUE(h.start(1));
    EXPECT_NEAR(h.setupGameAt() - *h.firstTime(ContractCall::Kind::DownloadDataDone), 4.0, 1.0 / 60);
    // The prompt is due after 6 s of tutorial and 5 s of idling, 11 s from SetupGame; the extra
    // 0.1 s steps just past it.
    h.advance(6 + 5 + 0.1);
    ASSERT_EQ(h.soundTimes(GameHarness::kIdlePromptEng).size(), 1u);
    EXPECT_NEAR(h.soundTimes(GameHarness::kIdlePromptEng)[0] - h.setupGameAt(), 11.0, 1.0 / 30);
}

TEST(GameHarness, AcceptsAnEndDuringTheIntroThatTheRunnerHonoursOnceAfterSetupGame) {
    ProbeParams early = withLevels({});
    early.winEarly = true;
    GameHarnessOptions o = probeOptions(early);
    o.introLength = 2;
    GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
    ASSERT_TRUE(h.start(1));
    EXPECT_TRUE(h.isDone());
    EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
    // firstTime() finds the game's own report, made during the intro, while doneAt() gives the
    // moment an end was accepted.
    EXPECT_LT(h.firstTime(ContractCall::Kind::DoneGame).value(), h.setupGameAt());
    // Keeps playing for a while so that a second honouring of the same end would show up as a
    // breach.
    h.advance(2);
    EXPECT_EQ(h.contractViolations(), std::vector<std::string>{});
}

TEST(GameHarness, ReportsContractBreaches) {
    GameHarnessOptions o = probeOptions(withLevels({}));
    // The breach below is deliberate; with the check on, the harness would fail this test when
    // destroyed.
    o.checkContract = false;
    GameHarness h(GAME_TYPE::A1, kTwoLevels, o);
    ASSERT_TRUE(h.start(1));
    h.runner()->DoneGame(-3, true);
    EXPECT_EQ(h.contractViolations(), std::vector<std::string>{"DoneGame with index -3; games pass -20"});
}

TEST(GameHarness, ServesLibraryItems) {
    GameHarness h(GAME_TYPE::A1, kTwoLevels, probeOptions(withLevels({})));
    FakeLibraryItem cat;
    cat.key = "Cat";
    cat.wordSoundVI = 1.5;
    h.addLibraryItem(cat);
    ASSERT_TRUE(h.start(1));
    LibraryItemPtr got;
    bool called = false;
    // Asked for as "cat" though served as "Cat": the lookup ignores case, and keyName keeps the
    // served spelling.
    LibraryManager::Instance()->GetLibraryItem(nullptr, "cat", [&](LibraryItemPtr item) {
        called = true;
        got = item;
    });
    // The flag, not the item, ends the wait, so an answer of null is told apart from no answer.
    ASSERT_TRUE(h.runUntil([&] { return called; }, 5));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->keyName, "Cat");
    ASSERT_NE(got->wordSoundVI, nullptr);
    EXPECT_DOUBLE_EQ(got->wordSoundVI->length, 1.5);
    EXPECT_NE(got->image, nullptr);
    // objectSound was left at 0 seconds, which leaves the clip out.
    EXPECT_EQ(got->objectSound, nullptr);
}

TEST(GameHarness, LibraryItemsCarryThePictureAndClipNamesGiven) {
    GameHarness h(GAME_TYPE::A1, kTwoLevels, probeOptions(withLevels({})));
    FakeLibraryItem cat, kitten;
    cat.key = "cat";
    cat.imageName = "cat-picture";
    cat.wordSoundVIName = "meo";
    kitten.key = "kitten";
    kitten.imageName = "cat-picture";
    h.addLibraryItem(cat);
    h.addLibraryItem(kitten);
    ASSERT_TRUE(h.start(1));
    std::vector<LibraryItemPtr> got;
    // GetLibraryItems gives a routine that does nothing until something runs it, so the runner
    // hosts it.
    h.runner()->startRoutine(LibraryManager::Instance()->GetLibraryItems(
        {"cat", "kitten"}, [&](std::vector<LibraryItemPtr> items) { got = std::move(items); }));
    ASSERT_TRUE(h.runUntil([&] { return !got.empty(); }, 5));
    ASSERT_TRUE(got[0] && got[1]);
    ASSERT_TRUE(got[0]->image && got[1]->image);
    EXPECT_EQ(got[0]->image->name, "cat-picture");
    EXPECT_EQ(got[1]->image->name, "cat-picture");
    ASSERT_NE(got[0]->wordSoundVI, nullptr);
    EXPECT_EQ(got[0]->wordSoundVI->name, "meo");
    // The kitten names no clip, so it gets one of the harness's own names even though it shares
    // the cat's picture.
    EXPECT_NE(got[1]->wordSoundVI->name, "meo");
}

// The macro uses the registration twice, to list the cases and again inside each test, so it must
// register the same games each time.
KIBO_REGISTERED_GAMES_TEST(ProbeGamesTable, [](GameRegistry& r) { registerProbeGames(r); });
// Registers nothing, so the suite has no cases and must still build and pass.
KIBO_REGISTERED_GAMES_TEST(EmptyGamesTable, [](GameRegistry&) {});
