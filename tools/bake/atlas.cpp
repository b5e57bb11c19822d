/*
 * Turns a list of render requests into atlas pages and into the C++ text that says where each
 * picture lies. An entry's index ties everything together: `add` hands out `image_` plus that
 * index, and `definitions` and `identities` write the same names, so entries are never reordered
 * or removed. Rendering waits until `bake`, which fills in the picture, page and position of each
 * entry. So all calls of `add` come before `bake`, and `definitions` and `page_count` are of use
 * only after it.
 */
#include "atlas.h"

#include "code.h"
#include "packer.h"
#include "platform/render/atlas_page.h"

#include <zstd.h>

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
constexpr int backdrop_pixels = 230'000;
constexpr int compression_level = 6;

std::string compressed(std::string_view bytes) {
    // The bound is the longest that zstd can make of this input, so the call never lacks room; the
    // string is then cut to the size really used.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), compression_level);
    if (ZSTD_isError(size) != 0) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

// Workers draw indexes from a shared counter, so one slow job does not hold up the others. `work`
// runs on several threads at once and must write only to what belongs to its index.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when the number is unknown; one worker is still needed
    // then.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1U); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        }));
    }
    // get() also passes on an exception from `work`, so a picture that fails to render ends the
    // bake.
    for (auto& worker : workers) worker.get();
}

// One bit for each pixel, lowest bit first and with no padding between rows: pixel 10 is bit 2 of
// byte 1, and 30 pixels take 4 bytes.
std::string mask_bytes(const Picture& picture) {
    std::vector<int> bytes((picture.pixels.size() + 7) / 8);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        if (picture.pixels[i].alpha >= 128) bytes[i / 8] |= 1 << (i % 8);
    }
    std::string text;
    for (const int byte : bytes) text += std::to_string(byte) + ',';
    return text;
}

/// FNV-1a: stable from one build and machine to the next, unlike std::hash.
std::uint64_t stable_hash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // Where char is signed, a byte above 127 would be sign-extended and spoil the upper bits, so
    // the hash would differ between platforms.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    return hash;
}

} // namespace

std::string Atlas::add(Request request) {
    entries.push_back({std::move(request)});
    return code("image_", entries.size() - 1);
}

// The bytes before compression are the size and then the raw pixels, so whatever reads them must
// agree on the layout of both Size and Pixel.
void write_baked_picture(const fs::path& file, const Picture& picture) {
    const garrison::AtlasPage::Size size{picture.width, picture.height};
    std::string bytes(reinterpret_cast<const char*>(&size), sizeof size);
    bytes.append(reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * sizeof(Pixel));
    write_if_changed(file, compressed(bytes));
}

void Atlas::bake(const fs::path& folder) {
    // Each call writes to its own entry and the vector does not grow meanwhile, so no lock is
    // needed.
    in_parallel(entries.size(), [&](std::size_t i) { entries[i].picture = entries[i].request.render(); });
    for (const Entry& entry : entries) {
        // The limit is 4096 - 4 - 2 = 4090. A picture within it fits beside the white square on a
        // new page, so each round of packing places at least one and the scenery loop below must
        // end.
        if (std::max(entry.picture.width, entry.picture.height) > page_size - white_size - 2 * margin) {
            throw SourceError(entry.request.source, "is too large for an atlas page");
        }
    }
    // The foreground is drawn in quick turns with text, and every change of page would cost a draw call.
    if (const Entry* left_over = pack_page(Layer::foreground)) {
        throw SourceError(left_over->request.source,
                          "finds the first atlas page full: remove a sprite or lower a data-density");
    }
    // Each round makes a page, even when nothing waits, so there is a scenery page in any case.
    while (pack_page(Layer::scenery)) {
    }

    // Cleared only after rendering and packing have succeeded, so an error there leaves the old
    // pages in place. Anything else meant for this folder must be written after `bake`.
    fs::remove_all(folder);
    fs::create_directories(folder);
    in_parallel(page_heights.size(), [&](std::size_t page) { write_page(static_cast<int>(page), folder); });
}

// Needs the rendered picture, as its size counts too: 480 by 480 is 230400 pixels and goes to
// scenery, 479 by 480 is 229920 and may stay in the foreground.
Atlas::Layer Atlas::Entry::layer() const {
    return request.scenery || picture.width * picture.height > backdrop_pixels ? Layer::scenery : Layer::foreground;
}

const Atlas::Entry* Atlas::pack_page(Layer layer) {
    std::vector<Entry*> waiting;
    for (Entry& entry : entries) {
        if (entry.page < 0 && entry.layer() == layer) waiting.push_back(&entry);
    }
    // Tallest first, as the packer wants, and then widest. Equal sizes keep the order in which
    // they were added, so the same input gives the same pages.
    std::ranges::stable_sort(waiting, std::greater(),
                             [](const Entry* entry) { return std::pair(entry->picture.height, entry->picture.width); });

    Packer packer(page_size);
    // The first box on an empty page lands at 0, 0, which is where `write_page` paints the white
    // square.
    packer.place(white_size, white_size);
    const Entry* left_over = nullptr;
    int height = white_size;
    for (Entry* entry : waiting) {
        const auto box = packer.place(entry->picture.width + 2 * margin, entry->picture.height + 2 * margin);
        if (!box) {
            left_over = entry;
            // Smaller pictures further on may still fit, so the search goes on; the last one
            // without room is returned.
            continue;
        }
        // The height is appended only after the loop, so the count of finished pages is the index
        // of this one.
        entry->page = page_count();
        // The position is that of the picture itself, inside its margin: a box at 4 puts the
        // picture at 5.
        entry->left = box->left + margin;
        entry->top = box->top + margin;
        height = std::max(height, box->bottom);
    }
    page_heights.push_back(height);
    return left_over;
}

void Atlas::write_page(int page, const fs::path& folder) const {
    // The sheet is only as high as its lowest box, which saves memory on a page that is partly
    // filled.
    Picture sheet(page_size, page_heights[page]);
    for (int y = 0; y < white_size; ++y) std::fill_n(&sheet.at(0, y), white_size, Pixel{255, 255, 255, 255});
    for (const Entry& entry : entries) {
        const Picture& picture = entry.picture;
        // An empty picture has no edge to repeat, and the clamps below would get an upper bound
        // under their lower one.
        if (entry.page != page || picture.pixels.empty()) continue;
        // The loops run one margin beyond the picture and clamp back into it: column -1 repeats
        // column 0, and column `width` repeats the last.
        for (int y = -margin; y < picture.height + margin; ++y) {
            for (int x = -margin; x < picture.width + margin; ++x) {
                sheet.at(entry.left + x, entry.top + y) =
                    picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            }
        }
    }
    write_baked_picture(folder / garrison::AtlasPage::file_name(page), sheet);
}

std::string Atlas::definitions() const {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const Picture& picture = entry.picture;
        // C++ allows no array without elements, so an empty picture gets `{}` in place of a mask.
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

std::string Atlas::identities() const {
    std::string text = code("constexpr std::array<BakedImage, ", entries.size(), "> baked_image_table{{");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An empty identity would give all such pictures the same hash, so it is refused.
        if (entries[i].request.identity.empty()) throw SourceError(entries[i].request.source, "has no identity");
        text += code("{&image_", i, ", ", stable_hash(entries[i].request.identity), "ULL}, ");
    }
    return text + "}};\nstd::span<const BakedImage> baked_images() { return baked_image_table; }\n";
}

} // namespace bake
