// A scripted HTTP client for tests: records every request and answers from rules or a queue on pump().
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/net/Http.h"

namespace engine::testing {

// One scripted answer.
struct FakeHttpReply {
    // What the fake does with the request.
    enum class Kind { Respond, TransportFailure, Never };
    Kind kind = Kind::Respond;
    int status = 200;
    std::string body = {};
    std::string error = {};
    // Extra pumps before delivery, beyond the one every client lets pass (0: the second pump after send).
    int delayPumps = 0;

    // A 200 reply (or `status`) with a JSON body.
    static FakeHttpReply json(std::string body, int status = 200) { return text(status, std::move(body)); }
    // A reply with any status and body.
    static FakeHttpReply text(int status, std::string body = {});
    // A transport failure (no connection, time-out).
    static FakeHttpReply failure(std::string error = "connection failed");
    // No completion ever.
    static FakeHttpReply never();
};

// HttpClient double. A request is answered by the first rule whose pattern equals its full URL, its URL
// without the query, its path with the query, or its path alone; else by the next queued reply; else by
// the default reply (a transport failure naming the URL). As with every client, a completion arrives on
// the second pump after its send at the earliest, never in send().
class FakeHttpClient final : public HttpClient {
public:
    void send(HttpRequest request, HttpCallback done) override;
    void pump() override;

    // Answer every request matching `pattern` with `reply`; a later rule for the same pattern replaces it.
    void on(std::string pattern, FakeHttpReply reply);
    // Answer the next request that matches no rule with `reply`.
    void enqueue(FakeHttpReply reply);
    // Answer requests that match nothing with `reply`.
    void setDefaultReply(FakeHttpReply reply) { defaultReply_ = std::move(reply); }
    // Remove every rule and queued reply.
    void clearScript();

    // Every request sent, in order.
    const std::vector<HttpRequest>& requests() const { return requests_; }
    // The requests sent to URLs matching `pattern` (same matching as the rules).
    std::vector<HttpRequest> requestsTo(const std::string& pattern) const;
    // The newest request; the fake must have seen one.
    const HttpRequest& lastRequest() const { return requests_.back(); }
    // Forget the recorded requests.
    void clearRequests() { requests_.clear(); }
    // Completions queued for later pumps, not counting requests that are never answered.
    size_t queuedCount() const { return pending_.size(); }
    // Requests scripted never to be answered.
    size_t unansweredCount() const { return unanswered_; }

    // Whether `pattern` selects `url` by the rule matching above.
    static bool matches(const std::string& pattern, const std::string& url);

private:
    struct Pending {
        int pumpsLeft;
        HttpResponse response;
        HttpCallback done;
    };
    std::vector<std::pair<std::string, FakeHttpReply>> rules_;
    std::deque<FakeHttpReply> queue_;
    FakeHttpReply defaultReply_ = FakeHttpReply::failure({});
    std::vector<HttpRequest> requests_;
    std::vector<Pending> pending_;
    size_t unanswered_ = 0;
};

} // namespace engine::testing
