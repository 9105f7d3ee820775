/*
 * Checks an address by matching the whole text against one ICU regular expression, compiled on
 * first use and shared by later calls. An ICU error at any step, running out of match time
 * included, makes the answer false.
 */
#include "engine/text/Email.h"

#include <memory>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr const char* kEmailPattern = R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)";
// Bound on regex work per call, in ICU match steps; a sane address needs a tiny fraction of it.
constexpr int32_t kMatchTimeLimit = 100;

const icu::RegexPattern* emailPattern() {
    // Initialised once, even with concurrent callers; a failed compile is kept as null and not
    // tried again.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode err = U_ZERO_ERROR;
        UParseError pe;
        std::unique_ptr<icu::RegexPattern> p(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(kEmailPattern), 0, pe, err));
        return U_SUCCESS(err) ? std::move(p) : nullptr;
    }();
    return pattern.get();
}

} // namespace

bool isValidEmail(std::string_view text) {
    const icu::RegexPattern* pattern = emailPattern();
    if (!pattern) return false;
    // Malformed bytes become U+FFFD, which is not a word character, so they cannot match.
    icu::UnicodeString input =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode err = U_ZERO_ERROR;
    // The matcher refers to input without copying it, so input must outlive it.
    std::unique_ptr<icu::RegexMatcher> m(pattern->matcher(input, err));
    if (U_FAILURE(err)) return false;
    m->setTimeLimit(kMatchTimeLimit, err);
    bool ok = m->matches(err);
    return U_SUCCESS(err) && ok;
}

} // namespace engine
