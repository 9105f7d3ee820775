// The child-profile popups: the year list and its header, the avatar and language choices, the checks and
// the create request, and the account screen afterwards.
#include <gtest/gtest.h>

#include "framework/core/LanguageScript.h"
#include "shell/account/AccountTest.h"
#include "shell/account/popupCreateUserInfo.h"
#include "shell/account/popupForceCreateUserInfo.h"

namespace kibo::testing {
namespace {

using engine::testing::LoopbackResponse;
using T = AccountTerms;

class ProfileTest : public AccountTest {
protected:
    popupCreateUserInfo* profile() const { return views()->GetView<popupCreateUserInfo>(); }
    static void tap(engine::GameObject* obj) { obj->getComponent<engine::ui::Button>()->onClick().invoke(); }
    static bool markShown(engine::GameObject* obj, int child) { return obj->child(child)->activeSelf(); }
    // Signed in with one child, the account screen shown, then the add-profile tile tapped.
    void openFromTheAddTile() {
        signIn();
        runner()->isAccInfoGetFromInternet = true;
        openMenu();
        views()->Show(account(), false);
        tap(account()->subAccList.back().get());
        ASSERT_EQ(current(), profile());
    }
};

TEST_F(ProfileTest, TheYearListAndItsHeaderPerPopupAndLanguage) {
    for (Lang lang : {Lang::VI, Lang::ENG}) {
        SCOPED_TRACE(lang == Lang::VI ? "Vietnamese" : "English");
        storeChild(4, lang);
        openMenu();
        auto* forced = views()->GetView<popupForceCreateUserInfo>();
        for (ProfilePopup* popup :
             {static_cast<ProfilePopup*>(profile()), static_cast<ProfilePopup*>(forced)}) {
            const auto& options = popup->babyAge->options();
            ASSERT_EQ(options.size(), 81u);
            EXPECT_EQ(options[1].text, "2026");
            EXPECT_EQ(options[2].text, "2025");
            EXPECT_EQ(options.back().text, "1947");
            EXPECT_EQ(popup->babyAge->value(), 0);
            EXPECT_EQ(popup->currYear, 2026);
        }
        EXPECT_EQ(profile()->babyAge->options()[0].text, lang == Lang::VI ? "Năm sinh" : "Year born");
        EXPECT_EQ(forced->babyAge->options()[0].text, "Năm sinh");
        ASSERT_EQ(profile()->avatarCells().size(), profile()->avatarList.size());
        for (size_t i = 0; i < profile()->avatarList.size(); ++i) {
            engine::GameObject* cell = profile()->avatarCells()[i].get();
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_EQ(cell->child(1)->getComponent<engine::ui::Image>()->sprite(), profile()->avatarList[i]);
            EXPECT_FALSE(markShown(cell, 2));
        }
    }
}

TEST_F(ProfileTest, ChoicesAndAReopeningThatKeepsAvatarAndLanguage) {
    storeChild(4, Lang::ENG);
    openFromTheAddTile();
    auto* p = profile();
    engine::GameObject* first = p->avatarCells()[0].get();
    engine::GameObject* second = p->avatarCells()[1].get();
    tap(first);
    tap(second);
    EXPECT_EQ(p->selectedAva.get(), second);
    EXPECT_FALSE(markShown(first, 2));
    EXPECT_TRUE(markShown(second, 2));
    tap(p->btnVi.get());
    tap(p->btnEng.get());
    EXPECT_EQ(p->learnLang.get(), p->btnEng.get());
    EXPECT_TRUE(markShown(p->btnEng.get(), 0));
    EXPECT_FALSE(markShown(p->btnVi.get(), 0));
    p->babyNameField->setText("Bảo");
    p->babyAge->setValue(3);

    p->btnBack->onClick().invoke();
    EXPECT_EQ(current(), account());
    tap(account()->subAccList.back().get());
    EXPECT_EQ(p->babyNameField->text(), "");
    EXPECT_EQ(p->babyAge->value(), 0);
    EXPECT_EQ(p->selectedAva.get(), second);
    EXPECT_TRUE(markShown(second, 2));
    EXPECT_EQ(p->learnLang.get(), p->btnEng.get());
}

struct CreateCase {
    const char* name;
    bool language, avatar;
    const char* childName;
    int yearOption;
    const char* toast; // empty: the profile is created
    const char* log;   // empty: none
};

class ProfileCheckTest : public ProfileTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(ProfileCheckTest, FirstFailingCheckOrTheRequest) {
    const CreateCase& c = GetParam();
    storeChild(4, Lang::ENG);
    openFromTheAddTile();
    auto* p = profile();
    if (c.language) tap(p->btnEng.get());
    if (c.avatar) tap(p->avatarCells()[1].get());
    p->babyNameField->setText(c.childName);
    p->babyAge->setValue(c.yearOption);
    front.clearRecord();
    logLines.clear();
    p->btnConfirm->onClick().invoke();
    settle();
    if (*c.toast) {
        EXPECT_TRUE(front.pathsAmong({APIString::CREATE_SUB_ACCOUNT_URL}).empty());
        EXPECT_EQ(toasts(), std::vector<std::string>{translate(c.toast)});
        if (*c.log) {
            EXPECT_TRUE(logged(c.log));
        }
        EXPECT_EQ(current(), p);
        return;
    }
    EXPECT_EQ(front.lastForm(APIString::CREATE_SUB_ACCOUNT_URL),
              (engine::HttpFields{{"age", "2021"},
                                  {"fullname", c.childName},
                                  {"avatar", "avatar_2"},
                                  {"app_id", "kibo"},
                                  {"learn_lang", "Lang-Eng"}}));
    EXPECT_EQ(current(), account());
    EXPECT_EQ(accountRequests(),
              (std::vector<std::string>{APIString::GET_USER_DETAIL, APIString::ALL_ACCOUNT_LIST,
                                        APIString::DETAIL_SUB_ACCOUNT_URL}))
        << "the account screen reloads from the server";
    ASSERT_EQ(account()->subAccList.size(), 3u);
    EXPECT_EQ(account()->subAccList[1]->child(1)->getComponent<engine::ui::Text>()->text(), c.childName);
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileCheckTest,
                         ::testing::Values(CreateCase{"NoLanguage", false, false, "", 0, T::kNoLanguage, ""},
                                           CreateCase{"NoAvatar", true, false, "", 0, T::kNoAvatar, ""},
                                           CreateCase{"OneLetterName", true, true, "Ư", 6,
                                                      T::kChildNameTooShort, "baby name qua ngan"},
                                           CreateCase{"NoYearInEnglish", true, true, "Bảo", 0,
                                                      T::kNoBirthYear, "chua chon nam sinh"},
                                           CreateCase{"TwoLetterNameAnd2021", true, true, "Mỹ", 6, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, ARefusedCreationReloadsWithAToastAndAFailedOneDoesNothing) {
    storeChild(4, Lang::ENG);
    openFromTheAddTile();
    auto* p = profile();
    tap(p->btnVi.get());
    tap(p->avatarCells()[0].get());
    p->babyNameField->setText("Na");
    p->babyAge->setValue(2);
    front.answerWith(APIString::CREATE_SUB_ACCOUNT_URL, serverError());
    p->btnConfirm->onClick().invoke();
    settle();
    EXPECT_EQ(current(), p) << "no connection: the popup stays";
    front.answerWith(APIString::CREATE_SUB_ACCOUNT_URL, refusalAnswer());
    front.clearRecord();
    p->btnConfirm->onClick().invoke();
    settle();
    EXPECT_EQ(current(), account());
    EXPECT_EQ(toasts(), std::vector<std::string>{translate(T::kError)}) << "the refusal is said";
    EXPECT_EQ(accountRequests().size(), 3u);
    EXPECT_EQ(account()->subAccList.size(), 2u) << "whatever the server now lists";
}

} // namespace
} // namespace kibo::testing
