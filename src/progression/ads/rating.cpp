/*
 * Asks for a review in a speech bubble that draws its own stars, text and two buttons. A press
 * notes the button under the pointer, and the release acts on it: either button closes the bubble,
 * but only a yes that is still under the pointer opens the store page and saves a flag.
 * ask_for_rating reads that flag, so the question stops once the page has been opened. Hit test
 * and drawing share the same offsets, which keeps the buttons where they are seen.
 */
#include "progression/ads/rating.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "engine/world.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/tables/web_settings.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "progression/list_card.h"

#include <utility>

namespace garrison {
namespace {

constexpr std::string_view rated_key = "rated_us";
constexpr SpeakerStyle style_of_rating{.move_speed = 4, .from_display_edge = true};
constexpr int ios_7_0_4 = (7 << 24) + 4;

// Measured from the bubble's centre. The buttons take three quarters of half the bubble's width less its spacing.
constexpr double bubble_width = 580;
constexpr Vec2 button_size{(bubble_width - 3 * padding) / 2 * 0.75, 56};
// Half a button plus three paddings from the centre to each side, which leaves six paddings
// between the two buttons.
constexpr Vec2 button_offset{(6 * padding + button_size.x) / 2, 102};
constexpr double button_shadow = 2;
constexpr double button_shadow_alpha = 0.4;
constexpr double caption_scale = 0.9;
constexpr Vec2 text_size{0.9 * bubble_width, 92};
constexpr double text_y = 2;
constexpr double stars_y = -(92 + padding);
constexpr double star_scale = 1.25;
/// Our star is drawn larger than the arc was laid out for, so the stars stand as far apart as they are wide.
constexpr double star_spacing = 58;

Vec2 offset_of(Rating::Choice choice) {
    return {choice == Rating::Choice::yes ? -button_offset.x : button_offset.x, button_offset.y};
}

std::string review_page() {
    const Device& device = platform().device;
    switch (device.os) {
    case OsKind::ios: return web_setting(device.os_version >= ios_7_0_4 ? "review_url_ios" : "review_url_ios_old");
    case OsKind::android: return web_setting("review_url_android");
    case OsKind::desktop: break;
    }
    // Reached by the desktop, whose case only breaks out of the switch.
    return web_setting("review_url_other");
}

} // namespace

Rating::Rating()
    : Speaker(Side::left, view_top() + screen_height - 2 * padding, lang("rating_thanks"), style_of_rating) {
    // Closing is left to on_release_anywhere, so that a tap beside the buttons does not answer the
    // question.
    tap_to_continue = false;
}

Rect Rating::button_box(Choice choice) const {
    return Rect::centred(bubble_centre() + offset_of(choice), button_size.x, button_size.y);
}

void Rating::on_press_anywhere() {
    for (const Choice choice : {Choice::yes, Choice::no}) {
        if (button_box(choice).contains(pointer())) pressed = choice;
    }
}

void Rating::on_release_anywhere() {
    // Emptied before anything else, so one press is answered by one release at most and the button
    // is no longer drawn as pressed.
    const std::optional<Choice> choice = std::exchange(pressed, std::nullopt);
    if (!choice) return;
    // This comes before the test for yes, so a yes that the pointer has slid off still closes the
    // bubble. Nothing is saved then, and the question may come again.
    dismiss();
    if (choice != Choice::yes || !button_box(Choice::yes).contains(pointer())) return;
    platform().web.open_link(review_page());
    // Records that the page was asked for; whether a review was written is not known here.
    io_set(Section::user, rated_key, 1);
    save();
}

void Rating::draw_speech(Canvas& canvas, Vec2 centre, double growth) const {
    for (int star = -2; star <= 2; ++star) {
        // The square bends the row into an arc: the middle star is highest, its neighbours stand 4
        // lower and the outer ones 16 lower. They are turned by 8 and 16 degrees, the left and
        // right halves in opposite directions.
        const Vec2 offset{star * star_spacing, stars_y + 4 * star * star};
        canvas.sprite(sprite::rating_star, centre + offset * growth,
                      {.scale = star_scale * growth, .angle = -8.0 * star, .tint = col_green});
    }
    draw_text_box(canvas, speech,
                  Rect::centred(centre + Vec2{0, text_y * growth}, text_size.x * growth, text_size.y * growth),
                  font::bunker_big, {.scale = 1.15 * growth, .colour = black, .alpha = growth});
    for (const Choice choice : {Choice::yes, Choice::no}) {
        const Vec2 middle = centre + offset_of(choice) * growth;
        const Rect plate = Rect::centred(middle, button_size.x * growth, button_size.y * growth);
        canvas.rounded_rect({plate.left + button_shadow, plate.top + button_shadow, plate.width, plate.height},
                            button_size.y / 2 * growth, black, button_shadow_alpha);
        // The box is given at full size because growth goes along as the scale. The shadow above
        // takes no scale, so its rectangle is shrunk beforehand.
        draw_plate_button(canvas, Rect::centred(middle, button_size.x, button_size.y), PlateColour::green, {},
                          pressed == choice, {.scale = growth});
        canvas.text(lang(choice == Choice::yes ? "rating_yes" : "rating_no"), middle, font::bunker_big,
                    {.scale = caption_scale * growth, .max_width = plate.width - 4 * padding, .shadow = 2});
    }
}

void ask_for_rating() {
    // The second test keeps a repeated call from stacking a second bubble on an open one.
    if (!io_flag(Section::user, rated_key) && !exists<Rating>()) create<Rating>();
}

} // namespace garrison
