/*
 * Draws the legal links as steel plates and opens a page on release, with the device's language
 * for both label and page.
 */
#include "foundation/settings/btn_link.h"

#include "foundation/buttons/btn_plate.h"
#include "foundation/layout.h"

namespace garrison {
namespace {

constexpr Vec2 link_size{172, 62};
// The centre line of the row. Half the plate's height is taken off as well, so the lower edges
// stay two paddings above the bottom of the screen.
constexpr double links_y = screen_height - 2 * padding - link_size.y / 2;

} // namespace

BtnLink::BtnLink(Vec2 position, LegalPage page, std::string content)
    : Actor(position), page(page), content(std::move(content)) {}

Rect BtnLink::art_box() const { return Rect::centred(position(), link_size.x, link_size.y); }

void BtnLink::on_pointer_released() { open_legal_page(page, platform().device.language); }

void BtnLink::on_draw_end(Canvas& canvas) const { draw_plate_button(canvas, art_box(), PlateColour::steel, content); }

void create_legal_links() {
    const bool german = platform().device.language == "de";
    // The centres lie at one, two and three quarters of the width.
    const double quarter = screen_width() / 4;
    create<BtnLink>(Vec2{quarter, links_y}, LegalPage::imprint, german ? "Impressum" : "Imprint");
    create<BtnLink>(Vec2{2 * quarter, links_y}, LegalPage::terms, german ? "AGBs" : "Terms");
    create<BtnLink>(Vec2{3 * quarter, links_y}, LegalPage::privacy, german ? "Datenschutz" : "Privacy");
}

} // namespace garrison
