#pragma once

#include "engine/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace garrison {

enum class Blend { normal, additive };

struct Vertex {
    float x, y;                           ///< Logical units of the display.
    std::uint8_t red, green, blue, alpha; ///< Multiplies the texture. Alpha is not premultiplied.
    float u, v;                           ///< Pixels of the texture.
};

/// One frame's picture as triangles, for the platform to show over black.
struct DrawList {
    /// Every atlas page is opaque white around this texel, so that shapes join whichever batch is open.
    static constexpr float white_texel = 2;

    /// A run of indices that is one draw call.
    struct Batch {
        TextureId texture = 0;
        Blend blend = Blend::normal;
        std::optional<Rect> clip; ///< Logical units of the display.
        int first_index = 0;
        int index_count = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    /// When set, `texts` lists every text that was drawn on the display. For tools and tests.
    bool record_texts = false;
    std::vector<std::string> texts;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        texts.clear();
    }
};

} // namespace garrison
