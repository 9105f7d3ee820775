// The account screens against the stateful account server: the fixture and its helpers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "framework/core/CustomToast.h"
#include "framework/core/Services.h"
#include "shell/account/AccountTerms.h"
#include "shell/account/accountInfoScript.h"
#include "shell/account/signinScript.h"
#include "shell/menu/ChoseLessonScript.h"
#include "shell/menu/menuBarScript.h"
#include "shell/rewards/MenuServerTest.h"
#include "shell/server/APIString.h"

namespace kibo::testing {

class AccountTest : public MenuServerTest {
protected:
    AccountTest() {
        engine::Log::setSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    ~AccountTest() override { engine::Log::setSink({}); }

    // The requests the account screen makes, in the order they arrived.
    std::vector<std::string> accountRequests() const {
        return front.pathsAmong(
            {APIString::GET_USER_DETAIL, APIString::ALL_ACCOUNT_LIST, APIString::DETAIL_SUB_ACCOUNT_URL});
    }
    accountInfoScript* account() const { return views()->GetView<accountInfoScript>(); }
    signinScript* signInScreen() const { return views()->GetView<signinScript>(); }
    ChoseLessonScript* map() const { return views()->GetView<ChoseLessonScript>(); }
    // Load the menu and wait until no request is in flight.
    void openMenu() {
        loadMenu();
        settle();
    }
    void settle() {
        ASSERT_TRUE(runUntil([&] { return idle(); }));
    }
    // The signed-in account's id (after signIn).
    std::string accountId() const { return world.prefs.getString(KiboAPI::ACCOUNT_ID_STRING); }
    // Whether tile `i` shows its selection mark.
    bool marked(size_t i) const { return account()->subAccList.at(i)->child(2)->activeSelf(); }
    // The texts of the toasts on screen.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const auto& toast : CustomToast::Instance()->gameObject()->children())
            if (auto* text = toast->getComponentInChildren<engine::ui::Text>()) out.push_back(text->text());
        return out;
    }
    // The picture the account picture shows, or null.
    engine::SpriteRef accountPicture() const {
        auto* img = account()->imgAvatar->gameObject()->child(0)->getComponent<engine::ui::Image>();
        return img->isEnabled() ? img->sprite() : nullptr;
    }
    // Whether any log line so far contains `text`.
    bool logged(const std::string& text) const {
        for (const auto& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logLines;
};

} // namespace kibo::testing
