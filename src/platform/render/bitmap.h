#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace garrison {

/// Alpha is not premultiplied.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int bytes_per_row() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

/// Decodes a PNG or JPEG from outside. Empty when it is neither, is broken, or declares a side over `max_side`.
std::optional<Bitmap> decode_picture(std::string_view bytes, int max_side);

/// Throws when it fails.
void save_png(const Bitmap& bitmap, const std::string& path);

} // namespace garrison
