// The account screen against the stateful account server: what each menu start asks, the tiles, applying a
// profile's details, sign-out, the contact update and the account picture.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data/Image.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefsExtra.h"
#include "shell/account/AccountTest.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupForceCreateUserInfo.h"
#include "shell/account/subAccountScript.h"
#include "shell/menu/ChoseLessonPoint.h"
#include "shell/menu/OtherAppDataStorer.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;

// These are copied into std::string so they can be compared with the recorded request paths. In
// this order they are also the chain of a signed-in start.
const std::string kDetail = APIString::GET_USER_DETAIL;
const std::string kList = APIString::ALL_ACCOUNT_LIST;
const std::string kProfile = APIString::DETAIL_SUB_ACCOUNT_URL;

// Opening the menu twice in one test stands for two starts in one run. The first takes the server
// path and fills the stored replies, and the second has to live on what the first one stored.
TEST_F(AccountTest, WhatEachMenuStartAsks) {
    storeChild(4, Lang::ENG);
    const std::string profile = signIn();
    openMenu();
    EXPECT_EQ(accountRequests(), (std::vector<std::string>{kDetail, kList, kProfile}))
        << "the first signed-in start: each request after the previous reply";
    EXPECT_EQ(world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID), profile);
    // The default of -1 keeps a missing key from passing as index 0.
    EXPECT_EQ(world.prefs.getInt(KiboAPI::SUB_ACCOUNT_INDEX, -1), 0);
    EXPECT_EQ(account()->TextAccountName->text(), "Mai");
    EXPECT_EQ(account()->phoneIPF->text(), "0912345678");

    // The record is emptied so that the list compared next holds the second start's requests only.
    front.clearRecord();
    openMenu();
    EXPECT_EQ(accountRequests(), std::vector<std::string>{kProfile})
        << "later starts: the profile's detail only";
    // One profile plus the add-profile tile makes two.
    EXPECT_EQ(account()->subAccList.size(), 2u) << "the tiles come from the stored list";
    EXPECT_EQ(account()->TextAccountName->text(), "Mai");
}

// Without signIn() the start must send no account request, yet the map still has to be set up from
// the stored child. Age 5 gives lesson code C, as age 4 gives B and age 6 gives D in the tests
// below.
TEST_F(AccountTest, SignedOutAsksNothingAndSetsTheMapUp) {
    storeChild(5, Lang::VI);
    openMenu();
    EXPECT_TRUE(accountRequests().empty());
    EXPECT_FALSE(map()->lessonPoint.empty());
    EXPECT_EQ(map()->lessonCode, "C");
    EXPECT_TRUE(account()->subAccList.empty());
    EXPECT_EQ(OtherAppDataStorer::Instance()->homeOpenCount, 1) << "the popup check ran once";
}

TEST_F(AccountTest, ARefusedUserDetailIsStoredAndBuildsNothing) {
    storeChild(4, Lang::ENG);
    signIn();
    // The canned answer must be in place before the menu opens, because the user detail is the
    // first request. A refusal there has to end the chain, so neither the list nor the profile is
    // asked for.
    front.answerWith(kDetail, refusalAnswer());
    openMenu();
    EXPECT_EQ(accountRequests(), std::vector<std::string>{kDetail});
    // The refusal itself is what gets stored, so the search looks for its status in the text. It
    // expects compact JSON with no space after the colon.
    EXPECT_NE(world.prefs.getString(KiboAPI::ACCOUNT_DATA_STRING).find("\"status\":\"0\""),
              std::string::npos);
    EXPECT_TRUE(account()->subAccList.empty());
    EXPECT_FALSE(map()->lessonPoint.empty()) << "the map is built from the stored state all the same";
}

TEST_F(AccountTest, StoredRepliesCarryNoCredential) {
    storeChild(4, Lang::ENG);
    signIn();
    // The answer plants a recognisable secretKey among ordinary fields. Finding the name but not
    // the key in the stored text shows that one field was taken out and the reply was not simply
    // thrown away.
    front.answerWith(kDetail, okAnswer(R"({"full_name":"Mai","phone":"0912","email":"m@x.vn","avatar":null,)"
                                       R"("secretKey":"s3cr3t-in-detail"})"));
    openMenu();
    const std::string stored = world.prefs.getString(KiboAPI::ACCOUNT_DATA_STRING);
    EXPECT_EQ(stored.find("s3cr3t-in-detail"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"full_name\":\"Mai\""), std::string::npos) << "the rest is stored whole";
}

