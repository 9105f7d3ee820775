/*
 * Builds the configuration URL from the server settings at each call.
 */
#include "shell/server/APIString.h"

#include "shell/server/ServerSettings.h"

namespace kibo {

std::string APIString::KIBO_CONFIG() {
    return serverSettings().configBaseUrl + KIBO_CONFIG_PATH;
}

} // namespace kibo
