/*
 * Walks UTF-8 text symbol by symbol to break it into lines and measure them. Measuring and
 * wrapping both rest on taking one glyph at a time, which shortens the view by at least a byte, so
 * their loops end. The lines are views into the caller's text, which must outlive them.
 */
#include "engine/font.h"

#include <algorithm>
#include <bit>

namespace garrison {
namespace {

char32_t take_code(std::string_view& text) {
    if (text.starts_with("{}")) {
        text.remove_prefix(2);
        return Font::coin_code;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    // A stray continuation byte (one leading 1 bit) or a sequence cut short by the text's end
    // costs one byte and reads as "?".
    if (bytes < 2 || bytes > text.size()) {
        text.remove_prefix(1);
        return bytes == 0 ? lead : U'?';
    }
    // Keeps the lead byte's payload; each further byte adds six bits. C3 A9 gives 3, then 3 * 64 +
    // 0x29 = 0xE9.
    char32_t code = lead & (0xffU >> (bytes + 1));
    for (const char next : text.substr(1, bytes - 1)) code = code << 6U | (static_cast<unsigned char>(next) & 0x3fU);
    text.remove_prefix(bytes);
    return code;
}

/// How many bytes of a paragraph go on its first line: as many words as fit, and at least one.
std::size_t first_line_length(const Font& font, std::string_view paragraph, double wrap) {
    // 0 means no break yet, so a blank at the very start is no place to break. A first word wider
    // than `wrap` runs on to the next blank.
    std::size_t last_blank = 0;
    double pen = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        if (rest.front() == ' ') last_blank = paragraph.size() - rest.size();
        pen += font.take_glyph(rest).advance;
        if (pen > wrap && last_blank > 0) return last_blank;
    }
    return paragraph.size();
}

} // namespace

const Glyph& Font::take_glyph(std::string_view& text) const {
    // The list is built once, so only one symbol is taken off even when the second pass looks up
    // "?".
    for (const char32_t code : {take_code(text), U'?'}) {
        const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                            [](const Glyph& glyph, char32_t wanted) { return glyph.code < wanted; });
        if (found != glyphs.end() && found->code == code) return *found;
    }
    // Reached when the font lacks "?" as well; `glyphs` must not be empty.
    return glyphs.front();
}

std::vector<std::string_view> Font::lines(std::string_view text, double wrap) const {
    std::vector<std::string_view> result;
    while (true) {
        std::size_t length = std::min(text.find_first_of("#\n"), text.size());
        if (wrap > 0) length = first_line_length(*this, text.substr(0, length), wrap);
        result.push_back(text.substr(0, length));
        if (length == text.size()) return result;
        // Drops the "#", newline or blank that ended the line. A text ending in "#" therefore
        // yields a last, empty line.
        text.remove_prefix(length + 1);
    }
}

double Font::line_width(std::string_view line) const {
    double pen = 0;
    while (!line.empty()) pen += take_glyph(line).advance;
    return pen;
}

double Font::width(std::string_view text, double wrap) const {
    double widest = 0;
    for (const std::string_view line : lines(text, wrap)) widest = std::max(widest, line_width(line));
    return widest;
}

double Font::height(std::string_view text, double wrap) const {
    // Even an empty text has one line, so the unsigned subtraction cannot wrap round.
    return line_height + static_cast<double>(lines(text, wrap).size() - 1) * line_spacing(wrap);
}

} // namespace garrison
