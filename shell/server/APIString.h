// Paths of the account server, appended to its base address, and the configuration request's URL.
#pragma once

#include <string>

namespace kibo {

struct APIString {
    // Path and fixed query of the configuration request (every query value fixed).
    static constexpr const char* KIBO_CONFIG_PATH =
        "/api/list_configs_and_campaigns?appid=com.kibo.kibo&app_version=1.0&country_code=VN&lang_code=en"
        "&platform=2&platform_version=0.0&device_info=NA&user_id=0";
    // The whole configuration URL: the configuration server's base address and KIBO_CONFIG_PATH.
    static std::string KIBO_CONFIG();

    static constexpr const char* GET_OTP = "/api/auth/get-otp-vmg";
    static constexpr const char* CREATE_ACCOUNT = "/api/auth/login-by-phone-v2";
    static constexpr const char* LOGIN = "/api/user/login";
    static constexpr const char* FORGET_PASSWORD = "/api/user/forget-password";
    static constexpr const char* GET_USER_DETAIL = "/api/user/detail";
    static constexpr const char* LOG_OUT = "/api/user/logout";
    static constexpr const char* UPDATE_USER_INFO = "/api/user/update";
    static constexpr const char* GET_AVATAR_LINK = "/file/upload";
    static constexpr const char* FIRST_OPEN_APP_URL = "/api/auth/open-app";
    static constexpr const char* ALL_ACCOUNT_LIST = "/api/account/list";
    static constexpr const char* CREATE_SUB_ACCOUNT_URL = "/api/account/create";
    static constexpr const char* UPDATE_SUB_ACCOUNT_URL = "/api/account/update";
    static constexpr const char* GET_ALL_STIKER_URL = "/api/sticker/get-all";
    static constexpr const char* DETAIL_SUB_ACCOUNT_URL = "/api/account/detail";
    static constexpr const char* LESSON_CREATE_URL = "/api/lessons/create";
    static constexpr const char* LESSON_UPDATE_URL = "/api/lessons/update";
    static constexpr const char* CHECK_GET_MEDAL = "/api/sticker/check-get-sticker";
    static constexpr const char* CREATE_MEDAL = "/api/lessons/sticker";
    static constexpr const char* GET_MY_MEDAL_BY_GRADE_LEVEL = "/api/sticker/sticker-by-level";
};

} // namespace kibo
