/*
 * Bakes each font listed in fonts.txt into glyph pictures and a Font constant. FreeType draws the
 * ordinary characters at once, while the two currency symbols come from SVG files and are rendered
 * later by the atlas. Both kinds end as an element of the font's glyph array that holds the code,
 * the advance and the atlas expression for the picture. Pictures are measured in pixels, but areas
 * and advances in logical units, which are pixels divided by `density`.
 */
#include "engine/font.h"
#include "sources.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <set>

namespace bake {
namespace {

using garrison::Font;

/// Pixels a logical unit: sharp on a dense display, and still smooth in the small desktop window.
constexpr double density = 1.25;

// The set puts the codes in ascending order and drops doubles, so the glyph array is sorted by
// code.
std::set<char32_t> baked_codes() {
    std::set<char32_t> codes{U'–', U'—', U'‘', U'’', U'‚', U'“', U'”', U'„', U'…', U'•', U'€'};
    for (char32_t code = U' '; code <= U'~'; ++code) codes.insert(code);
    for (const char32_t code : std::u32string_view(U"\u00a0¤°·×«»ÄÖÜäöüßéèáàçñ")) codes.insert(code);
    return codes;
}

/// The glyph in the face's slot, white, with a clear rim of one pixel.
Picture glyph_picture(FT_GlyphSlot slot) {
    const int width = static_cast<int>(slot->bitmap.width) + 2;
    const int height = static_cast<int>(slot->bitmap.rows) + 2;
    // The area is relative to the pen on the baseline, with y downwards; FreeType counts
    // bitmap_top upwards, hence the minus. The extra 1 makes up for the rim: with bitmap_left 2
    // and a bitmap 8 wide, the area begins at 1 / 1.25 = 0.8 and is 10 / 1.25 = 8 wide.
    Picture picture(
        width, height,
        {(slot->bitmap_left - 1) / density, (-slot->bitmap_top - 1) / density, width / density, height / density});
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x)
            picture.at(x, y) = {255, 255, 255, slot->bitmap.buffer[(y - 1) * slot->bitmap.pitch + x - 1]};
    }
    // A character without ink, such as the space, becomes an empty picture here but keeps its
    // advance.
    return picture.trimmed();
}

/// A currency symbol, about an em high and centred on the capital letters.
std::string symbol_glyph(char32_t code, const fs::path& file, double em, const Folders& folders, Atlas& atlas) {
    const SvgSource source(file, folders, "class", "frame");
    const double size = 1.05 * em;
    // Captured by value, because the atlas calls this from `bake`, when the locals of this
    // function are long gone.
    const auto render = [=] {
        Picture picture = source.layers.front().render();
        const double scale = size / source.height;
        const Vec2 corner = (Vec2{picture.area.left, picture.area.top} + source.origin) * scale;
        // The centre lies 0.33 em above the baseline: a frame 1.05 em high reaches from -0.855 em
        // to 0.195 em. The 0.04 em on the left is half of the 0.08 em added to the advance, so a
        // square symbol has equal gaps on both sides.
        picture.area = {corner.x + 0.04 * em, corner.y - 0.33 * em - size / 2, picture.area.width * scale,
                        picture.area.height * scale};
        return picture;
    };
    return braced(static_cast<unsigned>(code), size + 0.08 * em,
                  atlas.add({.source = file,
                             .render = render,
                             .identity = bake::code(source.layers.front().identity, " as a symbol of em ", em)}),
                  "true");
}

} // namespace

void add_fonts(const Folders& folders, const fs::path& font_folder, Atlas& atlas, GeneratedCode& out) {
    const fs::path list = folders.assets / "fonts.txt";
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw SourceError(list, "FreeType does not start");
    // Releases the library on a throw as well. That also closes the faces opened from it, so none
    // is closed by hand.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    for (const std::vector<std::string>& words : read_word_lines(list)) {
        if (words.size() != 3) throw SourceError(list, "a line is a name, a font file and a size");
        const fs::path file = font_folder / words[1];
        const double size = parse_number(words[2], list);
        // Turns points into units of 1/96 inch: 12 becomes 16.
        const double em = size * 4 / 3;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw SourceError(file, "is no font");
        // The size is in 64ths of a point, and at 72 dots an inch a point is a pixel: an em of 16
        // asks for 16 * 1.25 * 64 = 1280, or 20 pixels. The width of 0 means the same as the
        // height.
        FT_Set_Char_Size(face, 0, std::lround(em * density * 64), 72, 72);

        std::vector<std::string> glyphs;
        for (const char32_t code : baked_codes()) {
            // A symbol is baked only if its code is also among `baked_codes`.
            if (code == Font::coin_code || code == Font::premium_code) {
                const char* name = code == Font::coin_code ? "coin.svg" : "premium.svg";
                glyphs.push_back(symbol_glyph(code, folders.assets / "glyphs" / name, em, folders, atlas));
            } else if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) {
                // The next load overwrites the face's slot, so the picture is made now and the
                // closure keeps its own copy. The advance is in 64ths of a pixel: 800 gives 800 /
                // 64 / 1.25 = 10 units.
                glyphs.push_back(braced(static_cast<unsigned>(code),
                                        static_cast<double>(face->glyph->advance.x) / 64 / density,
                                        atlas.add({.source = file,
                                                   .render = [picture = glyph_picture(face->glyph)] { return picture; },
                                                   .identity = bake::code("glyph ", static_cast<unsigned>(code), " of ",
                                                                          words[1], " at ", em)})));
            }
        }
        // This baseline puts the capital letters in the middle of the line.
        out.constant("fonts", "Font", "font", words[0],
                     braced(literal(words[0]), size, 1.2 * em, 0.93 * em, out.array("Glyph", glyphs)));
    }
}

} // namespace bake
