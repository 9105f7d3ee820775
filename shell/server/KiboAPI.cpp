/*
 * Supplies the server identity from the server settings and the sign-in credential from the
 * protected store. Neither is cached here, so each call sees the current settings and world.
 */
#include "shell/server/KiboAPI.h"

#include "engine/core/World.h"
#include "shell/server/APIString.h"
#include "shell/server/ServerSettings.h"

namespace kibo {

engine::SecretStore& secrets() {
    if (engine::World* w = engine::World::current())
        if (auto* s = w->service<engine::SecretStore>()) return *s;
    // Made on first need and kept until the process ends, so callers without a store in their
    // world share one credential, held in memory only.
    static engine::MemorySecretStore fallback;
    return fallback;
}

const std::string& KiboAPI::APP_KEY() {
    return serverSettings().appKey;
}

const std::string& KiboAPI::BASE_URL() {
    return serverSettings().accountBaseUrl;
}

std::string KiboAPI::LOGIN_BY_PHONE_VMG_URL() {
    return BASE_URL() + APIString::CREATE_ACCOUNT;
}

std::string KiboAPI::GET_OTP_VMG_URL() {
    return BASE_URL() + APIString::GET_OTP;
}

std::string KiboAPI::GetSecretKey() {
    return secrets().get(SECRET_KEY_STRING).value_or(std::string());
}

bool KiboAPI::SetSecretKey(std::string_view secretKey) {
    return secrets().set(SECRET_KEY_STRING, secretKey);
}

bool KiboAPI::DeleteSecretKey() {
    return secrets().remove(SECRET_KEY_STRING);
}

} // namespace kibo
