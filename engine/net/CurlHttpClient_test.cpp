/*
 * Runs the client against sockets on the loopback interface and checks what reaches the server,
 * what comes back and on which thread. The helpers build requests, record what a callback received
 * and pump like a frame loop. roundTrip() joins them into one blocking call, while the tests about
 * timing and destruction drive send() and pump() themselves. The last test leaves the network out
 * and checks the URL rules that the client applies to first requests and to redirect targets.
 */
#include "engine/net/CurlHttpClient.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "engine/data/Encoding.h"
#include "engine/net/UrlPolicy.h"
#include "engine/testing/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackRequest;
using testing::LoopbackResponse;
using testing::LoopbackServer;

struct Outcome {
    // A count instead of a flag, so a callback that ran twice would show.
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

HttpCallback record(Outcome& out) {
    // The callback keeps a reference, so the Outcome must outlive the request or the client.
    return [&out](const HttpResponse& r) {
        ++out.calls;
        out.response = r;
        out.thread = std::this_thread::get_id();
    };
}

// Pumps like a frame loop until `done` holds or `limit` passes.
bool pumpUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
    // `done` is tested before the first pump and again after each one. Running out of time returns
    // false instead of failing here, so the caller decides what that means.
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

HttpResponse roundTrip(HttpClient& client, HttpRequest request) {
    Outcome out;
    client.send(std::move(request), record(out));
    // Takes two pumps at least, because the client holds an answer back during the first pump
    // after its send.
    EXPECT_TRUE(pumpUntil(client, [&] { return out.calls > 0; }));
    EXPECT_EQ(out.calls, 1);
    return out.response;
}

HttpRequest get(std::string url, HttpFields headers = {}) {
    HttpRequest r;
    r.url = std::move(url);
    r.headers = std::move(headers);
    return r;
}

HttpRequest post(std::string url, HttpFields headers, HttpFields fields) {
    HttpRequest r = get(std::move(url), std::move(headers));
    r.method = HttpMethod::Post;
    r.fields = std::move(fields);
    return r;
}

TEST(CurlHttpClient, PostsHeadersInOrderAndAUtf8Form) {
    LoopbackServer server;
    server.route("/api/auth/login", LoopbackResponse::json(R"({"status":"1"})"));
    CurlHttpClient client;
    // Zeta stands before Alpha and the names differ in case style, so sorting or rewriting them on
    // the way would break the comparison below.
    const HttpFields headers = {{"app_info", "kibo"}, {"appversion", "1.0.3"}, {"secretKey", ""},
                                {"user_id", "42"},    {"Zeta", "last?"},       {"Alpha", "a b"}};
    // Characters such as &, =, + and % have a meaning inside a form, so they come back intact only
    // when names and values are both escaped.
    const HttpFields fields = {
        {"name", "Tiếng Việt có dấu"}, {"age", "5"}, {"a&b", "x=y+z %"}, {"empty", ""}};
    HttpResponse r = roundTrip(client, post(server.url("/api/auth/login"), headers, fields));
    ASSERT_TRUE(r.transportOk) << r.error;
    EXPECT_EQ(r.status, 200);

    ASSERT_EQ(server.requestCount(), 1u);
    testing::LoopbackRequest got = server.requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/api/auth/login");
    // The caller's headers arrive in order, with only what HTTP itself needs around them.
    HttpFields own;
    // Leaves out the three headers that libcurl adds for the protocol; anything else it added by
    // itself would make the comparison fail.
    for (const auto& h : got.headers)
        if (h.first != "Host" && h.first != "Content-Length" && h.first != "Content-Type") own.push_back(h);
    EXPECT_EQ(own, headers);
    EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.form, fields);
    EXPECT_EQ(got.body, formBody(fields));
    // Written out by hand, since the check above has formBody() on both sides and would miss a
    // mistake in it. The letter "ế" is the UTF-8 bytes E1 BA BF, and a space becomes "+".
    EXPECT_NE(got.body.find("name=Ti%E1%BA%BFng+Vi%E1%BB%87t+c%C3%B3+d%E1%BA%A5u&age=5&"), std::string::npos);

    // A POST without fields must still announce a length of zero, or the server could not tell
    // where the request ends.
    HttpResponse empty = roundTrip(client, post(server.url("/api/auth/login"), {}, {}));
    EXPECT_TRUE(empty.transportOk) << empty.error;
    EXPECT_EQ(server.requests()[1].header("Content-Length"), "0");
    EXPECT_EQ(server.requests()[1].body, "");
}

