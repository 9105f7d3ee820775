/*
 * Runs the intro game from its template in a harness and checks what is shown, heard and recorded,
 * and when. The fixture wires up a level set, a one-word library, a fake microphone and a layout
 * with a video panel; each test then starts a level and moves the clock on until the game reports
 * its end. Expected times are sums of the clip lengths below and the game's own pauses, compared
 * with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Permissions.h"
#include "framework/intro/IntroGameController.h"
#include "framework/intro/IntroGameLevel.h"
#include "framework/intro/IntroGameTemplate.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/GameHarness.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;

constexpr double kFrame = 1.0 / 60;
// Differs from the prompt's length, so a mix-up of the two clips would shift the expected times.
constexpr double kWordSeconds = 0.8;
constexpr double kPromptSeconds = 1.5;
// Frames the recording may take to hear its first sample.
constexpr double kFirstSampleSlack = 3 * kFrame;

// Level 1 asks for "cat", which the fixture puts in the library. Level 2 asks for "unicorn", which
// it does not, so that level has a key but no word.
constexpr const char* kLevels = R"({"level":[{"tutVidVi":"tut-vi","tutVidEng":"tut-eng","key":"cat"},
                                              {"key":"unicorn"}]})";

struct IntroGame {
    std::unique_ptr<GameHarness> h;
    std::shared_ptr<engine::FakeMicrophone> mic;
    engine::GameObject* videoPanel = nullptr;

    // Everything must be in place before a test calls start(): the options are complete before the
    // harness is built from them, and the library item, microphone, permission and layout are
    // added to its world afterwards.
    IntroGame(Lang lang, bool micPermission, std::string deviceModel = "Test Phone") {
        const engine::Json levels = *engine::parseJson(kLevels);
        testing::GameHarnessOptions o;
        o.lang = lang;
        o.deviceModel = std::move(deviceModel);
        o.games = [](GameRegistry& r) {
            r.add(GAME_TYPE::INTRO_GAME, GameRegistry::TemplateBuilder(buildIntroGameTemplate),
                  GameRegistry::levelReader<IntroGameLevel>());
        };
        o.templateParams = *engine::parseJson(R"({"backgrounds":["bg-1","bg-2"],"recordIcon":"record",
            "ClipPreRecordEng":["prompt-en"],"ClipPreRecordVi":["prompt-vi"]})");
        // Both language sets hold the same levels, so a test's language changes the words and
        // prompts but not which level is played.
        o.templateParams["ViLevel"] = levels;
        o.templateParams["EngLevel"] = levels;
        o.clipSeconds = {{"prompt-en", kPromptSeconds}, {"prompt-vi", kPromptSeconds}};
        h = std::make_unique<GameHarness>(GAME_TYPE::INTRO_GAME, levels, o);
        testing::FakeLibraryItem cat;
        cat.key = "cat";
        cat.VIName = "con mèo";
        cat.EngName = "cat";
        cat.wordSoundVI = kWordSeconds;
        cat.wordSoundEng = kWordSeconds;
        h->addLibraryItem(cat);
        engine::World& w = h->world();
        mic = std::make_shared<engine::FakeMicrophone>(w);
        w.system<engine::AudioSystem>().setMicrophone(mic);
        // Only the permission varies between tests. The fake microphone is installed either way,
        // so a start count of 0 shows that the game did not try to record.
        if (micPermission) h->platform().permissions->grant(engine::kPermissionRecordAudio);
        // The game scene's layout object with its video panel.
        auto* layout = w.createObject("GameLayout")->addComponent<screenSizeController>();
        videoPanel = w.createObject("VideoPanel");
        layout->vidField = videoPanel;
    }
    IntroGameController* game() const { return h->controller<IntroGameController>(); }
    // Play-back and recording events of the controller's own output.
    std::vector<engine::AudioEvent> ownPlays() const {
        std::vector<engine::AudioEvent> out;
        // Events are told apart by the name of their source object. Spoken words and prompts come
        // from other sources, which is why this list can be empty after a game that spoke the word
        // three times.
        for (const auto& e : h->sounds())
            if (e.source == game()->gameObject()->name()) out.push_back(e);
        return out;
    }
};

TEST(IntroGame, WithoutTheMicrophoneItSpeaksTheWordThriceAndEndsWithoutRecording) {
    IntroGame g(Lang::VI, false);
    ASSERT_TRUE(g.h->start(1));
    EXPECT_FALSE(g.videoPanel->activeSelf()) << "the teacher panel is hidden while the game runs";
    IntroGameController* game = g.game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->text, game->textVi);
    EXPECT_TRUE(game->textVi->gameObject()->activeSelf());
    EXPECT_FALSE(game->textEng->gameObject()->activeSelf());
    EXPECT_EQ(game->textVi->text(), "con mèo");
    ASSERT_NE(game->img->sprite(), nullptr);
    EXPECT_EQ(game->img->sprite(), game->keydata->image);
    EXPECT_NE(game->bg->sprite(), nullptr);
    EXPECT_EQ(game->transform().localPosition(), (engine::Vec3{0, 0.5f, 0})) << "the phone layout's place";

    const std::string word(engine::clipName(game->keydata->wordSoundVI));
    ASSERT_TRUE(g.h->runUntilDone());
    const std::vector<double> words = g.h->soundTimes(word);
    ASSERT_EQ(words.size(), 3u);
    // With a 0.8 s word and a 1 s pause, the words start 1, 2.8 and 4.6 s after SetupGame.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(words[i] - g.h->setupGameAt(), 1 + i * (kWordSeconds + 1), 2 * kFrame);
    // 1 + 3 * 1.8 + 1 + 4 = 11.4 s: without permission the prompt and recording drop out, but a
    // last wait of 4 s remains.
    EXPECT_NEAR(g.h->doneTime(), 1 + 3 * (kWordSeconds + 1) + 1 + 4, 3 * kFrame);
    EXPECT_FALSE(g.h->doneCheer());
    EXPECT_TRUE(g.videoPanel->activeSelf()) << "the panel comes back at the end";
    EXPECT_EQ(g.mic->startCount(), 0);
    EXPECT_EQ(g.h->soundCount("prompt-vi"), 0);
    EXPECT_TRUE(g.ownPlays().empty());
}

TEST(IntroGame, WithTheMicrophoneItRecordsMutedAndPlaysTheRecordingBackInOrder) {
    IntroGame g(Lang::ENG, true);
    ASSERT_TRUE(g.h->start(1));
    IntroGameController* game = g.game();
    EXPECT_EQ(game->text, game->textEng);
    EXPECT_EQ(game->textEng->text(), "cat");
    const std::string word(engine::clipName(game->keydata->wordSoundEng));

    // 1 + 3 * 1.8 + 1 = 7.4 s, the moment the prompt is due.
    const double wordsEnd = 1 + 3 * (kWordSeconds + 1) + 1;
    // This stops at 9.4 s, half a second into the recording that follows the 1.5 s prompt at about
    // 8.9 s, so the indicator and the microphone are seen while they are on.
    g.h->advance(wordsEnd + kPromptSeconds + 0.5);
    EXPECT_TRUE(game->goRecord->activeSelf());
    EXPECT_TRUE(g.mic->isRecording(""));

    ASSERT_TRUE(g.h->runUntilDone());
    EXPECT_EQ(g.h->soundCount(word), 3);
    ASSERT_EQ(g.h->soundTimes("prompt-en").size(), 1u);
    EXPECT_NEAR(g.h->soundTimes("prompt-en")[0] - g.h->setupGameAt(), wordsEnd, 3 * kFrame);
    // 7.4 + 1.5 + 4 + 4 = 16.9 s: four seconds of recording, then four of play-back. Waiting for
    // the first sample can only lengthen this, so the upper bound has more room than the lower
    // one.
    const double length = wordsEnd + kPromptSeconds + 4 + 4;
    EXPECT_GE(g.h->doneTime(), length - kFrame);
    EXPECT_LE(g.h->doneTime(), length + kFirstSampleSlack + 3 * kFrame);
    EXPECT_FALSE(g.h->doneCheer());

    const std::vector<engine::AudioEvent> own = g.ownPlays();
    ASSERT_EQ(own.size(), 2u) << "one muted recording run, one play-back";
    EXPECT_TRUE(own[0].muted);
    EXPECT_FALSE(own[1].muted);
    EXPECT_FALSE(own[1].loop);
    // Play-back begins when the four seconds of recording are over; the slack covers the wait for
    // the first sample.
    EXPECT_NEAR(own[1].time - own[0].time, 4, kFirstSampleSlack);
    // The play-back is the whole recording, never wrapped round a shorter buffer.
    const engine::AudioClipPtr& recording = game->CurAudioOutput->clip();
    ASSERT_NE(recording, nullptr);
    // The clip is about 4 s long although the buffer holds 5, so the unused tail has been cut off.
    EXPECT_NEAR(recording->length, 4, kFirstSampleSlack + kFrame);
    EXPECT_FALSE(game->goRecord->activeSelf());
    EXPECT_TRUE(game->skele->gameObject()->activeSelf());
    ASSERT_NE(game->skele->current(), nullptr);
    // Index 1 is "listen", the second animation in the template's list; it loops for as long as
    // the figure is shown.
    EXPECT_EQ(game->skele->current()->index(), 1);
    EXPECT_TRUE(game->skele->current()->loop());
    EXPECT_TRUE(g.videoPanel->activeSelf());
}

TEST(IntroGame, IndonesianSpeaksTheVietnameseWordWithVietnamesePrompts) {
    // The device model selects the tablet layout, so this test also covers the move from the phone
    // position to the origin.
    IntroGame g(Lang::INDO, true, "iPad8,1");
    ASSERT_TRUE(g.h->start(1));
    IntroGameController* game = g.game();
    EXPECT_EQ(game->transform().localPosition(), (engine::Vec3{0, 0, 0})) << "the tablet layout centres it";
    // The display and the voice are chosen separately: Indonesian text goes to the non-Vietnamese
    // display, while the spoken word and the prompt are the Vietnamese ones.
    EXPECT_EQ(game->text, game->textEng);
    EXPECT_EQ(game->textEng->text(), game->keydata->IndoName);
    ASSERT_TRUE(g.h->runUntilDone());
    EXPECT_EQ(g.h->soundCount(std::string(engine::clipName(game->keydata->wordSoundVI))), 3);
    EXPECT_EQ(g.h->soundCount(std::string(engine::clipName(game->keydata->wordSoundEng))), 0);
    EXPECT_EQ(g.h->soundCount("prompt-vi"), 1);
    EXPECT_EQ(g.h->soundCount("prompt-en"), 0);
}

TEST(IntroGame, ALevelBeyondTheSetOrAMissingWordEndsAtSetupGame) {
    struct Case {
        int level;
        int videoRecord;
    };
    // Levels count from 1 and records from 0. Level 2 therefore hands over record 1 although its
    // word is unknown, while level 3, past the two-level set, falls back to record 0.
    for (Case c : {Case{3, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.level);
        IntroGame g(Lang::VI, true);
        ASSERT_TRUE(g.h->start(c.level));
        ASSERT_TRUE(g.h->runUntilDone(1));
        // The game has to end within one frame of SetupGame, before any word could be spoken.
        EXPECT_LE(g.h->doneTime(), kFrame);
        EXPECT_FALSE(g.h->doneCheer());
        EXPECT_TRUE(g.videoPanel->activeSelf());
        const ContractCall& videos = g.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
        // Fifteen seconds reach well past the 8.9 s at which a normal game starts recording, so a
        // play routine left running would show up as a microphone start or a second DoneGame.
        g.h->advance(15);
        EXPECT_EQ(g.mic->startCount(), 0);
        EXPECT_EQ(g.h->count(ContractCall::Kind::DoneGame), 1);
    }
}

} // namespace
} // namespace kibo

namespace kibo {} // namespace kibo
