// A small HTTP/1.1 server on 127.0.0.1 for tests: records requests as sent and answers from a script.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace engine::testing {

// One request as the server received it.
struct LoopbackRequest {
    std::string method = {};
    // The request target as sent ("/path?query").
    std::string target = {};
    std::string path = {};
    std::string query = {};
    // Headers in the order they arrived, names as sent.
    HttpFields headers = {};
    std::string body = {};
    // The fields of a URL-encoded form body, decoded, in order.
    HttpFields form = {};

    // The first value of header `name` (any case), or nothing.
    std::optional<std::string> header(std::string_view name) const;
    // The names of the headers in arrival order.
    std::vector<std::string> headerNames() const;
};

// What the server does with a request.
struct LoopbackResponse {
    // Answer, keep the connection open without a byte until shutdown, or cut the body short.
    enum class Action { Respond, Never, CloseMidBody };
    Action action = Action::Respond;
    int status = 200;
    // Sent in order; Content-Length and "Connection: close" are added unless present.
    HttpFields headers = {};
    std::string body = {};
    // With CloseMidBody: body bytes sent (after a Content-Length of the whole body) before closing.
    size_t bytesBeforeClose = 0;

    // A reply with a text body.
    static LoopbackResponse text(int status, std::string body,
                                 std::string contentType = "text/plain; charset=utf-8");
    // A reply with a JSON body.
    static LoopbackResponse json(std::string body, int status = 200);
    // A redirect to `location`.
    static LoopbackResponse redirect(std::string location, int status = 302);
    // No answer until the server stops.
    static LoopbackResponse never();
    // Announce all of `body` but close the connection after `bytesSent` of it.
    static LoopbackResponse cutOff(std::string body, size_t bytesSent);
};

// Turns a request into the server's answer. Handlers run one at a time, on a connection thread.
using LoopbackHandler = std::function<LoopbackResponse(const LoopbackRequest&)>;

// HTTP/1.1 server on a loopback address (127.0.0.1 unless named) and an ephemeral port, one request per
// connection, on its own threads. The default handler answers from the routes (by path) and 404 otherwise.
class LoopbackServer {
public:
    // A server answering from its routes.
    LoopbackServer();
    // A server answering through `handler`.
    explicit LoopbackServer(LoopbackHandler handler);
    // A server on the IPv4 loopback address `host` ("127.0.0.2": a second host name for the same machine).
    explicit LoopbackServer(std::string host, LoopbackHandler handler = {});
    // Stops the server.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Whether the server is listening.
    bool isRunning() const { return listenFd_ >= 0; }
    // The port it listens on.
    int port() const { return port_; }
    // "http://<host>:<port>" followed by `pathAndQuery`.
    std::string url(std::string_view pathAndQuery = "/") const;

    // Answer requests for `path` with `response` (default handler only).
    void route(std::string path, LoopbackResponse response);
    // Answer every request through `handler` instead of the routes.
    void setHandler(LoopbackHandler handler);

    // Every request received so far, in arrival order.
    std::vector<LoopbackRequest> requests() const;
    // Number of requests received so far.
    size_t requestCount() const;
    // Wait until `count` requests have arrived; false on time-out.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // Stop listening, drop open connections and join the threads (the destructor does it too).
    void stop();

private:
    LoopbackResponse answer(const LoopbackRequest& request);
    void acceptLoop();
    void serve(int fd);
    bool waitFor(int fd, short events, int timeoutMs = -1) const;
    bool sendAll(int fd, std::string_view data) const;

    std::string host_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    std::mutex threadsMutex_;
    std::list<std::thread> connections_;

    std::mutex handlerMutex_;
    LoopbackHandler handler_;
    std::map<std::string, LoopbackResponse> routes_;

    mutable std::mutex requestsMutex_;
    mutable std::condition_variable requestArrived_;
    std::vector<LoopbackRequest> requests_;
};

} // namespace engine::testing