TEST_F(AccountTest, TilesFollowTheListAndTheStoredIndex) {
    storeChild(4, Lang::ENG);
    signIn();
    const std::string second = server.addProfile(accountId(), "Bo", 2021, "avatar_2", "Lang-Vi");
    server.addProfile(accountId(), "Ti", 2022, "no-such-avatar", "Lang-Klingon");
    // The index is written before the menu opens because the tiles are marked while they are being
    // built. Index 1 is the second profile, Bo.
    world.prefs.setInt(KiboAPI::SUB_ACCOUNT_INDEX, 1);
    openMenu();

    const auto& tiles = account()->subAccList;
    // The profile from signIn(), Bo and Ti, then the add-profile tile, make four.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ((std::vector<bool>{marked(0), marked(1), marked(2)}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(front.pathsAmong({kProfile}).size(), 1u);
    // The whole form is compared, so the request must carry the marked profile's id and nothing
    // else.
    EXPECT_EQ(front.lastForm(kProfile), (engine::HttpFields{{"id", second}}));
    EXPECT_EQ(tiles[1]->child(1)->getComponent<engine::ui::Text>()->text(), "Bo");
    EXPECT_TRUE(tiles[3]->getComponent<subAccountScript>()->isCreateNewSubAccount);

    // The checks depend on the child order of the tile template: the avatar is the first child of
    // child 0, the name is child 1 and the badge is child 3. Reordering the template breaks them.
    auto avatar = [&](size_t i) { return tiles[i]->child(0)->child(0)->getComponent<engine::ui::Image>(); };
    auto badge = [&](size_t i) { return tiles[i]->child(3)->getComponent<engine::ui::Image>(); };
    EXPECT_EQ(avatar(1)->sprite()->name, "avatar_2");
    EXPECT_TRUE(avatar(1)->isEnabled());
    EXPECT_EQ(badge(0)->sprite()->name, "Lang-Eng");
    EXPECT_EQ(badge(1)->sprite()->name, "Lang-Vi");
    EXPECT_FALSE(avatar(2)->isEnabled()) << "an unknown avatar name draws no avatar";
    EXPECT_FALSE(badge(2)->isEnabled()) << "an unknown language name draws no badge";
}

// Both stored values are stale here: index 3 points past a list of one, and the id belongs to no
// profile in it. The index must fall back to 0, and the id must then become that of the first
// profile.
TEST_F(AccountTest, AnIndexBeyondTheListSelectsTheFirstProfile) {
    storeChild(4, Lang::ENG);
    const std::string first = signIn();
    world.prefs.setInt(KiboAPI::SUB_ACCOUNT_INDEX, 3);
    world.prefs.setString(KiboAPI::SUB_ACCOUNT_ID, "deleted-elsewhere");
    openMenu();
    EXPECT_EQ(world.prefs.getInt(KiboAPI::SUB_ACCOUNT_INDEX), 0);
    EXPECT_TRUE(marked(0));
    EXPECT_EQ(world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID), first);
}

