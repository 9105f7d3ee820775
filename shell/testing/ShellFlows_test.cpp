// Whole flows of the shell against the stateful account server: what one screen writes and another reads,
// what crosses the scene changes, and what the server and the device keep at each milestone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/core/PrefsExtra.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/popupConfirmOTP.h"
#include "shell/account/popupCreatAccount.h"
#include "shell/account/popupForceCreateUserInfo.h"
#include "shell/account/signinScript.h"
#include "shell/firstrun/SelectAgeScript.h"
#include "shell/firstrun/SelectLangScript.h"
#include "shell/firstrun/popupStack.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/LibraryGameItem.h"
#include "shell/menu/LibraryScript.h"
#include "shell/menu/SubLibraryItemScript.h"
#include "shell/menu/SubLibraryScript.h"
#include "shell/menu/homeScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/RewardStikerScript.h"
#include "shell/rewards/StikerLibScript.h"
#include "shell/settings/settingScript.h"
#include "shell/testing/ParentGateAnswers.h"
#include "shell/testing/ShellFlowTest.h"

namespace kibo::testing {
namespace {

namespace fs = std::filesystem;

// Whether any file lies below `dir` (empty directories do not count).
bool hasFiles(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return false;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) return true;
    return false;
}

class ShellFlows : public ShellFlowTest {
protected:
    // From home: the account button, the sign-in screen, phone and password typed, and the account screen
    // with its tiles.
    void signInOnTheScreen(const std::string& phone, const std::string& password, size_t tiles) {
        tapUi(menuBarScript::Find()->btnAccount.get());
        ASSERT_TRUE(runUntil([&] { return showing<signinScript>(); }, "the sign-in screen"));
        view<signinScript>()->account->setText(phone);
        view<signinScript>()->password->setText(password);
        tapUi(view<signinScript>()->btnSignin->gameObject());
        ASSERT_TRUE(runUntil(
            [&] {
                return showing<accountInfoScript>() &&
                       view<accountInfoScript>()->subAccList.size() == tiles &&
                       device->http.pendingCount() == 0 && overlayDown();
            },
            "the account screen after the sign-in"));
    }
    // From home: Play, the map, a point, its lesson played to its end, and back in the menu with the reward
    // done: on the map, or at home where the reward ends there (`endsHome`).
    void playFromTheMap(const std::string& point, bool endsHome = false) {
        tapUi(view<homeScript>()->btnPlayTheGame->gameObject());
        ASSERT_TRUE(runUntil([&] { return showing<ChoseLessonScript>(); }, "the lesson map"));
        advance(0.3);
        ChoseLessonPoint* p = menutest::findPoint(*view<ChoseLessonScript>(), point);
        ASSERT_NE(p, nullptr) << point;
        tapUi(p->gameObject());
        ASSERT_TRUE(runUntil([&] { return h().isLoaded("GameScenes"); }, "the game scene", 5));
        ASSERT_TRUE(
            runUntil([&] { return h().isLoaded(LessonHarness::kMenuScene) && views() && views()->currView; },
                     "the menu after the lesson", 90));
        if (endsHome) {
            advance(2);
            ASSERT_TRUE(
                runUntil([&] { return showing<homeScript>() && overlayDown(); }, "home after the reward"));
            return;
        }
        ASSERT_TRUE(runUntil([&] { return showing<ChoseLessonScript>() && overlayDown(); },
                             "the map after the reward", 20));
    }
};

TEST_F(ShellFlows, AHangFailsWithinItsBoundNamingTheScreenAndTheRequestsPending) {
    // The configuration request never answers and nothing is stored: the splash waits.
    script("/api/list_configs_and_campaigns", never());
    start();
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(runUntil([&] { return showing<homeScript>(); }, "home", 5, false));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(16));
    EXPECT_NE(lastHang.find("waiting for home: still on (splash)"), std::string::npos) << lastHang;
    EXPECT_NE(lastHang.find("1 requests pending"), std::string::npos) << lastHang;
    EXPECT_NE(lastHang.find("/api/list_configs_and_campaigns"), std::string::npos) << lastHang;
}

