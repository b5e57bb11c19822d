#pragma once

#include "dev/staging.h"

namespace garrison {

class Album;

/// One leg of the tour: a game of its own, and the moves that lead from picture to picture.
/// Controls go by their type's name, as `drive` lists them. A move that cannot be made throws.
class Visit {
public:
    Visit(Album& album, const HeadlessOptions& options, std::uint64_t seed);

    /// Stages a game in mid-course, and lets its opening banners pass.
    void stage(const Staging& staging);
    /// Lets slides and folds end.
    void settle(double seconds = 1.5) { player.frames(frames(seconds)); }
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

    Album& album;
    HeadlessGame player;
};

} // namespace garrison