TEST_F(AccountTest, AnEmptyListOpensTheForcedProfilePopup) {
    // Both ways of building the screen must notice an empty list, so the same account goes through
    // each in turn.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "from the stored reply" : "from the server");
        storeChild(4, Lang::ENG);
        server.addAccount("0987654321", "", "pw2", "Lan");
        world.prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1);
        bool done = false;
        // This logs in on the user service directly, without the sign-in screen, so the test
        // itself has to set the sign-in status and take the secret key from the reply.
        world.user().Login("0987654321", "pw2", [&](bool, const std::string& r) {
            KiboAPI::SetSecretKey(ServerReply::parse(r)->text("secretKey").value_or(""));
            done = true;
        });
        ASSERT_TRUE(runUntil([&] { return done; }));
        // This flag decides where the next menu start gets its data: true asks the server, false
        // reads the stored replies.
        runner()->isAccInfoGetFromInternet = !stored;
        if (stored) {
            world.prefs.setString(KiboAPI::ACCOUNT_DATA_STRING,
                                  R"({"status":"1","data":{"full_name":"Lan"}})");
            world.prefs.setString(KiboAPI::SUB_ACCOUNT_LIST_STRING, R"({"status":"1","data":[]})");
        }
        openMenu();
        // A little time passes before the check, so the popup need not be open the moment
        // openMenu() returns.
        advance(0.1);
        // The two paths differ on an empty list: the server path still builds the add-profile
        // tile, while the stored path builds no tile.
        EXPECT_EQ(account()->subAccList.size(), stored ? 0u : 1u);
        EXPECT_EQ(current(), views()->GetView<popupForceCreateUserInfo>());
    }
}

// One row is a profile-detail reply with what it must leave behind. Stored values and the account
// screen's own fields are listed apart because they can differ: when the age was changed on the
// device, the stored ones stay while the fields still follow the reply.
struct DetailCase {
    const char* name;
    const char* data;
    bool ageChanged;
    // Expected: the stored age, language, position (none: absent) and last lesson; the profile's fields.
    int age;
    Lang lang;
    // An empty optional means the key must be gone, which is not the same as a stored position of
    // 0.
    std::optional<float> position;
    const char* lastLesson;
    int subAge;
    float subPosition;
    const char* subLastLesson;
    const char* learned;
};

class ProfileDetailTest : public AccountTest, public ::testing::WithParamInterface<DetailCase> {};

// Every stored value starts out different from what the replies carry, so anything left over from
// the previous profile shows up. Language and learned lessons always follow the reply, whereas
// age, position and last lesson do so only when ISAGECHANGE is false.
TEST_P(ProfileDetailTest, AppliedOverAnotherProfilesValues) {
    const DetailCase& c = GetParam();
    storeChild(5, Lang::VI);
    signIn();
    // What the previous profile left.
    world.prefs.setFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS, -777);
    world.prefs.setString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN, "C9");
    world.prefs.setString(KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT, "C1,C2");
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, c.ageChanged);
    // The reply names p9, an id the account server did not hand out, so finding p9 stored proves
    // that the id was taken from the reply.
    front.answerWith(kProfile, okAnswer(c.data));
    openMenu();

    EXPECT_EQ(world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID), "p9");
    EXPECT_EQ(world.prefs.getString(KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT), c.learned);
    EXPECT_EQ(LanguageScript::current(), c.lang);
    EXPECT_EQ(world.prefs.getInt(KiboAPI::LANGUAGE), static_cast<int>(c.lang));
    EXPECT_EQ(world.prefs.getInt(KiboAPI::AGE), c.age);
    // Absence is tested with hasKey, since reading a missing key would still yield a number.
    if (c.position)
        EXPECT_FLOAT_EQ(world.prefs.getFloat(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS),
                        *c.position);
    else
        EXPECT_FALSE(world.prefs.hasKey(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS));
    EXPECT_EQ(world.prefs.getString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN), c.lastLesson);
    EXPECT_EQ(account()->subAccountAge(), c.subAge);
    EXPECT_FLOAT_EQ(account()->subAccountScreenPos(), c.subPosition);
    EXPECT_EQ(account()->subAccountLastLessonClick(), c.subLastLesson);
    // Home and map follow the stored age and language.
    const char* grades = "AABCD";
    // The index is the clamped age minus 2: age 3 gives 1 and so A, age 4 gives B, and age 6 gives
    // 4 and so D. The drop-down below counts from 0 instead, so age 3 is entry 0 and age 6 is
    // entry 3.
    EXPECT_EQ(map()->lessonCode, std::string(1, grades[std::clamp(c.age, 3, 6) - 2]));
    EXPECT_EQ(home()->dropDown->value(), std::clamp(c.age, 3, 6) - 3);
}

