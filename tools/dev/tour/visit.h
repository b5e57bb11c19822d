#pragma once

#include "dev/layout_check.h"
#include "dev/staging.h"

namespace garrison {

class Album;

/// One leg of the tour: a game of its own, and the moves that lead from picture to picture.
/// Controls go by their type's name, as `drive` lists them. A move that cannot be made throws.
class Visit {
public:
    /// Faults seen before the first picture are put down to the leg's `name`.
    Visit(Album& album, const HeadlessOptions& options, std::uint64_t seed, std::string name);

    /// Stages a game in mid-course, and lets its opening banners pass.
    void stage(const Staging& staging);
    static constexpr double default_settling = 1.5;

    /// Lets slides and folds end.
    void settle(double seconds = default_settling);
    void wait_for(const std::string& what, const std::function<bool()>& condition);

    /// The visible actors of that type, oldest first.
    std::vector<Actor*> find_all(std::string_view type) const;
    Actor& find(std::string_view type, std::size_t index = 0) const;
    /// Taps it, and settles.
    void tap(std::string_view type, std::size_t index = 0);
    /// Presses the back key, and settles.
    void back();
    /// Scrolls the screen's list as far as it goes.
    void scroll_to_end();

    /// Adds the display as it stands to the album, and reports every text on it that the language table lacks.
    void shot(const std::string& name);
    /// Shoots the popup or explanation that must be open, and removes it unanswered.
    void shot_popup(const std::string& name);

    /// Reports the layout's faults on the display as it stands, if nothing on it is moving. `step` says how the
    /// state was reached since the last picture; it is empty for a picture.
    void check_layout(std::string_view step);

    Album& album;
    HeadlessGame player;

private:
    /// Runs the frames, and judges the texts that move on the way for overlaps. `step` names where it leads.
    void pass_frames(int count, std::string_view step);
    LayoutRules layout_rules() const;

    std::string last_picture;
};

} // namespace garrison
