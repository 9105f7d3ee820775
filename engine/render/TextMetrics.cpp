/*
 * Splits rich text into styled spans and adds up their widths and line heights. parseRichText()
 * scans for tags, applyTag() updates the style stacks, and appendSpan() emits the text between
 * tags. measureText() then cuts each span at newlines and measures the pieces through the
 * installed functions, or by the headless rules when none is set. Those two functions are
 * process-wide state, so replacing one affects every later measurement.
 */
#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Colors.h"
#include "engine/text/Number.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the measurer can be installed or read during
// static initialisation of other files.
TextMeasurer& runMeasurer() {
    static TextMeasurer fn;
    return fn;
}

std::function<float(float, std::string_view)>& lineMeasurer() {
    static std::function<float(float, std::string_view)> fn;
    return fn;
}

// Marks that combine with the previous letter or take no room of their own.
bool isZeroAdvance(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x200B && c <= 0x200F) ||
           c == 0x2060 || c == 0xFEFF;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<Color> parseColorValue(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return parseHtmlColor(v);
}

// Relative sizes refer to baseSize and not to the enclosing tag, so nested percentages do not
// compound. With a base of 2, "50%" gives 1 and "1.5em" gives 3, while "3" and "3px" both give 3.
std::optional<float> parseSizeValue(std::string_view v, float baseSize) {
    if (v.ends_with('%')) {
        const auto pct = tryParseFloat(v.substr(0, v.size() - 1));
        if (!pct) return std::nullopt;
        return baseSize * *pct / 100.0f;
    }
    if (v.ends_with("em")) {
        const auto em = tryParseFloat(v.substr(0, v.size() - 2));
        if (!em) return std::nullopt;
        return baseSize * *em;
    }
    if (v.ends_with("px")) v.remove_suffix(2);
    const auto n = tryParseFloat(v);
    if (!n || *n < 0) return std::nullopt;
    return *n;
}

// Current style while scanning: stacks so nested tags restore the outer value when they close.
struct StyleState {
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<std::string> flags; // b, i, u, s: recognised, no effect on metrics or colour

    bool has(std::string_view flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }

    // No value means that no size tag is open; measureText() then substitutes the style's font
    // size.
    std::optional<float> size() const { return sizes.empty() ? std::nullopt : std::optional(sizes.back()); }
    std::optional<Color> color() const {
        return colors.empty() ? std::nullopt : std::optional(colors.back());
    }
};

