// A recording account server on loopback that answers from a script, for transport and operation tests.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/testing/LoopbackServer.h"
#include "shell/server/ServerSettings.h"

namespace kibo::testing {

using engine::testing::LoopbackRequest;
using engine::testing::LoopbackResponse;

// {"status":"1","error":{"code":""},"data":<data>}: a success in the account server's form.
LoopbackResponse okReply(engine::Json data = nullptr);
// {"status":"0","error":{"code":<code>},"data":null}: a refusal with status 200.
LoopbackResponse refusalReply(std::string code);
// Any status with an HTML body (a failing proxy or server).
LoopbackResponse htmlError(int status);
// Status 200 with a body that is not a JSON object.
LoopbackResponse notAnObject(std::string body = "true");
// No answer until the server stops.
LoopbackResponse silence();

// Records every request (method, path, headers and form fields in order). A request is answered by the
// next queued reply, else by the reply set for its path, else by okReply().
class ScriptedAccountServer {
public:
    ScriptedAccountServer();
    ScriptedAccountServer(const ScriptedAccountServer&) = delete;
    ScriptedAccountServer& operator=(const ScriptedAccountServer&) = delete;

    // Answer every request for `path` with `reply`.
    void on(std::string path, LoopbackResponse reply);
    // Answer the next request, whatever its path, with `reply`.
    void next(LoopbackResponse reply);

    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;
    // `base` with the account and configuration servers at this server.
    ServerSettings settings(ServerSettings base = {}) const;

    // Every request received, in arrival order.
    std::vector<LoopbackRequest> requests() const { return server_.requests(); }
    // Number of requests received.
    size_t requestCount() const { return server_.requestCount(); }
    // Stop answering (pending silent requests are dropped).
    void stop() { server_.stop(); }

private:
    LoopbackResponse answer(const LoopbackRequest& request);

    mutable std::mutex mutex_;
    std::map<std::string, LoopbackResponse> byPath_;
    std::deque<LoopbackResponse> queue_;
    // Last, so it stops before the script it reads goes away.
    engine::testing::LoopbackServer server_;
};

} // namespace kibo::testing