// The age in a reply is a birth year. If 2022 gives 4, then 2019 gives 7 and 2024 gives 2, which
// the limits of 3 and 6 turn into the expected 6 and 3. The rows therefore hold for one test year
// only. In the last row the stored age stays 5, from storeChild, while the profile's own age is 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProfileDetailTest,
    ::testing::Values(
        DetailCase{"BornIn2019IsSixAndVietnamese",
                   R"({"id":"p9","list_lesson_get_sticker":"D1,D4","learn_lang":"Lang-Vi","age":2019,)"
                   R"("lastScreenPossition":-320,"lastLessonClicked":"D4"})",
                   false, 6, Lang::VI, -320.0f, "D4", 6, -320, "D4", "D1,D4"},
        DetailCase{"BornIn2024IsThreeNullLanguageIsEnglishNothingOfThePrevious",
                   R"({"id":"p9","list_lesson_get_sticker":null,"learn_lang":null,"age":2024})", false, 3,
                   Lang::ENG, std::nullopt, "random", 3, 0, "random", ""},
        DetailCase{"AnotherLanguageIsEnglishPositionWithoutLesson",
                   R"({"id":"p9","list_lesson_get_sticker":"B2","learn_lang":"Lang-Fr","age":2022,)"
                   R"("lastScreenPossition":-40})",
                   false, 4, Lang::ENG, -40.0f, "random", 4, -40, "random", "B2"},
        DetailCase{"AnAgeChangedHereKeepsAgePositionAndLesson",
                   R"({"id":"p9","list_lesson_get_sticker":"D1","learn_lang":"Lang-Vi","age":2019,)"
                   R"("lastScreenPossition":-320,"lastLessonClicked":"D4"})",
                   true, 5, Lang::VI, -777.0f, "C9", 6, -320, "D4", "D1"}),
    [](const auto& info) { return std::string(info.param.name); });

// This walks one parent through the real screens, where each step relies on the state left by the
// step before. The children are born 4 and 6 years before the test year, so the stored age tells
// which profile is applied.
TEST_F(AccountTest, SigningInPickingTheSecondChildThenSigningOut) {
    storeChild(4, Lang::ENG);
    const std::string id = server.addAccount("0912345678", "mai@example.com", "pw", "Mai");
    server.addProfile(id, "Na", kTestYear - 4, "avatar_1", "Lang-Eng");
    const std::string second = server.addProfile(id, "Bo", kTestYear - 6, "avatar_2", "Lang-Vi");
    openMenu();
    // While nobody is signed in, the account button leads to the sign-in screen.
    views()->menuBar->getComponent<menuBarScript>()->OnAccountButtonClick();
    ASSERT_EQ(current(), signInScreen());
    signInScreen()->account->setText("0912345678");
    signInScreen()->password->setText("pw");
    signInScreen()->btnSignin->onClick().invoke();
    settle();
    ASSERT_EQ(current(), account());
    ASSERT_EQ(account()->subAccList.size(), 3u);
    EXPECT_TRUE(marked(0));
    EXPECT_EQ(world.prefs.getInt(KiboAPI::AGE), 4);
    EXPECT_EQ(LanguageScript::current(), Lang::ENG);
    // The flag is raised so that the tap has to lower it. Left up, it would keep age 4 when the
    // second child's reply arrives, as the last row above shows, and the check for age 6 would
    // fail.
    PrefsExtra::SetBool(KiboAPI::ISAGECHANGE, true);

    front.clearRecord();
    account()->subAccList[1]->getComponent<subAccountScript>()->Click();
    // The mark is checked before settle(), so it has to move with the tap and not wait for the
    // profile's detail.
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    settle();
    EXPECT_EQ(front.pathsAmong({kProfile}).size(), 1u);
    EXPECT_EQ(world.prefs.getInt(KiboAPI::SUB_ACCOUNT_INDEX), 1);
    EXPECT_EQ(world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID), second);
    EXPECT_FALSE(PrefsExtra::GetBool(KiboAPI::ISAGECHANGE));
    EXPECT_EQ(world.prefs.getInt(KiboAPI::AGE), 6);
    EXPECT_EQ(LanguageScript::current(), Lang::VI);
    EXPECT_EQ(map()->lessonCode, "D");

    // Signing out, with the server answering status "0".
    front.answerWith(APIString::LOG_OUT, refusalAnswer());
    // The refusal set just above must make no difference: the device signs out whatever the server
    // says.
    account()->btnLogout->onClick().invoke();
    settle();
    EXPECT_EQ(front.pathsAmong({APIString::LOG_OUT}).size(), 1u);
    EXPECT_EQ(world.prefs.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS), 0);
    EXPECT_EQ(KiboAPI::GetSecretKey(), "");
    EXPECT_EQ(world.prefs.getString(KiboAPI::SUB_ACCOUNT_ID), "");
    EXPECT_EQ(world.prefs.getString(KiboAPI::ACCOUNT_ID_STRING), "");
    EXPECT_EQ(world.prefs.getString(KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN), "random");
    // These keys must be removed, not just emptied, so hasKey is asked. A read could not tell a
    // leftover index of 0 from a default.
    for (const char* key : {KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS,
                            KiboAPI::ACCOUNT_DATA_STRING, KiboAPI::SUB_ACCOUNT_LIST_STRING,
                            KiboAPI::SUB_ACCOUNT_INDEX, KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT})
        EXPECT_FALSE(world.prefs.hasKey(key)) << key;
    EXPECT_EQ(current(), signInScreen());
    EXPECT_TRUE(views()->menuBar->activeSelf());
    EXPECT_EQ(views()->menuBar->getComponent<menuBarScript>()->status, 0);
}

