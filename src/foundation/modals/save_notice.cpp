/*
 * Tells the player about trouble with the saves in a panel that names the save folder. The watcher
 * reads the save state in its step, notes which notices are owed and, once the screen allows it,
 * creates a panel for one of them. The panel's answer comes back through a callback and settles
 * that debt; a panel that goes unanswered leaves it standing. The folder is broken into lines
 * once, in the constructor, and drawing reuses them.
 */
#include "foundation/modals/save_notice.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/modals/speaker.h"
#include "foundation/screens/screen.h"
#include "foundation/text/lang.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr int slide_frames = frames(0.35);
constexpr double margin = 32;
// From the top of the content box.
constexpr double text_top = 150;
constexpr double text_height = 300;
constexpr double caption_y = 485;
constexpr double plate_top = 510;
constexpr double plate_height = 180;
constexpr double plate_inset = 20;
constexpr double answer_rise = 95; ///< The answer's centre above the content box's bottom.
constexpr double text_scale = 1.1;
constexpr int path_max_lines = 4;

std::string_view title_key(SaveNoticeKind kind) {
    return kind == SaveNoticeKind::started_afresh ? "notice_new_game_title" : "notice_not_saved_title";
}

std::string_view text_key(SaveNoticeKind kind) {
    switch (kind) {
    case SaveNoticeKind::cannot_write: return "notice_cannot_write";
    case SaveNoticeKind::disk_full: return "notice_disk_full";
    case SaveNoticeKind::started_afresh: return "notice_new_game";
    }
    return "";
}

/// The pieces of a path that a line may end after: each folder's name with the slash before it.
std::vector<std::string> path_pieces(std::string_view path, const Font& font, double width) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < path.size();) {
        // Searching from `start + 1` skips the slash that begins this piece: "/home/me" gives
        // "/home" and "/me". Without a further slash the minimum makes the piece run to the path's
        // end.
        const std::size_t end = std::min(path.find('/', start + 1), path.size());
        std::string_view piece = path.substr(start, end - start);
        // A name too long for a line is cut where it has to be.
        while (!piece.empty()) {
            std::string_view rest = piece;
            double pen = 0;
            std::size_t length = 0;
            while (!rest.empty()) {
                std::string_view after = rest;
                pen += font.take_glyph(after).advance;
                // The first glyph is taken even when it alone is wider than the line. Otherwise
                // `length` would stay 0, nothing would leave `piece`, and the outer loop would not
                // end.
                if (pen > width && length > 0) break;
                length = piece.size() - after.size();
                rest = after;
            }
            pieces.emplace_back(piece.substr(0, length));
            piece.remove_prefix(length);
        }
        start = end;
    }
    return pieces;
}

// Fills lines greedily: a piece joins the last line if both together still fit, else it begins a
// new one. A piece alone on its line is not measured, so it must already be short enough, as
// `path_pieces` makes it.
std::vector<std::string> packed(const std::vector<std::string>& pieces, const Font& font, double width) {
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        if (lines.empty() || font.line_width(lines.back() + piece) > width) {
            lines.push_back(piece);
        } else {
            lines.back() += piece;
        }
    }
    return lines;
}

std::string joined_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

} // namespace

std::string path_lines(std::string_view path, const Font& font, double width, int max_lines) {
    std::string plain(path);
    for (char& letter : plain) {
        if (letter == '#' || letter == '@' || letter == '{') letter = '?';
    }
    const std::vector<std::string> pieces = path_pieces(plain, font, width);
    std::vector<std::string> lines = packed(pieces, font, width);
    // An empty path ends here with an empty text. Beyond this there are more lines than
    // `max_lines`, so `pieces.size() - 1` cannot wrap round. `max_lines` has to be at least 1, as
    // the fallback below writes to the first line it keeps.
    if (std::ssize(lines) <= max_lines) return joined_lines(lines);

    // The first folder, then as many of the last ones as fit: the game's own folder is at the end.
    std::optional<std::vector<std::string>> shortened;
    // Each round keeps one more piece from the end. Of /a/b/c/d it tries /a/…/d, then /a/…/c/d,
    // and stops before a tail that would leave nothing out. The last candidate that fitted stands.
    for (std::size_t tail = pieces.size() - 1; tail > 1; --tail) {
        std::vector<std::string> kept{pieces.front(), "/…"};
        kept.insert(kept.end(), pieces.begin() + static_cast<std::ptrdiff_t>(tail), pieces.end());
        std::vector<std::string> candidate = packed(kept, font, width);
        if (std::ssize(candidate) > max_lines) break;
        shortened = std::move(candidate);
    }
    if (!shortened) {
        lines.erase(lines.begin(), lines.end() - max_lines);
        lines.front() = "…" + lines.front();
        shortened = std::move(lines);
    }
    return joined_lines(*shortened);
}

