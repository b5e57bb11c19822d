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
    /// Waits until every picture is written. Throws when one could not be.
    void finish();

    int shot_count() const { return shots; }
    int fault_count() const { return static_cast<int>(faults.size()); }

private:
    void wait_for_oldest();

    std::string folder;
    std::vector<Bitmap> atlas;
    std::deque<std::future<void>> painting; ///< After the atlas, which they read until they end.
    std::set<std::string> faults;
    int shots = 0;
};

} // namespace garrison
