/*
 * Carries HTTP requests over libcurl on one worker thread and hands the answers back on the thread
 * that pumps. send() files the callback under a fresh id and queues a Transfer; the worker
 * configures it, drives it through the multi handle and stores a Completion; pump() pairs that
 * with its callback and runs it. One mutex guards both queues, the callback map, the id and pump
 * counters and the stop flag, while the multi handle belongs to the worker from its start until it
 * is joined, wakeups excepted.
 */
#include "engine/net/CurlHttpClient.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <deque>
#include <list>
#include <mutex>
#include <strings.h>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/data/Encoding.h"
#include "engine/net/UrlPolicy.h"

namespace engine {

namespace {

// Longest the worker sleeps when nothing wakes it; curl's own timers usually wake it sooner.
constexpr int kIdlePollMs = 1000;
// The fifth redirect of a request is still followed; the sixth fails it.
constexpr long kMaxRedirects = 5;

void initCurlOnce() {
    // libcurl's global set-up must come before its other calls, and clients may be created on
    // several threads at once, so they share this one run.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool breaksHeaderLine(std::string_view s) {
    // The explicit length keeps the NUL in the search set. A NUL inside a value would cut the line
    // short once it is passed on as a C string.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

bool isHeaderName(std::string_view name) {
    if (name.empty()) return false;
    // Accepts '!' to '~' except the colon. A blank or a colon in a name would move the point where
    // the name ends and the value begins.
    for (unsigned char c : name)
        if (c <= ' ' || c == ':' || c >= 0x7F) return false;
    return true;
}

bool hasHeader(const HttpFields& headers, const char* name) {
    for (const auto& [n, v] : headers)
        if (strcasecmp(n.c_str(), name) == 0) return true;
    return false;
}

long timeoutMs(float seconds) {
    // NaN, infinity, zero and negative values take the default, because curl reads 0 as no limit
    // and rounding a non-finite value gives nothing usable. The cap of one day makes at most
    // 86,400,000 ms, which fits a 32-bit long; 1.5 s gives 1500.
    if (!std::isfinite(seconds) || seconds <= 0) seconds = kDefaultHttpTimeoutSeconds;
    return std::lround(std::min(seconds, 24.0f * 3600) * 1000);
}

// Lower-cased "host:port" of `url` (default ports filled in), or empty text when it does not parse.
std::string hostAndPort(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return {};
    std::string out;
    // Both start as null because curl_free() accepts null, so one clean-up serves the paths where
    // parsing stopped early.
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        for (const char* c = host; *c; ++c)
            out += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        out.append(":").append(port);
    }
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(u);
    return out;
}

bool isRedirectStatus(long status) {
    // Other 3xx codes, such as 304, reach the caller as ordinary responses.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpResponse transportFailure(std::string error) {
    HttpResponse r;
    r.error = std::move(error);
    return r;
}

} // namespace

struct CurlHttpClient::Impl {
    // What the worker needs for one request; the callback stays on the caller's side.
    struct Transfer {
        uint64_t id = 0;
        HttpRequest request;
        std::string url;
        // libcurl keeps a pointer to this text instead of a copy, so it must live as long as the
        // handle.
        std::string postBody;
        curl_slist* headers = nullptr;
        CURL* easy = nullptr;
        int redirects = 0;
        std::string body;
        bool tooLarge = false;
        size_t maxBody = 0;
        // libcurl writes here through a raw pointer, so a Transfer must keep its address while its
        // handle lives. That is why it moves between containers inside a unique_ptr.
        char errorText[CURL_ERROR_SIZE] = {};
        ~Transfer() {
            // The handle goes before the header list it still refers to. Either may be null when
            // configure() stopped early.
            if (easy) curl_easy_cleanup(easy);
            curl_slist_free_all(headers);
        }
    };
    struct Completion {
        uint64_t id;
        HttpResponse response;
    };

    CurlHttpClientOptions options;
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    bool stopping = false;
    uint64_t nextId = 1;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<Completion> completed;
    struct Waiting {
        HttpCallback done;
        // The value of `pumps` when send() ran, from which pump() tells how many pumps have passed
        // since.
        uint64_t sentAtPump;
    };
    uint64_t pumps = 0;
    std::unordered_map<uint64_t, Waiting> callbacks;

    explicit Impl(CurlHttpClientOptions o) : options(o) {
        initCurlOnce();
        multi = curl_multi_init();
        if (multi) {
            // libcurl takes 0 as no limit, so 0 and negative settings become 1.
            curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS,
                              static_cast<long>(std::max(1, o.maxConnections)));
            // Started in the constructor body, when the members that run() touches already exist.
            worker = std::thread([this] { run(); });
        } else {
            Log::error("http: cannot start libcurl; every request will fail");
        }
    }

