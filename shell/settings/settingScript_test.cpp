// The settings screen through the real parent gate: every action that leaves the app or resets it happens
// only after a right answer; the texts by device language; the default tab by sign-in state; the volumes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/data/Image.h"
#include "framework/core/LanguageScript.h"
#include "framework/core/PrefKeys.h"
#include "framework/sound/SoundManager.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/OtherAppDataStorer.h"
#include "shell/settings/SettingsTest.h"
#include "shell/settings/settingLanguage.h"
#include "shell/settings/settingSound.h"
#include "shell/settings/settingSupport.h"

namespace kibo {
namespace {

using testing::answerParentGate;
using testing::parentGateOpen;
using testing::quitParentGate;

// The link is written out in full instead of being taken from settingSupport::mailLink, so that a
// change in the escaping shows up as a difference. Blanks appear as %20, line breaks as %0D%0A and
// the colon as %3A, while the full stop stays plain, as in "1.Full".
constexpr const char* kMailEnglish = "mailto:help@kibo.example?subject=Kibo%20App%20Support&body=Hello%"
                                     "20parents%0D%0APlease%20leave%20some%20of"
                                     "%20the%20following%20information%20so%20that%20we%20can%20contact%"
                                     "20and%20support%20you%3A%0D%0A1.Full%20"
                                     "name%3A%0D%0A2.Phone%20number%3A%0D%0AKibo%20thank%20you%20for%20your%"
                                     "20email.%20We%20will%20contact%20you"
                                     "%20as%20soon%20as%20possible%0D%0ABest%20regards.";
// Letters outside ASCII are escaped byte by byte from UTF-8: the second letter of the subject
// takes three bytes and becomes %E1%BB%97. Only the start and the end of the Vietnamese link are
// compared, so the middle of the body is not covered here.
constexpr const char* kMailVietnameseStart = "mailto:help@kibo.example?subject=H%E1%BB%97%20tr%E1%BB%A3%20%"
                                             "E1%BB%A9ng%20d%E1%BB%A5ng%20Kibo&body=Ch%C3%A0o"
                                             "%20b%E1%BA%A1n%0D%0AVui%20l%C3%B2ng%20";
// Nothing follows the last line of the body: a break stands between lines but not after the final
// one.
constexpr const char* kMailVietnameseEnd = "g%E1%BA%A7n%20nh%E1%BA%A5t.%0D%0ATr%C3%A2n%20tr%E1%BB%8Dng.";

// A 4 by 4 picture with four bytes per pixel, so 4 * 4 * 4 = 64 bytes, all set to 200. It goes
// through the engine's own encoder, so the icon request is answered with a real PNG.
std::string pngBytes() {
    engine::Image image;
    image.width = image.height = 4;
    image.rgba.assign(4 * 4 * 4, 200);
    const std::vector<uint8_t> bytes = engine::encodePng(image);
    return {bytes.begin(), bytes.end()};
}

// One value for each gated control. A new value needs a case in trigger, a case in expectedAfter
// and an entry in the instantiation list below; without the last it is never run.
enum class Action { Share, Rate, Reset, Call, Email, Facebook, YouTube, Web, Zalo, Tile };

struct GateCase {
    const char* name;
    Action action;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

// What the platform, the caches and the stores hold.
struct Outcome {
    // One entry per share, as "subject|text", so both parts are compared in a single string.
    std::vector<std::string> shares;
    // Links in the order they were opened. The list is not cleared between steps, so an action
    // that runs twice leaves two entries.
    std::vector<std::string> opened;
    bool bundleCached = false;
    bool preferencesKept = false;
    bool credentialKept = false;
    bool relaunch = false;
    // Compares every member, so a case also fails when an action has a side effect that belongs to
    // another one, such as Rate deleting a preference.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Shares are printed as a count only, while opened links are printed in full.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "shares " << o.shares.size() << ", opened {";
    for (const auto& l : o.opened)
        *os << l << " ";
    *os << "}, bundle " << o.bundleCached << ", prefs " << o.preferencesKept << ", credential "
        << o.credentialKept << ", relaunch " << o.relaunch;
}

// Builds a state in which each action has something to change, then describes that state as an
// Outcome before and after the gate. The tests compare whole outcomes: trigger performs the tap,
// and expectedAfter states the single difference a right answer may make.
class SettingsGateTest : public testing::SettingsTest, public ::testing::WithParamInterface<GateCase> {
protected:
    static constexpr const char* kPromotion = "https://promo.kibo.example/app";

