/*
 * Checks that a congratulation shows one animation with its own background and sound for exactly
 * its length, cheers in the right voice, and reports its end once or, with no manager, to nobody.
 * CongratWorld sets up the stored language, the sound manager and the script; the tests start a
 * congratulation, advance the world clock and read the state and the recorded plays.
 */
#include "framework/video/CongratScript.h"

#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/sound/SoundManager.h"
#include "framework/video/GameSceneVideoManager.h"

using namespace kibo;

namespace {

// Counts the end calls instead of playing an end video.
class CountingVideoManager : public engine::Cloneable<CountingVideoManager, GameSceneVideoManager> {
public:
    int congratsDone = 0;
    void OnCongratDone() override { ++congratsDone; }
};

struct CongratWorld {
    explicit CongratWorld(Lang lang) {
        world.provide<engine::Preferences>(&store);
        // The language has to be stored before LanguageScript is created and before a cheer is
        // chosen.
        store.setInt(PrefKeys::LANGUAGE, static_cast<int>(lang));
        world.createObject("LanguageScript")->addComponent<LanguageScript>();
        SoundManager::create(world);
        CongratContent content;
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            // Lengths are 1, 2 and 3 seconds, so the index shown tells how long the congratulation
            // must last.
            content.anims.push_back({"anim" + n, 1.0f + static_cast<float>(i)});
            content.backgrounds.push_back(engine::makeSprite("bg" + n, 8, 8));
            content.sounds.push_back(engine::makeClip("sound" + n, 0.5));
        }
        content.viCheers = {engine::makeClip("cheer_vi", 1)};
        content.engCheers = {engine::makeClip("cheer_eng", 1)};
        congrat = CongratScript::create(world, content);
    }
    int plays(const char* clip) { return world.system<engine::AudioSystem>().recorder().countPlays(clip); }

    engine::testing::TestWorld world;
    engine::MemoryPreferences store;
    CongratScript* congrat = nullptr;
};

} // namespace

TEST(Congratulation, ShowsOneRandomAnimationForItsLengthThenTellsTheVideoManager) {
    CongratWorld w(Lang::VI);
    auto* videos = w.world.createObject("Videos")->addComponent<CountingVideoManager>();
    w.congrat->PlayCongratAnim(false);
    // True before any step, because the routine runs up to its first wait inside PlayCongratAnim.
    ASSERT_TRUE(w.congrat->goCongrats->activeSelf());
    int shown = -1;
    for (size_t i = 0; i < w.congrat->goAnims.size(); ++i)
        if (w.congrat->goAnims[i]->activeSelf()) {
            // Fails on a second active animation, since shown then no longer holds -1.
            EXPECT_EQ(shown, -1) << "one animation at a time";
            shown = static_cast<int>(i);
        }
    ASSERT_GE(shown, 0);
    EXPECT_EQ(w.congrat->bgImage->sprite(), w.congrat->bgList[static_cast<size_t>(shown)]);
    auto* skeleton =
        w.congrat->goAnims[static_cast<size_t>(shown)]->getComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(skeleton->currentName(), "anim" + std::to_string(shown));
    w.world.step();
    EXPECT_EQ(w.plays(("sound" + std::to_string(shown)).c_str()), 1);
    EXPECT_EQ(w.plays("cheer_vi"), 0) << "no cheer unless asked";

    const double length = 1.0 + shown;
    // One step has already passed, so this stops one step before the end; the two steps after it
    // land one step beyond. For a 2 s animation the overlay must still show at 2 s minus a step
    // and be gone at 2 s plus a step.
    w.world.advance(length - 2 * engine::testing::TestWorld::kStep);
    EXPECT_TRUE(w.congrat->goCongrats->activeSelf());
    EXPECT_EQ(videos->congratsDone, 0);
    w.world.advance(2 * engine::testing::TestWorld::kStep);
    EXPECT_FALSE(w.congrat->goCongrats->activeSelf());
    EXPECT_FALSE(w.congrat->goAnims[static_cast<size_t>(shown)]->activeSelf());
    EXPECT_EQ(videos->congratsDone, 1);
}

TEST(Congratulation, CheersInTheVoiceOfTheLearningLanguage) {
    for (auto [lang, cheer] :
         {std::pair{Lang::VI, "cheer_vi"}, {Lang::ENG, "cheer_eng"}, {Lang::INDO, "cheer_vi"}}) {
        CongratWorld w(lang);
        w.congrat->PlayCongratAnim(true);
        w.world.step();
        EXPECT_EQ(w.plays(cheer), 1) << langName(lang);
    }
}

TEST(Congratulation, WithoutAVideoManagerItEndsQuietly) {
    CongratWorld w(Lang::VI);
    w.congrat->PlayCongratAnim(true);
    // Four seconds outlast the longest animation of three, whichever one was drawn.
    w.world.advance(4);
    EXPECT_FALSE(w.congrat->isPlaying());
    EXPECT_EQ(w.world.findObjectOfType<GameSceneVideoManager>(), nullptr) << "none is made to be told";
}
