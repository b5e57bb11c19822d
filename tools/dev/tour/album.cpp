/*
 * Collects the tour's pictures, faults and state fingerprints, and holds the states to the
 * approved ones. add and add_state hand their pictures to paint, which rasterises and saves them
 * on background threads and holds the tour up when too many are waiting. begin_leg must come
 * before the states of its leg, since their names and the search for missing states rest on it.
 * finish comes last: it waits for the painters, writes the fingerprints and runs compare.
 */
#include "dev/tour/album.h"

#include "dev/headless_game.h"
#include "foundation/text/strings.h"
#include "platform/data_folders.h"
#include "platform/render/rasteriser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace garrison {
namespace {

// 7 becomes 1007 and then "007". This holds from 0 to 999; 1000 would give "000" again.
std::string three_digits(int number) { return text_of(1000 + number).substr(1); }

/// A state's fingerprint stands first on its line, then a blank, then its name.
std::map<std::string, std::string> read_approvals(const std::string& file) {
    const std::optional<std::string> text = read_file(file);
    if (!text) throw std::runtime_error("cannot read the approvals " + file);
    std::map<std::string, std::string> approved;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Split at the first blank, so the state's name may itself contain blanks. If a name
        // appears twice, the later line counts.
        const std::size_t blank = line.find(' ');
        if (line.empty()) continue;
        if (blank == line.npos)
            throw std::runtime_error(string_append(file, ": a line is a fingerprint and a state: ", line));
        approved[line.substr(blank + 1)] = line.substr(0, blank);
    }
    return approved;
}

std::set<std::string> read_names(const std::string& file) {
    // No file name means no states to draw, whereas a named file that cannot be read is an error.
    if (file.empty()) return {};
    const std::optional<std::string> text = read_file(file);
    if (!text) throw std::runtime_error("cannot read the states to draw from " + file);
    std::set<std::string> names;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) names.insert(line);
    }
    return names;
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Flushing before the check brings out errors of the buffered write, which the destructor
    // would swallow.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

} // namespace

// The parameters hide the members of the same name and are moved from here, so the body must use
// this->. The fingerprinter needs the atlas size, so atlas has to be declared before it.
Album::Album(std::string folder, Approvals approvals)
    : folder(std::move(folder)), approvals(std::move(approvals)), atlas(load_game_atlas()),
      fingerprint(baked_images(), static_cast<int>(atlas.size())) {
    std::filesystem::create_directories(this->folder);
    if (!this->approvals.file.empty()) approved = read_approvals(this->approvals.file);
    to_draw = read_names(this->approvals.draw);
    if (!to_draw.empty()) std::filesystem::create_directories(this->folder + "/drawn");
    if (!this->approvals.beside.empty()) std::filesystem::create_directories(this->folder + "/beside");
}

void Album::add(const std::string& name, const DrawList& picture, Vec2 size) {
    paint(string_append(folder, "/", three_digits(++shots), "_", name, ".png"), picture, size, std::nullopt);
}

void Album::paint(const std::string& path, const DrawList& picture, Vec2 size, const std::optional<Beside>& beside) {
    // Bounds the pictures held in memory: with 8 hardware threads at most 9 are under way, and the
    // tour waits for the oldest before it adds another.
    if (painting.size() > std::thread::hardware_concurrency()) wait_for_oldest();
    // The picture is captured by value, because the caller may draw into its own again while this
    // one is painted.
    painting.push_back(std::async(std::launch::async, [this, picture, size, path, beside] {
        Bitmap display(static_cast<int>(size.x), static_cast<int>(size.y));
        rasterise(picture, atlas, display);
        save_png(display, path);
        if (!beside) return;
        constexpr int largest = 1 << 14;
        // An approved picture that is missing or cannot be decoded is no error; the state then
        // gets no comparison.
        const std::optional<std::string> bytes = read_file(beside->approved);
        const std::optional<Bitmap> approved = bytes ? decode_picture(*bytes, largest) : std::nullopt;
        if (approved) save_png(side_by_side(*approved, display), beside->result);
    }));
}

void Album::report(const std::string& fault) {
    if (faults.insert(fault).second) std::cout << fault << '\n';
}

void Album::report_layout(const std::string& place, const std::string& fault) {
    if (layout_faults.insert(fault).second) std::cout << place << ": " << fault << '\n';
}

void Album::begin_leg(std::string_view name) {
    leg = name;
    legs.insert(leg);
}

void Album::add_state(const std::string& place, const DrawList& picture, Vec2 size) {
    std::string name = string_append(leg, " | ", place);
    // The second visit to "floors | surface" becomes "floors | surface #2". The number follows the
    // order of the tour, so a changed order can match states with the wrong approvals.
    if (const int seen = ++times_seen[name]; seen > 1) name += string_append(" #", text_of(seen));
    states.emplace_back(name, fingerprint(picture));
    if (!to_draw.contains(name)) return;
    const std::string file = picture_file_of(name);
    std::optional<Beside> beside;
    if (!approvals.beside.empty())
        beside = Beside{string_append(approvals.beside, "/", file), string_append(folder, "/beside/", file)};
    paint(string_append(folder, "/drawn/", file), picture, size, beside);
}

