/*
 * Unpacks a baked picture in pieces: the constructor takes the size, and each read goes on where
 * the last one stopped. `position` and the decoder hold the place between calls, so rows come once
 * and in order.
 */
#include "platform/render/atlas_page.h"

#include "platform/data_folders.h"

#include <zstd.h>

#include <stdexcept>

namespace garrison {

AtlasPage::AtlasPage(std::string path)
    : path(std::move(path)), packed(read_file(this->path).value_or("")), decoder(ZSTD_createDCtx(), ZSTD_freeDCtx) {
    unpack(&pixels, sizeof pixels);
    if (pixels.width <= 0 || pixels.height <= 0) fail();
}

void AtlasPage::read_rows(Bitmap& rows) { unpack(rows.pixels.data(), rows.pixels.size() * sizeof(Pixel)); }

// Only for a page from which no rows have been read yet.
Bitmap AtlasPage::read_all() {
    Bitmap whole(pixels.width, pixels.height);
    read_rows(whole);
    return whole;
}

void AtlasPage::unpack(void* target, std::size_t bytes) {
    ZSTD_inBuffer in{packed.data(), packed.size(), position};
    ZSTD_outBuffer out{target, bytes, 0};
    while (out.pos < out.size) {
        const std::size_t before = in.pos + out.pos;
        // A file that ends too early stops making progress; without this check the loop would
        // never end.
        if (ZSTD_isError(ZSTD_decompressStream(decoder.get(), &out, &in)) != 0 || in.pos + out.pos == before) fail();
    }
    position = in.pos;
}

void AtlasPage::fail() const { throw std::runtime_error("cannot load the game's art from " + path); }

} // namespace garrison
