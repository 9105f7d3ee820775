/*
 * Builds canned account-server replies and chooses one for each loopback request. Tests fill a
 * queue and a path table; the loopback server reaches both through the lambda given in the
 * constructor, which calls answer. One mutex guards the two containers, so a script can be changed
 * between requests.
 */
#include "shell/testing/ScriptedAccountServer.h"

namespace kibo::testing {

LoopbackResponse okReply(engine::Json data) {
    engine::Json body = engine::Json::object();
    body["status"] = "1";
    body["error"] = {{"code", ""}};
    body["data"] = std::move(data);
    return LoopbackResponse::json(engine::toCompactText(body));
}

LoopbackResponse refusalReply(std::string code) {
    engine::Json body = engine::Json::object();
    body["status"] = "0";
    body["error"] = {{"code", std::move(code)}};
    body["data"] = nullptr;
    return LoopbackResponse::json(engine::toCompactText(body));
}

LoopbackResponse htmlError(int status) {
    return LoopbackResponse::text(status, "<html><body><h1>" + std::to_string(status) + "</h1></body></html>",
                                  "text/html");
}

LoopbackResponse notAnObject(std::string body) {
    return LoopbackResponse::text(200, std::move(body), "application/json");
}

LoopbackResponse silence() {
    return LoopbackResponse::never();
}

ScriptedAccountServer::ScriptedAccountServer()
    : server_([this](const LoopbackRequest& request) { return answer(request); }) {}

void ScriptedAccountServer::on(std::string path, LoopbackResponse reply) {
    std::lock_guard lock(mutex_);
    // A second call for the same path replaces the earlier reply.
    byPath_[std::move(path)] = std::move(reply);
}

void ScriptedAccountServer::next(LoopbackResponse reply) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(reply));
}

std::string ScriptedAccountServer::baseUrl() const {
    std::string url = server_.url("/");
    // Drops the final slash of the root URL, leaving scheme, host and port.
    url.pop_back();
    return url;
}

ServerSettings ScriptedAccountServer::settings(ServerSettings base) const {
    base.accountBaseUrl = baseUrl();
    base.configBaseUrl = baseUrl();
    return base;
}

LoopbackResponse ScriptedAccountServer::answer(const LoopbackRequest& request) {
    std::lock_guard lock(mutex_);
    // A queued reply is used once and wins even over a reply set for the request's path.
    if (!queue_.empty()) {
        LoopbackResponse reply = std::move(queue_.front());
        queue_.pop_front();
        return reply;
    }
    auto it = byPath_.find(request.path);
    // The table's reply is copied, not moved, so it can serve the path again; an unknown path gets
    // a success with null data.
    return it != byPath_.end() ? it->second : okReply();
}

} // namespace kibo::testing
