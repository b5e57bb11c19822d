/*
 * Drives a simulated player through a leg and judges the screen after its steps. Taps, waits and
 * keys let frames pass and then end in check_layout, which reports faults to the album and records
 * the state reached. Places are named after the last picture and the step taken since, so a report
 * can be traced to a point in the leg. A step that cannot be done throws, and the leg ends there.
 */
#include "dev/tour/visit.h"

#include "dev/layout_check.h"
#include "dev/tour/album.h"
#include "floors/economy.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/modal_panel.h"
#include "foundation/modals/speaker.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/row_list.h"
#include "foundation/widgets/ui_edges.h"

#include <numeric>

namespace garrison {
namespace {

// Two minutes of game time, counted in frames; wait_for gives up after that.
constexpr int patience = frames(120);
constexpr double beyond_any_list = 100'000;

/// Nothing slides, opens or closes.
bool at_rest() {
    return !first<ModalPanel>([](const ModalPanel& panel) { return !panel.at_rest(); }) &&
           !first<Speaker>([](const Speaker& speaker) { return speaker.phase() != Speaker::Phase::speaking; });
}

} // namespace

// Until the first picture is taken, the name given here stands in for it in reports, as in "the
// start of quests".
Visit::Visit(Album& album, const HeadlessOptions& options, std::uint64_t seed, std::string name)
    : album(album), player(options, seed), last_picture(std::move(name)) {
    player.machine.log.recording = false;
    player.machine.audio.recording = false;
}

void Visit::stage(const Staging& staging) {
    stage_game(player, staging);
    // Emptied before the wait below, so that no queued banner follows the one being waited out.
    globals().quest_queue.clear();
    // Puts the experience halfway between two levels: if they began at 100 and 201, the midpoint
    // 150.5 would be stored as 151.
    io_set(Section::user, "xp",
           std::round(std::midpoint<double>(xp_required(staging.level), xp_required(staging.level + 1))));
    bunker_status_bar_refresh();
    wait_for("the quest banner to leave", [] { return !globals().quest_info; });
    settle();
}

void Visit::settle(double seconds) {
    pass_frames(frames(seconds), "settle");
    check_layout("settle");
}

void Visit::pass_frames(int count, std::string_view step) {
    // Every few frames on the way, what moves is judged for overlaps with other texts: walking names, sliding panels.
    constexpr int glance = 10;
    // Of 25 frames, 10 pass and are judged, 10 more pass and are judged, and the last 5 are left
    // to the caller's check_layout. A count of zero passes none.
    for (int left = count; left > 0; left -= glance) {
        player.frames(std::min(left, glance));
        if (left <= glance) break; // The state reached is judged whole.
        const LayoutRules rules = layout_rules();
        const std::string place = string_append(last_picture, ", on the way to ", step);
        for (const std::string& fault : text_overlaps(player.layout(), rules)) album.report_layout(place, fault);
    }
}

LayoutRules Visit::layout_rules() const {
    // The edges frame the play column. A screen without them, such as the house advert, and a video advert over
    // everything, fill the display.
    const bool framed = first<UiEdges>([](const UiEdges& edges) { return edges.visible; }) && !globals().ad_active;
    return {.display = {screen_width(), screen_height},
            .column_left = framed ? column_left() : 0,
            .column_right = framed ? column_right() : screen_width(),
            .atlas = album.atlas_pages()};
}

// The condition is tried while frames pass, so it should only look at the game and not change it.
void Visit::wait_for(const std::string& what, const std::function<bool()>& condition) {
    if (!player.run_until(condition, patience)) throw std::runtime_error("waited in vain for " + what);
    check_layout("wait for " + what);
}

// The pointers lead to live actors and hold only while those exist, so look them up again after
// frames have passed.
std::vector<Actor*> Visit::find_all(std::string_view type) const {
    std::vector<Actor*> found;
    for (Actor& actor : all<Actor>()) {
        if (actor.visible && type_name(actor) == type) found.push_back(&actor);
    }
    return found;
}

// Counts from zero among the visible actors of that type; hidden ones take no number.
Actor& Visit::find(std::string_view type, std::size_t index) const {
    const std::vector<Actor*> found = find_all(type);
    if (index >= found.size()) throw std::runtime_error(string_append("no ", type, " is shown"));
    return *found[index];
}

void Visit::tap(std::string_view type, std::size_t index) {
    player.tap(find(type, index));
    pass_frames(frames(default_settling), string_append("tap ", type));
    check_layout(string_append("tap ", type, " ", static_cast<int>(index)));
}

void Visit::back() {
    player.key(Key::back);
    pass_frames(frames(default_settling), "back");
    check_layout("back");
}

void Visit::scroll_to_end() {
    for (RowList& list : all<RowList>()) list.set_scroll(beyond_any_list);
    // Passes the frames directly, so texts are not judged on the way as they are in pass_frames.
    player.frames(frames(default_settling));
    check_layout("scroll to the end");
}

void Visit::shot(const std::string& name) {
    for (const std::string& text : player.texts()) {
        // A text that lacks a translation or still holds its placeholder is reported, but the
        // picture is taken all the same.
        const bool unfinished = text.find("MISSING LANG:") != text.npos || text.find("%s") != text.npos;
        if (unfinished) album.report(string_append(name, ": ", text));
    }
    // Set before the check, so that the state and its faults are filed under the new picture and
    // not the one before.
    last_picture = name;
    check_layout("");
    album.add(name, player.draw(), {screen_width(), screen_height});
}

void Visit::shot_popup(const std::string& name) {
    // With nothing open the wait below would succeed at once, and the picture would show the bare
    // screen.
    if (!popup_open() && !exists<Speaker>()) throw std::runtime_error(name + " does not open");
    wait_for(name, [] {
        return !first<ModalPanel>([](const ModalPanel& panel) { return !panel.at_rest(); }) &&
               !first<Speaker>([](const Speaker& speaker) { return speaker.phase() != Speaker::Phase::speaking; });
    });
    settle(0.5);
    shot(name);
    // Removes what was shown, so the next step starts without it.
    destroy_all<ModalPanel>();
    destroy_all<Speaker>();
    player.frames();
}

void Visit::check_layout(std::string_view step) {
    // A screen in motion is neither judged nor recorded as a state.
    if (!at_rest()) return;
    const LayoutRules rules = layout_rules();
    const std::string place = step.empty() ? last_picture : string_append(last_picture, ", then ", step);
    const std::vector<Drawn> before = player.layout();
    // Lets one frame pass so that layout_faults can compare two layouts in a row. Each check thus
    // moves the game on by a frame.
    player.frames();
    for (const std::string& fault : layout_faults(player.layout(), before, rules)) album.report_layout(place, fault);
    album.add_state(place, player.last_drawn(), {screen_width(), screen_height});
}

} // namespace garrison
