/*
 * Checks the scripted HTTP client: which reply a request gets and in which pump its callback runs.
 * The first test follows the choice of reply and the record of requests, the second the timing
 * over a series of pumps. In both, as with CurlHttpClient, the first pump after a send delivers
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/testing/FakeHttp.h"

namespace engine {
namespace {

using testing::FakeHttpClient;
using testing::FakeHttpReply;

HttpRequest post(std::string url, HttpFields headers, HttpFields fields) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.headers = std::move(headers);
    r.fields = std::move(fields);
    return r;
}

TEST(FakeHttpClient, RecordsRequestsAndAnswersFromRulesThenQueueOnPump) {
    FakeHttpClient fake;
    fake.on("/api/auth/login", FakeHttpReply::json(R"({"status":"1"})"));
    fake.on("https://cdn.example.com/a.png", FakeHttpReply::text(404));
    // Queued replies serve requests that match no rule, in the order they were added: "q1" gets
    // the failure and "q2" the 500.
    fake.enqueue(FakeHttpReply::failure("no route"));
    fake.enqueue(FakeHttpReply::text(500, "<html/>"));

    std::vector<std::string> seen;
    auto note = [&](std::string tag) {
        // The tag is copied, because the parameter is gone by the time the callback runs.
        return [&seen, tag](const HttpResponse& r) {
            seen.push_back(tag + ":" +
                           (r.transportOk ? std::to_string(r.status) + " " + r.body : "fail " + r.error));
        };
    };
    // The rule names just the path, and neither the host nor the query keeps it from matching.
    fake.send(
        post("https://api.example.com/api/auth/login?x=1", {{"b", "2"}, {"a", "1"}}, {{"phone", "0912"}}),
        note("login"));
    fake.send(post("https://cdn.example.com/a.png", {}, {}), note("png"));
    fake.send(post("https://api.example.com/other", {}, {}), note("q1"));
    fake.send(post("https://api.example.com/other", {}, {}), note("q2"));
    // By now the queue is used up, so this one gets a failure that names its URL.
    fake.send(post("https://api.example.com/other", {}, {}), note("default"));
    EXPECT_TRUE(seen.empty()); // never from send
    fake.pump();
    EXPECT_TRUE(seen.empty()); // nor in the frame of the send

    fake.pump();
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "login:200 {\"status\":\"1\"}", "png:404 ", "q1:fail no route", "q2:500 <html/>",
                        "default:fail no fake reply scripted for https://api.example.com/other"}));
    ASSERT_EQ(fake.requests().size(), 5u);
    const HttpRequest& login = fake.requests()[0];
    EXPECT_EQ(login.method, HttpMethod::Post);
    EXPECT_EQ(login.headers, (HttpFields{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(login.fields, (HttpFields{{"phone", "0912"}}));
    EXPECT_EQ(fake.requestsTo("/other").size(), 3u);
}

TEST(FakeHttpClient, StepsCompletionsFrameByFrame) {
    FakeHttpClient fake;
    FakeHttpReply slow = FakeHttpReply::json("{}");
    // An ordinary reply comes in pump 2; two more make it pump 4.
    slow.delayPumps = 2;
    fake.on("/slow", slow);
    fake.on("/never", FakeHttpReply::never());
    fake.on("/chain", FakeHttpReply::json("{}"));
    int slowCalls = 0, first = 0, chained = 0;
    fake.send({.url = "https://h/never"}, [](const HttpResponse&) { FAIL(); });
    fake.send({.url = "https://h/slow"}, [&](const HttpResponse&) { ++slowCalls; });
    fake.send({.url = "https://h/chain"}, [&](const HttpResponse&) {
        ++first;
        // Sent during pump 2, so pump 3 counts as the frame of this send and pump 4 delivers it.
        fake.send({.url = "https://h/chain"}, [&](const HttpResponse&) { ++chained; });
    });
    // Pump 1 is the frame of the sends; pump 2 delivers "/chain", whose callback sends again.
    fake.pump();
    EXPECT_EQ(first, 0);
    fake.pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(chained, 0);
    EXPECT_EQ(slowCalls, 0);
    fake.pump(); // "/slow" waits two extra pumps
    EXPECT_EQ(chained, 0);
    EXPECT_EQ(slowCalls, 0);
    fake.pump();
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(slowCalls, 1);
    for (int i = 0; i < 10; ++i)
        fake.pump();
    // Ten further pumps change nothing for "/never": it stays unanswered and its callback, which
    // would fail the test, does not run.
    EXPECT_EQ(fake.unansweredCount(), 1u);
    EXPECT_EQ(fake.queuedCount(), 0u);
}

} // namespace
} // namespace engine