TEST(CurlHttpClient, GetsWithAnAuthorizationHeaderAndQueryFields) {
    LoopbackServer server;
    server.route("/api/list_configs_and_campaigns", LoopbackResponse::json("{}"));
    CurlHttpClient client;
    HttpRequest request =
        get(server.url("/api/list_configs_and_campaigns"), {{"Authorization", "Bearer abc.def"}});
    // In a GET these travel in the query, in the given order, and the body stays empty.
    request.fields = {{"appid", "7"}, {"lang_code", "vi"}, {"device_info", "Linux PC"}};
    HttpResponse r = roundTrip(client, request);
    ASSERT_TRUE(r.transportOk) << r.error;
    // An empty token still sends the header.
    roundTrip(client, get(server.url("/api/list_configs_and_campaigns"), {{"Authorization", "Bearer "}}));

    auto got = server.requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(got[0].query, "appid=7&lang_code=vi&device_info=Linux+PC");
    EXPECT_EQ(got[0].body, "");
    EXPECT_EQ(got[1].header("Authorization"), "Bearer"); // the server drops trailing blanks
}

TEST(CurlHttpClient, PassesStatusAndBodyThrough) {
    LoopbackServer server;
    const std::string html = "<html><body><h1>500 Internal Server Error</h1></body></html>";
    server.route("/ok", LoopbackResponse::json(R"({"status":"1","data":{"id":3}})"));
    server.route("/denied", LoopbackResponse::json(R"({"status":"0","error":{"code":"041"}})", 403));
    server.route("/broken", LoopbackResponse::text(500, html, "text/html"));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: 8 bytes of signature, 4 of length and 4 of chunk name make 16.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.route("/avatar.png", LoopbackResponse::text(200, png, "image/png"));
    CurlHttpClient client;
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    // Error statuses count as working transport with their bodies kept; "/missing" has no route,
    // so the server's own 404 answers it.
    for (const Case& c : {Case{"/ok", 200, R"({"status":"1","data":{"id":3}})"},
                          Case{"/denied", 403, R"({"status":"0","error":{"code":"041"}})"},
                          Case{"/broken", 500, html}, Case{"/missing", 404, "not found"}}) {
        SCOPED_TRACE(c.path);
        HttpResponse r = roundTrip(client, get(server.url(c.path)));
        EXPECT_TRUE(r.transportOk) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.isSuccess(), c.status == 200);
    }

    std::optional<std::vector<uint8_t>> bytes;
    bool missingCalled = false;
    // Two downloads are under way together; the status 404 must yield no bytes instead of the
    // error page's text.
    downloadBytes(client, server.url("/avatar.png"), [&](auto b) { bytes = std::move(b); });
    downloadBytes(client, server.url("/missing.png"), [&](auto b) { missingCalled = !b; });
    // Stops the test on failure, because the next line dereferences `bytes`.
    ASSERT_TRUE(pumpUntil(client, [&] { return bytes && missingCalled; }));
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), png);
}

// A port bound but not listening: connecting to it is refused.
struct ClosedPort {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    ClosedPort() {
        // The port stays 0 in the zeroed address, so the system picks a free one, and
        // getsockname() reads back which.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    // The socket stays open until here, so no other program can take the port and answer on it
    // during the test.
    ~ClosedPort() { ::close(fd); }
};

// Two names of this machine stand for two hosts: a redirect from one to the other must not carry the
// request's own headers (the account server's credentials) along.
TEST(CurlHttpClient, ARequestWithCredentialsFollowsRedirectsOnlyToItsOwnHost) {
    LoopbackServer other("127.0.0.2");
    ASSERT_TRUE(other.isRunning());
    other.route("/land", LoopbackResponse::text(200, "other host"));
    LoopbackServer server;
    server.route("/away", LoopbackResponse::redirect(other.url("/land")));
    // A relative target resolves against this server, so host and port match and the credentials
    // may go along.
    server.route("/here", LoopbackResponse::redirect("/land", 307));
    server.route("/land", LoopbackResponse::text(200, "same host"));
    CurlHttpClient client;
    const HttpFields credentials{{"secretKey", "sk-123"}, {"appKey", "app-456"}, {"user_id", "42"}};

    HttpResponse refused = roundTrip(client, get(server.url("/away"), credentials));
    EXPECT_FALSE(refused.transportOk);
    EXPECT_NE(refused.error.find("another host"), std::string::npos) << refused.error;
    // The refusal must come before a connection is made; an error reported after the headers had
    // left would be too late.
    EXPECT_EQ(other.requestCount(), 0u);

    // Without headers of its own (a picture download) the redirect is followed.
    HttpResponse followed = roundTrip(client, get(server.url("/away")));
    // Plain http is followed here because both the answering server and the target are loopback
    // addresses.
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "other host");
    ASSERT_EQ(other.requestCount(), 1u);
    EXPECT_FALSE(other.requests()[0].header("secretKey"));

