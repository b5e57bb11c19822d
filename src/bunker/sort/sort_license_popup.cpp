/*
 * Shows the popup that offers sort licences and carries out the player's choice. The popup
 * attaches a close button and one item per available offer, and each item attaches its own buy
 * button. A press on that button goes back to buy_offer, which either starts the video or tries
 * the purchase and closes the popup. The outcome is kept in call_shop_premium until on_destroy
 * hands it to the callback.
 */
#include "bunker/sort/sort_license_popup.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/ports/shop_port.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/price_label.h"

namespace garrison {
namespace {

constexpr double popup_y = screen_height - 530.5;
constexpr int slide_frames = frames(0.25);
constexpr double row_width = TitledPanel::content_w;
constexpr double row_height = 186;
/// The first offer's centre lies this far above the popup's.
constexpr double first_row_rise = 118 - row_height / 2;
constexpr double description_top = 222;
constexpr double description_margin = 32;
constexpr Vec2 button_size{170, 90};
/// Between the offer's text, its button and the row's edges.
constexpr double row_gap = (row_height - button_size.y) / 2;
constexpr double picture_scale = 1.5;
constexpr int video_glyph = 25;
constexpr Vec2 glyph_offset{0, -3};

/// An offer's place in the list of three, kept when the video offer is left out.
int item_index(SortOfferId offer) { return static_cast<int>(offer); }

// Rows are placed by the offer's own index and not by how many are shown. With a rise of 118 - 93
// = 25, the centres lie at popup.y - 25, + 161 and + 347, and the last two stay put when the first
// is missing.
double row_centre_y(const TitledPanel& popup, SortOfferId offer) {
    return popup.y - first_row_rise + item_index(offer) * row_height;
}

} // namespace

SortLicensePopup::SortLicensePopup(CallbackWith<bool> on_closed)
    : TitledPanel(popup_y, lang("sort_title"), {.length = slide_frames, .veil_fades = false}),
      on_closed(std::move(on_closed)) {
    attach<BtnCloseSort>(close_place(), *this);
    for (const SortOfferId offer : every<SortOfferId>) {
        if (offer == SortOfferId::buy_1 && !sort_video_available()) continue;
        attach<SortLicenseItem>(Vec2{x, row_centre_y(*this, offer)}, *this, offer);
    }
}

void SortLicensePopup::buy_offer(SortOfferId offer) {
    if (offer == SortOfferId::buy_1) return show_sort_video();
    // True only after a failed purchase. Closing with the cross leaves it false, so the callback
    // hears of a shortage only when the player tried to buy.
    call_shop_premium = !buy_sort_offer(offer);
    close();
}

void SortLicensePopup::draw_panel(Canvas& canvas) const {
    TitledPanel::draw_panel(canvas);
    const Rect area = content_box();
    // The description gets the space from its own top down to the upper edge of the first row,
    // which is 25 + 93 = 118 above the popup's centre.
    const double first_row_top = row_centre_y(*this, SortOfferId::buy_1) - row_height / 2;
    const Rect description{area.left + description_margin, area.top + description_top,
                           area.width - 2 * description_margin, first_row_top - area.top - description_top};
    draw_text_box(canvas, lang("sort_description"), description, font::bunker_big);
    // The video offer's place stays free where there is no video to watch; a picture fills it.
    if (!sort_video_available()) {
        canvas.sprite(sprite::icon_sort_license, {x, row_centre_y(*this, SortOfferId::buy_1)},
                      {.scale = picture_scale});
    }
}

void SortLicensePopup::on_destroy() {
    TitledPanel::on_destroy();
    // The callback comes last, after the base class has done its own part of the teardown.
    on_closed(call_shop_premium);
}

SortLicenseItem::SortLicenseItem(Vec2 position, SortLicensePopup& popup, SortOfferId item_id)
    : Assembly(position), item_id(item_id) {
    create_offer_button(popup);
}

void SortLicenseItem::create_offer_button(SortLicensePopup& popup) {
    // Puts the button's right edge one row_gap, (186 - 90) / 2 = 48, inside the row's right edge.
    attach<SortLicenseBtnAction>(position() + Vec2{(row_width - button_size.x) / 2 - row_gap, 0}, popup, item_id);
}

Rect SortLicenseItem::art_box() const { return Rect::centred(position(), row_width, row_height); }

void SortLicenseItem::on_draw_end(Canvas& canvas) const {
    const Rect row = box();
    // Three gaps are taken off the width: left of the text, between text and button, and right of
    // the button.
    const Rect text_area{row.left + row_gap, row.top, row.width - 3 * row_gap - button_size.x, row.height};
    // Neighbouring rows share one divider. The first row draws the lines above and below itself,
    // the second only the one below, the third none.
    if (item_index(item_id) == 0) canvas.sprite(sprite::ui_divider_small, {x, row.top});
    if (item_index(item_id) != 2) canvas.sprite(sprite::ui_divider_small, {x, row.bottom()});
    draw_text_box(canvas, lang(string_append("sort_", item_id), sort_offer_price(item_id)), text_area, font::bunker_big,
                  {.on = &sprite::settings_bg});
}

SortLicenseBtnAction::SortLicenseBtnAction(Vec2 position, SortLicensePopup& popup, SortOfferId item_id)
    : BtnPlate(position, button_size, ""), item_id(item_id), popup(popup) {
    use_end = true;
    // Read once, when the button is made; press_rule then relies on this value for as long as the
    // popup is up.
    enabled = sort_offer_enabled(item_id);
    // The video offer has no price, so its plate stays blank and draw_button puts the video glyph
    // on it.
    if (item_id != SortOfferId::buy_1) content = price_text({sort_offer_price(item_id), Currency::premium});
}

void SortLicenseBtnAction::draw_button(Canvas& canvas) const {
    BtnPlate::draw_button(canvas);
    if (item_id != SortOfferId::buy_1) return;
    canvas.sprite(sprite::ui_glyphs, position() + glyph_offset, {.frame = video_glyph, .scale = pop_scale()});
}

BtnCloseSort::BtnCloseSort(Vec2 position, SortLicensePopup& popup)
    : BtnPop(position, sprite::btn_medium), popup(popup) {}

void BtnCloseSort::draw_button(Canvas& canvas) const {
    // Follows the same at_rest test as press_rule, so the button looks disabled exactly while it
    // refuses presses.
    draw_face(canvas, popup->at_rest() ? medium_frame::red : medium_frame::disabled, medium_frame::cross);
}

} // namespace garrison