SaveNotice::SaveNotice(SaveNoticeKind kind, std::string_view folder, Callback on_answer)
    : TitledPanel(modal_y(), lang(title_key(kind)), {.length = slide_frames}), kind(kind),
      on_answer(std::move(on_answer)) {
    centre_title();
    // The plate's width does not depend on the panel's place, so it can be measured while the
    // panel is still beside the screen: 670 - 2 * 32 - 2 * 20 leaves 566 units for a line.
    folder_lines = path_lines(folder, font::bunker_big, folder_plate().width - 2 * plate_inset, path_max_lines);
    add_answer(Answer::ok, {x, content_box().bottom() - answer_rise});
}

// Asks `is_closing` before the base class sets it, so a second call during the slide out does not
// answer twice. The callback runs as that slide begins, not once the panel has gone.
void SaveNotice::close() {
    if (!is_closing()) on_answer();
    TitledPanel::close();
}

Rect SaveNotice::text_area() const {
    const Rect area = content_box();
    return {area.left + margin, area.top + text_top, area.width - 2 * margin, text_height};
}

Rect SaveNotice::folder_plate() const {
    const Rect area = content_box();
    return {area.left + margin, area.top + plate_top, area.width - 2 * margin, plate_height};
}

void SaveNotice::draw_panel(Canvas& canvas) const {
    TitledPanel::draw_panel(canvas);
    draw_text_box(canvas, lang(text_key(kind)), text_area(), font::bunker_big, {.scale = text_scale});
    draw_ttext(canvas, lang("notice_folder"), {x, content_box().top + caption_y}, font::bunker_big,
               {.colour = colour_muted});
    const Rect plate = folder_plate();
    canvas.nine_slice(sprite::plate_inset, plate);
    draw_text_box(canvas, folder_lines, plate.grown(-plate_inset), font::bunker_big, {.colour = colour_gold});
}

SaveWatcher::SaveWatcher() : afresh_owed(platform().saves.state().started_afresh) { persistent = true; }

void SaveWatcher::on_step() {
    const SaveState state = platform().saves.state();
    // Comparing counts rather than looking at `fault` alone makes a lasting fault owe a single
    // notice: once that is answered, only a higher count owes another.
    if (state.failing_stretches > stretches_seen) {
        stretches_seen = state.failing_stretches;
        failure_owed = true;
    }
    // Once saving works again nothing is lost, so a notice that could not be shown yet is no longer owed.
    if (!state.fault) failure_owed = false;
    if (notice || !may_show()) return;

    std::optional<SaveNoticeKind> kind;
    // The new game's notice goes first; a failure owed at the same time waits until it has been
    // answered.
    if (afresh_owed) {
        kind = SaveNoticeKind::started_afresh;
    } else if (failure_owed) {
        kind = state.fault == SaveFault::disk_full ? SaveNoticeKind::disk_full : SaveNoticeKind::cannot_write;
    }
    if (!kind) return;
    _log("save notice: ", title_key(*kind), ", ", text_key(*kind));
    notice =
        create<SaveNotice>(*kind, state.folder, Callback(Ref<Actor>(this), [this, kind = *kind] { answered(kind); }));
}

bool SaveWatcher::may_show() const {
    return globals().loaded && !popup_open() && !exists<Speaker>() && !globals().ad_active &&
           current_screen() != Screen::fight && !Runtime::current().screen_change_requested();
}

void SaveWatcher::answered(SaveNoticeKind kind) {
    if (kind == SaveNoticeKind::started_afresh) {
        afresh_owed = false;
    } else {
        failure_owed = false;
    }
}

} // namespace garrison
