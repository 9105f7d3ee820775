// The lesson reward against the stateful account server: which screens show, what is recorded, which
// requests go out, the sticker presented and the star, with the overlay balanced on every path.
#include <regex>

#include <gtest/gtest.h>

#include "framework/core/PrefsExtra.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/homeScript.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/rewards/StikerLibScript.h"
#include "shell/server/APIString.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;

// The picture the reward screen shows at the end of a presentation.
enum class Picture { None, Default, Downloaded };

struct Fault {
    const char* path;
    LoopbackResponse answer;
};

struct RewardCase {
    const char* what;
    bool signedIn = false;
    // Signed in: a profile is selected. Signed out: unused.
    bool profile = true;
    // Signed in: the profile owns the medal already. Signed out: the lesson is in the learned list.
    bool already = false;
    // The lesson finished (a child of 4 plays the "B" lessons in English and Vietnamese).
    std::string lesson = "B2";
    Lang lang = Lang::ENG;
    std::vector<Fault> faults = {};

    // Screens current frame after frame, each change once.
    std::vector<std::string> screens;
    Picture picture = Picture::None;
    bool starred = false;
    // The reward's requests, in order.
    std::vector<std::string> requests = {};
};

const std::string kHome = "Home", kMedal = "RewardMedal", kMap = "ChoseLesson";
const std::string kCheck = APIString::CHECK_GET_MEDAL, kCreate = APIString::CREATE_MEDAL,
                  kAll = APIString::GET_ALL_STIKER_URL;
const std::vector<std::string> kRewardPaths = {kCheck, kCreate, kAll};

const RewardCase kCases[] = {
    {.what = "SignedOutNewLesson",
     .screens = {kHome, kMap},
     .picture = Picture::Downloaded,
     .starred = true,
     .requests = {kAll}},
    {.what = "SignedOutLessonLearnedBefore", .already = true, .screens = {kMap}},
    {.what = "SignedOutVietnameseNewLesson",
     .lang = Lang::VI,
     .screens = {kHome, kMap},
     .picture = Picture::Downloaded,
     .starred = true,
     .requests = {kAll}},
    // INDO plays the English three-year map, so its lessons are "A" ones kept in the English list.
    {.what = "SignedOutIndoKeepsTheEnglishMapsList",
     .lesson = "A2",
     .lang = Lang::INDO,
     .screens = {kHome, kMap},
     .picture = Picture::Downloaded,
     .starred = true,
     .requests = {kAll}},
    {.what = "SignedOutStickerListFails",
     .faults = {{APIString::GET_ALL_STIKER_URL, serverError()}},
     .screens = {kHome, kMap},
     .starred = true,
     .requests = {kAll}},
    {.what = "SignedOutStickerListEmpty",
     .faults = {{APIString::GET_ALL_STIKER_URL, okAnswer("[]")}},
     .screens = {kHome, kMap},
     .starred = true,
     .requests = {kAll}},
    {.what = "SignedOutStickerPictureFails",
     .faults = {{"/stickers/", serverError()}},
     .screens = {kHome, kMap},
     .picture = Picture::Default,
     .starred = true,
     .requests = {kAll}},
    {.what = "SignedInMedalCreated",
     .signedIn = true,
     .screens = {kHome, kMedal, kMap},
     .picture = Picture::Downloaded,
     .starred = true,
     .requests = {kCheck, kCreate}},
    {.what = "SignedInMedalOwned",
     .signedIn = true,
     .already = true,
     .screens = {kHome},
     .requests = {kCheck}},
    {.what = "SignedInNoProfileSelected", .signedIn = true, .profile = false, .screens = {kHome}},
    {.what = "SignedInCheckFails",
     .signedIn = true,
     .faults = {{APIString::CHECK_GET_MEDAL, serverError()}},
     .screens = {kHome},
     .requests = {kCheck}},
    {.what = "SignedInCreationRefused",
     .signedIn = true,
     .faults = {{APIString::CREATE_MEDAL, refusalAnswer()}},
     .screens = {kHome, kMedal, kHome},
     .requests = {kCheck, kCreate}},
    {.what = "SignedInCreationFails",
     .signedIn = true,
     .faults = {{APIString::CREATE_MEDAL, serverError()}},
     .screens = {kHome, kMedal, kHome},
     .requests = {kCheck, kCreate}},
    {.what = "SignedInStickerPictureFails",
     .signedIn = true,
     .faults = {{"/stickers/B2-unlock", serverError()}},
     .screens = {kHome, kMedal, kMap},
     .picture = Picture::Default,
     .starred = true,
     .requests = {kCheck, kCreate}},
};

