/*
 * Turns the rig folders into generated C++ constants and adds their drawings to the atlas.
 * add_rigs() makes a RigReader for a folder; its constructor parses rig.txt and the files it
 * includes into bones and animations, then initialiser() reads the SVG skins and joins everything
 * into one initialiser. Lines take effect from top to bottom and bones are stored by index, so a
 * bone must be declared before a line that uses it. Lines that are not understood and unknown
 * names throw SourceError.
 */
#include "engine/rig.h"
#include "sources.h"

#include <algorithm>
#include <set>

namespace bake {
namespace {

using Words = std::vector<std::string>;

/// Reads one folder of assets/rigs; assets/README.md describes the format.
class RigReader {
public:
    RigReader(const fs::path& folder, GeneratedCode& out) : folder(folder), out(out) { read(folder / "rig.txt"); }

    // The skins are read here, after the constructor has finished, because their layers look up
    // bones by name and need the complete list.
    std::string initialiser(const Folders& folders, Atlas& atlas) const {
        const std::vector<std::string> skins = read_skins(folders, atlas);
        if (skins.empty() || animations.empty() || bones.size() > garrison::Rig::max_bones) {
            throw SourceError(
                folder, code("a rig needs a skin, an animation and at most ", garrison::Rig::max_bones, " bones"));
        }
        std::vector<std::string> baked_animations;
        for (const Animation& animation : animations) {
            baked_animations.push_back(
                braced(literal(animation.name), animation.seconds, out.array("Rig::Track", animation.tracks)));
        }
        return braced(literal(identifier_of(folder)), size.x, size.y, out.array("Rig::Bone", bones),
                      out.array("Rig::Skin", skins), out.array("Rig::Animation", baked_animations));
    }

private:
    // Tracks are held as finished C++ text, so an alias can copy them without parsing anything
    // again.
    struct Animation {
        std::string name;
        double seconds = 0;
        std::vector<std::string> tracks{};
    };

    void read(const fs::path& file) {
        for (const Words& words : read_word_lines(file)) {
            // A keyword counts only with enough arguments: "size 10" has two words, fails
            // is("size", 2) and ends in the error at the bottom. The test also guards the indexing
            // in its branch, so it has to come before any number() in the same condition.
            const auto is = [&](const char* keyword, std::size_t arguments) {
                return words[0] == keyword && words.size() > arguments;
            };
            const auto number = [&](std::size_t index) { return parse_number(words[index], file); };
            if (is("size", 2)) {
                size = {number(1), number(2)};
            } else if (is("default_skin", 1)) {
                default_skin = words[1];
                for (std::size_t i = 2; i < words.size(); ++i) default_skin += ' ' + words[i];
            } else if (is("include", 1)) {
                // The included lines take effect at this point, and the path is relative to the
                // folder of the including file.
                read(file.parent_path() / words[1]);
            } else if (is("bone", 4)) {
                // The parent is looked up before this bone's own name is recorded, so a parent's
                // index is lower than its child's. A dash marks a bone without a parent.
                bones.push_back(braced(words[2] == "-" ? "std::nullopt" : code(bone(words[2], file)),
                                       braced(number(3), number(4))));
                // Must stay in step with bones, since a position in this list is used as the index
                // into that one.
                bone_names.push_back(words[1]);
            } else if (is("animation", 2) && number(2) > 0) {
                // A length of zero or less does not match, so such a line is reported as not
                // understood.
                animations.push_back({words[1], number(2)});
            } else if (is("track", 3) && !animations.empty()) {
                // A track belongs to the animation added last, so one that precedes every
                // animation is an error.
                animations.back().tracks.push_back(track(words, file));
            } else if (is("alias", 2)) {
                add_alias(words[1], words[2], file);
            } else {
                throw SourceError(file, "a line that begins with '" + words[0] + "' is not understood");
            }
        }
    }

    std::string track(const Words& words, const fs::path& file) const {
        if (!std::set<std::string>{"rotate", "x", "y", "scale_x", "scale_y"}.contains(words[2])) {
            throw SourceError(file, "there is no channel '" + words[2] + "'");
        }
        std::vector<std::string> keys;
        // The key "0.5:-12" has its colon at index 3 and becomes the pair 0.5 and -12.
        for (std::size_t i = 3; i < words.size(); ++i) {
            const std::size_t colon = words[i].find(':');
            if (colon == std::string::npos) throw SourceError(file, "the key '" + words[i] + "' is not second:value");
            keys.push_back(
                braced(parse_number(words[i].substr(0, colon), file), parse_number(words[i].substr(colon + 1), file)));
        }
        return braced(bone(words[1], file), "Rig::Channel::" + words[2], out.array("Rig::Key", keys));
    }

    void add_alias(const std::string& name, const std::string& original, const fs::path& file) {
        const auto found = std::find_if(animations.begin(), animations.end(),
                                        [&](const Animation& known) { return known.name == original; });
        if (found == animations.end()) throw SourceError(file, "there is no animation '" + original + "'");
        // The copy becomes the last animation, so track lines after the alias extend the copy and
        // leave the original alone.
        animations.push_back({name, found->seconds, found->tracks});
    }

    std::vector<std::string> read_skins(const Folders& folders, Atlas& atlas) const {
        std::vector<std::string> skins;
        for (const fs::path& file : sorted_entries(folder)) {
            if (file.extension() != ".svg") continue;
            const SvgSource source(file, folders, "data-bone");
            std::vector<std::string> pieces;
            for (const auto& layer : source.layers)
                pieces.push_back(
                    braced(bone(layer.label, file),
                           atlas.add({.source = file, .render = layer.render, .identity = layer.identity})));
            // The default skin goes to the front whatever its file is called; the others keep the
            // order of their files. If no skin bears the default name, the first file's skin stays
            // first.
            skins.insert(source.skin == default_skin ? skins.begin() : skins.end(),
                         braced(literal(source.skin), out.array("Rig::Piece", pieces)));
        }
        return skins;
    }

    std::ptrdiff_t bone(const std::string& name, const fs::path& file) const {
        const auto found = std::find(bone_names.begin(), bone_names.end(), name);
        if (found == bone_names.end()) throw SourceError(file, "there is no bone '" + name + "'");
        return found - bone_names.begin();
    }

    fs::path folder;
    GeneratedCode& out;
    Vec2 size;
    std::string default_skin;
    std::vector<std::string> bone_names;
    std::vector<std::string> bones;
    std::vector<Animation> animations;
};

} // namespace

void add_rigs(const Folders& folders, Atlas& atlas, GeneratedCode& out) {
    std::vector<std::string> rigs;
    for (const fs::path& folder : sorted_entries(folders.assets / "rigs")) {
        if (!fs::is_directory(folder)) continue;
        // The initialiser is an argument, so the whole folder is read before the rig's constant is
        // added.
        out.constant("rigs", "Rig", "rig", identifier_of(folder), RigReader(folder, out).initialiser(folders, atlas));
        rigs.push_back("&rig::" + identifier_of(folder));
    }
    out.constants += code("std::span<const Rig* const> all_rigs() { return ", out.array("const Rig*", rigs), "; }\n");
}

} // namespace bake