    // On its own host a POST with credentials is followed, and a 307 repeats it whole.
    HttpRequest post = get(server.url("/here"), credentials);
    // The local name `post` hides the helper function, so the method and fields are set by hand.
    post.method = HttpMethod::Post;
    post.fields = {{"password", "pw"}};
    HttpResponse same = roundTrip(client, post);
    EXPECT_EQ(same.body, "same host");
    // The first hop went to "/here", so the last recorded request is the repeated one. It was
    // built by a second configure() from the same headers and fields.
    LoopbackRequest landed = server.requests().back();
    EXPECT_EQ(landed.path, "/land");
    EXPECT_EQ(landed.method, "POST");
    EXPECT_EQ(landed.header("secretKey").value_or(""), "sk-123");
    EXPECT_EQ(landed.form, (HttpFields{{"password", "pw"}}));
}

TEST(CurlHttpClient, ReportsTransportFailures) {
    LoopbackServer server;
    server.route("/never", LoopbackResponse::never());
    // A body that breaks off must be reported as a failure, not as a short success.
    server.route("/partial", LoopbackResponse::cutOff(std::string(4000, 'z'), 1000));
    server.route("/huge", LoopbackResponse::text(200, std::string(5000, 'h')));
    server.route("/redirect", LoopbackResponse::redirect("http://example.com/target"));
    server.route("/to-file", LoopbackResponse::redirect("file:///etc/passwd"));
    // Shares the path of the redirect target above, so a hop that landed on this server would show
    // in its request list.
    server.route("/target", LoopbackResponse::text(200, "should not be reached"));
    ClosedPort closed;
    // With this limit the 5000 bytes of "/huge" are too many, while the other replies stay below
    // it.
    CurlHttpClient client(CurlHttpClientOptions{.maxBodyBytes = 4096});

    struct Case {
        std::string url;
        std::string errorPart;
    };
    // The first five cases get as far as opening a connection; the last three fail the URL policy
    // in configure() and never touch the network.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closed.port) + "/", ""},
        {server.url("/partial"), ""},
        {server.url("/huge"), "larger than 4096"},
        {server.url("/redirect"), "redirect to a non-https URL refused"},
        {server.url("/to-file"), "redirect to a non-https URL refused"},
        {"http://example.com/api", "plain http refused"},
        {"http://10.1.2.3/api", "plain http refused"},
        {"ftp://127.0.0.1/file", "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpResponse r = roundTrip(client, get(c.url));
        EXPECT_FALSE(r.transportOk);
        // No status is passed on even when a server did answer, as with the refused redirects.
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    for (const auto& req : server.requests())
        EXPECT_NE(req.path, "/target");

    // A header that would smuggle a second line never reaches the server.
    size_t before = server.requestCount();
    // configure() rejects the value for its line break before it creates a handle, so the server's
    // count stays where it was.
    HttpResponse injected = roundTrip(client, get(server.url("/huge"), {{"X-Name", "a\r\nX-Evil: 1"}}));
    EXPECT_FALSE(injected.transportOk);
    EXPECT_EQ(server.requestCount(), before);

    // The server never answers: the request's own time-out ends it.
    HttpRequest slow = get(server.url("/never"));
    // One second becomes 1000 ms, well inside the five seconds that roundTrip() waits, so the
    // client's limit is the one that ends the request.
    slow.timeoutSeconds = 1.0f;
    auto start = std::chrono::steady_clock::now();
    HttpResponse timedOut = roundTrip(client, slow);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(timedOut.transportOk);
    EXPECT_NE(timedOut.error.find("timed out"), std::string::npos) << timedOut.error;
    // The lower bound leaves 100 ms for timer and clock differences; the upper one shows that
    // neither the default time-out nor the pump limit ended the wait.
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 4s);
}

