/*
 * Turns styled spans into positioned runs of text. layoutText() splits the spans into logical
 * lines, wraps those into drawn lines, merges their pieces into runs and stacks the lines
 * downwards, measuring through FontMetrics. Alignment comes last, because it needs the finished
 * line widths and block height. Pieces refer to their span by index, so size, color and style are
 * looked up there once the runs are formed.
 */
#include "app/TextLayout.h"

#include <algorithm>

namespace app {

namespace {

// Slack on the wrap width so a line measured exactly at the box's width is not broken.
constexpr float kWrapSlack = 1e-3f;

// A piece of one span's text: a word part or a run of blanks.
struct Piece {
    int span = 0;
    std::string text;
    bool blank = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The logical lines of the spans: pieces split at newlines and at word/blank boundaries.
std::vector<std::vector<Piece>> splitLines(const std::vector<engine::TextSpan>& spans) {
    // One line exists from the start, so no text at all still gives one empty line.
    std::vector<std::vector<Piece>> lines(1);
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        std::string_view rest = spans[s].text;
        while (true) {
            size_t nl = rest.find('\n');
            std::string_view part = rest.substr(0, nl);
            // Drops the carriage return of a two-character line break. This also happens at the
            // end of a span, where the newline may open the next one.
            if (part.ends_with('\r')) part.remove_suffix(1);
            size_t i = 0;
            while (i < part.size()) {
                const bool blank = isBlank(part[i]);
                size_t j = i;
                while (j < part.size() && isBlank(part[j]) == blank)
                    ++j;
                lines.back().push_back({s, std::string(part.substr(i, j - i)), blank});
                i = j;
            }
            if (nl == std::string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(nl + 1);
        }
    }
    return lines;
}

float spanSize(const std::vector<engine::TextSpan>& spans, int s, float base) {
    return spans[s].size.value_or(base);
}

// Break one logical line into drawn lines no wider than `width` where blanks allow.
std::vector<std::vector<Piece>> wrapLine(const std::vector<Piece>& line,
                                         const std::vector<engine::TextSpan>& spans,
                                         const TextBlockStyle& style, const FontMetrics& m) {
    // In a box of 100 with words of 40 and blanks of 10, two words and their blanks use 100. A
    // third word would reach 140, so the blank before it is dropped and the word opens a new line.
    std::vector<std::vector<Piece>> out(1);
    float used = 0;
    size_t i = 0;
    while (i < line.size()) {
        // A group: consecutive blanks, or consecutive word parts (a word may cross spans).
        const bool blank = line[i].blank;
        size_t j = i;
        float w = 0;
        while (j < line.size() && line[j].blank == blank) {
            w += m.width(line[j].text, spanSize(spans, line[j].span, style.fontSize));
            ++j;
        }
        // Blanks do not cause a break, and those ending a logical line stay and count in its
        // width. A word at the start of a line is placed even when wider than the box, since used
        // is 0 there.
        if (!blank && style.wrap && used > 0 && used + w > style.boxWidth + kWrapSlack) {
            while (!out.back().empty() && out.back().back().blank)
                out.back().pop_back();
            out.emplace_back();
            used = 0;
        }
        const bool leadingBlankOfWrappedLine = blank && out.size() > 1 && out.back().empty();
        if (!leadingBlankOfWrappedLine) {
            out.back().insert(out.back().end(), line.begin() + static_cast<long>(i),
                              line.begin() + static_cast<long>(j));
            used += w;
        }
        i = j;
    }
    return out;
}

} // namespace

FontMetrics engineMetrics(std::string font, float ascentFraction) {
    FontMetrics m;
    // The functions own copies of the font name, so the result may outlive this call.
    m.width = [font](std::string_view run, float size) {
        return engine::measureText(run, {.fontSize = size, .font = font, .richText = false}).width;
    };
    m.lineHeight = [font](float size) {
        return engine::measureText("", {.fontSize = size, .font = font, .richText = false}).height;
    };
    // Captures a copy of lineHeight rather than a reference to the local m. A line height of 20
    // and a fraction of 0.8 give an ascent of 16.
    m.ascent = [lh = m.lineHeight, ascentFraction](float size) { return lh(size) * ascentFraction; };
    return m;
}

TextBlock layoutText(const std::vector<engine::TextSpan>& spans, const TextBlockStyle& style,
                     const FontMetrics& metrics) {
    TextBlock block;
    std::vector<std::vector<Piece>> drawn;
    for (const auto& line : splitLines(spans))
        for (auto& piece : wrapLine(line, spans, style, metrics))
            drawn.push_back(std::move(piece));

    float top = 0;
    for (int li = 0; li < static_cast<int>(drawn.size()); ++li) {
        const auto& pieces = drawn[li];
        // Merge neighbouring pieces of one span into runs.
        std::vector<TextRun> runs;
        std::vector<int> runSpan;
        for (const Piece& p : pieces) {
            // Runs break where the span changes, so words and blanks of one span are measured as
            // one string. runSpan holds the span index of the run at the same position.
            if (!runs.empty() && runSpan.back() == p.span) {
                runs.back().text += p.text;
                continue;
            }
            TextRun r;
            r.text = p.text;
            runs.push_back(std::move(r));
            runSpan.push_back(p.span);
        }
        float height = 0, ascent = 0, x = 0;
        for (size_t k = 0; k < runs.size(); ++k) {
            TextRun& r = runs[k];
            r.size = spanSize(spans, runSpan[k], style.fontSize);
            r.color = spans[runSpan[k]].color;
            r.bold = spans[runSpan[k]].bold;
            r.italic = spans[runSpan[k]].italic;
            r.width = metrics.width(r.text, r.size);
            r.x = x;
            x += r.width;
            height = std::max(height, metrics.lineHeight(r.size));
            ascent = std::max(ascent, metrics.ascent(r.size));
        }
        // An empty line has no run to take a height from, so it gets that of the base font size.
        if (runs.empty()) {
            height = metrics.lineHeight(style.fontSize);
            ascent = metrics.ascent(style.fontSize);
        }
        TextLine line{top, height, 0, x};
        for (TextRun& r : runs) {
            // Runs of a line share a baseline: beside a run with ascent 16, one with ascent 8
            // starts 8 lower.
            r.top = top + ascent - metrics.ascent(r.size);
            r.line = li;
            block.runs.push_back(std::move(r));
        }
        block.lines.push_back(line);
        block.width = std::max(block.width, x);
        top += height;
    }
    block.height = top;

    // With a block of 40 in a box of 100, dy is 30 for Middle and 60 for Bottom. A block taller
    // than the box gives a negative dy and starts above it.
    float dy = 0;
    if (style.verticalAlign == engine::TextVerticalAlign::Middle) dy = (style.boxHeight - block.height) / 2;
    if (style.verticalAlign == engine::TextVerticalAlign::Bottom) dy = style.boxHeight - block.height;
    for (TextLine& line : block.lines) {
        line.top += dy;
        if (style.align == engine::TextAlign::Center) line.x = (style.boxWidth - line.width) / 2;
        if (style.align == engine::TextAlign::Right) line.x = style.boxWidth - line.width;
    }
    // Runs take over the shift of their line, so this follows the loop that settles line.x.
    for (TextRun& r : block.runs) {
        r.top += dy;
        r.x += block.lines[r.line].x;
    }
    return block;
}

// Exactly 0 means left and exactly 1 means right; other values count as centered.
engine::TextAlign horizontalOf(engine::ui::Alignment a) {
    const float x = engine::ui::alignmentX(a);
    return x == 0 ? engine::TextAlign::Left : (x == 1 ? engine::TextAlign::Right : engine::TextAlign::Center);
}

engine::TextVerticalAlign verticalOf(engine::ui::Alignment a) {
    const float y = engine::ui::alignmentFromTop(a);
    return y == 0 ? engine::TextVerticalAlign::Top
                  : (y == 1 ? engine::TextVerticalAlign::Bottom : engine::TextVerticalAlign::Middle);
}

} // namespace app
