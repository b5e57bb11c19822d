/*
 * Runs the life of a dialog: open() fixes the floor and refresh() keeps it, and both clear the
 * children and have the subtype build them again.
 */
#include "dialogs/frame/int_bunker_level.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/lang.h"

namespace garrison {

IntBunkerLevel::IntBunkerLevel(BunkerView view) : Actor(screen_centre(), sprite::ui_panel), view(view) {}

void IntBunkerLevel::open() {
    served = caller();
    rebuild();
}

void IntBunkerLevel::refresh() {
    // Read before the rebuild, which destroys the list.
    const double scroll = list ? list->scroll() : 0;
    rebuild();
    if (list) list->set_scroll(scroll);
}

void IntBunkerLevel::close_dialog() { show_view(BunkerView::floors); }

RowList& IntBunkerLevel::add_list(Rect window, double gap) {
    list = create_child<RowList>(*this, window, gap);
    return *list;
}

std::string IntBunkerLevel::floor_name() const { return lang(spelling(floor().building_identifier)); }

std::string IntBunkerLevel::numbered_floor_name() const {
    return string_append(floor().my_floor_number, " - ", floor_name());
}

void IntBunkerLevel::rebuild() {
    clear_dialog();
    build_dialog();
    if (sounds_on_build) play_sound(SoundId::screen_open, 2);
}

void IntBunkerLevel::append(ListRow& row) {
    // A build that named no window gets its list with the first row.
    if (!list) add_list(content_area());
    // Counted before the row is added: the first starts at once, the third after two staggers.
    row.slide_in(row_stagger * static_cast<int>(list->rows().size()));
    list->append(row);
}

} // namespace garrison
