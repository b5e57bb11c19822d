// Bakes assets/ into atlas pages and the C++ constants that describe them. The build runs it.

#include "platform/render/atlas_page.h"
#include "sources.h"

#include <iostream>

namespace bake {
namespace {

// Call it after `bake`, as the atlas knows pages and positions only then. Each header is written
// separately, so a change to one kind of art leaves the other headers untouched.
void write_code(const GeneratedCode& out, const Atlas& atlas, const fs::path& folder) {
    const std::string notice = "// Generated from assets/ by tools/bake.\n";
    std::string source = notice + "#include \"art/lookup.h\"\n";
    for (const auto& [name, text] : out.headers) {
        write_if_changed(folder / (name + ".h"), code(notice, "#pragma once\n", text));
        source += code("#include \"art/", name, ".h\"\n");
    }
    write_if_changed(folder / "atlas.h",
                     code(notice, "#pragma once\nnamespace garrison { extern const int atlas_pages; }\n"));
    // The order matters, since C++ needs a name declared before its use: arrays refer to images,
    // constants to arrays, and the table at the end takes the addresses of the images.
    write_if_changed(
        folder / "art.cpp",
        code(source, "#include \"art/atlas.h\"\n#include <array>\nnamespace garrison {\nconst int atlas_pages = ",
             atlas.page_count(), ";\n", atlas.definitions(), out.arrays, out.constants, atlas.identities(), "}\n"));
}

/// The window's icon, beside the atlas pages: the picture that the desktop entry names, rendered small.
void bake_icon(const Folders& folders, const fs::path& pages) {
    const SvgSource source(folders.assets / "icon.svg", folders, "data-frame");
    // Only the first layer is written, in the same format as a page.
    write_baked_picture(pages / garrison::AtlasPage::icon_file_name, source.layers.front().render());
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    using namespace bake;
    // The program's name and five arguments. A wrong call returns 2, a failed bake 1.
    if (argc != 6) {
        std::cerr << "usage: bake ASSETS FONTS CACHE CODE_OUT PAGES_OUT\n";
        return 2;
    }
    try {
        const Folders folders{.assets = argv[1], .cache = argv[3]};
        Atlas atlas;
        GeneratedCode out;
        // The three add steps queue pictures and collect code that refers to them by name.
        add_fonts(folders, argv[2], atlas, out);
        add_sprites(folders, atlas, out);
        add_rigs(folders, atlas, out);
        // This empties the pages folder, so the icon has to follow it, and the code comes last
        // because it needs the final positions.
        atlas.bake(argv[5]);
        bake_icon(folders, argv[5]);
        write_code(out, atlas, argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
