/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and writes bitmaps out as PNG. The kind and the size
 * are read from the raw bytes first, so a picture that is unknown or too large is refused before
 * SDL_image sees it. What it decodes then passes through `to_bitmap`, which settles the pixel
 * format.
 */
#include "platform/render/bitmap.h"

#include "platform/sdl/sdl_handle.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>

namespace garrison {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// The length is given because the text contains zero bytes, at which it would otherwise be cut
// off. Width and height follow directly, four bytes each.
constexpr std::string_view png_start{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::string_view jpeg_start = "\xff\xd8";

/// Bytes past the end read as 0.
std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + size; ++i) {
        number = number << 8U | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
    }
    return number;
}

std::uint32_t longest_png_side(std::string_view bytes) {
    return std::max(big_endian(bytes, png_start.size(), 4), big_endian(bytes, png_start.size() + 4, 4));
}

/// Walks the segments up to the frame header. Empty when anything but a segment with a length comes first.
std::optional<std::uint32_t> longest_jpeg_side(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added: from 2,
    // a length of 16 leads to 20. Even a length of 0 moves on, so the walk ends.
    for (std::size_t at = jpeg_start.size(); at < bytes.size(); at += 2 + big_endian(bytes, at + 2, 2)) {
        const std::uint32_t marker = big_endian(bytes, at, 2);
        const bool frame_header = marker >= 0xffc0 && marker <= 0xffc2;
        // Marker, length and one byte of sample precision take 5 bytes; height and width follow,
        // two bytes each.
        if (frame_header) return std::max(big_endian(bytes, at + 5, 2), big_endian(bytes, at + 7, 2));
        const bool table_or_note = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!table_or_note) break;
    }
    return std::nullopt;
}

std::optional<Bitmap> to_bitmap(Surface surface) {
    // A failed decode arrives as null and skips the conversion; a failed conversion leaves null as
    // well, so one check below covers both.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // Copied by SDL because the surface's rows may be padded, while the bitmap has its own row
    // length.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.bytes_per_row());
    return bitmap;
}

/// The decoders set themselves up on first use, which is not safe from several threads at once.
void prepare_decoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

std::optional<Bitmap> decode_picture(std::string_view bytes, int max_side) {
    // The declared size is checked first: a small file can unpack to gigabytes.
    std::optional<std::uint32_t> side;
    if (bytes.starts_with(png_start)) side = longest_png_side(bytes);
    if (bytes.starts_with(jpeg_start)) side = longest_jpeg_side(bytes);
    // Compared as unsigned, so that a huge declared side cannot turn negative and pass. A side
    // equal to `max_side` is still accepted.
    if (!side || *side > static_cast<std::uint32_t>(max_side)) return std::nullopt;

    prepare_decoders();
    // Reads from the caller's bytes without copying them; they are needed only until the decoding
    // below is done.
    const SdlHandle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const auto decode = bytes.starts_with(png_start) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    return to_bitmap(Surface(decode(source.get())));
}

void save_png(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels and does not free them. Saving only reads them,
    // which is why the const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                             bitmap.height, 32, bitmap.bytes_per_row(),
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw sdl_error("cannot write " + path);
}

} // namespace garrison