TEST(CurlHttpClient, CallsBackOnlyFromPumpOnThePumpingThread) {
    LoopbackServer server;
    server.route("/a", LoopbackResponse::text(200, "A"));
    server.route("/b", LoopbackResponse::text(200, "B"));
    CurlHttpClient client;
    Outcome refused, first, second;
    // The URL policy refuses this one without any network traffic, yet its failure must wait for a
    // pump like a real reply.
    client.send(get("http://example.com/"), record(refused));
    client.send(get(server.url("/a")), [&](const HttpResponse& r) {
        // Records the first answer before sending again, so both the delivery and the nested send
        // can be checked afterwards.
        record(first)(r);
        // Sending from a callback works; its completion comes in a later pump.
        client.send(get(server.url("/b")), record(second));
        EXPECT_EQ(second.calls, 0);
    });
    ASSERT_TRUE(server.waitForRequests(1));
    std::this_thread::sleep_for(200ms); // time for the reply to arrive and wait in the queue
    // Nothing has pumped yet, so an early call could come only from send() or from the worker
    // thread.
    EXPECT_EQ(refused.calls + first.calls, 0);
    client.pump(); // the first pump after a send is the send's own frame
    EXPECT_EQ(refused.calls + first.calls, 0);
    // Both answers are still held back, and the nested request does not exist until the callback
    // for "/a" runs.
    EXPECT_EQ(client.pendingCount(), 2u);

    std::thread::id pumpThread;
    // Pumping moves to a thread other than the one that sent, which shows that callbacks follow
    // the pump. Its first call is pump 2 and may deliver both waiting answers; "/b" is then sent
    // with the counter at 2 and comes in pump 4 at the earliest.
    std::thread frameLoop([&] {
        pumpThread = std::this_thread::get_id();
        pumpUntil(client, [&] { return second.calls > 0; });
    });
    // After the join, the test may read `pumpThread` and the outcomes without a data race.
    frameLoop.join();
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(first.response.body, "A");
    EXPECT_EQ(second.response.body, "B");
    EXPECT_EQ(refused.thread, pumpThread);
    EXPECT_EQ(first.thread, pumpThread);
    EXPECT_EQ(second.thread, pumpThread);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(CurlHttpClient, DestructionDropsPendingRequestsWithoutCallbacks) {
    LoopbackServer server;
    server.route("/never", LoopbackResponse::never());
    server.route("/done", LoopbackResponse::text(200, "done"));
    // Both callbacks hold a copy, so the use count tells whether the client has let go of them.
    auto owner = std::make_shared<int>(0);
    std::atomic<int> calls{0};
    auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client;
        client.send(get(server.url("/never")), [&calls, owner](const HttpResponse&) { ++calls; });
        client.send(get(server.url("/done")), [&calls, owner](const HttpResponse&) { ++calls; });
        // Makes sure that both requests are really on the wire, so the destructor meets an active
        // transfer and not just queued ones.
        ASSERT_TRUE(server.waitForRequests(2));
        std::this_thread::sleep_for(100ms); // "/done" has completed but was never pumped
    }
    // The destructor wakes the worker, which leaves its loop and drops the unanswered transfer
    // instead of waiting for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s); // did not wait for the default time-out
    EXPECT_EQ(calls, 0);
    // The count was 3 while the client held both callbacks.
    EXPECT_EQ(owner.use_count(), 1); // the callbacks were released
}

TEST(UrlPolicy, AllowsHttpsAnywhereAndPlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.com/api/auth", true},
        {"https://10.0.0.1/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.45.6.7/x", true},
        {"http://localhost:9/x", true},
        {"http://LOCALHOST/x", true},
        {"http://[::1]:8080/x", true},
        {"http://api.example.com/x", false},
        {"http://128.0.0.1/x", false},
        {"http://localhost.example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://[::2]/x", false},
        {"HTTP://example.com/x", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/x", false},
        {"gopher://127.0.0.1/x", false},
        {"not a url", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(isUrlAllowed(c.url, &reason), c.allowed) << c.url;
        // A reason must be present exactly when the URL is refused, since the client passes that
        // text on as the request's error.
        EXPECT_EQ(reason.empty(), c.allowed) << c.url << ": " << reason;
    }
}

} // namespace
} // namespace engine
