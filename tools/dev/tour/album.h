#pragma once

#include "engine/draw_list.h"
#include "platform/render/bitmap.h"

#include <deque>
#include <future>
#include <set>

namespace garrison {

/// The tour's folder of numbered pictures, and the faults found on the way. Pictures are painted in the background.
class Album {
public:
    /// Makes the folder. Throws when that fails.
    explicit Album(std::string folder);

    void add(const std::string& name, const DrawList& picture, Vec2 size);
    /// Prints the fault, unless it is known already.
    void report(const std::string& fault);
    /// Prints a fault of the layout seen at `place`, unless it was seen anywhere before.
    void report_layout(const std::string& place, const std::string& fault);
    void count_state() { ++states; }
    /// Waits until every picture is written. Throws when one could not be.
    void finish();

    int shot_count() const { return shots; }
    const std::vector<Bitmap>& atlas_pages() const { return atlas; }
    int fault_count() const { return static_cast<int>(faults.size() + layout_faults.size()); }
    int layout_fault_count() const { return static_cast<int>(layout_faults.size()); }
    int state_count() const { return states; }

private:
    void wait_for_oldest();

    std::string folder;
    std::vector<Bitmap> atlas;
    std::deque<std::future<void>> painting; ///< After the atlas, which they read until they end.
    std::set<std::string> faults;
    std::set<std::string> layout_faults;
    int shots = 0;
    int states = 0; ///< Whose layout was checked.
};

} // namespace garrison
