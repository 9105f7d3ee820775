/*
 * Serves one HTTP request per connection over POSIX sockets and records it before answering from a
 * handler or the route table. The accept thread starts a thread for each connection, which reads
 * head and body, stores the request, wakes waiting tests and writes the answer. Socket waits go
 * through waitFor(), which also polls a wake pipe, so one byte written by stop() ends them all.
 * Separate mutexes guard the thread list, the script and the recorded requests.
 */
#include "engine/testing/LoopbackServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/FormDecoding.h"

namespace engine::testing {

namespace {

// Checked before each further read, so a head without an end can reach 65536 + 16384 = 81920 bytes
// before the connection is dropped.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 32 * 1024 * 1024;
// How long a finished connection waits for the client to close first, so no reset cuts the reply.
constexpr int kLingerMs = 500;

const char* reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The sizes are compared first because string views need not end in a null, so strncasecmp must
// get an exact length.
bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The first match wins when a name repeats. The pointer leads into `headers` and holds only while
// that list is unchanged.
const std::string* findHeader(const HttpFields& headers, std::string_view name) {
    for (const auto& [n, v] : headers)
        if (equalsNoCase(n, name)) return &v;
    return nullptr;
}

// Parses the request line and headers; false for anything that is not HTTP/1.x.
bool parseHead(std::string_view head, LoopbackRequest& request) {
    size_t lineEnd = head.find("\r\n");
    std::string_view line = head.substr(0, lineEnd);
    size_t sp1 = line.find(' ');
    // Splitting at the first and last space turns "GET /a?b=1 HTTP/1.1" into "GET", "/a?b=1" and
    // the version. With a single space both positions are equal and the line is refused.
    size_t sp2 = line.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1 || line.substr(sp2 + 1).substr(0, 5) != "HTTP/")
        return false;
    request.method = std::string(line.substr(0, sp1));
    request.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    size_t q = request.target.find('?');
    request.path = request.target.substr(0, q);
    // The test for npos is needed: npos + 1 wraps to 0, which would copy the whole target into the
    // query.
    request.query = q == std::string::npos ? std::string() : request.target.substr(q + 1);
    head.remove_prefix(lineEnd == std::string_view::npos ? head.size() : lineEnd + 2);
    while (!head.empty()) {
        size_t end = head.find("\r\n");
        std::string_view h = head.substr(0, end);
        head.remove_prefix(end == std::string_view::npos ? head.size() : end + 2);
        if (h.empty()) continue;
        size_t colon = h.find(':');
        if (colon == std::string_view::npos || colon == 0) return false;
        request.headers.emplace_back(std::string(h.substr(0, colon)), std::string(trim(h.substr(colon + 1))));
    }
    return true;
}

// The length is passed separately from the bytes sent, so a HEAD reply or a cut-off body can still
// announce the full size.
std::string responseHead(const LoopbackResponse& r, size_t contentLength) {
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reasonPhrase(r.status) + "\r\n";
    for (const auto& [name, value] : r.headers)
        out += name + ": " + value + "\r\n";
    if (!findHeader(r.headers, "Content-Length"))
        out += "Content-Length: " + std::to_string(contentLength) + "\r\n";
    if (!findHeader(r.headers, "Connection")) out += "Connection: close\r\n";
    return out + "\r\n";
}

} // namespace

std::optional<std::string> LoopbackRequest::header(std::string_view name) const {
    if (const std::string* v = findHeader(headers, name)) return *v;
    return std::nullopt;
}

std::vector<std::string> LoopbackRequest::headerNames() const {
    std::vector<std::string> names;
    for (const auto& h : headers)
        names.push_back(h.first);
    return names;
}

LoopbackResponse LoopbackResponse::text(int status, std::string body, std::string contentType) {
    LoopbackResponse r;
    r.status = status;
    r.headers = {{"Content-Type", std::move(contentType)}};
    r.body = std::move(body);
    return r;
}

