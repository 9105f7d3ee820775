/*
 * Turns a client's reply into bytes, or nullopt on failure.
 */
#include "engine/net/Http.h"

namespace engine {

void downloadBytes(HttpClient& client, std::string url, HttpBytesCallback done) {
    HttpRequest request;
    request.url = std::move(url);
    client.send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
        if (!done) return;
        if (!response.isSuccess()) return done(std::nullopt);
        // An empty successful body arrives as an empty vector, which stays distinct from nullopt.
        done(std::vector<std::uint8_t>(response.body.begin(), response.body.end()));
    });
}

} // namespace engine
