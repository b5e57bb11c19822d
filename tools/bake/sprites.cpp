/*
 * Bakes the SVG files in the folders under sprites into Sprite constants, with their frames in the
 * atlas, and ends with a table of all of them. Names are collected in one set across the folders,
 * which both rejects duplicates and puts the table in order.
 */
#include "sources.h"

#include <set>

namespace bake {

void add_sprites(const Folders& folders, Atlas& atlas, GeneratedCode& out) {
    std::set<std::string> names;
    for (const fs::path& folder : sorted_entries(folders.assets / "sprites")) {
        // Passed on to the atlas with every frame of these two folders.
        const bool scenery = folder.filename() == "title" || folder.filename() == "map";
        for (const fs::path& file : sorted_entries(folder)) {
            if (file.extension() != ".svg") continue;
            const std::string name = identifier_of(file);
            if (!names.insert(name).second) throw SourceError(file, "another folder has a sprite of this name");

            const SvgSource source(file, folders, "class", "frame");
            std::vector<std::string> frames;
            // Frames keep the order in which their elements stand in the file.
            for (const auto& layer : source.layers)
                frames.push_back(atlas.add({file, layer.render, scenery, source.exact_mask, layer.identity}));
            out.constant(identifier_of(folder), "Sprite", "sprite", name,
                         braced(literal(name), source.width, source.height, braced(source.origin.x, source.origin.y),
                                out.array("Image", frames)));
        }
    }

    // Walking the set gives the table sorted by name, not by folder, and its size is the number of
    // distinct names.
    out.constants += "constexpr std::array<const Sprite*, " + code(names.size(), "> sprites_by_name{");
    for (const std::string& name : names) out.constants += "&sprite::" + name + ", ";
    out.constants += "};\nstd::span<const Sprite* const> all_sprites() { return sprites_by_name; }\n";
}

} // namespace bake
