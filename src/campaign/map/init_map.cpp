/*
 * Lays out the map screen from top to bottom: status bar, map, divider and a row of buttons. The
 * map has to be created before the buttons, whose height on the screen depends on its window.
 */
#include "campaign/map/init_map.h"

#include "art/ui.h"
#include "campaign/map/btn_map.h"
#include "engine/runtime.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound.h"
#include "foundation/text/lang.h"

#include <utility>

namespace garrison {

InitMap::InitMap() : Init(lang("view_title_mission_overview")) {
    show_status_bar(true);
    // Takes the mission id out of the globals, so that only this visit treats it as just played.
    map = create_child<Map>(*this, current_region(), content_area().top, std::exchange(globals().mission_id, {}));
    create_buttons();
    show_level_up_if_due();
    play_sound(SoundId::screen_open, 2);
}

void InitMap::create_buttons() {
    using enum BtnMap::Command;
    // Three buttons leave four equal gaps, two between them and one at each edge of the column.
    const double gap = (column_width - 3 * BtnMap::size.x) / 4;
    const Vec2 step{BtnMap::size.x + gap, 0};
    const Vec2 middle{x, (map->window().bottom() + sprite::ui_divider.height + screen_height) / 2};
    create_child<BtnMap>(*this, middle - step, settings);
    create_child<BtnMap>(*this, middle, quests);
    create_child<BtnMap>(*this, middle + step, achievements);
}

void InitMap::on_draw(Canvas& canvas) const {
    Init::on_draw(canvas);
    canvas.sprite(sprite::ui_divider, {x, map->window().bottom()});
}

} // namespace garrison
