/*
 * Prepares a request for the account server by giving it a time-out and the headers that identify
 * the app, device and user.
 */
#include "shell/server/WebRequestExtends.h"

#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"
#include "shell/server/DeviceHelper.h"
#include "shell/server/KiboAPI.h"
#include "shell/server/ServerSettings.h"

namespace kibo {
namespace {

std::string appVersion() {
    const std::string& configured = serverSettings().appVersion;
    return configured.empty() ? deviceInfo().appVersion() : configured;
}

} // namespace

void WebRequestExtends::UpdateHeader(engine::HttpRequest& request, float timeoutSeconds) {
    request.timeoutSeconds = timeoutSeconds;
    // Assigning the whole list drops earlier headers, so a caller must add its own after this
    // call. The values are fixed here: a request prepared before the secret key changes still
    // carries the old one.
    request.headers = {
        {NAME, appVersion()},
        {NAME2, APP_VERSION_HEADER_VALUE},
        {NAME5, KiboAPI::PlatformId},
        {NAME6, deviceInfo().model()},
        {NAME7, KiboAPI::GetSecretKey()},
        {NAME8, prefs().getString(KiboAPI::ACCOUNT_ID_STRING)},
        {NAME9, KiboAPI::BUNDLE_ID},
        {NAME10, DeviceHelper::MyGUID()},
        {NAME11, KiboAPI::APP_KEY()},
        {"app_id", KiboAPI::APP_ID},
    };
}

} // namespace kibo