TEST_F(AccountTest, SignOutWithoutTheServerStillSignsOut) {
    storeChild(4, Lang::ENG);
    signIn();
    openMenu();
    views()->Show(account(), false);
    // The failure is set only once the menu is open, so the start works normally and the sign-out
    // is what meets it.
    front.answerWith("/", serverError());
    account()->OnLogoutButtonClick();
    // These checks come before settle(), so the sign-out must be complete on the device before any
    // answer to its request.
    EXPECT_EQ(world.prefs.getInt(KiboAPI::PLAYER_SIGN_IN_STATUS), 0);
    EXPECT_EQ(KiboAPI::GetSecretKey(), "");
    EXPECT_EQ(current(), signInScreen());
    settle();
    // The check waits for settle(), when the failed request has ended and must have released the
    // overlay it may have shown.
    EXPECT_TRUE(overlayBalanced());
}

TEST_F(AccountTest, ALateReplyOfAnEarlierSessionIsDropped) {
    storeChild(4, Lang::ENG);
    signIn();
    openMenu();
    // A rebuild starts, then the parent signs out before its reply arrives.
    account()->InitFromInternet();
    views()->Show(account(), false);
    account()->OnLogoutButtonClick();
    // Only now does the reply to the rebuild arrive. If it were applied, it would bring back the
    // stored replies and tiles that the sign-out has just removed.
    settle();
    EXPECT_FALSE(world.prefs.hasKey(KiboAPI::ACCOUNT_DATA_STRING));
    EXPECT_FALSE(world.prefs.hasKey(KiboAPI::SUB_ACCOUNT_LIST_STRING));
    EXPECT_TRUE(account()->subAccList.empty());
}

TEST_F(AccountTest, SignedInWithTheServerDownTheMapIsBuiltAndALessonStarts) {
    storeChild(4, Lang::ENG);
    signIn();
    // The server already fails when the menu opens, so the map has only the stored age to go by:
    // 4, which gives lesson code B.
    front.answerWith("/", serverError());
    openMenu();
    ASSERT_FALSE(map()->lessonPoint.empty());
    EXPECT_EQ(map()->lessonCode, "B");
    views()->Show(map(), true);
    map()->lessonPoint[0]->OnThisPointClick();
    // The lesson does not have to start within the tap itself, so two seconds are allowed for it.
    advance(2);
    EXPECT_EQ(runner()->currentLessonName, "B1");
    EXPECT_FALSE(runner()->isCallFromLibraryView);
}

