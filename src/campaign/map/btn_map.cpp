/*
 * Draws the buttons under the map and opens what they stand for. Settings are created over the
 * present screen, while quests and achievements are reached by a transition to another one.
 * Whether a reward waits is settled once, at construction, and decides the plate's colour, the
 * badge and the pulse together.
 */
#include "campaign/map/btn_map.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "art/ui.h"
#include "engine/world.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/ports/progress_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/settings/settings.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

struct Face {
    const Sprite& icon;
    int frame;
    double scale;
    std::string_view label;
};

// The label is a language key, which is looked up when the button is drawn. Whatever is neither
// settings nor quests gets the achievements' face.
Face face_of(BtnMap::Command cmd) {
    constexpr int gear = 8;
    if (cmd == BtnMap::Command::settings) return {sprite::ui_glyphs, gear, 1.25, "view_settings"};
    if (cmd == BtnMap::Command::quests) return {sprite::icon_quest, 0, 0.85, "view_quests"};
    return {sprite::icon_achievement, 0, 0.85, "view_achievements"};
}

constexpr Vec2 icon_offset{0, -20};
constexpr Vec2 label_offset{0, 42};
constexpr Vec2 badge_offset{90, -58};
constexpr int exclamation_frame = 1;

} // namespace

// The settings button matches neither case, so it never announces a reward.
BtnMap::BtnMap(Vec2 position, Command cmd)
    : Btn(position, sprite::plate_button), cmd(cmd),
      reward_waits((cmd == Command::quests && quest_can_be_collected()) ||
                   (cmd == Command::achievements && achievement_is_any_solved())) {}

void BtnMap::on_click() {
    if (cmd == Command::settings) {
        create<Settings>();
    } else {
        room_transition(cmd == Command::quests ? TransitionName::quests : TransitionName::achievements);
    }
}

void BtnMap::on_step() {
    if (reward_waits) sscale.step();
}

void BtnMap::draw_button(Canvas& canvas) const {
    // Joins the pulse to the button's own pop. The offsets below are multiplied by the same zoom,
    // so icon and label keep their places on the plate: at 1.05 the icon stands 21 above the
    // middle instead of 20.
    const Look popped = popped_look(sscale.value());
    const double zoom = popped.scale.x;
    const Face face = face_of(cmd);
    draw_plate_button(canvas, art_box(), reward_waits ? PlateColour::blue : PlateColour::steel, "", pressed, popped);
    canvas.sprite(face.icon, position() + icon_offset * zoom, {.frame = face.frame, .scale = face.scale * zoom});
    canvas.text(lang(face.label), position() + label_offset * zoom, font::bunker_big,
                {.scale = zoom, .max_width = size.x - 24, .shadow = 2});
    if (reward_waits)
        canvas.sprite(sprite::badge_count, position() + badge_offset * zoom,
                      {.frame = exclamation_frame, .stands_free = true}); // Over the button's corner.
}

} // namespace garrison
