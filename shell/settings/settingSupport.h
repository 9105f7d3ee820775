// The settings screen's support tab: the support telephone, e-mail and the maker's pages, each behind the
// parent gate.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "shell/settings/settingView.h"

namespace kibo {

class settingSupport : public engine::Cloneable<settingSupport, settingView> {
public:
    // The mail's subject and body on a Vietnamese device and on any other.
    static constexpr const char* kMailSubjectVi = "Hỗ trợ ứng dụng Kibo";
    static constexpr const char* kMailSubjectOther = "Kibo App Support";
    static constexpr const char* kMailBodyVi[] = {
        "Chào bạn",
        "Vui lòng để lại một số thông tin sau để chúng tôi liên hệ hỗ trợ bạn:",
        "1.Họ và tên:",
        "2.Số điện thoại",
        "Kibo cảm ơn bạn đã liên hệ hỗ trợ.Chúng tôi sẽ liên hệ với bạn trong thời gian gần nhất.",
        "Trân trọng."};
    static constexpr const char* kMailBodyOther[] = {
        "Hello parents",
        "Please leave some of the following information so that we can contact and support you:",
        "1.Full name:",
        "2.Phone number:",
        "Kibo thank you for your email. We will contact you as soon as possible",
        "Best regards."};

    // The six link buttons, connected at the first initialisation.
    engine::Ref<engine::ui::Button> btnCall, btnEmail, btnFB, btnYT, btnWeb, btnZalo;

    // Connects the buttons (the first time only).
    void Initialize() override;
    // Own object off.
    void Hide() override;
    // Own object, the menu bar and the settings bar on.
    void Show() override;
    void OnCallClick();
    void OnEmailClick();
    void OnFBClick();
    void OnYTClick();
    void OnWebClick();
    void OnZaloClick();
    // A text escaped as a link's query value: blanks as "%20", CR LF as "%0D%0A".
    static std::string MyEscapeURL(std::string_view url);
    // The support mail link for the device's language.
    static std::string mailLink();

    void remapReferences(const engine::Remap& r) override;

private:
    void openGated(std::string link);
    bool connected_ = false;
};

} // namespace kibo
