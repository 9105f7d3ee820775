// Laying out styled text in a box: lines, word wrap, alignment and baselines, with pluggable metrics.
//
// Coordinates are in the text's own units (font units times the item's scale), x to the right from the box's
// left edge and y DOWN from the box's top edge; the painters map them onto the item's quad.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"

namespace app {

// Measures text for layout: a plain run's width, a line's height and the ascent, all at a size.
struct FontMetrics {
    std::function<float(std::string_view run, float size)> width;
    std::function<float(float size)> lineHeight;
    std::function<float(float size)> ascent;
};

// Metrics through the engine's measuring functions (the installed font, or headless metrics), with the
// ascent as a fraction of the line height.
FontMetrics engineMetrics(std::string font = {}, float ascentFraction = 0.8f);

// How a block of text is placed.
struct TextBlockStyle {
    float fontSize = 1;
    engine::TextAlign align = engine::TextAlign::Center;
    engine::TextVerticalAlign verticalAlign = engine::TextVerticalAlign::Middle;
    float boxWidth = 0;
    float boxHeight = 0;
    // Break lines at spaces where they would pass the box's width.
    bool wrap = false;
};

// A piece of text of one style at its place.
struct TextRun {
    std::string text;
    float size = 0;
    std::optional<engine::Color> color;
    bool bold = false;
    bool italic = false;
    float x = 0;   // left edge
    float top = 0; // top edge of the run's line box at its own size, baselines aligned within the line
    float width = 0;
    int line = 0;
};

// One laid-out line.
struct TextLine {
    float top = 0;
    float height = 0;
    float x = 0; // left edge after alignment
    float width = 0;
};

// A laid-out block.
struct TextBlock {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    float width = 0;  // widest line
    float height = 0; // all lines
};

// Lay out styled spans (newlines break lines) in a box.
TextBlock layoutText(const std::vector<engine::TextSpan>& spans, const TextBlockStyle& style,
                     const FontMetrics& metrics);

// Horizontal placement of a UI alignment.
engine::TextAlign horizontalOf(engine::ui::Alignment a);
// Vertical placement of a UI alignment.
engine::TextVerticalAlign verticalOf(engine::ui::Alignment a);

} // namespace app
