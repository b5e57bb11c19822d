#pragma once

#include "engine/actor.h"
#include "floors/floor_record.h"
#include "foundation/buttons/pressable.h"

namespace garrison {

class BtnBunkerHarvest;
class BtnLevelBuildEnd;
class BtnLevelRent;

/// One floor on the bunker screen, positioned by its top left corner. Its saved state is its FloorRecord.
/// Make one with `create_level`.
class BunkerLevel final : public Actor, public Pressable, public FloorRecord {
public:
    BunkerLevel(FloorRecord record, int floor_number);

    Vec2 centre() const { return box().centre(); }
    int build_time_remaining() const { return build_finished ? 0 : seconds_until(build_timestamp); }

    bool has_ready_slot() const;

    /// The work of one second: construction, rent and the slots.
    void tick();

    /// Sends the lift's rider here if it may come, and otherwise opens the dialog.
    void tap();
    void open_dialog();
    /// Opens the training dialog with its hint at hiring a teacher.
    void open_teacher_hint();

    /// Shows the buttons that have something to show.
    void refresh_buttons();

    /// Draws the door frame again, over an officer who is passing it.
    void draw_door(Canvas& canvas) const;

    const int my_floor_number;
    /// Those of its officers who could take a work slot and have none, in the order they came.
    std::vector<std::string> officers_unassigned;
    /// One for each slot.
    std::vector<Ref<BtnBunkerHarvest>> btn_items;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override { tap(); }
    void on_draw(Canvas& canvas) const override;
    void on_draw_end(Canvas& canvas) const override;

    bool pointer_on_button() const;
    void draw_room(Canvas& canvas, double shown_width) const;
    void draw_storage_bar(Canvas& canvas) const;
    void draw_population(Canvas& canvas) const;
    void draw_lift_mark(Canvas& canvas) const;
    double shade() const;

    Ref<BtnLevelRent> btn_rent;
    Ref<BtnLevelBuildEnd> btn_build_end;
};

/// Shows or hides a floor with its buttons. Its officers follow by themselves.
void level_visible_set(BunkerLevel& floor, bool shown);

} // namespace garrison
