// What the account popups share: a back button to the previous screen, the handlers attached once, the
// inputs emptied at each activation, and the menu bar off while they show (unless a popup keeps it).
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class DBUser;

class AccountPopup : public View {
public:
    engine::Ref<engine::ui::Button> btnBack;

    // The handlers, attached once.
    void Initialize() override;
    // Own object on; the menu bar off unless keepsMenuBar().
    void Show() override;
    // The previous screen.
    void OnBackClick();

    void remapReferences(const engine::Remap& r) override { r(btnBack); }

protected:
    // The popup's own handlers beyond the back button (attached once).
    virtual void attachHandlers() {}
    // Whether showing the popup leaves the menu bar as it is.
    virtual bool keepsMenuBar() const { return false; }
    // Empty each field given.
    static void clearInputs(std::initializer_list<engine::ui::InputField*> fields);
    // Show `field`'s characters (plain) or mask them, refreshing its display at once.
    static void showCharacters(engine::ui::InputField* field, bool shown);
    // The account-server client, or null without one.
    static DBUser* dbUser();
    // A field's text, or empty text without the field.
    static std::string textOf(const engine::Ref<engine::ui::InputField>& field);
    // A failed form check: its toast and log line; false.
    static bool failCheck(const char* term, const char* log);

private:
    bool attached_ = false;
};

} // namespace kibo
