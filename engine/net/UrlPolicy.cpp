/*
 * Decides which URLs a request may go to. Each check parses the URL into scheme and host first,
 * then judges those parts rather than the raw text. The loopback test works on the host alone and
 * decides whether plain http passes.
 */
#include "engine/net/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <memory>
#include <netinet/in.h>
#include <strings.h>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlStringDeleter {
    void operator()(char* s) const { curl_free(s); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

CurlString urlPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return nullptr;
    return CurlString(value);
}

// Returns false in every case, so a caller can record the reason and refuse in one statement.
bool refuse(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

// Scheme and host of `url`, parsed by the same parser the transfer uses, so the host checked is the host
// connected to.
bool parseUrl(std::string_view url, CurlString& scheme, CurlString& host) {
    // c_str() ends at the first NUL, so the parser would otherwise judge a shorter URL than the
    // one given.
    if (url.find('\0') != std::string_view::npos) return false;
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // The flag lets the parser accept schemes the library can't transfer, so isUrlAllowed can
    // refuse them by name instead of calling them malformed.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return false;
    scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    host = urlPart(parsed.get(), CURLUPART_HOST);
    return scheme && host;
}

} // namespace

bool isLoopbackHost(std::string_view host) {
    // The size check comes first because a string_view need not end in a NUL.
    if (host.size() == 9 && strncasecmp(host.data(), "localhost", 9) == 0) return true;
    std::string text(host);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        text = text.substr(1, text.size() - 2);
        in6_addr v6{};
        if (inet_pton(AF_INET6, text.c_str(), &v6) != 1) return false;
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) != 1) return false;
    // The address is in network order; after ntohl the first octet is the top byte, so all of
    // 127.x.x.x matches.
    return (ntohl(v4.s_addr) >> 24) == 127;
}

bool isLoopbackUrl(std::string_view url) {
    CurlString scheme, host;
    return parseUrl(url, scheme, host) && isLoopbackHost(host.get());
}

bool isUrlAllowed(std::string_view url, std::string* reason) {
    CurlString scheme, host;
    if (!parseUrl(url, scheme, host)) return refuse(reason, "malformed URL");
    std::string_view s(scheme.get());
    if (s == "https") return true;
    if (s == "http") {
        if (isLoopbackHost(host.get())) return true;
        return refuse(reason, "plain http refused for a non-loopback host; use https");
    }
    return refuse(reason, "scheme \"" + std::string(s) + "\" refused; use https");
}

} // namespace engine