    void SetUp() override {
        storeChild(4, Lang::ENG);
        // One campaign with one creative gives the single tile that the Tile case taps. Its icon
        // address points at the local test server, which has to answer under /icons/ before the
        // menu is loaded.
        world.prefs.setString(KiboAPI::PREF_CONFIG_STRING,
                              R"({"campaigns":[{"url":")" + std::string(kPromotion) +
                                  R"(","ad_creatives":[{"ad_creative_info":{"title":"Paint","icon_image":")" +
                                  front.baseUrl() + R"(/icons/paint.png"}}]}]})");
        front.answerWith("/icons/", engine::testing::LoopbackResponse::text(200, pngBytes(), "image/png"));
        KiboAPI::SetSecretKey("s3cret");
        // A version folder with an empty manifest plays the cached bundle. outcome() looks at the
        // group folder above it, so a reset has to remove the whole group and not just the
        // version.
        const std::filesystem::path version = cache / "g-a1" / engine::BundleVersion::fromText("1.0").hex();
        std::filesystem::create_directories(version);
        std::ofstream(version / "manifest.json") << "{}";
        loadMenu();
        // The menu has to settle and the promotion has to arrive first; otherwise the Tile case
        // could look for its tile too early.
        ASSERT_TRUE(runUntil([&] { return idle() && OtherAppDataStorer::Instance()->iconList.size() == 1; }));
    }

    Outcome outcome() const {
        Outcome o;
        for (const auto& s : fake.share->shares)
            o.shares.push_back(s.subject + "|" + s.text);
        o.opened = fake.links->opened;
        o.bundleCached = std::filesystem::exists(cache / "g-a1");
        // True only while all three keys exist, so losing any one of them counts as preferences
        // not kept. After a reset this alone does not prove that all three went.
        o.preferencesKept = world.prefs.hasKey(PrefKeys::FIRST_TIME_OPEN_APP) &&
                            world.prefs.hasKey(KiboAPI::AGE) &&
                            world.prefs.hasKey(KiboAPI::PREF_CONFIG_STRING);
        o.credentialKept = KiboAPI::GetSecretKey() == "s3cret";
        o.relaunch = fake.app->isRelaunchRequested();
        return o;
    }

    // Tap the control of `action` on its screen.
    void trigger(Action action) {
        // Takes a pointer to member so that each support case names just its button. The support
        // tab is tapped first because its buttons can be reached only while that tab is showing.
        auto support = [&](engine::Ref<engine::ui::Button> settingSupport::*button) {
            tapUi(settings()->btnSupport.get());
            tapUi((tab<settingSupport>()->*button)->gameObject());
        };
        // Every call starts by opening the settings, so the test can trigger the same action again
        // after the gate was closed.
        openSettings();
        switch (action) {
        case Action::Share:
            tapUi(settings()->btnShare.get());
            break;
        case Action::Rate:
            tapUi(settings()->btnRate.get());
            break;
        case Action::Reset:
            tapUi(settings()->btnReset.get());
            break;
        case Action::Call:
            support(&settingSupport::btnCall);
            break;
        case Action::Email:
            support(&settingSupport::btnEmail);
            break;
        case Action::Facebook:
            support(&settingSupport::btnFB);
            break;
        case Action::YouTube:
            support(&settingSupport::btnYT);
            break;
        case Action::Web:
            support(&settingSupport::btnWeb);
            break;
        case Action::Zalo:
            support(&settingSupport::btnZalo);
            break;
        case Action::Tile:
            // The tile is on the more-apps screen, not in the settings. A failed ASSERT here
            // returns from trigger only; the caller then stops at its own check that the gate is
            // open.
            openMoreApps();
            ASSERT_EQ(tiles().size(), 1u);
            tapUi(tiles()[0]);
            break;
        }
    }

    // What a right answer to `action` adds to `before`.
    Outcome expectedAfter(Action action, Outcome before) const {
        // Works on a copy of the earlier outcome and changes just what the action should change;
        // all other members must stay as they were.
        const ServerSettings& s = world.settings;
        switch (action) {
        case Action::Share:
            // The expected text comes from shareText() itself, so this case checks that sharing
            // happens once and with the right subject. The wording is checked in
            // TextsFollowTheDeviceLanguage.
            before.shares.push_back("ENG|" + settingScript::shareText());
            break;
        case Action::Rate:
            before.opened.push_back(s.rateStoreLink);
            break;
        case Action::Reset:
            // Sharing and opened links are left alone: a reset must not open or share anything.
            before.bundleCached = before.preferencesKept = before.credentialKept = false;
            before.relaunch = true;
            break;
        case Action::Call:
            before.opened.push_back("tel://0901234567");
            break;
        case Action::Email:
            // The English link is expected because this fixture leaves the device on a language
            // other than Vietnamese.
            before.opened.push_back(kMailEnglish);
            break;
        case Action::Facebook:
            before.opened.push_back(s.facebookPage);
            break;
        case Action::YouTube:
            before.opened.push_back(s.youtubeChannel);
            break;
        case Action::Web:
            before.opened.push_back(s.webSite);
            break;
        case Action::Zalo:
            before.opened.push_back(s.zaloPage);
            break;
        case Action::Tile:
            before.opened.push_back(kPromotion);
            break;
        }
        return before;
    }
};

