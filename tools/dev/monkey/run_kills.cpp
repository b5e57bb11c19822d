/*
 * Checks that a game killed at any moment leaves a usable save. Round after round, a forked child
 * goes on with the folder that the last one left, and the parent compares what it can load with a
 * list of allowed digests. That list is carried from kill to kill: it grows with each commit in
 * the journal, shrinks at each flush and starts again from the state that was loaded.
 */
#include "dev/commands.h"
#include "dev/monkey/invariants.h"
#include "dev/monkey/monkey.h"
#include "dev/monkey/outing.h"
#include "dev/monkey/watched_saves.h"
#include "platform/saves/disk_saves.h"
#include "platform/saves/save_codec.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>

// A child process plays and saves, and tells its parent of each state before the disk hears of it. The parent kills it
// and then looks whether the folder holds one of those states.

namespace garrison {
namespace {

namespace fs = std::filesystem;

/// A whole save in one number.
using Digest = std::uint64_t;
/// In the journal: the last state has been waited for, so no older one may come back.
constexpr Digest flushed = 0;
constexpr int kills_per_game = 50;
constexpr int longest_life_microseconds = 150'000;

// Parent and child have to get the same number for the same save. std::hash promises that only
// within one run of a program, which is enough here because the child is a fork.
Digest digest_of(const EncodedSave& save) {
    std::string whole;
    for (const auto& [name, bytes] : save) whole += name + bytes;
    return std::hash<std::string>()(whole);
}

[[noreturn]] void play_until_killed(HeadlessOptions options, std::uint64_t seed, const fs::path& folder, int journal) {
    // A pipe takes so small a write whole or not at all, so a kill leaves no half entry in the
    // journal.
    const auto tell = [journal](Digest entry) {
        if (write(journal, &entry, sizeof entry) != sizeof entry) _exit(EXIT_FAILURE);
    };
    // Leaving by _exit is not a death by SIGKILL, so the parent counts a disk problem as a fault.
    DiskSaves disk(std::make_unique<Directory>(folder), [](std::string_view problem) {
        std::cerr << problem << '\n';
        _exit(EXIT_FAILURE);
    });
    HeadlessGame player(std::move(options), seed);
    WatchedSaves& saves = watch_saves(player);
    disk.flush();
    // The game sees only the saves in memory, so they are filled from the folder here. The
    // observer below takes each commit back to the disk.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (std::optional<ValueMap> content = disk.read(name)) saves.write(name, std::move(*content));
    }
    Random random(seed);
    if (saves.all().empty()) stage_at_random(player, random);

    EncodedSave encoded;
    saves.observer = [&](const SaveSet& before, const SaveSet& after) {
        check_commit(before, after);
        for (const auto& [name, content] : after) {
            // At the first commit encoded is empty, so every file is encoded and before.at, which
            // throws for a name it lacks, is not reached. Later only changed files are encoded and
            // written.
            if (encoded.contains(name) && before.at(name) == content) continue;
            encoded[name] = encode_save(*content);
            disk.write(name, *content);
        }
        // Told before the commit: the other way round, a kill between the two could leave a state
        // on the disk that the parent has never heard of.
        tell(digest_of(encoded));
        disk.commit();
    };
    saves.on_flush = [&] {
        // Here the order is reversed. Until the flush is done an older state may rightly come
        // back, so it must not be ruled out earlier.
        disk.flush();
        tell(flushed);
    };
    for (Monkey monkey(player, seed);;) {
        monkey.move();
        if (!player.game().ended()) check_invariants();
    }
}

/// Runs one child and kills it. Returns its journal, or nothing when it ended by itself.
std::optional<std::vector<Digest>> live_and_die(const WorkshopOptions& options, int round, const fs::path& folder,
                                                Random& random) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(ends[0]);
        HeadlessOptions headless = options.headless();
        headless.save_folder.reset();
        // The rounds go on with the same game, so the clock moves on as well: round 3 starts an
        // hour after round 0.
        headless.start_time = headless.start_time.plus_minutes(20.0 * round);
        play_until_killed(headless, options.seed + round, folder, ends[1]);
    }
    // The parent has to give up its own writing end, or the reading below would never come to an
    // end after the child's death.
    close(ends[1]);
    std::vector<Digest> journal;
    const auto listen = [&] {
        Digest entry = 0;
        if (read(ends[0], &entry, sizeof entry) != sizeof entry) return false;
        journal.push_back(entry);
        return true;
    };
    // Most are killed in full play, some while they start and finish the work of the last one.
    const bool early = random.chance(0.1);
    // Waits for the first entry, so that the time to live starts once the child has begun to save.
    // If the child dies before that, the read ends too.
    if (!early) listen();
    usleep(random.whole(0, longest_life_microseconds / (early ? 10 : 1)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // The pipe keeps its entries after the child is dead, so the journal is complete up to the
    // kill.
    while (listen()) {
    }
    close(ends[0]);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? std::optional(journal) : std::nullopt;
}

/// Loads a copy, so that the next child finds the folder as the kill left it.
SaveFolder::Loaded load_copy(const fs::path& folder) {
    const fs::path copy = folder.string() + ".copy";
    fs::remove_all(copy);
    fs::copy(folder, copy);
    Directory directory(copy);
    return SaveFolder(directory).load();
}

bool was_being_written(const fs::path& folder) {
    return std::ranges::any_of(fs::directory_iterator(folder),
                               [](const fs::directory_entry& entry) { return entry.path().extension() == ".new"; });
}

} // namespace

int run_kills(const WorkshopOptions& options, int kills) {
    const fs::path scratch = fs::temp_directory_path() / ("garrison-kills-" + std::to_string(getpid()));
    Random random(options.seed);
    int faults = 0;
    int while_writing = 0;
    std::size_t saves = 0;
    std::vector<Digest> allowed;
    for (int round = 0; round < kills; ++round) {
        const fs::path folder = scratch / std::to_string(round / kills_per_game);
        // True only for a new folder, in rounds 0, 50, 100 and so on. There the empty save is the
        // one allowed state.
        if (fs::create_directories(folder)) allowed = {digest_of({})};
        const std::optional<std::vector<Digest>> journal = live_and_die(options, round, folder, random);
        for (const Digest entry : journal.value_or(std::vector<Digest>{})) {
            // With A allowed and a journal of B, C, flushed, D, the list grows to A, B, C, shrinks
            // to C and ends as C, D. Finding B would then be a fault. The list is never empty, so
            // back() is valid.
            if (entry == flushed) allowed = {allowed.back()};
            if (entry != flushed) allowed.push_back(entry), ++saves;
        }
        while_writing += was_being_written(folder) ? 1 : 0;
        const SaveFolder::Loaded loaded = load_copy(folder);
        std::optional<std::string> fault = loaded.problem();
        if (std::ranges::count(allowed, digest_of(loaded.save)) == 0)
            fault = "the save is no state that the game was in";
        if (!journal) fault = "the game ended before it was killed";
        if (fault) {
            std::cout << "FAULT: kill " << round << " in " << folder << ": " << *fault << std::endl;
            ++faults;
        }
        // The next child starts from what was found, even after a fault, so one bad state is not
        // reported again in each later round.
        allowed = {digest_of(loaded.save)};
    }
    // After a fault the folders are kept, so that they can be looked at.
    if (faults == 0) fs::remove_all(scratch);
    std::cout << nlohmann::ordered_json{{"kills", kills},
                                        {"while_writing", while_writing},
                                        {"saves", saves},
                                        {"faults", faults}}
              << '\n';
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