TEST_F(ShellFlows, FirstRunToTheAlbum) {
    server.setConfig(server.firstRunConfig());
    start();
    // Splash, the age picker (4), the language picker (Vietnamese), home.
    ASSERT_TRUE(runUntil([&] { return showing<SelectAgeScript>(); }, "the age picker"));
    // The configuration's first-open popup comes over the first screen; the parent closes it.
    popupStack* popups = popupStack::Instance();
    ASSERT_TRUE(
        runUntil([&] { return popups->goFirstOpenAppPopup && popups->goFirstOpenAppPopup->activeSelf(); },
                 "the first-open popup", 3));
    tapUi(popups->btnQuitFirstPopup->gameObject());
    advance(0.3);
    EXPECT_FALSE(popups->goFirstOpenAppPopup->activeSelf());
    auto* ages = view<SelectAgeScript>();
    for (int i = 0; i < 400 && ages->age != 4; ++i) {
        ages->dragStrip(ages->age < 4 && ages->age > 0 ? -4.0f : 4.0f);
        advance(1.0 / 60);
    }
    ASSERT_EQ(ages->age, 4);
    tapUi(ages->btnNext->gameObject());
    ASSERT_TRUE(runUntil([&] { return showing<SelectLangScript>(); }, "the language picker"));
    tapUi(view<SelectLangScript>()->btnVi->gameObject());
    tapUi(view<SelectLangScript>()->btnNext->gameObject());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home"));
    EXPECT_EQ(prefs().getInt(KiboAPI::AGE), 4);
    EXPECT_EQ(prefs().getInt(PrefKeys::LANGUAGE), static_cast<int>(Lang::VI));
    // Every screen of the bar is built: none of its five buttons is hidden.
    menuBarScript* bar = menuBarScript::Find();
    for (const auto& button :
         {bar->btnHome, bar->btnLibrary, bar->btnMoreApps, bar->btnSettings, bar->btnAccount}) {
        ASSERT_NE(button.get(), nullptr);
        EXPECT_TRUE(button->activeSelf()) << button->name();
    }

    // The account button, sign-in, sign-up with a code beginning with 0, registration and sign-in.
    tapUi(menuBarScript::Find()->btnAccount.get());
    ASSERT_TRUE(runUntil([&] { return showing<signinScript>(); }, "the sign-in screen"));
    tapUi(view<signinScript>()->btnRegister->gameObject());
    ASSERT_TRUE(runUntil([&] { return showing<popupCreatAccount>(); }, "the sign-up form"));
    auto* form = view<popupCreatAccount>();
    form->phoneBody->setText("0987654321");
    form->mail->setText("lan@example.com");
    form->accountName->setText("Lan");
    form->password->setText("new-secret");
    form->rePassword->setText("new-secret");
    tapUi(form->btnConfirm->gameObject());
    ASSERT_TRUE(runUntil([&] { return showing<popupConfirmOTP>() && overlayDown(); }, "the code popup"));
    const auto code = server.lastCode("0987654321");
    ASSERT_TRUE(code);
    ASSERT_EQ(code->front(), '0');
    view<popupConfirmOTP>()->otpInputField->setText(*code);
    tapUi(view<popupConfirmOTP>()->btnConfirm->gameObject());
    ASSERT_TRUE(runUntil(
        [&] {
            return showing<popupForceCreateUserInfo>() && overlayDown() && device->http.pendingCount() == 0;
        },
        "the forced profile popup"));
    const auto created = server.accountByLogin("0987654321");
    ASSERT_TRUE(created);
    // As specified, the forced popup opened twice: at once, and again (over itself, so it went on the
    // history) when the empty profile list arrived through the sign-in.
    ASSERT_FALSE(views()->history.empty());
    EXPECT_EQ(views()->history.back().get(), view<popupForceCreateUserInfo>());
    EXPECT_EQ(created->fullName, "Lan");

    // The profile: a birth year giving age 4, an avatar, Vietnamese.
    auto* forced = view<popupForceCreateUserInfo>();
    tapUi(forced->btnVi.get());
    tapUi(forced->avatarCells().at(1).get());
    forced->babyNameField->setText("Bảo");
    forced->babyAge->setValue(5);
    ASSERT_EQ(forced->yearBornList.at(5), std::to_string(kTestYear - 4));
    tapUi(forced->btnConfirm->gameObject());
    ASSERT_TRUE(runUntil(
        [&] {
            return showing<accountInfoScript>() && view<accountInfoScript>()->subAccList.size() == 2 &&
                   device->http.pendingCount() == 0 && overlayDown();
        },
        "the account screen with the new tile"));
    const std::string profileId = prefs().getString(KiboAPI::SUB_ACCOUNT_ID);
    const auto profile = server.profile(profileId);
    ASSERT_TRUE(profile) << "the new profile is selected";
    EXPECT_EQ(profile->accountId, created->id);
    EXPECT_EQ(profile->birthYear, kTestYear - 4);
    EXPECT_EQ(profile->avatar, "avatar_2");
    EXPECT_EQ(profile->learnLang, "Lang-Vi");
    EXPECT_EQ(view<accountInfoScript>()->subAccountAge(), 4) << "its tile selected";

    // Home, Play, the map of grade B, point B1 and its lesson; the medal is checked and created, the sticker
    // with the server's picture presented, and the map's point gets its star.
    tapUi(menuBarScript::Find()->btnHome.get());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home again"));
    playFromTheMap("B1");
    const auto owned = server.profile(profileId)->medals;
    EXPECT_EQ(owned, std::vector<std::string>{"B1"});
    auto* reward = view<RewardStikerScript>();
    EXPECT_NE(
        reward->thisStiker->getComponent<engine::ui::Image>()->spriteName().find("/stickers/B1-unlock.png"),
        std::string::npos);
    advance(3.5);
    auto* map = view<ChoseLessonScript>();
    EXPECT_TRUE(menutest::findPoint(*map, "B1")->starReward->activeSelf());
    EXPECT_EQ(map->textLessonCount->text(), "1/7");

    // The album holds that sticker.
    handleMenuBackKey(world());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home before the album"));
    tapUi(view<homeScript>()->btnLibStiker->gameObject());
    ASSERT_TRUE(runUntil(
        [&] { return showing<StikerLibScript>() && device->http.pendingCount() == 0 && overlayDown(); },
        "the album"));
    advance(1);
    EXPECT_GE(view<StikerLibScript>()->stikerContainer->childCount(), 2) << "the template and the sticker";

    // What the device keeps.
    EXPECT_EQ(prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS), 1);
    EXPECT_EQ(prefs().getInt(KiboAPI::AGE), 4);
    EXPECT_EQ(prefs().getInt(PrefKeys::LANGUAGE), static_cast<int>(Lang::VI));
    const std::string key = KiboAPI::GetSecretKey();
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(server.isSession(key));
    EXPECT_EQ(secrets().get(KiboAPI::SECRET_KEY_STRING), key);
    for (const std::string& secret : {key, std::string("new-secret"), *code})
        EXPECT_EQ(h().logText().find(secret), std::string::npos) << "a log line names " << secret;
    prefs().save();
    std::ifstream stored(dir / "preferences.sqlite", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(key), std::string::npos) << "the credential in a preference";
    EXPECT_TRUE(overlayDown());
}

