/*
 * Checks that control characters are logged as visible escapes while quotes, backslashes and UTF-8
 * text pass unchanged.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

TEST(Log, ControlCharactersAreEscapedSoOneEntryIsOneLine) {
    testing::LogRecorder log;
    const char raw[] = "reply: <p>denied</p>\r\nE forged entry\ttab\0nul\x1b[31m\x7f";
    // The explicit length keeps the text after the embedded zero byte, and the -1 drops only the
    // literal's terminator.
    Log::error(std::string_view(raw, sizeof raw - 1));
    Log::info("plain text, \"quotes\", back\\slash and UTF-8 ch\xC3\xA0o stay as they are");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text, "reply: <p>denied</p>\\r\\nE forged entry\\ttab\\x00nul\\x1b[31m\\x7f");
    EXPECT_EQ(log.lines[1].text,
              "plain text, \"quotes\", back\\slash and UTF-8 ch\xC3\xA0o stay as they are");
}

} // namespace
} // namespace engine
