/*
 * Turns reply text into a ServerReply that owns its parsed document, and prepares replies for the
 * log. The log path does not go through parse(): it hands over the raw text, so a reply that
 * parse() turns down can still be logged.
 */
#include "shell/server/ServerReply.h"

#include "engine/data/Redact.h"

namespace kibo {

const std::vector<std::string>& redactedReplyMembers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = engine::defaultRedactedMembers();
        for (const char* extra : {"full_name", "fullname", "username", "otp", "appKey", "Authorization"})
            n.emplace_back(extra);
        return n;
    }();
    return names;
}

std::string redactReply(std::string_view text, std::string_view contentType) {
    return engine::replyForLog(text, contentType, redactedReplyMembers());
}

bool isStatusSuccess(const engine::Json& reply) {
    const engine::Json* status = engine::findMember(reply, "status");
    if (!status) return false;
    // The text must match exactly, so "01" is no success; nor is the boolean true, being neither
    // text nor integer.
    if (status->is_string()) return status->get<std::string>() == "1";
    if (status->is_number_integer()) return status->get<int64_t>() == 1;
    return false;
}

std::optional<ServerReply> ServerReply::parse(std::string_view text) {
    auto doc = engine::parseJson(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    return ServerReply(std::move(*doc));
}

} // namespace kibo