TEST_P(SettingsGateTest, NothingHappensUntilARightAnswer) {
    const Action action = GetParam().action;
    const Outcome before = outcome();
    // Without this the Reset case would prove nothing, since it expects these three to turn from
    // true to false.
    ASSERT_TRUE(before.bundleCached && before.preferencesKept && before.credentialKept);

    trigger(action);
    ASSERT_TRUE(parentGateOpen());
    quitParentGate(world);
    EXPECT_FALSE(parentGateOpen());
    EXPECT_EQ(outcome(), before) << "closing the gate cancels";

    // The action is triggered afresh after the cancelled attempt. Had the first attempt stayed
    // pending, the right answer below would run it too, and a link or share would be listed twice.
    trigger(action);
    ASSERT_TRUE(parentGateOpen());
    // Two wrong answers, so that the question asked after a wrong one is itself put to the test.
    for (int i = 0; i < 2; ++i) {
        answerParentGate(world, false);
        EXPECT_TRUE(parentGateOpen()) << "a wrong answer asks again";
        EXPECT_EQ(outcome(), before) << "a wrong answer does nothing";
    }
    answerParentGate(world, true);
    EXPECT_FALSE(parentGateOpen());
    // Gives an action that finishes, or wrongly repeats, on a later frame time to show in the
    // outcome.
    world.frames(2);
    EXPECT_EQ(outcome(), expectedAfter(action, before)) << "a right answer acts, once";
}

// The last argument turns each case name into the test's suffix, such as ".../Reset". Names must
// therefore be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(EveryActionLeavingTheApp, SettingsGateTest,
                         ::testing::Values(GateCase{"Share", Action::Share}, GateCase{"Rate", Action::Rate},
                                           GateCase{"Reset", Action::Reset}, GateCase{"Call", Action::Call},
                                           GateCase{"Email", Action::Email},
                                           GateCase{"Facebook", Action::Facebook},
                                           GateCase{"YouTube", Action::YouTube}, GateCase{"Web", Action::Web},
                                           GateCase{"Zalo", Action::Zalo}, GateCase{"Tile", Action::Tile}),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

class SettingsScreenTest : public testing::SettingsTest {
protected:
    // activeSelf reads the highlight's own switch, so the answer does not depend on whether the
    // bar around it is visible.
    bool highlighted(const engine::Ref<engine::GameObject>& button) const {
        return button->child(1)->activeSelf();
    }
    // World positions are used so that the pointer and a button can be compared even if their
    // parents differ.
    float pointerY() const { return settings()->Pointer->transform().position().y; }
    float yOf(const engine::Ref<engine::GameObject>& button) const {
        return button->transform().position().y;
    }
};

TEST_F(SettingsScreenTest, TextsFollowTheDeviceLanguage) {
    storeChild(4, Lang::ENG);
    loadMenu();
    struct Case {
        engine::DeviceLanguage language;
        std::string subject, textStart;
    };
    const Case cases[] = {
        {engine::DeviceLanguage::Vietnamese, "VI", "Ứng dụng Kibo được xây dựng theo giáo trình"},
        {engine::DeviceLanguage::English, "ENG", "Kibo application is built based on the curriculum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        // The language changes after the menu has loaded, so the texts must be chosen when a
        // button is tapped and not at start-up.
        world.device.deviceLanguage = c.language;
        // Emptied on each pass, so that a size of 1 and index 0 refer to this language alone.
        fake.share->shares.clear();
        fake.links->opened.clear();
        openSettings();
        tapUi(settings()->btnShare.get());
        answerParentGate(world, true);
        ASSERT_EQ(fake.share->shares.size(), 1u);
        const std::string& text = fake.share->shares[0].text;
        EXPECT_EQ(fake.share->shares[0].subject, c.subject);
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check.
        EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with("miễn phí nhé: https://store.kibo.example/get") ||
                    text.ends_with("learn for free: https://store.kibo.example/get"))
            << text;

        tapUi(settings()->btnSupport.get());
        tapUi(tab<settingSupport>()->btnEmail->gameObject());
        answerParentGate(world, true);
        ASSERT_EQ(fake.links->opened.size(), 1u);
        const std::string& mail = fake.links->opened[0];
        // In a mailto link a plus sign is an ordinary character, so a mail program would show it
        // in the text instead of a blank.
        EXPECT_EQ(mail.find('+'), std::string::npos) << "blanks are %20, never +";
        if (c.language == engine::DeviceLanguage::English) {
            EXPECT_EQ(mail, kMailEnglish);
        } else {
            EXPECT_EQ(mail.rfind(kMailVietnameseStart, 0), 0u) << mail;
            EXPECT_TRUE(mail.ends_with(kMailVietnameseEnd)) << mail;
        }
    }
}

