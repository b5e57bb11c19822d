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
constexpr Vec2 content_size{670, 920};
constexpr double title_height = 116;
constexpr double description_height = 210;
constexpr double text_margin = 32;
constexpr double row_height = 186;
constexpr Vec2 button_size{170, 90};
constexpr int video_glyph = 25;

} // namespace

SortLicensePopup::SortLicensePopup(CallbackWith<bool> on_closed)
    : SlidingPanel(popup_y, sprite::settings_bg, {.length = frames(0.25)}), on_closed(std::move(on_closed)) {
    const Rect area = content();
    attach<BtnCloseSort>(Vec2{area.right() - title_height / 2, area.top + title_height / 2}, *this);
    std::vector<SortOfferId> offers{SortOfferId::buy_always, SortOfferId::buy_5};
    if (sort_video_available()) offers.push_back(SortOfferId::buy_1);
    offers_top = area.bottom() - row_height * static_cast<double>(offers.size());
    for (double row_y = offers_top + row_height / 2; !offers.empty(); row_y += row_height, offers.pop_back()) {
        attach<SortLicenseItem>(Vec2{x, row_y}, *this, offers.back());
    }
}

void SortLicensePopup::buy_offer(SortOfferId offer) {
    if (offer == SortOfferId::buy_1) return show_sort_video();
    call_shop_premium = !buy_sort_offer(offer);
    close();
}

Rect SortLicensePopup::content() const { return Rect::centred(position(), content_size.x, content_size.y); }

void SortLicensePopup::draw_panel(Canvas& canvas) const {
    SlidingPanel::draw_panel(canvas);
    const Rect area = content();
    const Rect title{area.left, area.top, area.width, title_height};
    canvas.additive([&] { canvas.rounded_rect(title, 2 * padding, white, 0.1); });
    canvas.text(lang("sort_title"), title.centre() - Vec2{title_height / 2 - padding, 0}, font::bunker_header,
                {.scale = 1.05, .max_width = title.width - title_height - text_margin, .shadow = 3});
    canvas.sprite(sprite::ui_divider_small, {x, title.bottom()});

    const Rect description{area.left + text_margin, offers_top - description_height - 2 * padding,
                           area.width - 2 * text_margin, description_height};
    draw_text_box(canvas, lang("sort_description"), description, font::bunker_big);
    // Without the video offer there is room for a picture.
    const double room = description.top - title.bottom();
    if (room > sprite::icon_sort_license.height) {
        canvas.sprite(sprite::icon_sort_license, {x, title.bottom() + room / 2 + 3 * padding}, {.scale = 1.5});
    }
}

void SortLicensePopup::on_destroy() {
    SlidingPanel::on_destroy();
    on_closed(call_shop_premium);
}

SortLicenseItem::SortLicenseItem(Vec2 position, SortLicensePopup& popup, SortOfferId item_id)
    : Assembly(position), item_id(item_id) {
    attach<SortLicenseBtnAction>(position + Vec2{(content_size.x - button_size.x) / 2 - text_margin, 0}, popup,
                                 item_id);
}

Rect SortLicenseItem::art_box() const { return Rect::centred(position(), content_size.x, row_height); }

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
    canvas.sprite(sprite::ui_glyphs, {x, y - 3}, {.frame = video_glyph, .scale = pop_scale()});
}

BtnCloseSort::BtnCloseSort(Vec2 position, SortLicensePopup& popup)
    : BtnPop(position, sprite::btn_medium), popup(popup) {}

void BtnCloseSort::draw_button(Canvas& canvas) const {
    draw_face(canvas, popup->at_rest() ? medium_frame::red : medium_frame::disabled, medium_frame::cross);
}

} // namespace garrison