LoopbackResponse LoopbackResponse::json(std::string body, int status) {
    return text(status, std::move(body), "application/json");
}

LoopbackResponse LoopbackResponse::redirect(std::string location, int status) {
    LoopbackResponse r;
    r.status = status;
    r.headers = {{"Location", std::move(location)}};
    return r;
}

LoopbackResponse LoopbackResponse::never() {
    LoopbackResponse r;
    r.action = Action::Never;
    return r;
}

LoopbackResponse LoopbackResponse::cutOff(std::string body, size_t bytesSent) {
    LoopbackResponse r = text(200, std::move(body), "application/octet-stream");
    r.action = Action::CloseMidBody;
    // The size is read from `r.body` because `body` has been moved from. A cut after 10 bytes of
    // "abcdef" becomes 6.
    r.bytesBeforeClose = std::min(bytesSent, r.body.size());
    return r;
}

LoopbackServer::LoopbackServer() : LoopbackServer(LoopbackHandler{}) {}

LoopbackServer::LoopbackServer(LoopbackHandler handler) : LoopbackServer("127.0.0.1", std::move(handler)) {}

// Any step that fails leaves `listenFd_` at -1 and starts no thread, so callers learn of it
// through isRunning().
LoopbackServer::LoopbackServer(std::string host, LoopbackHandler handler)
    : host_(std::move(host)), handler_(std::move(handler)) {
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Port 0 lets the kernel pick a free port, which getsockname() reads back below.
    addr.sin_port = 0;
    if (::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr) != 1 ||
        (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
        ::close(fd);
        return;
    }
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    port_ = ntohs(addr.sin_port);
    // Started last, because the accept thread reads `listenFd_` without a lock.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    stop();
    // The pipe is closed after stop() has joined the threads, since they poll it until they end.
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

void LoopbackServer::stop() {
    if (wakeWrite_ >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1); // never read: every poller stays woken
    }
    // The accept thread is joined first, so nothing can add a connection after the list is swapped
    // out below. A repeated stop() finds no thread to join.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::list<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(connections_);
    }
    for (auto& t : threads)
        t.join();
    // Closed after the join because acceptLoop() polls this descriptor until it returns.
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

std::string LoopbackServer::url(std::string_view pathAndQuery) const {
    return "http://" + host_ + ":" + std::to_string(port_) + std::string(pathAndQuery);
}

void LoopbackServer::route(std::string path, LoopbackResponse response) {
    std::lock_guard lock(handlerMutex_);
    routes_[std::move(path)] = std::move(response);
}

// An empty handler switches the server back to its routes, which are kept meanwhile.
void LoopbackServer::setHandler(LoopbackHandler handler) {
    std::lock_guard lock(handlerMutex_);
    handler_ = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
    std::lock_guard lock(requestsMutex_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(requestsMutex_);
    return requests_.size();
}

// `count` is a total since the server began, not since this call: after two requests, waiting for
// 3 needs one more. It returns at once if enough have arrived.
bool LoopbackServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(requestsMutex_);
    return requestArrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

LoopbackResponse LoopbackServer::answer(const LoopbackRequest& request) {
    // The lock is held while the handler runs, which keeps handlers one at a time. A handler must
    // therefore not call route() or setHandler() on this server, as the mutex is not recursive.
    std::lock_guard lock(handlerMutex_);
    try {
        if (handler_) return handler_(request);
        auto it = routes_.find(request.path);
        if (it != routes_.end()) return it->second;
        return LoopbackResponse::text(404, "not found");
    } catch (...) {
        return LoopbackResponse::text(500, "handler threw");
    }
}

// True means the socket has an event, which may be an error or hang-up that the following call
// reports. False means shutdown, time-out or a failed poll; a time-out of -1 waits without limit.
bool LoopbackServer::waitFor(int fd, short events, int timeoutMs) const {
    pollfd fds[2] = {{fd, events, 0}, {wakeRead_, POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, timeoutMs);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || fds[1].revents) return false;
        return fds[0].revents != 0;
    }
}

