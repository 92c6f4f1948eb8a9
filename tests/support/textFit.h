#pragma once
// Whether a text fits the box that shows it, with the game's font as the screen draws it: every
// line the text needs is inside the box (none dropped, no word broken between letters), and each
// line keeps the text margin from the window's left and right edges. Across boxes: no drawn line
// of a shown box runs into one of another shown box of its layer, over it or so close beside it
// that the two read as one line.
//
//   for (const std::string& fault : textFit::screenFaults("loadout")) ADD_FAILURE() << fault;
//   auto faults = textFit::faults(*captionBox, *layer, "a caption the box has not shown yet");
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layer.h"
#include "engine/RenderList.h"
#include "engine/TextBox.h"
#include "engine/TextLayout.h"
#include "screenUtil.h"

namespace textFit {

namespace detail {

inline std::vector<engine::TextLine> layout(const engine::TextBox& box, std::string_view text,
                                            const engine::Rect& rect) {
    const engine::TextStyle& style = box.style();
    return engine::layoutText(text, *style.font, style.size, rect, box.alignH(), box.alignV());
}

inline std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

// The line for a message: its ASCII as it stands, anything else as '?'.
inline std::string plain(const std::u32string& line) {
    std::string text;
    for (char32_t c : line) text += c < 0x80 ? char(c) : '?';
    return text;
}

// Where a box draws its lines in its layer's world: each line as wide as its glyphs and as tall
// as the text size, moved by the box's location; only the lines inside the layer's view.
struct DrawnLine {
    engine::Rect rect;
    std::string text;
    double size;
};

inline std::vector<DrawnLine> drawnLines(const engine::TextBox& box, const engine::Layer& layer) {
    std::vector<DrawnLine> drawn;
    const engine::Rect view = layer.visibleWorld();
    const engine::Vec2 offset = box.loc();
    const double size = box.style().size;
    for (const engine::TextLine& line : box.lines()) {
        if (line.text.empty()) continue;
        const engine::Rect at{line.left + offset.x, line.top - size + offset.y,
                              line.left + line.width + offset.x, line.top + offset.y};
        if (at.yMax > view.yMin && at.yMin < view.yMax) drawn.push_back({at, plain(line.text), size});
    }
    return drawn;
}

// The gap between two lines that share some height, negative where they overlap; none where
// they do not share any (lines stacked one above the other may touch).
inline std::optional<double> gapBeside(const engine::Rect& a, const engine::Rect& b) {
    constexpr double touch = 1e-6;
    if (a.yMin >= b.yMax - touch || b.yMin >= a.yMax - touch) return std::nullopt;
    return std::max(a.xMin, b.xMin) - std::min(a.xMax, b.xMax);
}

}  // namespace detail

// What is wrong with `text` shown in `box` of `layer`, one line per fault; empty when it fits.
inline std::vector<std::string> faults(const engine::TextBox& box, const engine::Layer& layer,
                                       std::string_view text) {
    std::vector<std::string> found;
    if (text.empty()) return found;
    const auto say = [&](const std::string& what) {
        std::string line = "\"";
        line.append(text).append("\": ").append(what);
        found.push_back(std::move(line));
    };
    const engine::Rect rect = box.rect().normalised();
    const double size = box.style().size;

    // Laid out in a box of the same width without a bottom, the text shows every line it needs.
    engine::Rect bottomless = rect;
    bottomless.yMin = rect.yMax - 1e9;
    const std::size_t needed = detail::layout(box, text, bottomless).size();
    const std::size_t shown = detail::layout(box, text, rect).size();
    if (shown < needed) {
        std::ostringstream what;
        what << "needs " << needed << " lines of " << size << " but its " << rect.width() << " x "
             << rect.height() << " box shows " << shown;
        say(what.str());
    }
    engine::Rect unbounded{-1e9, rect.yMin, 1e9, rect.yMax};
    for (std::string_view word : detail::words(text)) {
        const auto lines = detail::layout(box, word, unbounded);
        if (!lines.empty() && lines.front().width > rect.width() + 1e-6) {
            std::ostringstream what;
            what << "\"" << word << "\" is " << lines.front().width << " wide, more than its box's "
                 << rect.width();
            say(what.str());
        }
    }

    const engine::Rect window = layer.visibleWorld();
    const double margin = screenUtil::textMargin;
    for (const engine::TextLine& line : detail::layout(box, text, rect)) {
        const double left = line.left + box.loc().x - window.xMin;
        const double right = window.xMax - (line.left + box.loc().x + line.width);
        if (std::min(left, right) < margin) {
            std::ostringstream what;
            what << "line \"" << detail::plain(line.text) << "\" keeps " << std::min(left, right)
                 << " units from the window's " << (left < right ? "left" : "right")
                 << " edge, less than " << margin;
            say(what.str());
        }
    }
    return found;
}

// The lines of shown boxes of `layer` that run into a line of another shown box: over it, or
// beside it with less than the larger text size between them. One line per pair of lines.
inline std::vector<std::string> overlapFaults(const engine::Layer& layer) {
    std::vector<std::vector<detail::DrawnLine>> boxes;
    for (const auto& drawable : layer.drawOrder()) {
        const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable);
        if (box && box->isVisible()) boxes.push_back(detail::drawnLines(*box, layer));
    }
    std::vector<std::string> found;
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            for (const detail::DrawnLine& first : boxes[a])
                for (const detail::DrawnLine& second : boxes[b]) {
                    const std::optional<double> gap = detail::gapBeside(first.rect, second.rect);
                    const double gutter = std::max(first.size, second.size);
                    if (!gap || *gap >= gutter) continue;
                    std::ostringstream what;
                    what << "line \"" << first.text << "\" runs into line \"" << second.text
                         << "\" of another box: ";
                    if (*gap < 0) what << "they overlap";
                    else what << *gap << " units apart, less than " << gutter;
                    found.push_back(what.str());
                }
    return found;
}

// The faults of every text box (shown or hidden) of every layer on the render list, and the
// overlaps of its shown ones, each line led by `where`.
inline std::vector<std::string> screenFaults(std::string_view where) {
    std::vector<std::string> found;
    const auto add = [&](std::vector<std::string> faults) {
        for (std::string& fault : faults) found.push_back(std::string(where) + ": " + std::move(fault));
    };
    for (const auto& layer : engine::renderList().layers()) {
        for (const auto& drawable : layer->drawOrder()) {
            const auto box = std::dynamic_pointer_cast<engine::TextBox>(drawable);
            if (box) add(faults(*box, *layer, box->string()));
        }
        add(overlapFaults(*layer));
    }
    return found;
}

}  // namespace textFit
