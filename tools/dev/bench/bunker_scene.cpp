#include "dev/bench/scene.h"
#include "dev/staging.h"
#include "floors/bunker_level.h"
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/text/strings.h"
#include "officers/staff.h"

namespace garrison {
namespace {

// A round lasts a second: a drag, a rest, and then a tap on a finished job.
constexpr int drag_frames = 30;
constexpr int rest_frames = 15;
constexpr int tap_frame = 55;
constexpr double drag_speed = 20;
/// Buttons further from the middle of the display may lie under the status bar or the navigation.
constexpr double tap_reach = 420;

BunkerLevel& floor_under(const Actor& button) { return *box_at<BunkerLevel>(button.box().centre()); }

bool within_reach(const BtnBunkerHarvest& button) {
    if (!button.visible || std::abs(on_display(button.box().centre()).y - screen_centre().y) > tap_reach) return false;
    const Work work = floor_under(button).kind().work;
    return button.production_state() != SlotState::idle && (work == Work::production || work == Work::supply);
}

class BunkerScene final : public Scene {
public:
    BunkerScene(const HeadlessOptions& options, std::uint64_t seed, int floors, int officers) : Scene(options, seed) {
        stage_game(player, {.floors = floors, .officers = officers, .homes_first = true, .units = 0});
        experience = player_xp();
    }

    void prepare_frame() override {
        if (!globals().initialized_bunker || globals().current_view != BunkerView::floors || popup_open())
            throw std::runtime_error("the benchmark's floors are no longer in view");
        Input& input = player.game().input;
        const int frame = frames_run++ % frame_rate;
        if (frame == 0) {
            renew_harvest();
            turn_at_the_ends();
            hand = screen_centre() + Vec2{0, direction * drag_speed * drag_frames / 2};
            input.press_pointer(hand);
        } else if (frame <= drag_frames) {
            hand.y -= direction * drag_speed;
            input.move_pointer(hand);
        } else if (frame == drag_frames + rest_frames) {
            input.release_pointer(hand);
        } else if (frame == tap_frame) {
            tap_finished_job(input);
        }
    }

    std::string description() const override {
        return string_append(level_count(), " floors, ", officers_all_count(), " officers, ", harvests, " harvests");
    }

private:
    void turn_at_the_ends() {
        if (view_top() < floor_height) direction = 1;
        if (view_top() + screen_height > floor_y(level_count() - 1)) direction = -1;
    }

    /// Ends a job near the middle of the display and taps it. Where there is none, the game has to save all the same.
    void tap_finished_job(Input& input) {
        tapped = first<BtnBunkerHarvest>(within_reach);
        if (!tapped) return save();
        tapped_job = floor_under(*tapped).slot(tapped->my_number);
        if (tapped_job.state == SlotState::processing) slot_finish(floor_under(*tapped), tapped->my_number);
        input.press_pointer(on_display(tapped->box().centre()));
        input.release_pointer(on_display(tapped->box().centre()));
    }

    /// Puts the job back and takes its yield away, so that neither a full storage nor a level-up ends the scene.
    void renew_harvest() {
        if (!tapped || tapped->production_state() != SlotState::idle) return;
        ++harvests;
        floor_under(*tapped).slot(tapped->my_number) = tapped_job;
        floor_under(*tapped).refresh_buttons();
        io_set(Section::user, "xp", experience);
        for (const UnitName unit : every<UnitName>) io_set(Section::storage, unit, 0);
    }

    int frames_run = 0;
    int harvests = 0;
    int experience = 0;
    double direction = 1; ///< 1 on the way down, -1 on the way up.
    Vec2 hand;
    Ref<BtnBunkerHarvest> tapped;
    WorkSlot tapped_job;
};

} // namespace

std::unique_ptr<Scene> bunker_scene(const HeadlessOptions& options, std::uint64_t seed, int floors, int officers) {
    return std::make_unique<BunkerScene>(options, seed, floors, officers);
}

} // namespace garrison