TEST_F(AccountTest, ContactUpdateConfirmedByACode) {
    storeChild(4, Lang::ENG);
    signIn();
    openMenu();
    views()->Show(account(), false);

    // A refused code request shows its toast and opens nothing.
    front.answerWith(APIString::GET_OTP, LoopbackResponse::json(R"({"status":"0","error":{"code":"122"}})"));
    account()->OnUpdateInfoButtonClick();
    settle();
    EXPECT_EQ(toasts(), std::vector<std::string>{translate(AccountTerms::kOtpWait)});
    EXPECT_EQ(current(), account());
    // From here on the stateful server answers again, which the test needs in order to get a real
    // code.
    front.clearAnswers();

    // The e-mail address is changed, the phone is not.
    account()->mailIPF->setText("new@example.com");
    account()->OnUpdateInfoButtonClick();
    settle();
    auto* otp = views()->GetView<popupConfirmOTP>();
    ASSERT_EQ(current(), otp);
    EXPECT_TRUE(otp->isUpdateInfo);
    // The popup serves three purposes, and the one meant decides where its code goes, so the other
    // two flags must be off.
    EXPECT_FALSE(otp->isRegister || otp->isForgetPassword);
    // The request names the phone without its first three characters.
    const auto code = server.lastCode("2345678");
    // The test stops here when there is no code, because the next lines dereference it.
    ASSERT_TRUE(code);
    // The spaces around the code must be trimmed: the form below carries the bare code.
    otp->otpInputField->setText(" " + *code + " ");
    otp->btnConfirm->onClick().invoke();
    settle();
    const auto form = front.lastForm(APIString::UPDATE_USER_INFO);
    // The exact form shows that the unchanged phone is left out, not sent with its old value.
    EXPECT_EQ(form, (engine::HttpFields{{"email", "new@example.com"}, {"otp", *code}}));
    EXPECT_EQ(server.accountByLogin("0912345678")->email, "new@example.com");
    EXPECT_EQ(current(), account());
    EXPECT_EQ(toasts().back(), translate(AccountTerms::kUpdateDone));

    // A refused update shows "Error" and the reply, without its personal fields.
    front.answerWith(APIString::UPDATE_USER_INFO,
                     LoopbackResponse::json(R"({"status":"0","data":{"phone":"0999999999"}})"));
    // The handler is called directly, since the popup has closed. Any code will do because the
    // answer is fixed.
    account()->OnConfirmOTP("1");
    settle();
    const std::string refused = toasts().back();
    // Finding the text with rfind at position 0 tests that the toast begins with it.
    EXPECT_EQ(refused.rfind(translate(AccountTerms::kError) + " {", 0), 0u) << refused;
    EXPECT_EQ(refused.find("0999999999"), std::string::npos) << refused;
}

