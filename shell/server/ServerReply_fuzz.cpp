// Account and configuration replies come from the network: the reply reader, the paths the reward, album
// and splash screens read from it, and the reply log line may not crash on any text; the log line is one
// line.
// Seeds: content/app/sample-config.json
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/menu/SplashScene.h"
#include "shell/server/ServerReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string logged = kibo::redactReply(text, "text/html");
    if (logged.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    if (auto reply = kibo::ServerReply::parse(text)) {
        (void)reply->isSuccess();
        (void)reply->errorCode();
        // The medal reply (status, data.image_unlock) and the owned-medal check (data).
        (void)reply->integer("status");
        (void)reply->text("data.image_unlock");
        (void)reply->text("data");
        // The album: data is a list of stickers with their picture addresses.
        if (const engine::Json* list = reply->at("data"); list && list->is_array())
            for (const engine::Json& item : *list) {
                (void)engine::asText(engine::findMember(item, "image_unlock"));
                (void)engine::asText(engine::findMember(item, "image_lock"));
            }
        (void)reply->at(text.substr(0, 48));
    }
    // The splash screen's configuration check, with the input as the reply and as the versions.
    for (std::string_view version : {std::string_view("1.0"), text.substr(0, 32)}) {
        (void)kibo::configForcesUpdate(text, version);
        (void)kibo::isNewerVersion(text.substr(0, 32), version);
    }
    (void)kibo::parseVersion(text);
    return 0;
}
