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
constexpr double description_height = 210;
constexpr double text_margin = 32;
constexpr double row_height = 186;
constexpr Vec2 button_size{170, 90};
constexpr double picture_scale = 1.5;
constexpr int video_glyph = 25;
constexpr Vec2 glyph_offset{0, -3};

} // namespace

SortLicensePopup::SortLicensePopup(CallbackWith<bool> on_closed)
    : TitledPanel(popup_y, lang("sort_title"), {.length = slide_frames}), on_closed(std::move(on_closed)) {
    attach<BtnCloseSort>(close_place(), *this);
    const auto offers = std::span(every<SortOfferId>).subspan(sort_video_available() ? 0 : 1);
    offers_top = content_box().bottom() - row_height * static_cast<double>(offers.size());
    for (double row_y = offers_top + row_height / 2; const SortOfferId offer : offers) {
        attach<SortLicenseItem>(Vec2{x, row_y}, *this, offer);
        row_y += row_height;
    }
}

void SortLicensePopup::buy_offer(SortOfferId offer) {
    if (offer == SortOfferId::buy_1) return show_sort_video();
    call_shop_premium = !buy_sort_offer(offer);
    close();
}

void SortLicensePopup::draw_panel(Canvas& canvas) const {
    TitledPanel::draw_panel(canvas);
    const Rect area = content_box();
    const Rect title = title_band();

    const Rect description{area.left + text_margin, offers_top - description_height - 2 * padding,
                           area.width - 2 * text_margin, description_height};
    draw_text_box(canvas, lang("sort_description"), description, font::bunker_big);
    // Without the video offer there is room for a picture.
    const double room = description.top - title.bottom();
    if (room > sprite::icon_sort_license.height) {
        canvas.sprite(sprite::icon_sort_license, {x, title.bottom() + room / 2 + 3 * padding},
                      {.scale = picture_scale});
    }
}

void SortLicensePopup::on_destroy() {
    TitledPanel::on_destroy();
    on_closed(call_shop_premium);
}

SortLicenseItem::SortLicenseItem(Vec2 position, SortLicensePopup& popup, SortOfferId item_id)
    : Assembly(position), item_id(item_id) {
    create_offer_button(popup);
}

void SortLicenseItem::create_offer_button(SortLicensePopup& popup) {
    attach<SortLicenseBtnAction>(position() + Vec2{(row_width - button_size.x) / 2 - text_margin, 0}, popup, item_id);
}

Rect SortLicenseItem::art_box() const { return Rect::centred(position(), row_width, row_height); }

void SortLicenseItem::on_draw_end(Canvas& canvas) const {
    const Rect row = box();
    Rect text_area = row.grown(-text_margin);
    text_area.width -= button_size.x + text_margin;
    canvas.sprite(sprite::ui_divider_small, {x, row.top});
    draw_text_box(canvas, lang(string_append("sort_", item_id), sort_offer_price(item_id)), text_area,
                  font::bunker_big);
}

SortLicenseBtnAction::SortLicenseBtnAction(Vec2 position, SortLicensePopup& popup, SortOfferId item_id)
    : BtnPlate(position, button_size, ""), item_id(item_id), popup(popup) {
    use_end = true;
    enabled = sort_offer_enabled(item_id);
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
    draw_face(canvas, popup->at_rest() ? medium_frame::red : medium_frame::disabled, medium_frame::cross);
}

} // namespace garrison
