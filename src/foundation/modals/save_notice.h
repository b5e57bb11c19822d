#pragma once

#include "foundation/modals/titled_panel.h"

namespace garrison {

struct Font;

/// What a save notice tells the player.
enum class SaveNoticeKind { cannot_write, disk_full, started_afresh };

/// Tells the player that progress is not being kept, or that a new game began because the save could not be read,
/// and names the save folder.
class SaveNotice final : public TitledPanel {
public:
    /// `on_answer` runs when the player closes it, not when it goes with its screen.
    SaveNotice(SaveNoticeKind kind, std::string_view folder, Callback on_answer = {});

    void close() override;

    const SaveNoticeKind kind;

private:
    void draw_panel(Canvas& canvas) const override;
    Rect text_area() const;
    Rect folder_plate() const;

    std::string folder_lines;
    Callback on_answer;
};

/// Shows each notice that the saves owe the player, one at a time: once at the start when a new game had to begin,
/// and once for each stretch in which saving fails, as long as it fails. It waits for the other panels, the end of a
/// battle and the end of the loading.
class SaveWatcher final : public Actor {
public:
    SaveWatcher();

private:
    void on_step() override;
    bool may_show() const;
    void answered(SaveNoticeKind kind);

    int stretches_seen = 0;
    bool afresh_owed = false;
    bool failure_owed = false;
    Ref<SaveNotice> notice;
};

/// Breaks a folder's path after its slashes into lines of at most `width`, "\n" between them, and a name that is too
/// long for one line anywhere. Where more than `max_lines` would be needed it leaves out folders in the middle ("…").
/// The characters that drawn text reads as markers become "?".
std::string path_lines(std::string_view path, const Font& font, double width, int max_lines);

} // namespace garrison
