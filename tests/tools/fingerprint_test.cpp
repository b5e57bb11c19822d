#include "art/atlas.h"
#include "art/fonts.h"
#include "dev/tour/fingerprint.h"
#include "engine/canvas.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

constexpr Rect display{0, 0, 720, 1280};
constexpr double texels_a_unit = 1.25;

/// Two pages of the test's own, well after the game's.
constexpr TextureId own_page = 10;
constexpr int pages = own_page + 2;
/// A picture as the baker might have packed and trimmed it on one machine...
constexpr Image packed{.texture = own_page, .texels = {100, 100, 50, 40}, .area = {-10, -20, 40, 32}};
/// ...and on another, where its left column came out clear and was trimmed, and it landed elsewhere on another page.
constexpr Image repacked{.texture = own_page + 1,
                         .texels = {300, 500, 49, 40},
                         .area = {-10 + 1 / texels_a_unit, -20, 40 - 1 / texels_a_unit, 32}};
constexpr std::uint64_t source = 0x5eed;
constexpr std::array packed_frames{packed};
constexpr std::array repacked_frames{repacked};
constexpr Sprite packed_sprite{"badge", 40, 32, {10, 20}, packed_frames};
constexpr Sprite repacked_sprite{"badge", 40, 32, {10, 20}, repacked_frames};

struct Scene {
    const Sprite* art = &packed_sprite;
    Vec2 at{200, 300};
    Colour tint = white;
    std::string text = "Storage";
    Vec2 text_at{100, 600};
    Rect shape{50, 50, 300, 80};
    Colour shape_colour{30, 60, 120};
};

std::uint64_t fingerprint_of(const Scene& scene, std::uint64_t art_source = source) {
    EXPECT_LT(atlas_pages, own_page);
    DrawList list;
    Canvas canvas(list, display, pages);
    canvas.rect(scene.shape, scene.shape_colour);
    canvas.sprite(*scene.art, scene.at, {.tint = scene.tint});
    // Half of it, as a bar that is half full draws it.
    canvas.sprite_part(*scene.art, {0, 0, 20, 32}, scene.at + Vec2{0, 100}, {.tint = scene.tint});
    canvas.text(scene.text, scene.text_at, font::bunker_small);

    std::vector<BakedImage> images(baked_images().begin(), baked_images().end());
    images.push_back({scene.art->frames.data(), art_source});
    return Fingerprinter(images, pages)(list);
}

TEST(Fingerprint, SeesWhatAPlayerWouldSee) {
    const std::uint64_t clean = fingerprint_of({});
    const struct {
        const char* change;
        Scene scene;
        std::uint64_t art_source = source;
    } cases[] = {
        {"the art moved by 2 units", {.at = {202, 300}}},
        {"the art moved by 2 units down", {.at = {200, 302}}},
        {"the art tinted", {.tint = {255, 250, 255}}},
        {"the art's source edited, at the same size", {}, source + 1},
        {"one letter of the text", {.text = "Storagf"}},
        {"the text moved by 2 units", {.text_at = {102, 600}}},
        {"the shape moved by 2 units", {.shape = {50, 52, 300, 80}}},
        {"the shape's colour", {.shape_colour = {30, 60, 121}}},
    };
    for (const auto& changed : cases)
        EXPECT_NE(fingerprint_of(changed.scene, changed.art_source), clean) << changed.change;
}

TEST(Fingerprint, IgnoresHowTheArtCameOutAndWhereItWasPacked) {
    EXPECT_EQ(fingerprint_of({.art = &repacked_sprite}), fingerprint_of({}));
    // Less than what a pixel of the display can show.
    EXPECT_EQ(fingerprint_of({.at = {200.05, 300}}), fingerprint_of({}));
}

} // namespace
} // namespace garrison
