#include "bunker/init_bunker.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "bunker/set_up_steps.h"
#include "engine/log.h"
#include "floors/bunker_files.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/storage.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "foundation/widgets/ui_edges.h"

namespace garrison {
namespace {

/// Every floor works once a second. The kinds of work are spread over the second's first frames.
int tick_frame(Work work) {
    if (work == Work::none) return 0;
    return work == Work::training || work == Work::espionage ? 2 : 1;
}

/// Debugging: a grade's digit held with T, F, S or R stores one such unit.
void store_unit_by_keys() {
    constexpr EnumMap<UnitType, Key> letters{Key::t, Key::f, Key::s, Key::r};
    constexpr std::array digits{Key::digit_1, Key::digit_2, Key::digit_3};
    for (const UnitName unit : every<UnitName>) {
        const Key digit = digits[static_cast<std::size_t>(grade_of(unit) - 1)];
        if (!input().key_held(digit) || !input().key_held(letters[type_of(unit)])) continue;
        if (level_get_storage_total() - level_get_storage_count(UnitType::rocket) >= level_get_storage_max()) return;
        io_add(Section::storage, unit, 1);
        _log("cheat: added ", spelling(unit), " to storage!");
    }
}

} // namespace

InitBunker::InitBunker() : walls(create<UiEdges>()) {
    depth = layer::hud;
    globals().initialized_bunker = false;
    globals().current_view = BunkerView::floors;
    globals().mission_id.reset();
    show_status_bar(false);
    loading.start();
}

void InitBunker::write_save_files() {
    if (load_step < steps_until_loaded) return;
    set_sleepers_active(true);
    officers_save();
    levels_save();
    set_sleepers_active(false);
}

void InitBunker::run_load_step() {
    set_sleepers_active(true);
    sleepers.clear();
    const DateTime start = now();
    set_up_steps()[static_cast<std::size_t>(load_step)]();
    _log("performed step ", load_step, " in ", round_to_int(1000 * seconds_between(start, now())), "ms");
    if (++load_step == std::ssize(set_up_steps())) return finish_set_up();
    put_screen_to_sleep();
    loading.start();
}

void InitBunker::finish_set_up() {
    globals().initialized_bunker = true;
    show_view(BunkerView::floors);
    play_sound(SoundId::screen_open, 2);
}

void InitBunker::put_screen_to_sleep() {
    for (Actor& actor : all<Actor>()) {
        if (!actor.persistent && &actor != this && walls != &actor) sleepers.emplace_back(actor);
    }
    set_sleepers_active(false);
}

void InitBunker::set_sleepers_active(bool awake) {
    for (const Ref<Actor>& actor : sleepers) {
        if (actor) actor->active = awake;
    }
}

void InitBunker::on_step() {
    if (!globals().initialized_bunker) return;
    if (!globals().tutorial) show_news();
    for (const auto& floor : levels()) {
        if (tick_frame(floor->kind().work) == frame_of_second) floor->tick();
    }
    frame_of_second = (frame_of_second + 1) % frame_rate;
}

void InitBunker::show_news() {
    if (show_level_up_if_due()) return;
    if (!globals().quest_info) quest_show_info();
    if (std::exchange(show_last_level, false)) show_level(level_count() - 1);
}

void InitBunker::on_key(Key key) {
    if (!debug_keys() || !globals().initialized_bunker) return;
    if (key == Key::up) show_rating();
    store_unit_by_keys();
}

void InitBunker::on_draw_end(Canvas& canvas) const {
    if (globals().initialized_bunker) return;
    const std::string dots(static_cast<std::size_t>(round_to_int(load_step / 3.0)), '.');
    const std::string words = lang("ui_building_bunker");
    constexpr double text_scale = 1.1;
    // The words stand still while the dots grow.
    const Vec2 start = screen_centre() - Vec2{font::bunker_small.width(words) * text_scale / 2, 0};
    draw_veil(canvas, 1);
    canvas.sprite(sprite::mission_bg, screen_centre());
    canvas.text(words + dots, start, font::bunker_small,
                {.halign = HAlign::left, .valign = VAlign::bottom, .scale = text_scale});
}

void InitBunker::leave() {
    io_set(Section::time, "bunker_left", now());
    globals().has_left_bunker = true;
    globals().initialized_bunker = false;
    save();
}

} // namespace garrison