bool LoopbackServer::sendAll(int fd, std::string_view data) const {
    while (!data.empty()) {
        if (!waitFor(fd, POLLOUT)) return false;
        // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE. A send may take just
        // part of the data, so the loop continues with the rest.
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void LoopbackServer::acceptLoop() {
    while (waitFor(listenFd_, POLLIN)) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(threadsMutex_);
        // The thread owns `fd` and closes it after serve() returns, whichever path that takes.
        // Finished threads stay listed until stop() joins them.
        connections_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

void LoopbackServer::serve(int fd) {
    std::string data;
    char buffer[16384];
    auto receive = [&]() {
        if (!waitFor(fd, POLLIN)) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        // True here means "try again", not that bytes arrived, so callers recheck `data` after
        // each call.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
        return true;
    };

    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHeaderBytes || !receive()) return;
    }
    LoopbackRequest request;
    // The extra 2 keeps the line break that ends the last header; the erase below drops all 4
    // bytes and leaves any body bytes already read.
    if (!parseHead(std::string_view(data).substr(0, headEnd + 2), request)) {
        sendAll(fd, responseHead(LoopbackResponse::text(400, ""), 0));
        return;
    }
    data.erase(0, headEnd + 4);

    // Bodies are read by Content-Length alone, so any transfer coding is refused.
    if (request.header("Transfer-Encoding")) {
        sendAll(fd, responseHead(LoopbackResponse::text(501, ""), 0));
        return;
    }
    size_t length = 0;
    if (auto cl = request.header("Content-Length")) {
        char* end = nullptr;
        unsigned long long v = std::strtoull(cl->c_str(), &end, 10);
        // "12a" stops at the letter and is refused. "-1" wraps to 18446744073709551615 and fails
        // the size limit, as does a number too large to parse.
        if (cl->empty() || *end != '\0' || v > kMaxBodyBytes) {
            sendAll(fd, responseHead(LoopbackResponse::text(400, ""), 0));
            return;
        }
        length = static_cast<size_t>(v);
    }
    // A client sending this header may hold back its body until the interim reply arrives.
    if (auto expect = request.header("Expect"); expect && equalsNoCase(*expect, "100-continue"))
        sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");
    while (data.size() < length)
        if (!receive()) return;
    request.body = data.substr(0, length);
    // The type's name is 33 characters long; comparing just that prefix also accepts parameters
    // such as "; charset=utf-8".
    if (auto type = request.header("Content-Type");
        type && type->size() >= 33 && equalsNoCase(type->substr(0, 33), "application/x-www-form-urlencoded"))
        request.form = formDecode(request.body);

    {
        // Stored before answering, so a handler sees its own request in requests(), and requests
        // that get no answer are counted too.
        std::lock_guard lock(requestsMutex_);
        requests_.push_back(request);
    }
    requestArrived_.notify_all();

    LoopbackResponse response = answer(request);
    switch (response.action) {
    case LoopbackResponse::Action::Never:
        // Hold the connection until shutdown or until the client gives up.
        while (waitFor(fd, POLLIN)) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) break;
        }
        return;
    case LoopbackResponse::Action::CloseMidBody:
        // For a body of "abcdef" cut after 2 bytes, the head announces 6 and "ab" follows.
        if (sendAll(fd, responseHead(response, response.body.size())))
            sendAll(fd, std::string_view(response.body).substr(0, response.bytesBeforeClose));
        return;
    case LoopbackResponse::Action::Respond:
        if (sendAll(fd, responseHead(response, response.body.size())) && request.method != "HEAD")
            sendAll(fd, response.body);
        ::shutdown(fd, SHUT_WR);
        // Reads and discards leftover input until the client closes or stays silent; the time
        // limit applies to each wait, not to the whole loop.
        while (waitFor(fd, POLLIN, kLingerMs) && ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
        return;
    }
}

} // namespace engine::testing
