#pragma once

#include "files.h"
#include "picture.h"

#include <functional>

namespace bake {

/// Gathers the pictures of all sources, packs them into pages and says where each one went.
class Atlas {
public:
    struct Request {
        fs::path source;
        std::function<Picture()> render;
        /// Scenery gives way to what is drawn in turns with text and icons, which has to share their page.
        bool scenery = false;
        bool with_mask = false;
    };

    /// Returns the C++ expression for the picture's Image; `definitions` defines what it refers to.
    std::string add(Request request);

    /// Renders and packs everything that was added, and writes atlas_0.png, atlas_1.png and so on.
    void bake(const fs::path& folder);
    int page_count() const { return static_cast<int>(page_heights.size()); }
    std::string definitions() const;

private:
    struct Entry {
        Request request;
        Picture picture{};
        int page = -1;
        int left = 0;
        int top = 0;
    };

    void pack_next_page();
    void write_page(int page, const fs::path& file) const;

    std::vector<Entry> entries;
    std::vector<int> page_heights;
};

} // namespace bake
