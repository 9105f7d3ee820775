// The sticker presentation on the reward screen, step by step, and how it hands over to the lesson map.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/RewardStikerScript.h"

namespace kibo::menutest {
namespace {

class StickerPresentationTest : public MenuTest {
protected:
    RewardStikerScript* reward() const { return views()->GetView<RewardStikerScript>(); }
    engine::GameObject* sticker() const { return reward()->thisStiker.get(); }
    engine::SpriteRef shown() const { return sticker()->getComponent<engine::ui::Image>()->sprite(); }
};

TEST_F(StickerPresentationTest, TheStickerGrowsRisesAndJumpsIntoItsBoxThenTheMapPlaysTheStar) {
    storeChild(4, Lang::ENG);
    loadMenu();
    // These two mark B2 as the lesson just rewarded; the flag has to be cleared again by the time
    // its star is counted.
    runner()->currentLessonName = "B2";
    runner()->isRewardCurrLesson = true;
    settleMap();
    // A real default picture is needed here, or the later check that the download replaced it
    // would prove little.
    const engine::SpriteRef defaultPicture = shown();
    ASSERT_TRUE(defaultPicture);
    EXPECT_FALSE(reward()->gameObject()->child(0)->activeSelf());

    const engine::SpriteRef downloaded = engine::makeSprite("downloaded", 2, 2);
    reward()->RewardStiker(downloaded);
    // No time has passed since the call, so these checks see the starting pose, and they show that
    // Present runs up to its first wait at once.
    EXPECT_EQ(shown(), downloaded);
    EXPECT_EQ(sticker()->parent(), reward()->stikerContainer_box.get());
    EXPECT_EQ(sticker()->transform().localPosition(), reward()->stikerPos);
    EXPECT_EQ(sticker()->transform().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(reward()->gameObject()->child(0)->activeSelf());
    EXPECT_EQ(reward()->skele->currentName(), RewardStikerScript::kActionAnimation);
    EXPECT_EQ(current(), home()) << "the presentation is no screen change";

    // 2 + 0.5 + 0.05 = 2.55 seconds in: growth and rise have just ended, and the sticker rests.
    world.advance(RewardStikerScript::kFigureSeconds + RewardStikerScript::kGrowSeconds + 0.05);
    EXPECT_EQ(sticker()->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(sticker()->transform().localPosition().y, RewardStikerScript::kRaisedY);
    EXPECT_FLOAT_EQ(sticker()->transform().localPosition().x, reward()->stikerPos.x);

    // Another 1.5 seconds brings the clock to 4.05, just past the release at 4, so the jump is
    // already 0.05 seconds old.
    world.advance(RewardStikerScript::kStaySeconds - RewardStikerScript::kGrowSeconds);
    EXPECT_EQ(reward()->skele->currentName(), RewardStikerScript::kReleaseAnimation);
    engine::GameObject* endBox = reward()->stikerContainer_endBox.get();
    EXPECT_EQ(sticker()->parent(), endBox);
    EXPECT_EQ(sticker()->siblingIndex(), 0);
    // The whole arc stays on the screen.
    const float screenTop = world.system<engine::ui::UiSystem>().screenSize().y;
    float highest = 0;
    // Steps frame by frame through about 0.25 seconds, because the highest point could be missed
    // by looking only at the ends.
    for (double t = 0; t < RewardStikerScript::kJumpSeconds / 2; t += 1.0 / 60) {
        world.frames(1);
        const engine::Rect r = engine::ui::RectTransform::of(*sticker()).worldRect();
        highest = std::max(highest, r.y + r.height);
    }
    EXPECT_LE(highest, screenTop + 1) << "the sticker leaves the top of the screen";
    // The angle is read about 0.3 seconds into the 0.5 second turn; the two bounds exclude both an
    // unturned sticker and a finished full turn.
    const float midTurn = sticker()->transform().localEulerAngles().z;
    EXPECT_GT(midTurn, 1.0f) << "it is turning";
    EXPECT_LT(midTurn, 359.0f);
    // This reaches about 0.55 seconds after the release: the jump is over at 0.5, but the routine
    // still waits until 0.6, so the landing is seen before the screen closes.
    world.advance(RewardStikerScript::kJumpSeconds / 2);
    const engine::Vec3 at = sticker()->transform().position(), box = endBox->transform().position();
    EXPECT_NEAR(at.x, box.x, 0.01);
    EXPECT_NEAR(at.y, box.y, 0.01);
    const float endTurn = sticker()->transform().localEulerAngles().z;
    // A full turn of -360 degrees ends at the starting angle, which rounding may report as
    // slightly above 0 or slightly below 360.
    EXPECT_TRUE(endTurn < 0.01f || endTurn > 359.99f) << endTurn;

    // The end: the screen off, the map over home, the star on B2 counted by the reward screen's routine.
    ASSERT_TRUE(world.runUntil([&] { return !reward()->isPresenting(); }, 1));
    EXPECT_FALSE(reward()->gameObject()->child(0)->activeSelf());
    EXPECT_EQ(current(), map());
    // Home is the single entry to go back to, so the reward screen leaves no trace in the history.
    ASSERT_EQ(views()->history.size(), 1u);
    EXPECT_EQ(views()->history[0].get(), home());
    EXPECT_EQ(menuBarScript::Find()->currentButton.get(), menuBarScript::Find()->btnHome.get());
    // The map first shows the old count; the star is added only after the delay, by a routine that
    // has to outlive the hidden reward screen.
    EXPECT_EQ(map()->textLessonCount->text(), "0/7");
    world.advance(ChoseLessonScript::kRewardCountDelaySeconds + 0.1);
    EXPECT_EQ(map()->textLessonCount->text(), "1/7");
    EXPECT_FALSE(runner()->isRewardCurrLesson);

    // Without a picture the sticker keeps the one it shows.
    reward()->RewardStiker(nullptr);
    // The picture kept is the one from the first presentation, not the default.
    EXPECT_EQ(shown(), downloaded);
}

} // namespace
} // namespace kibo::menutest