TEST_F(SettingsScreenTest, TheDefaultTabAndThePointerFollowTheSignInState) {
    storeChild(4, Lang::ENG);
    loadMenu();
    struct Case {
        const char* what;
        bool signedIn;
    };
    // The third pass matters as much as the second: it shows that Initialize undoes the signed-in
    // state, for example by bringing the language button back.
    for (const Case& c : {Case{"signed out at start", false}, Case{"signed in, re-initialised", true},
                          Case{"signed out again", false}}) {
        SCOPED_TRACE(c.what);
        // Writing the preference directly sends no account change, which is why Initialize is
        // called by hand below. Signed out is represented by a missing key.
        if (c.signedIn)
            world.prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 1);
        else
            world.prefs.deleteKey(KiboAPI::PLAYER_SIGN_IN_STATUS);
        // Going home first means openSettings has to activate the screen again, and it is that
        // activation which places the pointer.
        tapUi(bar()->btnHome.get());
        settings()->Initialize();
        openSettings();
        // The pointer is placed at the end of the frame, so one frame has to pass before its
        // height is read.
        world.frames(1);
        const auto& button = c.signedIn ? settings()->btnSound : settings()->btnLanguage;
        // The casts give both branches of the conditional the common base type; pointers to the
        // two tab classes do not convert to each other.
        settingView* expected = c.signedIn ? static_cast<settingView*>(tab<settingSound>())
                                           : static_cast<settingView*>(tab<settingLanguage>());
        EXPECT_EQ(settings()->btnLanguage->activeSelf(), !c.signedIn);
        EXPECT_EQ(settings()->currView.get(), expected);
        for (const auto& t : settings()->settingViews)
            EXPECT_EQ(t->gameObject()->activeInHierarchy(), t.get() == expected);
        EXPECT_TRUE(views()->settingBar->activeInHierarchy());
        EXPECT_TRUE(highlighted(button));
        EXPECT_FLOAT_EQ(pointerY(), yOf(button)) << "placed at once on activation";

        // Rate returns to the tab of the sign-in state.
        tapUi(settings()->btnSupport.get());
        // Support is chosen first so that Rate has a different tab to return from. Otherwise the
        // checks below would pass even if Rate left the tabs alone.
        tapUi(settings()->btnRate.get());
        answerParentGate(world, true);
        EXPECT_EQ(settings()->currView.get(), expected);
        EXPECT_TRUE(highlighted(button));
        EXPECT_FALSE(highlighted(settings()->btnSupport));
    }

    // A tab button tweens the pointer over 0.2 s; Share afterwards returns to the signed-out tab.
    tapUi(settings()->btnSupport.get());
    EXPECT_EQ(settings()->currView.get(), tab<settingSupport>());
    EXPECT_FALSE(highlighted(settings()->btnLanguage));
    // No time has passed since the tap, so the slide has not arrived yet; 0.25 s later, past its
    // 0.2 s length, it has.
    EXPECT_NE(pointerY(), yOf(settings()->btnSupport));
    advance(0.25);
    EXPECT_FLOAT_EQ(pointerY(), yOf(settings()->btnSupport));
    tapUi(settings()->btnShare.get());
    answerParentGate(world, true);
    EXPECT_EQ(settings()->currView.get(), tab<settingLanguage>());
    EXPECT_TRUE(highlighted(settings()->btnLanguage));
    EXPECT_FALSE(highlighted(settings()->btnSupport));
    advance(0.25);
    EXPECT_FLOAT_EQ(pointerY(), yOf(settings()->btnLanguage));
}

