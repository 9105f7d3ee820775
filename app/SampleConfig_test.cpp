/*
 * Checks the host test against a table of URLs, and the answering client against a fake one that
 * records what reaches it. The fixture wraps the fake in the client under test and keeps a plain
 * pointer to it, so a test can see both the replies and the forwarded requests. Time is driven by
 * explicit pump() calls, as no reply is expected without them.
 */
#include "app/SampleConfig.h"

#include <gtest/gtest.h>

#include "engine/testing/FakeHttp.h"

namespace app {
namespace {

TEST(SampleConfigTest, KnowsTheReservedDomain) {
    // The false cases put the word where a plain substring search would go wrong: inside a longer
    // label, before the real top-level domain, in the path, and in a text without "://".
    const std::vector<std::pair<const char*, bool>> cases = {
        {"https://config.kibo.invalid", true},
        {"https://CONFIG.Kibo.INVALID/", true},
        {"https://invalid", true},
        {"https://user@host.invalid:8443/path", true},
        {"https://host.invalid./x?y", true},
        {"https://config.example.com", false},
        {"https://notinvalid", false},
        {"https://host.invalid.example.com/", false},
        {"https://example.com/host.invalid", false},
        {"config.kibo.invalid", false},
        {"http://[::1]:8080", false},
    };
    for (const auto& [url, unreachable] : cases)
        EXPECT_EQ(isUnreachableBase(url), unreachable) << url;
}

class SampleConfigClientTest : public ::testing::Test {
protected:
    SampleConfigClientTest() {
        auto fake = std::make_unique<engine::testing::FakeHttpClient>();
        // Taken before ownership moves into the client below; the pointer is good for as long as
        // the client keeps the fake.
        inner = fake.get();
        inner->on("https://account.example/api/user/login", engine::testing::FakeHttpReply::json("{}", 201));
        client = std::make_unique<SampleConfigHttpClient>(std::move(fake), kUrl, kBody);
    }
    static constexpr const char* kUrl = "https://config.kibo.invalid/api/config?appid=x";
    static constexpr const char* kBody = R"({"config": {}, "campaigns": []})";
    engine::testing::FakeHttpClient* inner = nullptr;
    std::unique_ptr<SampleConfigHttpClient> client;
};

TEST_F(SampleConfigClientTest, AnswersTheConfigurationFromTheSecondPump) {
    std::vector<engine::HttpResponse> replies;
    client->send({engine::HttpMethod::Get, kUrl},
                 [&](const engine::HttpResponse& r) { replies.push_back(r); });
    EXPECT_TRUE(inner->requests().empty());
    client->pump();
    EXPECT_TRUE(replies.empty());
    client->pump();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].isSuccess());
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_EQ(replies[0].body, kBody);
    // A further pump shows that a delivered reply has left the queue and does not come twice.
    client->pump();
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(SampleConfigClientTest, PassesEveryOtherRequestOn) {
    std::vector<int> statuses;
    auto record = [&](const engine::HttpResponse& r) { statuses.push_back(r.transportOk ? r.status : -1); };
    engine::HttpRequest post{engine::HttpMethod::Post, kUrl};
    client->send(post, record);
    // The URL is compared as a whole, so one more query parameter makes this a different request.
    client->send({engine::HttpMethod::Get, std::string(kUrl) + "&more=1"}, record);
    client->send({engine::HttpMethod::Post, "https://account.example/api/user/login"}, record);
    // Forwarding happens inside send(), so all three are recorded before any pump.
    ASSERT_EQ(inner->requests().size(), 3u);
    EXPECT_EQ(inner->requests()[0].method, engine::HttpMethod::Post);
    client->pump();
    client->pump();
    // The fake fails what it was not told about; the login answers as scripted.
    EXPECT_EQ(statuses, (std::vector<int>{-1, -1, 201}));
}

} // namespace
} // namespace app
