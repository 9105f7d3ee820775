// The desktop HTTP client: libcurl on a worker thread.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/Http.h"

namespace engine {

// Limits of a CurlHttpClient.
struct CurlHttpClientOptions {
    // Largest body accepted; a longer reply is a transport failure.
    size_t maxBodyBytes = size_t{64} << 20;
    // Connections open at once; further requests wait their turn.
    int maxConnections = 8;
};

// HTTP over libcurl on one worker thread. TLS peers and host names are verified; plain http is refused
// unless the host is a loopback address; redirects are followed (at most five) to https URLs only, so a
// redirect to plain http is a transport failure. Only the caller's headers are added, besides the ones
// HTTP itself needs (Host, Content-Length, and the form Content-Type unless the caller sets one); a header
// with a line break in its name or value fails the request. Destroying the client drops every pending
// request: no callback runs afterwards.
class CurlHttpClient final : public HttpClient {
public:
    // A client with the default limits.
    CurlHttpClient();
    // A client with the given limits.
    explicit CurlHttpClient(CurlHttpClientOptions options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request, HttpCallback done) override;
    // Deliver the arrived completions on the calling thread; a callback may send new requests but must
    // not destroy the client.
    void pump() override;
    // Requests whose callbacks have not run yet.
    size_t pendingCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
