#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "foundation/globals.h"
#include "foundation/modals/save_notice.h"

namespace garrison {
namespace {

/// A usual save folder, one that fills the notice's lines, and one too long for them.
constexpr std::string_view usual_folder = "/home/player/.local/share/deep-garrison";
constexpr std::string_view long_folder =
    "/home/a.player.with.a.rather.long.name/.var/app/games.with.long.ids/data/deep-garrison";
constexpr std::string_view longest_folder =
    "/media/removable/external-disk-with-a-long-label/backups/of/every/game/that/was/ever/played/on/this/machine/"
    "before/it/moved/to/this/one/deep-garrison";

} // namespace

void tour_save_notices(Visit& visit) {
    // A new game that began because the save could not be read is told on the welcome screen, before the tutorial.
    visit.wait_for("the loading", [] { return globals().loaded; });
    create<SaveNotice>(SaveNoticeKind::started_afresh, long_folder);
    visit.shot_popup("save_notice_new_game");

    visit.stage(mid_game);
    create<SaveNotice>(SaveNoticeKind::cannot_write, usual_folder);
    visit.shot_popup("save_notice_cannot_write");
    create<SaveNotice>(SaveNoticeKind::disk_full, longest_folder);
    visit.shot_popup("save_notice_disk_full");
}

} // namespace garrison
