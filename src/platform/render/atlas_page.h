#pragma once

#include "platform/render/bitmap.h"

#include <memory>

struct ZSTD_DCtx_s;

namespace garrison {

/// Reads a baked picture, an atlas page or the window's icon, from the top down. The file is one Zstandard frame,
/// which unpacks several times faster than a PNG: a `Size`, then the pixels row by row. Everything throws when the
/// file is missing or damaged.
class AtlasPage {
public:
    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    static std::string file_name(int page) { return "atlas_" + std::to_string(page) + ".zst"; }
    /// Baked beside the pages.
    static constexpr const char* icon_file_name = "icon.zst";

    AtlasPage(const std::string& folder, int page) : AtlasPage(folder + "/" + file_name(page)) {}
    explicit AtlasPage(std::string path);

    Size size() const { return pixels; }
    /// Fills a bitmap of the page's width with the next rows.
    void read_rows(Bitmap& rows);
    Bitmap read_all();

private:
    void unpack(void* target, std::size_t bytes);
    [[noreturn]] void fail() const;

    std::string path;
    std::string packed;
    std::size_t position = 0;
    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> decoder;
    Size pixels;
};

} // namespace garrison
