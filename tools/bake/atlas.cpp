#include "atlas.h"

#include "code.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <png.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace bake {
namespace {

constexpr int page_size = 4096;
/// Each picture's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int margin = 1;
/// The white square in the corner of each page, with which shapes are drawn.
constexpr int white_size = 4;
/// A larger picture is a backdrop, and packed like scenery.
constexpr int backdrop_pixels = 180'000;
/// A smaller picture is a glyph, an icon or a piece of a figure.
constexpr int detail_pixels = 40'000;

/// The order of packing. Details are drawn in quick turns, so they must never be split over two pages.
enum class Rank { detail, panel, scenery };

Rank rank_of(const Picture& picture, bool scenery) {
    const int pixels = picture.width * picture.height;
    if (scenery || pixels > backdrop_pixels) return Rank::scenery;
    return pixels < detail_pixels ? Rank::detail : Rank::panel;
}

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1U); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    for (auto& worker : workers) worker.get();
}

std::string mask_bytes(const Picture& picture) {
    std::vector<int> bytes((picture.pixels.size() + 7) / 8);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        if (picture.pixels[i].alpha >= 128) bytes[i / 8] |= 1 << (i % 8);
    }
    std::string text;
    for (const int byte : bytes) text += std::to_string(byte) + ',';
    return text;
}

} // namespace

std::string Atlas::add(Request request) {
    entries.push_back({std::move(request)});
    return code("image_", entries.size() - 1);
}

void Atlas::bake(const fs::path& folder) {
    in_parallel(entries.size(), [&](std::size_t i) { entries[i].picture = entries[i].request.render(); });
    for (const Entry& entry : entries) {
        if (std::max(entry.picture.width, entry.picture.height) > page_size - white_size - 2 * margin) {
            throw SourceError(entry.request.source, "is too large for an atlas page");
        }
    }
    do {
        pack_next_page();
    } while (std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.page < 0; }));

    fs::remove_all(folder);
    fs::create_directories(folder);
    in_parallel(page_heights.size(),
                [&](std::size_t page) { write_page(static_cast<int>(page), folder / code("atlas_", page, ".png")); });
}

void Atlas::pack_next_page() {
    std::vector<stbrp_node> nodes(page_size);
    stbrp_context packer;
    stbrp_init_target(&packer, page_size, page_size, nodes.data(), page_size);
    stbrp_rect white{.w = white_size, .h = white_size};
    stbrp_pack_rects(&packer, &white, 1);

    int height = white_size;
    for (const Rank rank : {Rank::detail, Rank::panel, Rank::scenery}) {
        std::vector<stbrp_rect> places;
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            const Picture& picture = entries[i].picture;
            if (entries[i].page < 0 && rank_of(picture, entries[i].request.scenery) == rank) {
                places.push_back({.id = i, .w = picture.width + 2 * margin, .h = picture.height + 2 * margin});
            }
        }
        if (!places.empty()) stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()));
        for (const stbrp_rect& place : places) {
            if (place.was_packed == 0) continue;
            Entry& entry = entries[place.id];
            entry.page = page_count();
            entry.left = place.x + margin;
            entry.top = place.y + margin;
            height = std::max(height, place.y + place.h);
        }
    }
    page_heights.push_back(height);
}

void Atlas::write_page(int page, const fs::path& file) const {
    Picture sheet(page_size, page_heights[page]);
    for (int y = 0; y < white_size; ++y) std::fill_n(&sheet.at(0, y), white_size, Pixel{255, 255, 255, 255});
    for (const Entry& entry : entries) {
        const Picture& picture = entry.picture;
        if (entry.page != page || picture.pixels.empty()) continue;
        for (int y = -margin; y < picture.height + margin; ++y) {
            for (int x = -margin; x < picture.width + margin; ++x) {
                sheet.at(entry.left + x, entry.top + y) =
                    picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            }
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(sheet.width),
                    .height = static_cast<png_uint_32>(sheet.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&image, file.c_str(), 0, sheet.pixels.data(), 0, nullptr) == 0)
        throw SourceError(file, image.message);
}

std::string Atlas::definitions() const {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const Picture& picture = entry.picture;
        const bool masked = entry.request.with_mask && !picture.pixels.empty();
        if (masked) text += code("constexpr std::uint8_t mask_", i, "[] = {", mask_bytes(picture), "};\n");
        text += code("constexpr Image image_", i,
                     braced(entry.page, braced(entry.left, entry.top, picture.width, picture.height),
                            braced(picture.area.left, picture.area.top, picture.area.width, picture.area.height),
                            masked ? code("mask_", i) : "{}"),
                     ";\n");
    }
    return text;
}

} // namespace bake
