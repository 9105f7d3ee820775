/*
 * Gives the account popups their common behaviour, with subclasses adding handlers and a menu bar
 * choice through virtual hooks. Initialize attaches the back button and then the subclass's
 * handlers, and Show runs the base view before touching the menu bar. The static helpers tolerate
 * null fields and a missing service, so callers can pass references without checking them first.
 */
#include "shell/account/AccountPopup.h"

#include "engine/core/Log.h"
#include "framework/core/CustomToast.h"
#include "shell/menu/ConnectClick.h"
#include "shell/menu/ViewManager.h"
#include "shell/server/DBService.h"
#include "shell/server/DBUser.h"

namespace kibo {

void AccountPopup::Initialize() {
    // Later calls attach nothing, so a subclass may run Initialize again to reset its own state.
    if (attached_) return;
    attached_ = true;
    connectClick(btnBack, this, &AccountPopup::OnBackClick);
    attachHandlers();
}

void AccountPopup::Show() {
    View::Show();
    if (!keepsMenuBar()) setMenuBar(false);
}

void AccountPopup::OnBackClick() {
    if (ViewManager* vm = ViewManager::Find()) vm->ShowLastView();
}

void AccountPopup::clearInputs(std::initializer_list<engine::ui::InputField*> fields) {
    for (engine::ui::InputField* field : fields)
        if (field) field->clear();
}

void AccountPopup::showCharacters(engine::ui::InputField* field, bool shown) {
    if (!field) return;
    field->setContentType(shown ? engine::ui::ContentType::Standard : engine::ui::ContentType::Password);
    field->forceLabelUpdate();
}

DBUser* AccountPopup::dbUser() {
    DBService* service = DBService::Instance();
    return service ? service->dbUser.get() : nullptr;
}

std::string AccountPopup::textOf(const engine::Ref<engine::ui::InputField>& field) {
    return field ? field->text() : std::string();
}

bool AccountPopup::failCheck(const char* term, const char* log) {
    CustomToast::showTerm(term);
    engine::Log::info(log);
    // The constant result lets a check end with `return failCheck(...)`.
    return false;
}

} // namespace kibo
