// Feeds arbitrary bytes to the UTF-8, normal form, case, split, number and e-mail helpers.
#include "engine/text/Email.h"
#include "engine/text/Number.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// libFuzzer calls this with each input. A broken property aborts, which is reported as a crash;
// calls cast to void only have to return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int count = codePointCount(text);
    std::string clean = sanitizeUtf8(text);
    // Repair turns each malformed unit into one U+FFFD, so the count must not change.
    if (!isValidUtf8(clean) || codePointCount(clean) != count) std::abort();
    if (utf16Length(text) < count) std::abort();
    // k runs from 0 to count + 1, so an index past the end is tried too.
    int k = size > 0 ? data[0] % (count + 2) : 0;
    // Cutting copies bytes unrepaired, so the halves must rebuild even malformed text.
    if (substrCodePoints(text, 0, k) + substrCodePoints(text, k) != text) std::abort();
    if (codePointCount(removeLastCodePoint(text)) != (count > 0 ? count - 1 : 0)) std::abort();
    // Fewer than two may remain: with count 5 and k 4 only one can go, and past the end none.
    int removable = std::min(2, std::max(0, count - k));
    if (codePointCount(removeCodePoints(text, k, 2)) != count - removable) std::abort();
    if (codePointCount(insertCodePoints(text, k, "ệ")) != count + 1) std::abort();
    if (codePointCount(replaceCodePoints(text, k, 1, "ơ")) != count + 1 - std::min(1, removable))
        std::abort();
    (void)codePointAt(text, k);
    std::string nfc = toNfc(text);
    if (!isNfc(nfc) || toNfc(nfc) != nfc) std::abort();
    (void)toLower(text);
    (void)toUpper(text);
    (void)capitalizeFirst(text);
    (void)equalsIgnoreCase(text, nfc);
    (void)split(text, ",");
    (void)splitBlanks(text);
    (void)trim(text);
    (void)replaceAll(text, "+84", "0");
    (void)parseInt(text);
    float f = parseFloat(text);
    // f == f leaves out NaN, and the bound leaves out infinity.
    if (f == f && parseFloat(floatToText(f)) != f && std::abs(f) <= 3.4e38f) std::abort();
    (void)isValidEmail(text);
    return 0;
}
