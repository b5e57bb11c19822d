#pragma once

#include "files.h"
#include "picture.h"

#include <functional>

namespace bake {

/// Writes a picture in the format of the atlas pages, which the game reads as `AtlasPage`.
void write_baked_picture(const fs::path& file, const Picture& picture);

/// Gathers the pictures of all sources, packs them into pages and says where each one went.
class Atlas {
public:
    struct Request {
        fs::path source;
        std::function<Picture()> render;
        /// Scenery leaves the first page to text, icons and figures.
        bool scenery = false;
        bool with_mask = false;
        /// All that the picture is made from, and nothing of how it came out: the tour's fingerprints of the display
        /// hold its hash in place of pixels, which the libraries may render a little differently on another processor.
        std::string identity;
    };

    /// Returns the C++ expression for the picture's Image; `definitions` defines what it refers to.
    std::string add(Request request);

    /// Renders and packs everything that was added, and writes one file for each page.
    void bake(const fs::path& folder);
    int page_count() const { return static_cast<int>(page_heights.size()); }
    std::string definitions() const;
    /// Defines `baked_images`: each picture with the hash of its identity.
    std::string identities() const;

private:
    enum class Layer { foreground, scenery };

    struct Entry {
        Layer layer() const;

        Request request;
        Picture picture{};
        int page = -1;
        int left = 0;
        int top = 0;
    };

    /// Fills a new page with the layer's waiting pictures. Returns one that found no room, if there is any.
    const Entry* pack_page(Layer layer);
    void write_page(int page, const fs::path& folder) const;

    std::vector<Entry> entries;
    std::vector<int> page_heights;
};

} // namespace bake
