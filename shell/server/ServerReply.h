// Reading account-server replies without exceptions, and the one redaction every reply log line uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace kibo {

// Member names masked in every logged reply: the credential and the personal fields.
const std::vector<std::string>& redactedReplyMembers();
// A reply fit for one log line: a JSON object with the values of redactedReplyMembers() replaced by "***"
// at any depth; anything else only as its length and `contentType` (see engine::replyForLog).
std::string redactReply(std::string_view text, std::string_view contentType = {});

// Whether a reply's `status` means success: the text "1" or the integer 1.
bool isStatusSuccess(const engine::Json& reply);

// An account-server reply. Missing or mistyped members read as none, never as an exception.
class ServerReply {
public:
    // The reply written in `text`, or none when it is not a JSON object.
    static std::optional<ServerReply> parse(std::string_view text);

    // Whether `status` is "1" or 1.
    bool isSuccess() const { return isStatusSuccess(json_); }
    // `error.code` as text ("043"), or empty text when missing or not a text or number.
    std::string errorCode() const { return text("error.code").value_or(std::string()); }
    // The value at `path` ("data.id", "data[0].image_unlock"), or nullptr.
    const engine::Json* at(std::string_view path) const { return engine::findPath(json_, path); }
    // Text at `path` (numbers and booleans as their text), or none.
    std::optional<std::string> text(std::string_view path) const { return engine::asText(at(path)); }
    // Integer at `path` (a number or numeric text), or none.
    std::optional<int> integer(std::string_view path) const { return engine::asInt(at(path)); }
    // The whole document.
    const engine::Json& json() const { return json_; }

private:
    explicit ServerReply(engine::Json json) : json_(std::move(json)) {}
    engine::Json json_;
};

} // namespace kibo
