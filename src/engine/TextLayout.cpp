/*
 * Breaks text into lines and places them in a box. layoutText decodes the UTF-8, wraps one
 * newline-separated paragraph at a time until the box's height is used up, then aligns what it
 * kept. Wrapping measures at size 1 against the box width divided by the size; the results are
 * scaled to world units only at the end.
 */
#include "engine/TextLayout.h"

#include "engine/Font.h"

#include <cmath>

namespace engine {

namespace {

// Absorbs rounding in the divisions by size: 0.3 / 0.1 comes out just under 3 in doubles, and a
// bare floor would lose the third line.
constexpr double kFitTolerance = 1e-6;

// Pen positions of each character and the line's width, for text of size 1.
double measure(const std::u32string& text, const Font& font, std::vector<double>* penX) {
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Kerning is added before the position is stored, so it moves this character and those
        // after it.
        if (i > 0) x += font.kerning(text[i - 1], text[i]);
        if (penX != nullptr) penX->push_back(x);
        x += font.advance(text[i]);
    }
    return x;
}

// Greedy word wrap of one paragraph; a word wider than the box is broken between characters.
void wrapParagraph(const std::u32string& paragraph, const Font& font, double maxWidth,
                   std::vector<std::u32string>& out) {
    std::u32string line;
    std::size_t start = 0;
    // The test is <= so that an empty paragraph still makes one pass and leaves a blank line.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(U' ', start);
        if (end == std::u32string::npos) end = paragraph.size();
        std::u32string word = paragraph.substr(start, end - start);
        start = end + 1;

        // Spaces at the start of a line vanish because the line is still empty; repeated spaces
        // between words that share a line are kept.
        std::u32string candidate = line.empty() ? word : line + U' ' + word;
        if (measure(candidate, font, nullptr) <= maxWidth + kFitTolerance) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            out.push_back(std::move(line));
            line.clear();
        }
        while (!word.empty() && measure(word, font, nullptr) > maxWidth + kFitTolerance) {
            // At least one character is taken even if it is wider than the box, otherwise the loop
            // would never end. With advances of 1, no kerning and a width of 3.5, "abcdefgh" gives
            // "abc" and "def", and "gh" starts the next line.
            std::size_t fit = 1;
            while (fit < word.size() && measure(word.substr(0, fit + 1), font, nullptr) <= maxWidth + kFitTolerance) {
                ++fit;
            }
            out.push_back(word.substr(0, fit));
            word.erase(0, fit);
        }
        line = std::move(word);
    }
    out.push_back(std::move(line));
}

}  // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        bool valid = extra >= 0 && i + std::size_t(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + std::size_t(k)]);
            if ((next >> 6) != 0x2) valid = false;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::vector<TextLine> layoutText(std::string_view utf8, const Font& font, double size,
                                 const Rect& box, HAlign alignH, VAlign alignV) {
    std::vector<TextLine> lines;
    if (size <= 0 || utf8.empty()) return lines;
    const Rect r = box.normalised();
    const std::size_t fitting = std::size_t(std::floor(r.height() / size + kFitTolerance));
    if (fitting == 0) return lines;

    std::vector<std::u32string> texts;
    const std::u32string all = decodeUtf8(utf8);
    std::size_t start = 0;
    while (start <= all.size() && texts.size() < fitting) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        wrapParagraph(all.substr(start, end - start), font, r.width() / size, texts);
        start = end + 1;
    }
    // The last paragraph wrapped may have gone past the limit.
    if (texts.size() > fitting) texts.resize(fitting);

    // Counts only the lines kept. Three lines of 30 centred in a box from 0 to 100 start at 50 +
    // 45 = 95, with tops at 95, 65 and 35.
    const double total = double(texts.size()) * size;
    const double firstTop = alignV == VAlign::Top      ? r.yMax
                            : alignV == VAlign::Bottom ? r.yMin + total
                                                       : r.centre().y + total / 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextLine line;
        line.text = std::move(texts[i]);
        line.width = measure(line.text, font, &line.glyphX) * size;
        // The positions stay relative to the line's left edge, which alignment sets separately.
        for (double& x : line.glyphX) x *= size;
        line.left = alignH == HAlign::Left    ? r.xMin
                    : alignH == HAlign::Right ? r.xMax - line.width
                                              : r.centre().x - line.width / 2;
        line.top = firstTop - double(i) * size;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine
