/*
 * Draws sprites, rigs and messages side by side on captioned pages for the album, and reports
 * missing or empty pictures to it. The sheet class hands out places from left to right and from
 * top to bottom, and adds a page to the album when the next picture no longer fits. Sprites and
 * figures are drawn straight onto its canvas, while messages are shown in the running game and
 * copied out of the display. Each tour has to finish the last page itself, or that page never
 * reaches the album.
 */
#include "art/atlas.h"
#include "art/fonts.h"
#include "art/lookup.h"
#include "dev/tour/album.h"
#include "dev/tour/legs.h"
#include "engine/canvas.h"
#include "engine/skeleton.h"
#include "floors/slots/slots.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr Rect page{0, 0, 1920, 1280};
constexpr Colour paper{59, 70, 86};
constexpr double gap = 12;
constexpr double caption_height = 22;
constexpr double caption_scale = 0.55;
constexpr double longest_side = 300;
constexpr double clipping_scale = 0.62;
constexpr int sample_amount = 1250;
constexpr int poses_per_animation = 8;

/// Lays captioned pictures out in rows, and begins a new page of the album when one is full.
class ContactSheet {
public:
    ContactSheet(Album& album, std::string name) : album(album), name(std::move(name)) { begin_page(); }

    /// Captions the next free place of that size, and returns it.
    Rect place(Vec2 size, const std::string& caption) {
        // A caption wider than its picture sets the width, so neighbouring captions do not run
        // into each other.
        const double width = std::max(size.x, font::bunker_small.width(caption) * caption_scale);
        // The row is tested before the page, because a new row may be the one that runs off the
        // bottom. At x 1700 a width of 300 reaches 2000, past 1920, and starts a row. At y 1000 a
        // height of 300 plus 22 for the caption reaches 1322, past 1280, and starts a page.
        if (corner.x + width > page.width) new_row();
        if (corner.y + size.y + caption_height > page.height) finish_page();
        const Rect area{corner.x, corner.y + caption_height, size.x, size.y};
        canvas->text(caption, corner, font::bunker_small,
                     {.halign = HAlign::left, .valign = VAlign::top, .scale = caption_scale});
        corner.x += width + gap;
        // Keeps the lowest edge so far, so one tall picture pushes the whole next row down.
        next_row = std::max(next_row, area.bottom() + gap);
        return area;
    }

    void new_row() { corner = {gap, next_row}; }

    void finish_page() {
        album.add(name, picture, {page.width, page.height});
        begin_page();
    }

    DrawList picture;
    // Writes into `picture`, which is declared first and so outlives it. It is optional so that a
    // fresh one can be made for each page, and it is filled from the constructor on.
    std::optional<Canvas> canvas;

private:
    void begin_page() {
        picture.clear();
        canvas.emplace(picture, page, atlas_pages);
        canvas->rect(page, paper);
        // Must be set before the call below, which takes the corner's height from it.
        next_row = gap;
        new_row();
    }

    Album& album;
    std::string name;
    Vec2 corner;
    double next_row = 0;
};

/// The tables name these pictures, so the compiler cannot miss them.
void check_product_pictures(Album& album) {
    const auto check = [&album](const std::string& name) {
        // Reports and carries on, so one run lists all the missing names.
        if (!product_picture(name).sprite) album.report("missing sprite: " + name);
    };
    for (const ProductionRow& row : tables().production) check(row.item_name);
    for (const ResearchRow& row : tables().research) check(row.research_name);
    for (const EducationRow& row : tables().education) check(row.education_name);
}

void add_figure(ContactSheet& sheet, const Skeleton& figure, const std::string& caption) {
    const Rect area = sheet.place({figure.rig().width + 2 * gap, figure.rig().height + gap}, caption);
    // The figure stands on the middle of the place's bottom edge. The extra width leaves 12 units
    // on either side, and the extra height lies above it.
    sheet.canvas->skeleton(figure, {area.centre().x, area.bottom()});
}

/// The keys of the language table that begin with one of the prefixes.
std::vector<std::string> text_keys(std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> keys;
    for (const auto& line : string_split(platform().data.read("language.csv").value_or(""), '\n')) {
        if (std::ranges::any_of(prefixes, [&line](std::string_view prefix) { return line.starts_with(prefix); })) {
            // The key ends at the first semicolon: "hint_a;text" gives "hint_a". A line without
            // one is taken whole.
            keys.emplace_back(line.substr(0, line.find(';')));
        }
    }
    return keys;
}