    ~Impl() {
        {
            // run() reads the flag under this lock, and the wakeup then ends a poll that could
            // last kIdlePollMs. The join must come before the multi handle is cleaned up, since
            // the worker uses it until it returns.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (multi) {
            curl_multi_wakeup(multi);
            if (worker.joinable()) worker.join();
            curl_multi_cleanup(multi);
        }
    }

    void complete(uint64_t id, HttpResponse response) {
        std::lock_guard lock(mutex);
        completed.push_back({id, std::move(response)});
    }

    // Builds the easy handle; an error text means the request fails without touching the network.
    std::string configure(Transfer& t) {
        const HttpRequest& r = t.request;
        t.url = r.url;
        if (r.method == HttpMethod::Get && !r.fields.empty())
            t.url += (t.url.find('?') == std::string::npos ? '?' : '&') + formBody(r.fields);
        std::string reason;
        if (!isUrlAllowed(t.url, &reason)) return reason;
        for (const auto& [name, value] : r.headers) {
            if (!isHeaderName(name) || breaksHeaderLine(value)) return "invalid header \"" + name + "\"";
            // "Name;" is curl's spelling of a header sent with an empty value.
            std::string line = value.empty() ? name + ";" : name + ": " + value;
            // curl_slist_append() copies the text, so `line` may end with this iteration.
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // Switch off curl's own defaults so the server sees the caller's headers and the protocol's.
        if (!hasHeader(r.headers, "Accept")) t.headers = curl_slist_append(t.headers, "Accept:");
        if (!hasHeader(r.headers, "Expect")) t.headers = curl_slist_append(t.headers, "Expect:");

        // Stored in the transfer at once, so its destructor frees the handle whichever way this
        // ends.
        CURL* e = t.easy = curl_easy_init();
        if (!e) return "out of memory";
        // run() finds its way back from a finished handle to the Transfer through this pointer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, one checked step at a time (see followRedirect).
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        // Keeps libcurl from using signals for time-outs, which do not mix with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs(r.timeoutSeconds));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs(r.timeoutSeconds));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
        // Stops a reply whose announced length is over the limit before its body is read; onBody()
        // catches those that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        // Local traffic never goes through a proxy the environment may name.
        if (isLoopbackUrl(t.url)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
        if (r.method == HttpMethod::Post) {
            t.postBody = formBody(r.fields);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        }
        return {};
    }

    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // With a limit of 4096 and 4000 bytes held, a chunk of 96 is taken and one of 97 aborts.
        if (t->body.size() + n > t->maxBody) {
            t->tooLarge = true;
            return 0; // aborts the transfer with a write error
        }
        t->body.append(data, n);
        return n;
    }

    // After a finished transfer: whether it was restarted at its redirect target. A redirect that breaks
    // the policy leaves the reason in `refusal`. A target must pass the policy of a first request; plain
    // http is followed only from a loopback address; and a request with headers of its own (credentials)
    // follows only to its own host and port, since libcurl would send those headers to any host.
    bool followRedirect(Transfer& t, std::string& refusal) {
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (!isRedirectStatus(status) ||
            curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            return false;
        // Copied because `location` points into the easy handle, which is cleaned up below.
        // libcurl has already resolved a relative target against the current URL.
        const std::string next = location;
        std::string reason;
        if (++t.redirects > kMaxRedirects)
            refusal = "more than " + std::to_string(kMaxRedirects) + " redirects";
        else if (!isUrlAllowed(next, &reason) || (!next.starts_with("https:") && !isLoopbackUrl(t.url)))
            refusal = "redirect to a non-https URL refused" + (reason.empty() ? "" : ": " + reason);
        else if (!t.request.headers.empty() && hostAndPort(next) != hostAndPort(t.url))
            refusal = "redirect to another host refused for a request with credentials";
        if (!refusal.empty()) return false;

        HttpRequest& r = t.request;
        // A GET drops its fields even on a 307, or configure() would append them to the new URL
        // again.
        if (r.method == HttpMethod::Get || status == 301 || status == 302 || status == 303) {
            r.method = HttpMethod::Get; // as browsers do: only 307 and 308 repeat a POST
            r.fields.clear();           // the target carries its own query
        }
        r.url = next;
        // run() has already detached this handle from the multi handle, which libcurl requires
        // before the clean-up.
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
        // Otherwise the redirect's own page would stand in front of the target's body and count
        // towards the limit.
        t.body.clear();
        t.tooLarge = false;
        t.errorText[0] = '\0';
        // The new handle gets the full time-out again, so a chain of redirects may last longer
        // than one time-out.
        refusal = configure(t);
        if (refusal.empty() && curl_multi_add_handle(multi, t.easy) != CURLM_OK)
            refusal = "cannot start request";
        // After a failed restart `t.easy` may be null; run() then reports the refusal and does not
        // call finish(), which reads the handle.
        return refusal.empty();
    }

    HttpResponse finish(Transfer& t, CURLcode result) {
        if (result != CURLE_OK) {
            std::string error;
            // Tested first because an abort by onBody() arrives as a plain write error.
            if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                error = "response body larger than " + std::to_string(t.maxBody) + " bytes";
            else if (result == CURLE_OPERATION_TIMEDOUT)
                error = "timed out after " + std::to_string(timeoutMs(t.request.timeoutSeconds)) + " ms";
            else
                error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
            return transportFailure(std::move(error));
        }
        HttpResponse r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Means that an answer arrived, whatever its status; a 404 or 500 passes through here too.
        r.transportOk = true;
        r.status = static_cast<int>(status);
        r.body = std::move(t.body);
        const char* type = nullptr;
        if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
        return r;
    }

    void run() {
        std::list<std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                // Held just long enough to take the queue over, so send() and pump() never wait
                // for network work.
                std::lock_guard lock(mutex);
                if (stopping) break;
                fresh.swap(incoming);
            }
            for (auto& t : fresh) {
                t->maxBody = options.maxBodyBytes;
                std::string error = configure(*t);
                if (error.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK)
                    error = "cannot start request";
                if (!error.empty()) {
                    // The failed Transfer stays in `fresh` and is freed with it at the end of this
                    // round.
                    complete(t->id, transportFailure(std::move(error)));
                    continue;
                }
                active.push_back(std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
                // Read before the removal, which invalidates `msg`.
                CURLcode result = msg->data.result;
                curl_multi_remove_handle(multi, msg->easy_handle);
                std::string refusal;
                // A restarted transfer stays in `active` under its old id, so the caller gets one
                // completion for the whole chain.
                if (result == CURLE_OK && followRedirect(*t, refusal)) continue;
                complete(t->id, refusal.empty() ? finish(*t, result) : transportFailure(std::move(refusal)));
                // Frees the Transfer, so `t` must not be used after this.
                active.remove_if([t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
            }
            // A wakeup sent before this call still ends it at once, so a request queued since the
            // swap above is not left waiting.
            curl_multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
        }
        // Detached here because `active` cleans up the easy handles when this function returns.
        for (auto& t : active)
            curl_multi_remove_handle(multi, t->easy);
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(CurlHttpClientOptions{}) {}

CurlHttpClient::CurlHttpClient(CurlHttpClientOptions options) : impl_(std::make_unique<Impl>(options)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request, HttpCallback done) {
    auto t = std::make_unique<Impl::Transfer>();
    t->request = std::move(request);
    {
        std::lock_guard lock(impl_->mutex);
        t->id = impl_->nextId++;
        // Filed before the worker can see the transfer, so a completion finds its callback.
        // Failures also go through the completion queue, and send() itself never calls back.
        impl_->callbacks.emplace(t->id, Impl::Waiting{std::move(done), impl_->pumps});
        if (!impl_->multi) {
            impl_->completed.push_back({t->id, transportFailure("libcurl is not available")});
            return;
        }
        impl_->incoming.push_back(std::move(t));
    }
    curl_multi_wakeup(impl_->multi);
}

void CurlHttpClient::pump() {
    std::vector<std::pair<HttpCallback, HttpResponse>> ready;
    {
        std::lock_guard lock(impl_->mutex);
        // A request sent when the counter was 0 is held back by pump 1, as 0 + 2 > 1, and may be
        // delivered from pump 2 on. One sent from a callback during pump 5 comes in pump 7 at the
        // earliest.
        const uint64_t now = ++impl_->pumps;
        std::vector<Impl::Completion> later;
        for (auto& c : impl_->completed) {
            auto it = impl_->callbacks.find(c.id);
            if (it == impl_->callbacks.end()) continue;
            if (it->second.sentAtPump + 2 > now) {
                later.push_back(std::move(c));
                continue;
            }
            ready.emplace_back(std::move(it->second.done), std::move(c.response));
            // Erased before the callback runs, so pendingCount() called from inside it no longer
            // counts this batch.
            impl_->callbacks.erase(it);
        }
        impl_->completed = std::move(later);
    }
    // Outside the lock, so a callback may send again.
    for (auto& [done, response] : ready) {
        if (!done) continue;
        // The rest of the batch has already left the map, so an escaping exception would lose
        // those callbacks for good.
        try {
            done(response);
        } catch (...) {
            Log::error("http: a completion callback threw; ignored");
        }
    }
}

size_t CurlHttpClient::pendingCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->callbacks.size();
}

} // namespace engine