TEST_F(ShellFlows, ALibraryLessonAndACurriculumLessonComeBackWhereTheyWereStarted) {
    start(storedChild);
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home"));
    tapUi(menuBarScript::Find()->btnLibrary.get());
    ASSERT_TRUE(runUntil([&] { return showing<LibraryScript>(); }, "the library"));
    // The menu scene is built anew after each lesson: look its screens up each time.
    const auto library = [&] { return view<LibraryScript>(); };
    ASSERT_EQ(library()->categoryGoList.size(), 2u);
    tapUi(library()->categoryGoList[1].get());
    const auto gameTile = [&]() -> engine::GameObject* {
        for (const auto& t : library()->gameContainer->children())
            if (auto* item = t->getComponent<LibraryGameItem>(); item && item->text->text() == kLibraryGame)
                return t.get();
        return nullptr;
    };
    ASSERT_NE(gameTile(), nullptr);
    const auto games = library()->currCategory;
    const engine::Vec2 row = library()->gameRowPosition();
    const auto backInTheLibrary = [&](const char* what) {
        ASSERT_TRUE(runUntil([&] { return showing<LibraryScript>() && overlayDown(); }, what, 120));
        ASSERT_NE(library()->currCategory, nullptr) << what;
        EXPECT_EQ(library()->currCategory, games) << what;
        EXPECT_FLOAT_EQ(library()->gameRowPosition().x, row.x) << what;
        EXPECT_EQ(menuBarScript::Find()->currentButton.get(), menuBarScript::Find()->btnLibrary.get())
            << what;
    };

    // A ten-level lesson left with the back button midway: the same category and row.
    tapUi(gameTile());
    ASSERT_TRUE(runUntil([&] { return h().isLoaded("GameScenes"); }, "the library lesson", 5));
    ASSERT_TRUE(h().runUntilSetupGame(0, 20));
    h().pressBack();
    backInTheLibrary("back from the lesson left midway");
    const std::string progress = "List Progress Game " + std::string(kLibraryGame);
    EXPECT_TRUE(PrefsExtra::GetList<int>(progress).empty());

    // Played to its end: its ten levels in the progress list, kept in the preferences' file.
    tapUi(gameTile());
    ASSERT_TRUE(runUntil([&] { return h().isLoaded("GameScenes"); }, "the library lesson again", 5));
    backInTheLibrary("back from the finished lesson");
    EXPECT_EQ(PrefsExtra::GetList<int>(progress), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The next lesson goes on after them.
    tapUi(gameTile());
    ASSERT_TRUE(runUntil([&] { return h().isLoaded("GameScenes"); }, "the next library lesson", 5));
    EXPECT_EQ(KiboGameManager::Instance()->curLesson.front().level, 11);
    h().pressBack();
    backInTheLibrary("back from the next lesson");

    // A curriculum item: its list again, with its title and position.
    tapUi(library()->categoryGoList[0].get());
    ASSERT_TRUE(
        runUntil([&] { return library()->gameContainer->childCount() == 1; }, "the curriculum's sets"));
    tapUi(library()->gameContainer->child(0));
    ASSERT_TRUE(runUntil([&] { return showing<SubLibraryScript>(); }, "the curriculum list"));
    const auto list = [&] { return view<SubLibraryScript>(); };
    EXPECT_EQ(list()->textLabel->text(), "vi-1");
    list()->subLibScroll->setContentPosition({-150, 0});
    engine::GameObject* item = list()->subLibItemContainer->child(1);
    EXPECT_EQ(item->getComponent<SubLibraryItemScript>()->text->text(), "vi-1 lesson 2");
    tapUi(item);
    ASSERT_TRUE(runUntil([&] { return h().isLoaded("GameScenes"); }, "the curriculum lesson", 5));
    ASSERT_TRUE(
        runUntil([&] { return showing<SubLibraryScript>() && overlayDown(); }, "the list again", 120));
    EXPECT_EQ(list()->textLabel->text(), "vi-1");
    EXPECT_FLOAT_EQ(list()->subLibScroll->contentPosition().x, -150);
    EXPECT_EQ(list()->subLibItemContainer->children().size(), 6u);
}

TEST_F(ShellFlows, SettingsResetWipesTheDeviceAndTheNextStartIsASignedOutFirstRun) {
    start(storedChild);
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home"));
    const std::string profile = signInThroughTheServer();
    const std::string secret = KiboAPI::GetSecretKey();
    ASSERT_FALSE(secret.empty());
    playFromTheMap("B1");
    ASSERT_TRUE(hasFiles(dir / "bundles")) << "the lesson's bundles are cached";
    ASSERT_TRUE(prefs().hasKey(KiboAPI::PREF_CONFIG_STRING));
    const std::string installId = prefs().getString(KiboAPI::PREF_MY_GUID);
    ASSERT_FALSE(installId.empty());

    // Back home; Settings, Reset: the gate asks first.
    handleMenuBackKey(world());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home again"));
    tapUi(menuBarScript::Find()->btnSettings.get());
    ASSERT_TRUE(runUntil([&] { return showing<settingScript>(); }, "the settings screen"));
    const auto untouched = [&] {
        return hasFiles(dir / "bundles") && prefs().hasKey(PrefKeys::FIRST_TIME_OPEN_APP) &&
               KiboAPI::GetSecretKey() == secret && !h().platform().app->isRelaunchRequested();
    };
    tapUi(view<settingScript>()->btnReset.get());
    ASSERT_TRUE(parentGateOpen());
    answerParentGate(world(), false);
    advance(0.5);
    EXPECT_TRUE(parentGateOpen()) << "a wrong answer asks again";
    EXPECT_TRUE(untouched());
    quitParentGate(world());
    advance(0.5);
    EXPECT_FALSE(parentGateOpen());
    EXPECT_TRUE(untouched()) << "quitting the gate does nothing";

    tapUi(view<settingScript>()->btnReset.get());
    ASSERT_TRUE(parentGateOpen());
    answerParentGate(world(), true);
    advance(0.5);
    EXPECT_FALSE(hasFiles(dir / "bundles")) << "the bundle cache is cleared";
    EXPECT_FALSE(prefs().hasKey(PrefKeys::FIRST_TIME_OPEN_APP));
    EXPECT_FALSE(prefs().hasKey(KiboAPI::PREF_MY_GUID));
    EXPECT_FALSE(prefs().hasKey(KiboAPI::SUB_ACCOUNT_ID));
    EXPECT_FALSE(secrets().get(KiboAPI::SECRET_KEY_STRING)) << "the protected store holds no credential";
    EXPECT_TRUE(h().platform().app->isRelaunchRequested());
    // As specified, the reset ends no session on the server.
    EXPECT_TRUE(server.isSession(secret));
    EXPECT_TRUE(server.profile(profile).has_value());

    // The next start in the same storage: a signed-out first run with a new install id.
    quit();
    start();
    ASSERT_TRUE(runUntil([&] { return showing<SelectAgeScript>(); }, "the age picker of a first run"));
    EXPECT_EQ(prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0), 0);
    EXPECT_TRUE(KiboAPI::GetSecretKey().empty());
    // The install id is made at the first request that sends it.
    EXPECT_FALSE(DeviceHelper::MyGUID().empty());
    EXPECT_NE(prefs().getString(KiboAPI::PREF_MY_GUID), installId);
    EXPECT_TRUE(overlayDown());
}

