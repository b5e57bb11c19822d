#pragma once

#include "dev/tour/approvals.h"
#include "dev/tour/fingerprint.h"
#include "engine/draw_list.h"
#include "platform/render/bitmap.h"

#include <deque>
#include <future>
#include <map>
#include <optional>
#include <set>

namespace garrison {

/// The tour's folder of numbered pictures, and the faults found on the way. Pictures are painted in the background.
class Album {
public:
    /// Makes the folder, and reads the approvals. Throws when either fails.
    explicit Album(std::string folder, Approvals approvals = {});

    void add(const std::string& name, const DrawList& picture, Vec2 size);
    /// Prints the fault, unless it is known already.
    void report(const std::string& fault);
    /// Prints a fault of the layout seen at `place`, unless it was seen anywhere before.
    void report_layout(const std::string& place, const std::string& fault);
    /// States are named for the leg that they are in, which begins here.
    void begin_leg(std::string_view name);
    /// Counts a state whose layout was checked at `place`, takes its fingerprint, and draws it if it is asked for.
    void add_state(const std::string& place, const DrawList& picture, Vec2 size);
    /// Waits until every picture is written, writes the fingerprints to `states.txt` if the tour took every leg, and
    /// compares them with the approvals, if any, into `changes.txt`: one state a line. Throws when a file could not be
    /// written.
    void finish(bool whole);

    int shot_count() const { return shots; }
    const std::vector<Bitmap>& atlas_pages() const { return atlas; }
    int fault_count() const { return static_cast<int>(faults.size() + layout_faults.size()); }
    int layout_fault_count() const { return static_cast<int>(layout_faults.size()); }
    int state_count() const { return static_cast<int>(states.size()); }
    /// Once finished: states whose fingerprint differs from the approved one, new states, and approved states that
    /// the tour no longer reached.
    int changed_count() const { return changed; }
    int added_count() const { return added; }
    int gone_count() const { return gone; }

private:
    /// Where the approved picture of a drawn state is, and where it goes with the new one beside it.
    struct Beside {
        std::string approved;
        std::string result;
    };

    void wait_for_oldest();
    void paint(const std::string& path, const DrawList& picture, Vec2 size, const std::optional<Beside>& beside);
    void compare();

    std::string folder;
    Approvals approvals;
    std::vector<Bitmap> atlas;
    Fingerprinter fingerprint;
    std::deque<std::future<void>> painting; ///< After the atlas, which they read until they end.
    std::set<std::string> faults;
    std::set<std::string> layout_faults;
    int shots = 0;
    std::string leg;
    std::set<std::string> legs;                                ///< That the tour took.
    std::vector<std::pair<std::string, std::uint64_t>> states; ///< In the order of the tour.
    std::map<std::string, int> times_seen;
    std::optional<std::map<std::string, std::string>> approved;
    std::set<std::string> to_draw;
    int changed = 0;
    int added = 0;
    int gone = 0;
};

/// The name of a state's picture in `drawn/` and `beside/`: its name in plain letters, and a hash of it.
std::string picture_file_of(std::string_view state);

/// The approved picture on the left, the new one in the middle, and on the right the new one faded with every pixel
/// that differs marked. A red frame on all three bounds the pixels that differ.
Bitmap side_by_side(const Bitmap& approved, const Bitmap& now);

} // namespace garrison
