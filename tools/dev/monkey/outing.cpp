/*
 * Plays one whole game from a seed: it sets up a device, a headless game, saves in memory and a
 * starting state, then lets a monkey move until the frames are used up. Broken rules arrive as
 * exceptions, from the commit observer or from the checks after a move, and one catch turns them
 * into the report. The order of the set-up matters: the saves are exchanged before the first
 * frame, and the observer is set after staging, so staged commits are not judged.
 */
#include "dev/monkey/outing.h"

#include "dev/monkey/invariants.h"
#include "dev/monkey/monkey.h"
#include "dev/monkey/spoiler.h"
#include "dev/monkey/watched_saves.h"
#include "dev/staging.h"
#include "foundation/globals.h"
#include "foundation/screens/screen.h"
#include "foundation/text/strings.h"

#include <iostream>
#include <utility>

namespace garrison {
namespace {

Device random_device(Random& random) {
    const OsKind os = random.pick(std::array{OsKind::desktop, OsKind::android, OsKind::ios});
    Device device{.os = os, .language = random.pick(std::array{"en", "de"})};
    // A desktop keeps the default size. The others get width and height as one pair, so that they
    // belong together.
    if (os != OsKind::desktop) {
        std::tie(device.display_width, device.display_height) =
            random.pick(std::array<std::pair<int, int>, 3>{{{720, 1280}, {1080, 2400}, {1536, 2048}}});
    }
    return device;
}

std::string current_place() {
    constexpr std::array dialogs{"add_overview", "add_selection", "production", "storage",   "living",
                                 "research",     "supply",        "education",  "espionage", "lobby"};
    const Screen screen = current_screen();
    // The distance from add_overview is the index into dialogs, so the names have to keep the
    // order of BunkerView. An earlier view gives a negative number and falls back to the name of
    // the screen.
    const int dialog = static_cast<int>(globals().current_view) - static_cast<int>(BunkerView::add_overview);
    return screen == Screen::bunker && dialog >= 0 ? string_append("bunker/", dialogs.at(dialog)) : text_of(screen);
}

/// Notes the types of the actors, and says whether one of them is new to this outing.
bool notice_actors(std::set<std::type_index>& known, Sights& sights) {
    const std::size_t known_before = known.size();
    for (const Actor& actor : all<Actor>()) {
        // known belongs to one outing and sights to the whole run, so a type can be new here and
        // already listed there.
        if (known.insert(typeid(actor)).second) sights.actor_types.insert(type_name(actor));
    }
    sights.most_actors = std::max(sights.most_actors, world().size());
    return known.size() > known_before;
}

} // namespace

WatchedSaves& watch_saves(HeadlessGame& player) {
    auto saves = std::make_unique<WatchedSaves>();
    WatchedSaves& watched = *saves;
    // Moving the pointer leaves the object where it is, so watched stays valid. The old saves live
    // on in in_use until the function returns, and so outlast the game that was started on them.
    const std::unique_ptr<SaveFiles> in_use = std::exchange(player.machine.saves, std::move(saves));
    player.kill_and_restart();
    return watched;
}

void stage_at_random(HeadlessGame& player, Random& random) {
    if (random.chance(0.25)) return;
    const int level = random.chance(0.5) ? random.whole(2, 20) : random.whole(20, 100);
    // Level 20 gives 10 to 20 times 3/4, so 11 to 19 floors with the 4 added. Level 100 gives 50
    // to 100 times 3/8, so 22 to 41.
    const int floors = 4 + random.whole(level / 2, level) * 3 / (level > 20 ? 8 : 4);
    stage_game(player, {.level = level,
                        .floors = floors,
                        .officers = random.whole(floors / 2, 2 * floors),
                        .conquests = random.pick(std::array{1, level - 1, 24, 59, 99}),
                        .coins = random.pick(std::array{300, 20'000, 5'000'000}),
                        .premium = random.pick(std::array{1, 50, 5000}),
                        .units = random.pick(std::array{1, 9, 60}),
                        .boosters = random.whole(0, 2),
                        .explained = random.chance(0.5)});
    if (random.chance(0.2)) stage_battle(player, random.whole(1, level), 6);
}

std::optional<std::string> Outing::play(HeadlessOptions options, Sights& sights) const {
    constexpr int moves_per_picture = 8;
    const bool narrated = options.verbose;
    // Spoiled files may break the rules of the game by themselves, so the invariants are checked
    // only when nothing is spoiled.
    const bool sound = spoiled == Spoiled::nothing;
    Random random(seed);
    options.device = random_device(random);
    options.save_folder.reset();
    HeadlessGame player(options, seed);
    player.machine.log.recording = player.machine.audio.recording = false;
    WatchedSaves& saves = watch_saves(player);
    // The inverted seed gives the monkey a different sequence from the generator that stages the
    // game.
    Monkey monkey(player, ~seed);
    try {
        stage_at_random(player, random);
        if (sound) {
            saves.observer = check_commit;
        } else {
            // The game has to load and quit once, so that there are saves to spoil. The restart
            // below then makes it load the spoiled files.
            player.run_until([] { return globals().loaded; });
            player.quit();
            // Spoiling writes into the same saves that it reads from, so it walks through a copy.
            if (spoiled == Spoiled::saves) spoil_saves(SaveSet(saves.all()), saves, random);
            if (spoiled == Spoiled::tables) spoil_tables(player.machine.data, options.data_folders.front(), random);
            player.kill_and_restart();
        }
        StallWatch stalls;
        std::set<std::type_index> known_types;
        for (int move = 0; monkey.frames_played() < frames; ++move) {
            const int start = monkey.frames_played();
            monkey.move();
            sights.frames += monkey.frames_played() - start;
            sights.frames_by_place[current_place()] += monkey.frames_played() - start;
            if (narrated) std::cerr << start << ": " << monkey.last_move() << " -> " << current_place() << '\n';
            if (player.game().ended()) continue;
            // notice_actors has to stand first: behind the other condition it would be skipped on
            // every eighth move, and new types would be noted late.
            if (notice_actors(known_types, sights) || move % moves_per_picture == 0) player.draw();
            if (!sound) continue;
            check_invariants();
            stalls.check(monkey.frames_played());
        }
    } catch (const std::exception& fault) {
        // The player and the monkey are declared outside the try block, so they still exist for
        // the picture and the report.
        if (fault_picture) player.shot(*fault_picture);
        return string_append(fault.what(), " (", current_place(), ", frame ", monkey.frames_played(), ", after ",
                             monkey.last_move(), ")");
    }
    return std::nullopt;
}

} // namespace garrison
