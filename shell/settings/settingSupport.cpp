/*
 * Turns taps on the support buttons into links that open only after the parent gate. Initialize
 * connects each button once; its handler builds a link from the server settings and passes it to
 * openGated, which leaves the opening to the gate.
 */
#include "shell/settings/settingSupport.h"

#include "engine/data/Encoding.h"
#include "framework/core/Services.h"
#include "shell/menu/ConnectClick.h"
#include "shell/server/ServerSettings.h"
#include "shell/settings/GatedActions.h"

namespace kibo {
namespace {

constexpr const char* kLineBreak = "\r\n";

template <size_t N> std::string joinLines(const char* const (&lines)[N]) {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        // Breaks go between lines only: six lines get five breaks.
        if (i) text += kLineBreak;
        text += lines[i];
    }
    return text;
}

} // namespace

void settingSupport::Initialize() {
    if (connected_) return;
    connected_ = true;
    connectClick(btnCall, this, &settingSupport::OnCallClick);
    connectClick(btnEmail, this, &settingSupport::OnEmailClick);
    connectClick(btnFB, this, &settingSupport::OnFBClick);
    connectClick(btnYT, this, &settingSupport::OnYTClick);
    connectClick(btnWeb, this, &settingSupport::OnWebClick);
    connectClick(btnZalo, this, &settingSupport::OnZaloClick);
}

void settingSupport::Hide() {
    settingView::Hide();
}

void settingSupport::Show() {
    showWithBars();
}

std::string settingSupport::MyEscapeURL(std::string_view url) {
    return engine::myEscapeURL(url);
}

std::string settingSupport::mailLink() {
    // Read once for both texts, so subject and body share a language.
    const bool vietnamese = deviceInfo().isVietnamese();
    const std::string subject = vietnamese ? kMailSubjectVi : kMailSubjectOther;
    const std::string body = vietnamese ? joinLines(kMailBodyVi) : joinLines(kMailBodyOther);
    // Only the two values are escaped. The separators must stay plain, while an ampersand inside a
    // value would otherwise start a new field.
    return "mailto:" + serverSettings().supportEmail + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void settingSupport::openGated(std::string link) {
    // The link is moved into the closure because the gate is answered after this function has
    // returned.
    afterParentGate(*this, [link = std::move(link)] { openLink(link); });
}

void settingSupport::OnCallClick() {
    openGated("tel://" + serverSettings().supportPhone);
}

void settingSupport::OnEmailClick() {
    openGated(mailLink());
}

void settingSupport::OnFBClick() {
    openGated(serverSettings().facebookPage);
}

void settingSupport::OnYTClick() {
    openGated(serverSettings().youtubeChannel);
}

void settingSupport::OnWebClick() {
    openGated(serverSettings().webSite);
}

void settingSupport::OnZaloClick() {
    openGated(serverSettings().zaloPage);
}

void settingSupport::remapReferences(const engine::Remap& r) {
    r(btnCall);
    r(btnEmail);
    r(btnFB);
    r(btnYT);
    r(btnWeb);
    r(btnZalo);
}

} // namespace kibo
