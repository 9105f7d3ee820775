// Text measurement shared by world texts and UI texts: rich-text spans and deterministic headless metrics.
//
// Headless metrics are fixed so widths are stable in tests: every code point advances
// kHeadlessAdvance x its font size (combining marks and zero-width characters advance nothing),
// a line is kHeadlessLineHeight x the largest size on it. `<size=N>` spans measure at N;
// mark-up tags themselves take no room. The desktop program installs real font metrics with
// setTextMeasurer and every caller measures through the same functions.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Advance of one code point in headless metrics, as a fraction of the font size.
constexpr float kHeadlessAdvance = 0.5f;
// Height of one line in headless metrics, as a fraction of the font size.
constexpr float kHeadlessLineHeight = 1.2f;

// A run of text with one style; `size` and `color` are set inside `<size>` / `<color>` mark-up.
struct TextSpan {
    std::string text;
    std::optional<float> size;
    std::optional<Color> color;
    // <b> and <i>: for a renderer that draws the font's styles (metrics ignore them).
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Split rich text into styled spans. Recognised tags: <size=N> (font units; "N%" and "Nem" relative to
// `baseSize`), <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <i>, <u>, <s> and their closing tags.
// Anything else, including malformed tags, is literal text. Newlines stay inside the span text.
std::vector<TextSpan> parseRichText(std::string_view utf8, float baseSize = 0);
// The text without its recognised mark-up.
std::string stripRichText(std::string_view utf8);

// Measures one run of plain text (no mark-up, no newline) at a font size; `font` may be empty.
using TextMeasurer = std::function<float(std::string_view run, float fontSize, std::string_view font)>;
// Replace the run measurer (the desktop program's font metrics); an empty function restores headless metrics.
void setTextMeasurer(TextMeasurer fn);
// Replace the line height function; an empty function restores headless metrics.
void setLineHeightMeasurer(std::function<float(float fontSize, std::string_view font)> fn);

// How a text is measured beyond its size.
struct TextStyle {
    float fontSize = 1;
    std::string_view font = {};
    bool richText = true;
};

// Width and height of a laid-out block of text.
struct TextExtent {
    float width = 0;
    float height = 0;
    int lines = 0;
};

// Width of the widest line of rich text at `fontSize`.
float measureTextWidth(std::string_view utf8, float fontSize);
// Height of one line at `fontSize`.
float lineHeight(float fontSize);
// Width, height and line count of text under a full style.
TextExtent measureText(std::string_view utf8, const TextStyle& style);
// Headless advance of a plain run: kHeadlessAdvance x size per visible code point.
float headlessRunWidth(std::string_view run, float fontSize);

} // namespace engine
