/*
 * Stands in for an HTTP client with scripted replies and no network. send() picks a reply and
 * records the request, but leaves the callback to pump(), so a caller is never answered from
 * within send(). Rules come first, then the queue of single-use replies, then the default.
 */
#include "engine/testing/FakeHttp.h"

#include <algorithm>

namespace engine::testing {

namespace {

// The URL from its path on ("/a/b?q"); a URL without scheme is taken as a path already.
std::string pathOf(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    // Starts after "://", whose slashes would otherwise count as the path. A URL that ends with
    // its host gives "/".
    size_t path = url.find_first_of("/?#", scheme + 3);
    return path == std::string::npos ? std::string("/") : url.substr(path);
}

std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace

FakeHttpReply FakeHttpReply::text(int status, std::string body) {
    FakeHttpReply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

FakeHttpReply FakeHttpReply::failure(std::string error) {
    FakeHttpReply r;
    r.kind = Kind::TransportFailure;
    r.status = 0;
    r.error = std::move(error);
    return r;
}

FakeHttpReply FakeHttpReply::never() {
    FakeHttpReply r;
    r.kind = Kind::Never;
    return r;
}

// The URL is tried whole and from its path on, each with and without its query. Pattern "/a"
// matches "/a?x=1" but not "/a/b"; pattern "/a?x=1" needs that very query.
bool FakeHttpClient::matches(const std::string& pattern, const std::string& url) {
    if (pattern == url || pattern == withoutQuery(url)) return true;
    std::string path = pathOf(url);
    return pattern == path || pattern == withoutQuery(path);
}

void FakeHttpClient::send(HttpRequest request, HttpCallback done) {
    const FakeHttpReply* reply = nullptr;
    FakeHttpReply queued;
    // The first matching rule wins, and the queue is then left untouched.
    for (const auto& [pattern, r] : rules_)
        if (matches(pattern, request.url)) {
            reply = &r;
            break;
        }
    if (!reply && !queue_.empty()) {
        // Moved out to a local, since pop_front destroys the element.
        queued = std::move(queue_.front());
        queue_.pop_front();
        reply = &queued;
    }
    if (!reply) {
        queued = defaultReply_;
        if (queued.kind == FakeHttpReply::Kind::TransportFailure && queued.error.empty())
            queued.error = "no fake reply scripted for " + request.url;
        reply = &queued;
    }

    HttpResponse response;
    switch (reply->kind) {
    case FakeHttpReply::Kind::Never:
        // Counted and recorded, but the callback is dropped.
        ++unanswered_;
        break;
    case FakeHttpReply::Kind::TransportFailure:
        response.error = reply->error;
        break;
    case FakeHttpReply::Kind::Respond:
        response.transportOk = true;
        response.status = reply->status;
        response.body = reply->body;
        break;
    }
    if (reply->kind != FakeHttpReply::Kind::Never)
        pending_.push_back({1 + std::max(0, reply->delayPumps), std::move(response), std::move(done)});
    // Comes last because the move empties the URL used above.
    requests_.push_back(std::move(request));
}

void FakeHttpClient::pump() {
    // Requests sent from inside a callback land in pending_ and wait like any other.
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) {
        if (p.pumpsLeft == 0)
            due.push_back(std::move(p));
        else {
            --p.pumpsLeft;
            later.push_back(std::move(p));
        }
    }
    // Must precede the callbacks: assigned after them, it would wipe the requests they send.
    pending_ = std::move(later);
    for (auto& p : due)
        if (p.done) p.done(p.response);
}

void FakeHttpClient::on(std::string pattern, FakeHttpReply reply) {
    for (auto& rule : rules_)
        if (rule.first == pattern) {
            // Replaced in place, so the rule keeps its rank among the others.
            rule.second = std::move(reply);
            return;
        }
    rules_.emplace_back(std::move(pattern), std::move(reply));
}

void FakeHttpClient::enqueue(FakeHttpReply reply) {
    queue_.push_back(std::move(reply));
}

void FakeHttpClient::clearScript() {
    // Replies already pending, the recorded requests and the default reply stay.
    rules_.clear();
    queue_.clear();
}

std::vector<HttpRequest> FakeHttpClient::requestsTo(const std::string& pattern) const {
    std::vector<HttpRequest> out;
    for (const auto& r : requests_)
        if (matches(pattern, r.url)) out.push_back(r);
    return out;
}

} // namespace engine::testing
