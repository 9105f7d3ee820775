/*
 * Checks text masking, document masking and the log line, mostly with tables of input and expected
 * output. The text cases compare bytes exactly, so spacing and key spelling outside the masked
 * values must survive. The log-line cases expect compact output for an object and only a size and
 * type for the rest.
 */
#include "engine/data/Redact.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RedactTest, MasksSecretAndPersonalValuesAtAnyDepth) {
    struct Case {
        std::string reply, logged;
    };
    // The rows cover nested objects, values that are not strings, differing case, an escaped key,
    // and named keys that must not match. In that last kind secretKey is either a value with no
    // colon after it or sits behind escaped quotes inside another string.
    const Case cases[] = {
        {R"({"status":"1","secretKey":"abc123","data":{"id":5}})",
         R"({"status":"1","secretKey":"***","data":{"id":5}})"},
        {R"({"data": {"user": {"phone" : "0912345678", "email":"a@b.vn", "name":"An"}}})",
         R"({"data": {"user": {"phone" : "***", "email":"***", "name":"An"}}})"},
        {R"([{"token": 12345}, {"access_token": {"v": "x"}}, {"password": null}])",
         R"([{"token": "***"}, {"access_token": "***"}, {"password": "***"}])"},
        {R"({"SecretKey":"a","secret\u004Bey":"b"})", R"({"SecretKey":"***","secret\u004Bey":"***"})"},
        {R"({"note":"secretKey","x":"say \"secretKey\":\"no\""})",
         R"({"note":"secretKey","x":"say \"secretKey\":\"no\""})"},
        // Not JSON: passes through, yet a cut-off reply still hides its secret.
        {"Internal Server Error", "Internal Server Error"},
        {R"({"status":"1","secretKey":"abc12)", R"({"status":"1","secretKey":"***")"},
        {R"({"secretKey":abc, "b":1})", R"({"secretKey":"***", "b":1})"},
        {R"({"secretKey":)", R"({"secretKey":)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redactForLog(c.reply), c.logged) << c.reply;
}

TEST(RedactTest, MasksDocumentsAndTakesOtherNames) {
    Json doc = parseJson(R"({"list":[{"email":"x@y.z"}],"otp":"1234","secretKey":"s"})").value();
    EXPECT_EQ(toCompactText(redactJson(doc)), R"({"list":[{"email":"***"}],"otp":"1234","secretKey":"***"})");
    // Passing names replaces the default list rather than adding to it, so secretKey stays
    // readable here.
    EXPECT_EQ(redactForLog(R"({"otp":"1234","secretKey":"s"})", {"otp"}), R"({"otp":"***","secretKey":"s"})");
}

TEST(RedactTest, ReplyLogLineIsAMaskedObjectOrOnlyItsSizeAndType) {
    struct Case {
        std::string body, contentType, logged;
    };
    // The counts cover the whole body: the cut-off reply has 32 characters up to abc12. An array
    // is valid JSON yet is reported by size, since only objects are written out.
    const Case cases[] = {
        {R"({"status":"1", "secretKey":"abc", "data":{"email":"a@b.vn","note":"two\nlines"}})",
         "application/json",
         R"({"status":"1","secretKey":"***","data":{"email":"***","note":"two\nlines"}})"},
        // Text that is not a JSON object may echo the request: nothing of it is written.
        {"<html><p>secretKey=sk-9 password: hunter2</p>\nE forged</html>", "text/html; charset=utf-8",
         "(not a JSON object: 61 bytes, text/html; charset=utf-8)"},
        {R"({"status":"1","secretKey":"abc12)", "", "(not a JSON object: 32 bytes)"},
        {R"(["secretKey","sk-9"])", "application/json", "(not a JSON object: 20 bytes, application/json)"},
        {"", "", "(not a JSON object: 0 bytes)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replyForLog(c.body, c.contentType), c.logged) << c.body;
}

} // namespace
} // namespace engine