TEST_F(ShellFlows, AnOfflineStartRunsOnTheStoredConfigurationContentAndAccountReplies) {
    // A first run online stores the configuration, the content and the account replies.
    start(storedChild);
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home"));
    const std::string account = server.addAccount("0912345678", "mai@example.com", "pw", "Mai");
    server.addProfile(account, "Na", kTestYear - 4, "avatar_1", "Lang-Vi");
    signInOnTheScreen("0912345678", "pw", 2);
    ASSERT_EQ(prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0), 1);
    tapUi(menuBarScript::Find()->btnHome.get());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home again"));
    playFromTheMap("B1");
    quit();

    // The next start finds no server: the stored configuration takes the child home.
    stopServer();
    start();
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>() && overlayDown(); },
                         "home from the stored configuration"));
    // The map plays from the cached content; the reward's failed medal check leaves the child at home, as the
    // reward step decides, with the overlay down.
    playFromTheMap("B2", true);
    // A later menu of the run shows the account from the stored replies.
    tapUi(menuBarScript::Find()->btnAccount.get());
    ASSERT_TRUE(
        runUntil([&] { return showing<accountInfoScript>() && overlayDown(); }, "the stored account"));
    EXPECT_EQ(view<accountInfoScript>()->TextAccountName->text(), "Mai");
    EXPECT_EQ(view<accountInfoScript>()->subAccList.size(), 2u) << "the profile's tile and the add tile";

    // Sign-out works on the device at once.
    tapUi(view<accountInfoScript>()->btnLogout->gameObject());
    ASSERT_TRUE(
        runUntil([&] { return prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0) == 0 && overlayDown(); },
                 "the sign-out"));
    EXPECT_TRUE(KiboAPI::GetSecretKey().empty());
    EXPECT_FALSE(screen().empty());

    // Signed out and offline, a finished map lesson records its star without a sticker list.
    tapUi(menuBarScript::Find()->btnHome.get());
    ASSERT_TRUE(runUntil([&] { return showing<homeScript>(); }, "home signed out"));
    playFromTheMap("B3");
    const auto learned = PrefsExtra::GetList<std::string>(KiboAPI::LEARNED_LESSON_VI);
    EXPECT_NE(std::find(learned.begin(), learned.end(), "B3"), learned.end());
    EXPECT_TRUE(overlayDown());
}

} // namespace
} // namespace kibo::testing
