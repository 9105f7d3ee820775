/*
 * Checks the menu bar inside a loaded menu scene: the account button's label and pictures for the
 * stored sign-in status, the pointer and highlight that follow a chosen button, and the way back
 * to the home screen. The tests store a child's age and language, load the menu, then call the
 * bar's methods directly and read the result from its objects and from the view manager. The bar
 * is looked up in the scene, so bar() is of use after loadMenu().
 */
#include "framework/core/EventManager.h"
#include "shell/menu/MenuTest.h"
#include "shell/menu/menuBarScript.h"

namespace kibo::menutest {
namespace {

// A screen standing in for the account and sign-in screens.
class StandInView : public engine::Cloneable<StandInView, View> {
public:
    void Initialize() override {}
};

class MenuBarTest : public MenuTest {
protected:
    menuBarScript* bar() const { return menuBarScript::Find(); }
    // The menu is already loaded when this runs, so the new screen is hidden and put in the
    // manager's list by hand.
    StandInView* addScreen(const char* name) {
        auto* v = views()->gameObject()->createChild(name)->addComponent<StandInView>();
        v->Hide();
        views()->views.emplace_back(v);
        return v;
    }
    // Child 0 is the label: barButton() creates the label first, then the active picture, then the
    // inactive one.
    std::string accountLabel() const {
        return bar()->btnAccount->child(0)->getComponent<engine::ui::Text>()->text();
    }
    // Pass 1 for the picture of the active state or 2 for the inactive one.
    engine::SpriteRef accountPicture(int child) const {
        return bar()->btnAccount->child(child)->getComponent<engine::ui::Image>()->sprite();
    }
};

TEST_F(MenuBarTest, AccountButtonFollowsTheSignInStatus) {
    storeChild(3, Lang::VI);
    loadMenu();
    StandInView* account = addScreen("Account");
    StandInView* signInScreen = addScreen("SignIn");
    bar()->accountView = account;
    bar()->signInView = signInScreen;
    EXPECT_EQ(accountLabel(), "Sign in");
    EXPECT_EQ(accountPicture(2), bar()->signInDeActive);
    EXPECT_EQ(accountPicture(1), bar()->signInActive);
    bar()->OnAccountButtonClick();
    EXPECT_EQ(current(), signInScreen);
    EXPECT_EQ(bar()->currentButton.get(), bar()->btnAccount.get());

    signIn();
    // signIn() just writes the preference; the event is what makes the bar take it up.
    EventManager::InvokeLoginLogoutEvent();
    EXPECT_EQ(bar()->status, 1);
    EXPECT_EQ(accountLabel(), "Account");
    EXPECT_EQ(accountPicture(2), bar()->accountDeActive);
    EXPECT_EQ(accountPicture(1), bar()->accountActive);
    bar()->OnAccountButtonClick();
    EXPECT_EQ(current(), account);

    // 7 is neither signed in (1) nor absent, and the label must stay "Account".
    prefs.setInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 7);
    bar()->CheckLogin();
    EXPECT_EQ(accountLabel(), "Account");
    prefs.deleteKey(KiboAPI::PLAYER_SIGN_IN_STATUS);
    bar()->CheckLogin();
    EXPECT_EQ(bar()->status, 0);
    EXPECT_EQ(accountLabel(), "Sign in");
    bar()->OnAccountButtonClick();
    EXPECT_EQ(current(), signInScreen);
}

TEST_F(MenuBarTest, PointerSlidesToTheHighlightedButton) {
    storeChild(3, Lang::ENG);
    loadMenu();
    world.frames(1);
    engine::GameObject* homeButton = bar()->btnHome.get();
    engine::GameObject* account = bar()->btnAccount.get();
    EXPECT_TRUE(homeButton->child(1)->activeSelf());
    EXPECT_FALSE(homeButton->child(2)->activeSelf());
    EXPECT_EQ(homeButton->child(0)->getComponent<engine::ui::Text>()->color(), bar()->activeTextColor);

    bar()->MoveMenuBarPointer(account);
    EXPECT_FALSE(homeButton->child(1)->activeSelf());
    EXPECT_TRUE(homeButton->child(2)->activeSelf());
    EXPECT_EQ(homeButton->child(0)->getComponent<engine::ui::Text>()->color(), bar()->deactiveTextColor);
    EXPECT_TRUE(account->child(1)->activeSelf());
    // The pointer slides vertically, so x must be the same afterwards.
    const float x = bar()->Pointer->transform().position().x;
    world.advance(0.25);
    EXPECT_FLOAT_EQ(bar()->Pointer->transform().position().y, account->transform().position().y);
    EXPECT_FLOAT_EQ(bar()->Pointer->transform().position().x, x);

    // No frame runs between this call and the check: the jump is immediate, unlike the slide
    // above.
    bar()->TeleCusor(homeButton);
    EXPECT_FLOAT_EQ(bar()->Pointer->transform().position().y, homeButton->transform().position().y);
    EXPECT_EQ(bar()->currentButton.get(), homeButton);
}

TEST_F(MenuBarTest, HomeButtonShowsHomeWithoutRemembering) {
    storeChild(3, Lang::ENG);
    loadMenu();
    views()->Show<ChoseLessonScript>(true);
    EXPECT_FALSE(views()->menuBar->activeSelf());
    bar()->OnHomeButtonClick();
    EXPECT_EQ(current(), home());
    EXPECT_TRUE(views()->menuBar->activeSelf());
    EXPECT_EQ(views()->history.size(), 1u);
}

} // namespace
} // namespace kibo::menutest
