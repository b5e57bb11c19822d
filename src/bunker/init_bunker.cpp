/*
 * Drives the bunker screen from loading to leaving. Two alarms run the set-up steps and then the
 * finish, and between steps the actors made so far are inactive. `initialized_bunker` gates the
 * rest: until it is set only the loading picture is drawn, and from then on each step shows news
 * and ticks the floors. A save can also come during loading, so saving goes by `load_step`.
 */
#include "bunker/init_bunker.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "bunker/set_up_steps.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "floors/building.h"
#include "floors/bunker_files.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "floors/rent.h"
#include "floors/slots/slots.h"
#include "floors/storage.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/sound/sound.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/util/debug.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "foundation/widgets/ui_edges.h"

#include <utility>

namespace garrison {
namespace {

constexpr double steps_per_dot = 3;
constexpr double text_scale = 1.1;

/// Debugging: a grade's digit held with T, F, S or R stores one such unit.
void store_unit_by_keys() {
    constexpr EnumMap<UnitType, Key> letters{Key::t, Key::f, Key::s, Key::r};
    constexpr std::array digits{Key::digit_1, Key::digit_2, Key::digit_3};
    for (const UnitName unit : every<UnitName>) {
        // Grades count from 1, so grade 1 finds its digit at index 0. A fourth grade would need a
        // fourth digit here.
        const Key digit = digits[static_cast<std::size_t>(grade_of(unit) - 1)];
        if (!input().key_held(digit) || !input().key_held(letters[type_of(unit)])) continue;
        // Rockets do not count against this limit: with 50 units stored, 10 of them rockets, 40 is
        // compared with the maximum. At the limit the whole loop ends, for rockets too.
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

void InitBunker::save_bunker() {
    // Sleeping actors are active for the length of the save only. Once the set-up is over the list
    // is empty, and both calls do nothing.
    set_sleepers_active(true);
    // `load_step` is the step that is due next, so only a greater number means that the step is
    // over: at 4 the officers are saved but the floors are not, at 5 both are.
    if (load_step > officers_step) officers_save();
    if (load_step > floors_step) levels_save();
    set_sleepers_active(false);
}

void InitBunker::run_load_step() {
    // Each step runs with the earlier actors awake. Waking also empties the list, so that
    // `put_screen_to_sleep` can gather old and new actors afresh without listing one twice.
    wake_screen();
    const DateTime start = now();
    set_up_steps()[static_cast<std::size_t>(load_step)]();
    _log("performed step ", load_step, " in ", milliseconds_since(start), "ms");
    put_screen_to_sleep();
    (++load_step < std::ssize(set_up_steps()) ? loading : finishing).start();
}

void InitBunker::finish_set_up() {
    wake_screen();
    globals().initialized_bunker = true;
    show_view(BunkerView::floors);
    play_sound(SoundId::screen_open, 2);
}

void InitBunker::put_screen_to_sleep() {
    for (Actor& actor : all<Actor>()) {
        // This actor is left out because it has to run the alarms and draw the loading picture.
        if (!actor.persistent && &actor != this && walls != &actor) sleepers.emplace_back(actor);
    }
    set_sleepers_active(false);
}

void InitBunker::wake_screen() {
    set_sleepers_active(true);
    sleepers.clear();
}

void InitBunker::set_sleepers_active(bool awake) {
    for (const Ref<Actor>& actor : sleepers) {
        if (actor) actor->active = awake;
    }
}

void InitBunker::on_step() {
    if (!globals().initialized_bunker) return;
    if (!globals().tutorial) show_news();
    tick_floors();
}

void InitBunker::tick_floors() {
    // The timers step once, before the floors are visited, so that every floor sees the same
    // `fired` in a frame. Stepped inside the floor loop, they would run faster with each floor
    // that is added.
    for (Timer* timer :
         {&timer_build, &timer_rent, &timer_produce, &timer_research, &timer_educate, &timer_espionage}) {
        timer->step();
    }
    for (const auto& floor : levels()) {
        if (timer_build.fired) level_process_build(*floor);
        if (timer_rent.fired) level_process_rent(*floor);
        if (slots_due(floor->kind().work)) level_process_slots(*floor);
    }
}

bool InitBunker::slots_due(Work work) const {
    switch (work) {
    case Work::production:
    case Work::supply: return timer_produce.fired;
    case Work::research: return timer_research.fired;
    case Work::training: return timer_educate.fired;
    case Work::espionage: return timer_espionage.fired;
    case Work::none: break;
    }
    return false;
}

void InitBunker::Timer::step() {
    // `fired` holds for a single step. At 60 frames a second, a timer that starts with 2 fires on
    // steps 2, 62 and 122.
    fired = --frames_left == 0;
    if (fired) frames_left = frame_rate;
}

void InitBunker::show_news() {
    // A level-up takes the step for itself. A wish to scroll to the last floor survives that,
    // since `show_last_level` is cleared only when the last line is reached.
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
    // One dot for three steps, rounded: step 1 shows none, steps 2 to 4 show one, and step 12
    // shows four.
    const std::string dots(static_cast<std::size_t>(round_to_int(load_step / steps_per_dot)), '.');
    const std::string words = lang("ui_building_bunker");
    // The words stand still while the dots grow.
    const Vec2 start = screen_centre() - Vec2{font::bunker_small.width(words) * text_scale / 2, 0};
    draw_veil(canvas, 1);
    canvas.sprite(sprite::mission_bg, screen_centre());
    canvas.text(words + dots, start, font::bunker_small,
                {.halign = HAlign::left, .valign = VAlign::bottom, .scale = text_scale});
}

void InitBunker::leave() {
    // Set before `save()`, and read by `log_absence` during the next set-up.
    io_set(Section::time, "bunker_left", now());
    globals().has_left_bunker = true;
    globals().initialized_bunker = false;
    save();
}

} // namespace garrison