TEST_F(SettingsScreenTest, RepeatedInitialisationsConnectTheLanguageButtonsOnce) {
    storeChild(4, Lang::VI);
    loadMenu();
    settings()->Initialize();
    settings()->Initialize();
    openSettings();
    settingLanguage* language = tab<settingLanguage>();
    EXPECT_EQ(language->imgVNM->gameObject()->getComponent<engine::ui::Image>()->color(),
              settingLanguage::kChosenColor);
    EXPECT_EQ(language->imgEng->gameObject()->getComponent<engine::ui::Image>()->color(),
              settingLanguage::kOtherColor);
    ChoseLessonScript* map = views()->GetView<ChoseLessonScript>();
    // Kept only to compare addresses and never dereferenced, because the old scroll may be gone
    // after the language change.
    const engine::GameObject* scrollBefore = map->currScroll.get();
    engine::testing::LogRecorder log;
    tapUi(language->btnEng->gameObject());
    // If each Initialize had connected the button again, this one tap would be logged several
    // times.
    EXPECT_EQ(log.count("Set Language ENG"), 1);
    EXPECT_EQ(LanguageScript::current(), Lang::ENG);
    EXPECT_EQ(world.prefs.getInt(PrefKeys::LANGUAGE), static_cast<int>(Lang::ENG));
    EXPECT_NE(map->currScroll.get(), scrollBefore) << "the lesson map was set up again";
    EXPECT_EQ(language->btnEng->gameObject()->getComponent<engine::ui::Image>()->color(),
              settingLanguage::kChosenColor);
    EXPECT_EQ(language->btnVNM->gameObject()->getComponent<engine::ui::Image>()->color(),
              settingLanguage::kOtherColor);

    tapUi(language->imgVNM->gameObject());
    // The recorder has been running since before the first tap, so a count of 1 also shows that
    // choosing English did not log this message.
    EXPECT_EQ(log.count("Set Language VI"), 1);
    EXPECT_EQ(LanguageScript::current(), Lang::VI);
}

TEST_F(SettingsScreenTest, TheSoundTabShowsStoredVolumesOrStoresOneAndAMoveApplies) {
    storeChild(4, Lang::ENG);
    // Only the effect volume is stored, so the two sliders take different paths: effects show 0.4,
    // while music has no key and falls back to 1.
    world.prefs.setFloat(PrefKeys::SOUND_VOLUME, 0.4f);
    loadMenu();
    settingSound* sound = tab<settingSound>();
    // The counters are attached before the tab first opens, so that a change event raised while
    // the sliders are being filled would be caught.
    int changes = 0;
    sound->soundSlider->onValueChanged().add([&](float) { ++changes; });
    sound->effectSlider->onValueChanged().add([&](float) { ++changes; });
    ASSERT_FALSE(world.prefs.hasKey(PrefKeys::BGM_VOLUME));

    openSettings();
    tapUi(settings()->btnSound.get());
    EXPECT_FLOAT_EQ(sound->soundSlider->value(), 1);
    EXPECT_FLOAT_EQ(world.prefs.getFloat(PrefKeys::BGM_VOLUME), 1) << "1 stored before any change";
    EXPECT_FLOAT_EQ(sound->effectSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(world.prefs.getFloat(PrefKeys::SOUND_VOLUME), 0.4f);
    EXPECT_EQ(changes, 0);

    // Taps a quarter of the way along each slider.
    SoundManager* manager = SoundManager::Instance();
    for (engine::ui::Slider* slider : {sound->soundSlider.get(), sound->effectSlider.get()}) {
        // A quarter of the width should give about 0.25, and 0.2 to 0.3 is accepted. The starting
        // values 1 and 0.4 lie outside that band, so neither check can pass without a move.
        const engine::Rect r = engine::ui::RectTransform::of(*slider->gameObject()).worldRect();
        engine::testing::tapScreen(world, {r.x + r.width * 0.25f, r.center().y});
    }
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(world.prefs.getFloat(PrefKeys::BGM_VOLUME), 0.25f, 0.05f);
    EXPECT_NEAR(world.prefs.getFloat(PrefKeys::SOUND_VOLUME), 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(manager->CurSoundVolume, sound->soundSlider->value());
    EXPECT_FLOAT_EQ(manager->CurEffectVolume, sound->effectSlider->value());
    // Checks the audio outputs as well as the manager's fields, since setting a field alone would
    // not change what is heard.
    for (const auto& output : manager->MusicSource)
        EXPECT_FLOAT_EQ(output->volume(), manager->CurSoundVolume);
    for (const auto& output : manager->EffectsSource)
        EXPECT_FLOAT_EQ(output->volume(), manager->CurEffectVolume);
}

} // namespace
} // namespace kibo
