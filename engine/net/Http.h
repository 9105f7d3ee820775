// HTTP requests and replies, and the client interface the engine pumps once per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Ordered name/value pairs: request headers or form fields, sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Time-out of a request that names none; no request waits for ever.
inline constexpr float kDefaultHttpTimeoutSeconds = 30.0f;

// Request methods the engine sends.
enum class HttpMethod { Get, Post };

// One request. A POST sends `fields` as a URL-encoded UTF-8 form (an empty form is an empty body); a GET
// appends them to the URL as a query.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url = {};
    HttpFields headers = {};
    HttpFields fields = {};
    // Whole-request limit; zero, negative or non-finite values mean the default.
    float timeoutSeconds = kDefaultHttpTimeoutSeconds;
};

// The outcome of a request: a transport failure (no connection, name resolution, time-out, refused URL,
// cut-off body) with `error`, or an HTTP status with the body text.
struct HttpResponse {
    bool transportOk = false;
    int status = 0;
    std::string body = {};
    std::string error = {};
    // The reply's Content-Type, empty when it named none.
    std::string contentType = {};
    // Whether the server answered with a 2xx status.
    bool isSuccess() const { return transportOk && status >= 200 && status < 300; }
};

// Receives a request's one completion.
using HttpCallback = std::function<void(const HttpResponse&)>;

// Sends requests in the background. `send` never calls back: every completion, even an immediate refusal,
// is queued and delivered by `pump`, on the thread that calls it, and never by the first pump after the
// send, so with one pump per frame a reply always lands in a later frame than its request.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Start `request`; `done` runs once, from the second pump after this call or a later one.
    virtual void send(HttpRequest request, HttpCallback done) = 0;
    // Deliver the completions that have arrived, on the calling thread.
    virtual void pump() = 0;
};

// Receives downloaded bytes, or nothing on any failure or non-2xx status.
using HttpBytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>>)>;

// GET `url` with no extra headers and hand over the body as bytes (pictures and other files).
void downloadBytes(HttpClient& client, std::string url, HttpBytesCallback done);

} // namespace engine
