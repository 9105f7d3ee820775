/*
 * Recognises a base URL whose host lies under one fixed domain, and answers one GET from memory
 * while passing the rest to a wrapped client. send() either queues a finished reply in pending_ or
 * forwards the request; pump() ages the queue, hands over what is due and then pumps the wrapped
 * client. A queued reply therefore reaches its callback from pump(), not from inside send().
 */
#include "app/SampleConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace app {

namespace {

// The reserved top-level domain that never resolves.
constexpr std::string_view kInvalidDomain = "invalid";
// A reply is delivered from this pump after its send, as the engine's clients do at the earliest.
constexpr int kReplyPump = 2;

} // namespace

bool isUnreachableBase(std::string_view baseUrl) {
    const size_t scheme = baseUrl.find("://");
    if (scheme == std::string_view::npos) return false;
    std::string_view host = baseUrl.substr(scheme + 3);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    // A bracketed IPv6 host is kept whole; cut at its first colon, "[::1]:8080" would shrink to
    // "[".
    if (!host.starts_with('[')) host = host.substr(0, host.find(':'));
    while (host.ends_with('.'))
        host.remove_suffix(1);
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view h = lower;
    // The dot test keeps "notinvalid" out, and the size test before it keeps the index from
    // wrapping below zero.
    return h == kInvalidDomain || (h.size() > kInvalidDomain.size() && h.ends_with(kInvalidDomain) &&
                                   h[h.size() - kInvalidDomain.size() - 1] == '.');
}

SampleConfigHttpClient::SampleConfigHttpClient(std::unique_ptr<engine::HttpClient> inner, std::string url,
                                               std::string body)
    : inner_(std::move(inner)), url_(std::move(url)), body_(std::move(body)) {}

void SampleConfigHttpClient::send(engine::HttpRequest request, engine::HttpCallback done) {
    if (request.method == engine::HttpMethod::Get && request.fields.empty() && request.url == url_) {
        engine::Log::info("sample configuration: answering " + request.url);
        engine::HttpResponse reply;
        reply.transportOk = true;
        reply.status = 200;
        reply.body = body_;
        pending_.push_back({std::move(done), std::move(reply)});
        return;
    }
    // With no wrapped client the caller still gets its callback, carrying an error, through the
    // same queue.
    if (inner_) {
        inner_->send(std::move(request), std::move(done));
        return;
    }
    engine::HttpResponse refused;
    refused.error = "no HTTP client";
    pending_.push_back({std::move(done), std::move(refused)});
}

void SampleConfigHttpClient::pump() {
    // Taken out first: a callback may send again, and its reply must wait for later pumps.
    std::deque<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Sent before pump 1, a reply counts 1 there and stays, then counts 2 in the next pump and
        // is moved out.
        if (++it->pumps >= kReplyPump) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due)
        if (p.done) p.done(p.reply);
    if (inner_) inner_->pump();
}

} // namespace app
