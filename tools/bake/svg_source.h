#pragma once

#include "files.h"
#include "picture.h"

#include <functional>

namespace bake {

/// Where the sources are, and where rendered pictures are kept from one build to the next.
struct Folders {
    fs::path assets;
    fs::path cache;
};

/// An SVG file with the shared definitions added, split into the layers that are baked one by one.
struct SvgSource {
    struct Layer {
        std::string label; ///< The value of the attribute that marked it.
        std::function<Picture()> render;
        /// All that its picture is made from: the SVG text without the other layers, and the density.
        std::string identity;
    };

    /// A layer is a top-level element with `marker="value"`, or with any value if that is empty.
    /// A file without one is a single layer.
    SvgSource(const fs::path& file, const Folders& folders, const char* marker, std::string_view value = {});

    double width = 0;
    double height = 0;
    Vec2 origin;
    std::string skin;
    bool exact_mask = false;
    std::vector<Layer> layers;
};

} // namespace bake