// Apply the tag `body` (text between '<' and '>'); false when it is not mark-up we recognise.
bool applyTag(std::string_view body, StyleState& st, float baseSize) {
    if (body.empty()) return false;
    const bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string name = lowerAscii(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);

    if (name == "size") {
        if (closing) {
            // A closing tag with a value, or with nothing open to close, is refused and so stays
            // in the text as literal characters. Each refusal in this function happens before the
            // state is changed.
            if (eq != std::string_view::npos || st.sizes.empty()) return false;
            st.sizes.pop_back();
            return true;
        }
        const auto s = parseSizeValue(value, baseSize);
        if (eq == std::string_view::npos || !s) return false;
        st.sizes.push_back(*s);
        return true;
    }
    if (name == "color") {
        if (closing) {
            if (eq != std::string_view::npos || st.colors.empty()) return false;
            st.colors.pop_back();
            return true;
        }
        const auto c = parseColorValue(value);
        if (eq == std::string_view::npos || !c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (name == "b" || name == "i" || name == "u" || name == "s") {
        if (eq != std::string_view::npos) return false;
        if (!closing) {
            st.flags.push_back(name);
            return true;
        }
        // Searching from the back closes the innermost flag of that name, even when others were
        // opened after it: "<b><i></b>" leaves italic on.
        const auto it = std::find(st.flags.rbegin(), st.flags.rend(), name);
        if (it == st.flags.rend()) return false;
        // The base of a reverse iterator points one past its element, so it is advanced once first
        // to erase the element that was found.
        st.flags.erase(std::next(it).base());
        return true;
    }
    return false;
}

void appendSpan(std::vector<TextSpan>& out, std::string_view text, const StyleState& st) {
    if (text.empty()) return;
    const auto size = st.size();
    const auto color = st.color();
    const bool bold = st.has("b"), italic = st.has("i");
    // Neighbouring text of equal style joins the last span. Underline and strike-through are not
    // compared, so "a<u>b</u>" comes out as the single span "ab".
    if (!out.empty() && out.back().size == size && out.back().color == color && out.back().bold == bold &&
        out.back().italic == italic) {
        out.back().text.append(text);
        return;
    }
    out.push_back({std::string(text), size, color, bold, italic});
}

float runWidth(std::string_view run, float size, std::string_view font) {
    if (run.empty()) return 0;
    // An empty std::function tests false, which is how clearing the measurer brings back the
    // headless width.
    if (const auto& fn = runMeasurer()) return fn(run, size, font);
    return headlessRunWidth(run, size);
}

float lineHeightFor(float size, std::string_view font) {
    if (const auto& fn = lineMeasurer()) return fn(size, font);
    return kHeadlessLineHeight * size;
}

} // namespace

std::vector<TextSpan> parseRichText(std::string_view utf8, float baseSize) {
    std::vector<TextSpan> out;
    StyleState st;
    // textStart marks the beginning of text not yet emitted and moves only past an accepted tag. A
    // rejected '<' advances pos alone, so its characters remain in the pending text.
    size_t textStart = 0, pos = 0;
    while (pos < utf8.size()) {
        if (utf8[pos] != '<') {
            ++pos;
            continue;
        }
        const size_t close = utf8.find('>', pos + 1);
        // Without another '>' no later tag can be complete either, so the rest is literal.
        if (close == std::string_view::npos) break;
        const std::string_view body = utf8.substr(pos + 1, close - pos - 1);
        // A '<' inside the candidate means the first one was literal: retry from the inner one.
        if (body.find('<') != std::string_view::npos) {
            ++pos;
            continue;
        }
        // The tag is tried on a copy because the text before it must still be emitted under the
        // old style.
        StyleState next = st;
        if (!applyTag(body, next, baseSize)) {
            ++pos;
            continue;
        }
        appendSpan(out, utf8.substr(textStart, pos - textStart), st);
        st = std::move(next);
        pos = textStart = close + 1;
    }
    appendSpan(out, utf8.substr(textStart), st);
    return out;
}

std::string stripRichText(std::string_view utf8) {
    std::string out;
    // The base size is left at 0 since only the text is used; relative sizes still parse, so their
    // tags are removed.
    for (const auto& span : parseRichText(utf8))
        out += span.text;
    return out;
}

void setTextMeasurer(TextMeasurer fn) {
    runMeasurer() = std::move(fn);
    touchLayout(); // texts measure anew
}

void setLineHeightMeasurer(std::function<float(float, std::string_view)> fn) {
    lineMeasurer() = std::move(fn);
    touchLayout();
}

float headlessRunWidth(std::string_view run, float fontSize) {
    int advances = 0;
    for (char32_t c : CodePoints(run))
        if (!isZeroAdvance(c) && c != '\n' && c != '\r') ++advances;
    return static_cast<float>(advances) * kHeadlessAdvance * fontSize;
}

TextExtent measureText(std::string_view utf8, const TextStyle& style) {
    std::vector<TextSpan> spans;
    if (style.richText)
        spans = parseRichText(utf8, style.fontSize);
    else
        spans.push_back({std::string(utf8), std::nullopt, std::nullopt});

    TextExtent ext;
    // A height of -1 means that nothing has been measured on the line yet. Such a blank line gets
    // the base font's height, while a line holding only smaller text gets the smaller height.
    float lineWidth = 0, lineHeightMax = -1;
    auto endLine = [&] {
        ext.width = std::max(ext.width, lineWidth);
        ext.height += lineHeightMax < 0 ? lineHeightFor(style.fontSize, style.font) : lineHeightMax;
        ++ext.lines;
        lineWidth = 0;
        lineHeightMax = -1;
    };
    // Width and height carry over from span to span, because a line ends at a newline and not at a
    // change of style.
    for (const auto& span : spans) {
        const float size = span.size.value_or(style.fontSize);
        std::string_view rest = span.text;
        while (true) {
            const size_t nl = rest.find('\n');
            std::string_view run = rest.substr(0, nl);
            // Drops the carriage return of a "\r\n" ending so that an installed measurer does not
            // receive it.
            if (run.ends_with('\r')) run.remove_suffix(1);
            if (!run.empty()) {
                lineWidth += runWidth(run, size, style.font);
                lineHeightMax = std::max(lineHeightMax, lineHeightFor(size, style.font));
            }
            if (nl == std::string_view::npos) break;
            endLine();
            rest.remove_prefix(nl + 1);
        }
    }
    // The last line has no newline to close it. Empty text therefore counts as one line, and "a\n"
    // as two.
    endLine();
    return ext;
}

float measureTextWidth(std::string_view utf8, float fontSize) {
    // Rich text is on by default in TextStyle, so tags are parsed here and add no width.
    return measureText(utf8, {.fontSize = fontSize}).width;
}

float lineHeight(float fontSize) {
    return lineHeightFor(fontSize, {});
}

} // namespace engine
