/*
 * Checks decoding by a round trip through the encoder, then on literal text with an empty part, a
 * bare name, malformed escapes and both forms of space.
 */
#include "engine/net/FormDecoding.h"

#include <gtest/gtest.h>

#include "engine/data/Encoding.h"

namespace engine {
namespace {

TEST(FormDecoding, UndoesFormEncodingInOrder) {
    const HttpFields fields = {
        {"name", "Tiếng Việt có dấu"}, {"a&b", "x=y+z %25"}, {"empty", ""}, {"name", "again"}};
    EXPECT_EQ(formDecode(formBody(fields)), fields);
    EXPECT_EQ(formDecode("a=1&&flag&b=%zz%4&c=%41+%42"),
              (HttpFields{{"a", "1"}, {"flag", ""}, {"b", "%zz%4"}, {"c", "A B"}}));
    EXPECT_TRUE(formDecode("").empty());
}

} // namespace
} // namespace engine
