#include "dialogs/add_floor/selection_dialog.h"

#include "dialogs/add_floor/floor_preview.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/floor_kind.h"
#include "foundation/modals/info.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double info_room = 68;

/// Where the pieces of a row stand, from its top left corner.
struct SelectionLayout {
    Vec2 name;
    Rect picture;
    Vec2 price;
    Vec2 time;
    Vec2 build;

    Vec2 info() const { return {picture.right() - row_margin + padding / 2, name.y}; }
};

// The fewer kinds a category has, the higher its rows are and the larger their pictures.
constexpr SelectionLayout low_row{{28, 42}, {28, 78, 362, 158}, {474, 56}, {474, 114}, {582, 200}};
constexpr SelectionLayout middle_row{{28, 64}, {28, 110, 420, 183}, {474, 116}, {474, 172}, {582, 256}};
constexpr SelectionLayout high_row{{28, 54}, {28, 98, 664, 290}, {28, 454}, {240, 454}, {582, 454}};

/// The rows' height by the number of kinds in the category.
double row_height_for(std::ptrdiff_t kinds) {
    switch (kinds) {
    case 2: return 531;
    case 3: return 353;
    case 4: return 265;
    default: return std::floor(content_area().height / static_cast<double>(std::max<std::ptrdiff_t>(kinds, 1)));
    }
}

const SelectionLayout& layout_for(double row_height) {
    const double rows = content_area().height / row_height;
    return rows > 3.5 ? low_row : rows > 2.5 ? middle_row : high_row;
}

} // namespace

void InitBunkerLevelAddSelection::close_dialog() { show_view(BunkerView::add_overview); }

void InitBunkerLevelAddSelection::build_dialog() {
    const FloorCategory category = globals().view_selected;
    add_header(category_name(category));
    for (const BuildOffer& offer : build_offers(category)) {
        const double row_height = row_height_for(std::ssize(buildable_kinds(category)));
        const BuildingIdentifier kind = offer.copy.building_identifier;
        add_row<BtnLevelSelection>(offer, row_height, bunker_unlock_contains(kind));
        bunker_unlock_delete(kind);
    }
}

BtnLevelSelection::BtnLevelSelection(const BuildOffer& offer, double height, bool is_new)
    : BtnLevelParent(height, level_get_category(offer.copy.building_identifier)), offer(offer), is_new(is_new) {
    if (offer.is_already_built) mark_exhausted();
    require_level(offer.copy.building_level_available);

    const SelectionLayout& layout = layout_for(height);
    attach<BtnInfo>(at(layout.info()), text_of(offer.copy.building_identifier));
    if (available()) attach<BtnLevelSelectionBuild>(at(layout.build), *this);
}

Vec2 BtnLevelSelection::sign_centre() const { return at(layout_for(height()).build); }

void BtnLevelSelection::draw_content(Canvas& canvas) const {
    const SelectionLayout& layout = layout_for(height());
    const BuildingIdentifier kind = offer.copy.building_identifier;
    const Rect picture = at(layout.picture);
    draw_row_title(canvas, lang(spelling(kind)), at(layout.name), picture.width - info_room);
    draw_floor_preview(canvas, kind, picture);
    draw_worker_mark(canvas, kind, picture);
    if (offer.is_already_built) return;

    draw_row_price(canvas, offer.copy.price, at(layout.price), row_button_size.x);
    draw_row_time(canvas, time_(std::max(offer.copy.building_time, 1.0)), at(layout.time), row_button_size.x);
    if (is_new && available()) bunker_unlock_draw(canvas, picture, unlock_scale.value());
}

BtnLevelSelectionBuild::BtnLevelSelectionBuild(Vec2 position, BtnLevelSelection& row)
    : BtnPlate(position, row_button_size, lang("btn_build")), offer(row.offer), row(row) {}

bool BtnLevelSelectionBuild::press_rule(bool family_allows) const {
    if (!globals().tutorial) return family_allows;
    return tutorial_awaits(TutorialStep::build_tank_floor) &&
           offer.copy.building_identifier == BuildingIdentifier::tank_floor;
}

void BtnLevelSelectionBuild::on_click() {
    build_floor(offer, row->y);
    tutorial_trigger();
}

} // namespace garrison
