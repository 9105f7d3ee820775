// The standard request headers of the account server and their preparation.
#pragma once

#include "engine/net/Http.h"

namespace kibo {

// Time-out of the standard form request.
inline constexpr float kStandardRequestTimeoutSeconds = 10.0f;

struct WebRequestExtends {
    static constexpr const char* NAME = "app_info";
    static constexpr const char* NAME2 = "appversion";
    static constexpr const char* NAME5 = "platform";
    static constexpr const char* NAME6 = "device_info";
    static constexpr const char* NAME7 = "secretKey";
    static constexpr const char* NAME8 = "user_id";
    static constexpr const char* NAME9 = "bundleid";
    static constexpr const char* NAME10 = "deviceid";
    static constexpr const char* NAME11 = "appKey";
    // Value of "appversion", fixed whatever the app's real version ("app_info" carries that).
    static constexpr const char* APP_VERSION_HEADER_VALUE = "0.5";

    // Set the time-out and the ten standard headers, in order, replacing any headers already set; values
    // are read from the settings, the preferences and the protected store at this moment.
    static void UpdateHeader(engine::HttpRequest& request,
                             float timeoutSeconds = kStandardRequestTimeoutSeconds);
};

} // namespace kibo