/// Puts what the display shows within `window` on the sheet.
void add_clipping(ContactSheet& sheet, const DrawList& display, Rect window, const std::string& caption) {
    const Rect area = sheet.place(Vec2{window.width, window.height} * clipping_scale, caption);
    DrawList& picture = sheet.picture;
    for (DrawList::Batch batch : display.batches) {
        // The three loops must keep this order, because each offset is the size of a list before
        // the display's part is added. With 60 indices and 40 vertices on the sheet, a batch that
        // began at 0 begins at 60, and index 3 becomes 43.
        batch.first_index += static_cast<int>(picture.indices.size());
        // Replaces the batch's own clip, so that nothing outside the window spills over
        // neighbouring pictures.
        batch.clip = area;
        picture.batches.push_back(batch);
    }
    for (const int index : display.indices)
        picture.indices.push_back(index + static_cast<int>(picture.vertices.size()));
    for (Vertex vertex : display.vertices) {
        // With the window at 200 and the place at 12, an x of 300 lands at 12 + 100 * 0.62 = 74.
        vertex.x = static_cast<float>(area.left + (vertex.x - window.left) * clipping_scale);
        vertex.y = static_cast<float>(area.top + (vertex.y - window.top) * clipping_scale);
        picture.vertices.push_back(vertex);
    }
}

} // namespace

void tour_sprites(Visit& visit) {
    visit.wait_for("the loading", [] { return globals().loaded; });
    check_product_pictures(visit.album);

    std::vector<const Sprite*> sprites(all_sprites().begin(), all_sprites().end());
    const auto scale_of = [](const Sprite* art) {
        // Shrinks but never enlarges: 600 by 400 is drawn at 0.5 as 300 by 200, while 100 by 80
        // keeps its size.
        return std::min(1.0, longest_side / std::max(art->width, art->height));
    };
    // Sorted by the height as drawn, so that a row holds pictures of similar height. Equal ones
    // keep their order.
    std::ranges::stable_sort(sprites, {}, [&](const Sprite* art) { return art->height * scale_of(art); });

    ContactSheet sheet(visit.album, "sprites");
    for (const Sprite* art : sprites) {
        if (std::ranges::all_of(art->frames, [](const Image& image) { return image.area.width <= 0; })) {
            visit.album.report(string_append("empty sprite: ", art->name));
        }
        for (int frame = 0; frame < art->frame_count(); ++frame) {
            const Rect area = sheet.place(Vec2{art->width, art->height} * scale_of(art),
                                          frame == 0 ? std::string(art->name) : text_of(frame));
            sheet.canvas->sprite_stretched(*art, area, {.frame = frame});
        }
    }
    sheet.finish_page();
}

void tour_rigs(Visit& visit) {
    ContactSheet sheet(visit.album, "figures");
    for (const Rig* rig : all_rigs()) {
        Skeleton figure(*rig);
        for (const Rig::Skin& skin : rig->skins) {
            figure.set_skin(skin.name);
            add_figure(sheet, figure, std::string(skin.name));
        }
        // The same figure is used on, so the poses wear the last skin set above.
        for (const Rig::Animation& animation : rig->animations) {
            figure.play(animation.name, 0);
            for (int pose = 0; pose < poses_per_animation; ++pose) {
                // Eight evenly spaced moments from the start: pose 4 is halfway and pose 7 at
                // seven eighths. The end itself is left out. Multiplying first matters, as pose /
                // 8 alone would be an integer division giving 0.
                figure.set_frame(animation.seconds * frame_rate * pose / poses_per_animation);
                add_figure(sheet, figure, pose == 0 ? std::string(animation.name) : "");
            }
        }
        sheet.new_row();
    }
    sheet.finish_page();
}

void tour_messages(Visit& visit) {
    visit.wait_for("the loading", [] { return globals().loaded; });
    ContactSheet sheet(visit.album, "messages");
    for (const std::string& key : text_keys({"popup_", "hint_"})) {
        const std::string text = lang(key, sample_amount);
        // The two calls return different types, and the cast gives both branches a common one. The
        // panel is destroyed below before the next is shown, so a clipping holds one message.
        MessagePanel& panel = key.starts_with("hint_") ? static_cast<MessagePanel&>(*show_hint(modal_y(), text))
                                                       : *show_popup(modal_y(), text);
        visit.settle();
        add_clipping(sheet, visit.player.draw(), panel.box(), key);
        panel.destroy();
    }
    for (const std::string& key : text_keys({"info_"})) {
        Info& info = show_info(lang(key));
        // The bubble is copied once the speaker has reached the speaking phase. The key names the
        // wait, so a failure tells which text it was.
        visit.wait_for(key, [&info] { return info.phase() == Speaker::Phase::speaking; });
        add_clipping(sheet, visit.player.draw(), info.bubble_box(), key);
        info.destroy();
    }
    sheet.finish_page();
}

} // namespace garrison