void Album::finish(bool whole) {
    while (!painting.empty()) wait_for_oldest();
    std::string text;
    for (const auto& [name, value] : states) text += string_append(Fingerprinter::text_of(value), " ", name, "\n");
    // A partial tour would write an incomplete list. The lines have the form that read_approvals
    // expects, so the file can serve as approvals.
    if (whole) write_text(folder + "/states.txt", text);
    if (approved) compare();
}

void Album::compare() {
    constexpr int named = 40;
    std::string changes;
    int noted = 0;
    const auto note = [&](std::string_view kind, const std::string& name) {
        // Only the output is cut short: of 45 differences 40 are printed and then "and 5 more",
        // while changes.txt gets them all.
        if (++noted <= named) std::cout << "the picture of a state " << kind << ": " << name << '\n';
        changes += name + "\n";
    };
    std::set<std::string> reached;
    for (const auto& [name, value] : states) {
        reached.insert(name);
        const auto found = approved->find(name);
        if (found == approved->end()) {
            ++added;
            note("is new", name);
        } else if (found->second != Fingerprinter::text_of(value)) {
            ++changed;
            note("changed", name);
        }
    }
    for (const auto& [name, value] : *approved) {
        // States of legs that this tour did not take are not gone. The leg is what stands before
        // the first " | ", so a leg's name must not contain that.
        if (reached.contains(name) || !legs.contains(name.substr(0, name.find(" | ")))) continue;
        ++gone;
        note("is gone", name);
    }
    if (noted > named) std::cout << "and " << noted - named << " more\n";
    // Bare names, one a line, which is also the form that read_names takes for the states to draw.
    write_text(folder + "/changes.txt", changes);
}

void Album::wait_for_oldest() {
    // get passes on an exception from the painting thread, so a failed painting surfaces here.
    painting.front().get();
    painting.pop_front();
}

std::string picture_file_of(std::string_view state) {
    // "floors | surface #2" becomes "floors_surface_2": each run of other characters turns into
    // one underscore, and none stands at the start. Pictures from another build are found by this
    // name, so changing the rule breaks the match.
    constexpr std::size_t longest = 100;
    std::string plain;
    for (const char letter : state) {
        const bool kept = std::isalnum(static_cast<unsigned char>(letter)) != 0;
        if (kept) {
            plain += letter;
        } else if (!plain.empty() && plain.back() != '_') {
            plain += '_';
        }
        if (plain.size() >= longest) break;
    }
    // The hash covers the whole name and so tells apart names that are alike after the cut or the
    // underscores, such as "a-b" and "a b".
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char letter : state) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3ULL;
    return string_append(plain, Fingerprinter::text_of(hash).substr(0, 8), ".png");
}

Bitmap side_by_side(const Bitmap& approved, const Bitmap& now) {
    constexpr int gap = 8;
    constexpr Pixel gap_colour{40, 40, 40, 255};
    constexpr Pixel mark{255, 0, 255, 255};
    constexpr Pixel frame{255, 32, 32, 255};
    const int width = std::max(approved.width, now.width);
    const int height = std::max(approved.height, now.height);
    // For pictures 1000 wide the result is 3016 wide, with panels at 0, 1008 and 2016.
    Bitmap result(3 * width + 2 * gap, height, gap_colour);
    const auto at = [](const Bitmap& bitmap, int x, int y) {
        // Beyond the edge of the smaller picture pixels count as transparent, so a change of size
        // shows as a difference.
        return x < bitmap.width && y < bitmap.height ? bitmap.at(x, y) : Pixel{0, 0, 0, 0};
    };
    // The bounds start inside out, so the first differing pixel sets all four. A right edge still
    // at -1 means that no pixel differs, and no frame is drawn.
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel old_pixel = at(approved, x, y);
            const Pixel new_pixel = at(now, x, y);
            result.at(x, y) = old_pixel;
            result.at(width + gap + x, y) = new_pixel;
            const bool differs = old_pixel != new_pixel;
            const auto faded = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel / 4); };
            result.at(2 * (width + gap) + x, y) =
                differs ? mark : Pixel{faded(new_pixel.red), faded(new_pixel.green), faded(new_pixel.blue), 255};
            if (differs) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) return result;
    constexpr int thickness = 2;
    for (int panel = 0; panel < 3; ++panel) {
        const int offset = panel * (width + gap);
        // The frame lies outside the bounds, so it hides no differing pixel: a single one at (10,
        // 10) gets a frame from 8 to 12 both ways. It is clipped to the panel and so missing where
        // a difference touches the edge.
        for (int y = std::max(top - thickness, 0); y <= std::min(bottom + thickness, height - 1); ++y) {
            for (int x = std::max(left - thickness, 0); x <= std::min(right + thickness, width - 1); ++x) {
                const bool inside = x >= left && x <= right && y >= top && y <= bottom;
                if (!inside) result.at(offset + x, y) = frame;
            }
        }
    }
    return result;
}

} // namespace garrison
