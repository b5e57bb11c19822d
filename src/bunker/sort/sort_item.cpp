/*
 * Draws one row of the floor sorting screen: the floor's picture and name, a strip for its
 * category, and icons for its residents or for what belongs to that kind of floor. The helpers
 * turn a floor record into names and the names into pictures. The constructor runs them once and
 * keeps the result, so drawing needs neither the record nor the production table. The row does not
 * move itself: SortList sets its height on the screen, its drag flag and its depth, and on_draw
 * lays everything out from that position.
 */
#include "bunker/sort/sort_item.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "art/ui.h"
#include "floors/floor_kind.h"
#include "floors/slots/research.h"
#include "foundation/layout.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double picture_scale = 0.4;
constexpr double margin = 3 * padding;
constexpr double icon_height = 76;
constexpr double mark_height = 54;
constexpr double icon_gap = 12;
constexpr double icons_drop = 2.5 * padding;
constexpr double name_drop = 1.5 * padding;
constexpr double picture_border = 4;
constexpr double picture_corner = 6;
constexpr double border_shade = 0.6;
constexpr double lifted_shadow = 0.3;
constexpr int lifted_frame = 1;
constexpr EnumMap<FloorCategory, int> strip_frames{0, 0, 1, 2, 3, 4, 0};

using Names = std::vector<std::string>;

Names units_of_grade(int grade) {
    Names names;
    for (const UnitType type : every<UnitType>) names.push_back(text_of(unit_of(type, grade)));
    return names;
}

Names items_of(SupplyResource resource) {
    Names names;
    for (const ProductionRow& row : tables().production) {
        // Rows of type "producer" give no name here, even when their category matches.
        if (row.item_category == resource && row.item_type != "producer") names.push_back(row.item_name);
    }
    names.push_back(level_supply_find_name_by_category(resource));
    return names;
}

/// What is made, researched or taught on a kind of floor.
Names products_of(BuildingIdentifier identifier) {
    // The first lookup that succeeds decides. A floor tied to one unit type lists that unit in
    // grades 1 to 3 and never reaches the resource lookup or the switch.
    if (const auto type = unit_type_of(identifier)) {
        return {text_of(unit_of(*type, 1)), text_of(unit_of(*type, 2)), text_of(unit_of(*type, 3))};
    }
    if (const auto resource = resource_of(identifier)) return items_of(*resource);
    switch (identifier) {
    case BuildingIdentifier::research_floor_4: {
        using enum SupplyResource;
        const auto current = level_research_find_name_by_category;
        return {current(food), current(water), current(oxygen), current(energy)};
    }
    case BuildingIdentifier::espionage_floor: return {"agent_loki", "agent_strength", "agent_bunker"};
    case BuildingIdentifier::education_floor: return {"cook", "plumber", "electrician", "mechanic"};
    // The remaining kinds list each unit type at a single grade. A floor digit below 1 counts as
    // grade 1.
    default: return units_of_grade(std::max(1, floor_digit(identifier)));
    }
}

/// The icons beside the floor's picture.
std::vector<ProductPicture> fill_sort_row(const FloorRecord& floor) {
    std::vector<ProductPicture> icons;
    if (floor.building_category() == FloorCategory::appartement) {
        // An empty name still gives a mark, with frame 0 instead of 1, so vacant places show in
        // the row as well.
        for (const std::string& name : floor.officers) icons.push_back({&sprite::resident_mark, name.empty() ? 0 : 1});
        return icons;
    }
    for (const std::string& name : products_of(floor.building_identifier)) {
        // Names without a picture are dropped here, which lets on_draw dereference each icon
        // without a check.
        if (const ProductPicture picture = product_picture(name); picture.sprite) icons.push_back(picture);
    }
    return icons;
}

} // namespace

SortItem::SortItem(const FloorRecord& floor, int floor_number)
    : Actor(screen_centre()), identifier(floor.building_identifier), floor_number(floor_number),
      icons(fill_sort_row(floor)) {}

Rect SortItem::art_box() const { return Rect::centred(position(), column_width, row_height); }

void SortItem::on_draw(Canvas& canvas) const {
    const Rect row = box();
    const FloorKind& kind = floor_kind(identifier);
    if (dragged) canvas.rect(row.grown(padding), black, lifted_shadow);
    canvas.sprite_stretched(sprite::ui_row, row, {.frame = dragged ? lifted_frame : 0});
    canvas.sprite(sprite::ui_category_strip, {x, row.bottom() - sprite::ui_category_strip.height / 2},
                  {.frame = strip_frames[kind.category], .stands_free = true}); // Across the column.

    const Vec2 size = Vec2{kind.picture->width, kind.picture->height} * picture_scale;
    const Rect picture{row.left + margin, y - padding / 2 - size.y / 2, size.x, size.y};
    canvas.rounded_rect(picture.grown(picture_border), picture_corner, black, border_shade);
    canvas.sprite_stretched(*kind.picture, picture, {.frame = kind.frame});

    double left = picture.right() + margin;
    for (const auto& [icon, icon_frame] : icons) {
        // Icons are fitted by height and keep their proportions: a product icon 152 high gets the
        // factor 76 / 152 = 0.5. Resident marks are fitted to the smaller mark_height.
        const double size_factor = (icon == &sprite::resident_mark ? mark_height : icon_height) / icon->height;
        const double icon_width = icon->width * size_factor;
        canvas.sprite(*icon, {left + icon_width / 2, y + icons_drop}, {.frame = icon_frame, .scale = size_factor});
        // The next icon starts where this one ends plus the gap, so icons of different widths
        // don't overlap.
        left += icon_width + icon_gap;
    }
    // The width limit keeps one margin between picture and name and another between the name and
    // the row's right edge.
    canvas.text(lang(spelling(identifier)), {picture.right() + margin, picture.top + name_drop}, font::bunker_big,
                {.halign = HAlign::left, .max_width = row.right() - picture.right() - 2 * margin});
}

} // namespace garrison
