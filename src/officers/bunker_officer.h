#pragma once

#include "engine/figure.h"
#include "foundation/buttons/pressable.h"
#include "officers/officer_record.h"

namespace garrison {

class BunkerLevel;
class BunkerLift;

/// An officer on the bunker screen: it strolls about its floor and rides the lift. Its saved state is its
/// OfficerRecord. Make one with `officer_create`.
class BunkerOfficer final : public Figure, public Pressable, public OfficerRecord {
public:
    explicit BunkerOfficer(OfficerRecord record);

    /// The floor it stands on, or null.
    BunkerLevel* my_floor() const;
    bool can_be_dismissed() const { return !is_teacher(); }
    bool is_busy() const { return !is_available || is_learning; }

    /// Lets it idle at a random spot of a floor.
    void stand_on(const BunkerLevel& floor);
    /// Lets it walk in from the edge of the screen as the new arrival.
    void arrive();
    /// Lets it idle out of sight: a teacher whose floor is gone.
    void stand_aside();

    /// Its name label, and its work icon while it is busy. `OfficerLabels` draws them over all officers.
    void draw_label(Canvas& canvas) const;

    /// The angle of its work icons, which turn a degree a frame.
    double icon_rotation = 0;

private:
    friend void officer_select(BunkerOfficer& officer);

    bool press_rule(bool family_allows) const override;
    void on_press() override;
    void on_click() override;
    void on_begin_step() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) const override;

    /// Enters a state.
    void officer_animation_state_init(OfficerAnimationState state);
    /// Enters the state that follows the present one.
    void advance();
    void wait_for_lift(BunkerLift& lift);
    void walk_to_lift(BunkerLift& lift);
    void board(BunkerLift& lift);

    void enter_level(BunkerLift& lift);
    /// Frees the lift and the selection, as far as they are its own.
    void leave_lift();

    void start_breathing();
    void start_stroll();
    /// The nearest place on its floor where nobody else stands or is heading; `wanted` in a crowded room.
    double free_spot_near(double wanted) const;
    void walk_to(double goal);
    /// Moves on by a frame's way; true once it is there.
    bool walk();
    const BunkerLevel* floor_at_door() const;

    /// A place for its name label: `row` rows over its head (below 0 over its body, where nothing else is free), and
    /// `side` -1 or 1 beside the head, 0 over it.
    struct LabelPlace {
        int row = 0;
        int side = 0;
        friend bool operator==(LabelPlace, LabelPlace) = default;
    };
    struct LabelSurroundings;
    /// Where a label from behind it would cover its face: its head and body, not the tools held out.
    Rect core() const;
    /// Its first name, as its label shows it.
    const std::string& first_name() const;
    Vec2 label_size() const;
    /// Its name label's box.
    Rect label_box(Vec2 centre) const;
    /// Its work icon turns beside its name, below the label's end and beside the head on a side, -1 or 1.
    Vec2 work_icon_place(Vec2 label, int side) const;
    /// The work icon's box while it is busy.
    std::optional<Rect> work_icon_box(Vec2 label, int side) const;
    /// Its name label's centre in a place, as it stands now, beside labels as wide as `widest`.
    Vec2 label_centre(LabelPlace place, double widest) const;
    /// Keeps its name label clear of the other labels, and of the buttons where it can: the label takes the best
    /// place near its head and glides there, never over another label.
    void keep_label_apart();
    void choose_label_place(const LabelSurroundings& around);
    void glide_label(const LabelSurroundings& around, Vec2 goal);
    /// The places in the order it prefers them.
    static const std::vector<LabelPlace>& label_places();
    void keep_label_near(const LabelSurroundings& around);

    double move_to_x = 0;
    bool left_to_right = false;
    int wait = 0; ///< Frames left to idle.
    LabelPlace label_place;
    int label_hold = 0;    ///< Frames before its label may move to a better place.
    int label_heading = 0; ///< -1 while its label last rose over the head, 1 while it came down.
    int label_turned = 0;  ///< Frames since it last turned.
    int work_icon_side = 1;
    /// Where its name label is drawn: once in sight, the label moves only as far as it touches no other.
    std::optional<Vec2> label_at;
    Vec2 label_anchor;                             ///< Where its head was when the label last moved.
    Vec2 label_goal;                               ///< Where its name label is on its way to.
    mutable std::optional<double> label_width;     ///< Its name label's, once measured.
    mutable std::optional<std::string> shown_name; ///< Its first name, once looked up in the save store.
};

/// Calls an officer to the lift, or sends it back if it was called already. Nothing while it is busy or another is
/// called.
void officer_select(BunkerOfficer& officer);
/// Gives an officer the look of its area. What it is playing goes on.
void officer_display_init(BunkerOfficer& officer);
/// Draws an officer's first name on a light label.
void officer_draw_name(Canvas& canvas, const OfficerRecord& officer, Vec2 centre);

} // namespace garrison