class RewardStepTest : public MenuServerTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    // Back from map lesson `lesson` of a child of 4.
    void returnFromLesson(Lang lang, const std::string& lesson) {
        storeChild(4, lang);
        KiboGameManager* gm = runner();
        gm->isPlayRewardMedal = true;
        gm->isRewardCurrLesson = true;
        gm->isBackToLevelSelection = true;
        gm->currentLessonName = lesson;
        // A later menu start with no stored account replies: the account screen asks the server nothing, so
        // the reward's requests are the only ones.
        gm->isAccInfoGetFromInternet = false;
        loadMenu();
    }
    ChoseLessonScript* map() const { return views()->GetView<ChoseLessonScript>(); }
    RewardStikerScript* reward() const { return views()->GetView<RewardStikerScript>(); }
    StikerLibScript* album() const { return views()->GetView<StikerLibScript>(); }
    std::string stickerPicture() const {
        return reward()->thisStiker->getComponent<engine::ui::Image>()->spriteName();
    }
};

TEST_P(RewardStepTest, EndsOnAScreenWithAWayOnAndRecordsWhatItShould) {
    const RewardCase& c = GetParam();
    for (const Fault& f : c.faults)
        front.answerWith(f.path, f.answer);
    const bool vietnamese = c.lang == Lang::VI;
    const char* learnedKey = vietnamese ? KiboAPI::LEARNED_LESSON_VI : KiboAPI::LEARNED_LESSON_ENG;
    const char* otherKey = vietnamese ? KiboAPI::LEARNED_LESSON_ENG : KiboAPI::LEARNED_LESSON_VI;
    std::string profile;
    if (c.signedIn) {
        profile = signIn(c.profile);
        if (c.already) server.awardMedal(profile, c.lesson);
    } else if (c.already) {
        PrefsExtra::SetList<std::string>(learnedKey, {c.lesson});
    }

    std::vector<std::string> screens;
    bool presented = false;
    afterFrame = [&] {
        const std::string name = current()->gameObject()->name();
        if (screens.empty() || screens.back() != name) screens.push_back(name);
        presented = presented || reward()->isPresenting();
    };
    returnFromLesson(c.lang, c.lesson);
    afterFrame();
    const int starsBefore = map()->rewardedLesson;
    ASSERT_TRUE(
        runUntil([&] { return idle() && !reward()->isPresenting() && !album()->currIE.isRunning(); }));
    advance(ChoseLessonScript::kRewardCountDelaySeconds + 0.5);
    afterFrame = nullptr;

    EXPECT_EQ(screens, c.screens);
    EXPECT_EQ(presented, c.picture != Picture::None);
    if (c.picture == Picture::Default) {
        EXPECT_EQ(stickerPicture(), "sticker-default");
    }
    if (c.picture == Picture::Downloaded) {
        EXPECT_TRUE(std::regex_match(
            stickerPicture(),
            std::regex(c.signedIn ? ".*/stickers/B2-unlock\\.png" : ".*/stickers/[A-D][0-9]+-unlock\\.png")))
            << stickerPicture();
    }
    EXPECT_EQ(map()->rewardedLesson, starsBefore + (c.starred ? 1 : 0));
    EXPECT_EQ(runner()->isRewardCurrLesson, !c.starred);
    EXPECT_EQ(front.pathsAmong(kRewardPaths), c.requests);
    EXPECT_TRUE(overlayBalanced());
    if (c.signedIn) {
        EXPECT_FALSE(world.prefs.hasKey(KiboAPI::LEARNED_LESSON_ENG));
        EXPECT_FALSE(world.prefs.hasKey(KiboAPI::LEARNED_LESSON_VI));
        const auto medals = server.profile(profile)->medals;
        EXPECT_EQ(medals.size(), c.already || c.picture != Picture::None ? 1u : 0u);
        if (!c.profile) {
            EXPECT_TRUE(front.paths().empty()) << "no request names an empty profile";
        }
    } else {
        // The lesson counts on the device whatever the sticker list did.
        EXPECT_EQ(PrefsExtra::GetList<std::string>(learnedKey), std::vector<std::string>{c.lesson});
        EXPECT_FALSE(world.prefs.hasKey(otherKey));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardStepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return info.param.what; });

} // namespace
} // namespace kibo::testing
