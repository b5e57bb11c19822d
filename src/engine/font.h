#pragma once

#include "engine/sprite.h"

#include <string_view>
#include <vector>

namespace garrison {

struct Glyph {
    char32_t code = 0;
    double advance = 0;
    Image image;           ///< Its area is measured from the pen on the baseline.
    bool coloured = false; ///< The currency symbols keep their colours in text of any colour.
};

/// A baked font. Texts are UTF-8; "#" breaks a line, "{}" is the coin symbol and "@" the premium symbol.
struct Font {
    static constexpr char32_t coin_code = U'¤';
    static constexpr char32_t premium_code = U'@';

    std::string_view name;
    double size = 0; ///< In points; an em is 4/3 of it.
    double line_height = 0;
    double baseline = 0;           ///< Below the top of a line.
    std::span<const Glyph> glyphs; ///< Ordered by code.

    /// Takes the first symbol off a text that is not empty. One that the font lacks reads as "?".
    const Glyph& take_glyph(std::string_view& text) const;

    /// Breaks a text at "#" and, given a `wrap` width, between words.
    std::vector<std::string_view> lines(std::string_view text, double wrap = 0) const;
    /// Wrapped text is set a little looser than the font's own lines.
    double line_spacing(double wrap) const { return wrap > 0 ? 1.75 * size : line_height; }
    double line_width(std::string_view line) const;
    double width(std::string_view text, double wrap = 0) const;
    double height(std::string_view text, double wrap = 0) const;
};

} // namespace garrison