// Writes a file under a fixed name in the temporary directory, replacing an earlier one of that
// name. Binary mode keeps the bytes as given, and the unnamed stream closes at the end of its
// statement, so the file is complete before its path is returned.
std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("kibo-account-" + name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

TEST_F(AccountTest, TheAccountPicture) {
    storeChild(4, Lang::ENG);
    signIn();
    server.setAccountAvatar(accountId(), "gone.png", false);
    openMenu();
    advance(0.2);
    EXPECT_EQ(accountPicture(), account()->defaultAvatar) << "a failed download shows the default picture";

    // A picture file named in capitals: shown at once, uploaded as PNG, then set on the account.
    const std::vector<uint8_t> png = engine::encodePng(engine::Image{4, 2, std::vector<uint8_t>(32, 0x40)});
    fake.imagePicker->nextPath = writeFile("PICTURE.PNG", png);
    account()->OnImageAvatarClick();
    ASSERT_EQ(fake.imagePicker->picks.size(), 1u);
    EXPECT_EQ(fake.imagePicker->picks[0].mimeType, "image/*");
    // There has been no settle() yet, so the picture must be on screen before the upload is
    // answered. Its width of 4 is that of the file just written.
    ASSERT_TRUE(accountPicture());
    EXPECT_EQ(accountPicture()->pixelWidth, 4);
    EXPECT_EQ(accountPicture()->pivot.x, 0.0f);
    settle();
    auto upload = front.lastForm(APIString::GET_AVATAR_LINK);
    // A missing field gives an empty string, so the comparison fails instead of the test crashing.
    auto field = [](const engine::HttpFields& f, const std::string& name) {
        for (const auto& [k, v] : f)
            if (k == name) return v;
        return std::string();
    };
    // The extension is sent in lower case although the file is named PICTURE.PNG.
    EXPECT_EQ(field(upload, "extension"), "png");
    EXPECT_EQ(field(upload, "data").rfind("data:image/png;base64,", 0), 0u);
    // The name on the account is the one the server gave the upload, not the name of the picked
    // file.
    const std::string stored = server.account(accountId())->avatar;
    EXPECT_EQ(stored.rfind("avatar-", 0), 0u) << stored;
    EXPECT_EQ(account()->avt, stored);

    // The next run shows the uploaded picture from the avatar host.
    runner()->isAccInfoGetFromInternet = true;
    openMenu();
    advance(0.2);
    ASSERT_TRUE(accountPicture());
    // The avatar host's picture is 3 pixels wide and the picked one was 4, so 3 proves that it was
    // downloaded and not left over from before.
    EXPECT_EQ(accountPicture()->pixelWidth, 3);

    // A refused upload sets nothing; a file that is no picture uploads nothing and the shown one stays.
    front.clearRecord();
    front.answerWith(APIString::GET_AVATAR_LINK, LoopbackResponse::json(R"({"status":"0","data":"null"})"));
    account()->SetAvatarAcc(writeFile("other.png", png));
    settle();
    // The refusal still carries a data text, "null", which must not be set as the account's
    // picture name.
    EXPECT_TRUE(front.pathsAmong({APIString::UPDATE_USER_INFO}).empty());
    EXPECT_EQ(server.account(accountId())->avatar, stored);
    // This is taken after the refused upload, so it is the picture that the two unusable files
    // must leave in place.
    const engine::SpriteRef shown = accountPicture();
    front.clearRecord();
    account()->SetAvatarAcc(writeFile("broken.jpg", {'n', 'o', 't'}));
    account()->SetAvatarAcc("/no/such/file.png");
    settle();
    EXPECT_TRUE(front.paths().empty());
    EXPECT_EQ(accountPicture(), shown);
}

} // namespace
} // namespace kibo::testing

namespace kibo::testing {
namespace {

// A screen following the account, as the library and the settings do.
class FollowerView : public engine::Cloneable<FollowerView, View>, public AccountFollower {
public:
    // Kept in order of arrival, so the test can check the sequence as well as the number of calls.
    std::vector<AccountChange> changes;
    void Initialize() override {}
    void OnAccountChange(AccountChange change) override { changes.push_back(change); }
};

TEST_F(AccountTest, ScreensFollowingTheAccountAreTold) {
    storeChild(4, Lang::ENG);
    openMenu();
    auto* follower = views()->gameObject()->createChild("Follower")->addComponent<FollowerView>();
    // The follower is created after the menu has opened, so the test has to add it to the list of
    // views itself.
    views()->views.emplace_back(follower);
    server.addProfile(server.addAccount("0911111111", "", "pw", "Lan"), "Na", kTestYear - 4, "avatar_1",
                      "Lang-Eng");
    views()->Show(signInScreen(), false);
    signInScreen()->Signin("0911111111", "pw", true);
    settle();
    views()->Show(account(), false);
    account()->OnLogoutButtonClick();
    // One profile means one ProfileApplied, and it must come after SignedIn. There is no settle()
    // after the sign-out, so SignedOut has to be told at once.
    EXPECT_EQ(follower->changes,
              (std::vector<AccountChange>{AccountChange::SignedIn, AccountChange::ProfileApplied,
                                          AccountChange::SignedOut}));
}

// Outer spaces are dropped, but a space between digits is refused, and so is a sign. The code
// stays text: read as a number, 0123 would become 123.
TEST(ConfirmOtpCode, TheDigitsTyped) {
    EXPECT_EQ(popupConfirmOTP::typedCode(" 0123 "), "0123") << "leading zeros are kept";
    for (const char* refused : {"", "  ", "12a", "1 2", "-12", "+12"})
        EXPECT_FALSE(popupConfirmOTP::typedCode(refused)) << refused;
}

} // namespace
} // namespace kibo::testing
