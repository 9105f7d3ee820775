// The offline sample mode: with no configuration server (its base address is on the reserved .invalid
// domain), the configuration request is answered from a configuration file shipped with the program.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Http.h"

namespace app {

// Name of the shipped sample configuration under the content's app directory.
inline constexpr const char* kSampleConfigFile = "sample-config.json";

// Whether `baseUrl`'s host lies on the reserved .invalid domain, which no server can ever answer for.
bool isUnreachableBase(std::string_view baseUrl);

// An HTTP client that answers GETs of one URL with a fixed reply (status 200) and passes every other
// request to the client it wraps. Its replies keep the HttpClient rule: they come from the second pump
// after the send or a later one.
class SampleConfigHttpClient final : public engine::HttpClient {
public:
    // Answer GETs of `url` with `body`; everything else goes to `inner`.
    SampleConfigHttpClient(std::unique_ptr<engine::HttpClient> inner, std::string url, std::string body);

    void send(engine::HttpRequest request, engine::HttpCallback done) override;
    void pump() override;

private:
    struct Pending {
        engine::HttpCallback done;
        engine::HttpResponse reply;
        int pumps = 0;
    };
    std::unique_ptr<engine::HttpClient> inner_;
    std::string url_;
    std::string body_;
    std::deque<Pending> pending_;
};

} // namespace app
