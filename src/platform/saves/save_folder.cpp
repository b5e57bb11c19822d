/*
 * Keeps a set of files whole across interruptions by storing them twice, as single files and as
 * one snapshot of them all. store writes what is new under names ending in ".new", renames the
 * snapshot into place, which decides for the new save, and then renames the files. load takes the
 * snapshot, or failing that the single files or the previous snapshot, completes what an
 * interrupted store left, and sets aside what does not match. files_on_disk and snapshot_on_disk
 * let store skip what is already there.
 */
#include "platform/saves/save_folder.h"

#include "platform/saves/save_codec.h"

#include <system_error>

namespace garrison {
namespace {

constexpr const char* snapshot_name = "snapshot";
constexpr const char* previous_name = "snapshot.previous";
constexpr const char* file_ending = ".dat";
constexpr const char* staged_ending = ".new";

bool is_staged_file(const std::string& name) { return name.ends_with(std::string(file_ending) + staged_ending); }

/// Runs a piece of tidying that a read-only disk may refuse without harm.
template <class Change>
void attempt(const Change& change) {
    try {
        change();
    } catch (const std::system_error&) { // NOLINT(bugprone-empty-catch): the next store reports the disk
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::optional<std::string> SaveFolder::Loaded::problem() const {
    if (damaged.empty() && missing.empty() && others_aside == 0) return std::nullopt;
    std::string line = "save files in " + folder + ": ";
    if (!damaged.empty()) line += "damaged and kept aside: " + joined(damaged) + "; ";
    if (!missing.empty()) line += "missing: " + joined(missing) + "; ";
    if (others_aside > 0) {
        line += "kept aside as well: " + std::to_string(others_aside) + " whole files of " +
                (save.empty() ? "that save" : "another save") + "; ";
    }
    return line + (save.empty() ? "no whole save is left, so a new game starts" : "the last good save was restored");
}

SaveFolder::Loaded SaveFolder::load() {
    Loaded loaded{.folder = directory.path()};
    // A snapshot in a newer format throws here, before a file is moved. Where another source is
    // used below, snapshot_on_disk stays empty, so the next store writes a snapshot even for the
    // same save.
    std::optional<EncodedSave> save = snapshot_on_disk = read_snapshot(snapshot_name);
    if (!save) {
        const std::set<std::string> names = directory.names();
        const std::optional<EncodedSave> previous = read_snapshot(previous_name);
        for (const char* name : {snapshot_name, previous_name}) {
            if (!names.contains(name) || (std::string_view(name) == previous_name && previous)) continue;
            loaded.damaged.emplace_back(name);
            set_aside(name);
        }
        // Whole single files go before the previous snapshot, since they can be newer.
        save = read_files(previous);
        if (!save && previous) {
            save = previous;
            // Decides for it before any file is moved, in case this load is interrupted too. A damaged snapshot that
            // could not be set aside stays as it is.
            if (!directory.names().contains(snapshot_name)) {
                attempt([this] { directory.rename(previous_name, snapshot_name); });
            }
        }
    }

    loaded.save = save.value_or(EncodedSave{});
    // Must come before check_files, which would otherwise set aside an old file whose replacement
    // is still staged.
    finish_interrupted_store(loaded.save);
    check_files(loaded);
    return loaded;
}

void SaveFolder::store(const EncodedSave& save) {
    // These go first, or the renames below would replace the files that are to be kept. A name is
    // dropped only after its move, so a throw leaves it for the next store.
    for (; !still_to_set_aside.empty(); still_to_set_aside.pop_back()) {
        if (directory.names().contains(still_to_set_aside.back())) move_aside(still_to_set_aside.back());
    }
    EncodedSave changed;
    for (const auto& [name, bytes] : save) {
        const auto old = files_on_disk.find(name);
        if (old == files_on_disk.end() || old->second != bytes) changed.emplace(name, bytes);
    }
    const bool new_snapshot = save != snapshot_on_disk;
    if (changed.empty() && !new_snapshot) return;

    EncodedSave staged = changed;
    if (new_snapshot) staged.emplace(snapshot_name, encode_save(ValueMap(save.begin(), save.end())));
    stage(staged);
    if (new_snapshot) {
        // Forgotten until both renames are synced, so that a failure in between makes the next
        // store write the snapshot again.
        snapshot_on_disk.reset();
        if (directory.names().contains(snapshot_name)) directory.rename(snapshot_name, previous_name);
        directory.rename(std::string(snapshot_name) + staged_ending, snapshot_name);
        // The new snapshot must be on the disk before a single file changes; until then the files
        // still match the old one.
        directory.sync();
        snapshot_on_disk = save;
    }
    for (const auto& [name, bytes] : changed) {
        directory.rename(name + staged_ending, name);
        // Noted one by one, so that after a failure only the remaining files count as changed.
        files_on_disk[name] = bytes;
    }
    directory.sync();
}

std::optional<EncodedSave> SaveFolder::read_snapshot(const std::string& name) const {
    const std::optional<ValueMap> files = decode_save(directory.read(name).value_or(""));
    if (!files) return std::nullopt;
    EncodedSave save;
    for (const auto& [file, bytes] : *files) {
        // The length of 2 makes the zero byte part of the search. A name with a slash could lead
        // out of the folder.
        const bool plain_name = file.ends_with(file_ending) && file.find_first_of("/\0", 0, 2) == std::string::npos;
        if (!plain_name || !bytes.text() || !decode_save(*bytes.text())) return std::nullopt;
        save.emplace(file, *bytes.text());
    }
    return save;
}

/// The files make a whole save if no store was under way, all are sound, and none that the save before had is missing.
std::optional<EncodedSave> SaveFolder::read_files(const std::optional<EncodedSave>& previous) const {
    EncodedSave save;
    for (const std::string& name : directory.names()) {
        // A staged file points to a store that broke off, so the files may belong to two different
        // saves.
        if (previous && is_staged_file(name)) return std::nullopt;
        if (!name.ends_with(file_ending)) continue;
        save[name] = directory.read(name).value_or("");
        if (!decode_save(save[name])) return std::nullopt;
    }
    for (const auto& [name, bytes] : previous.value_or(EncodedSave{})) {
        if (!save.contains(name)) return std::nullopt;
    }
    return save;
}

void SaveFolder::finish_interrupted_store(const EncodedSave& save) {
    for (const std::string& staged : directory.names()) {
        if (!staged.ends_with(staged_ending)) continue;
        // "a.dat.new" becomes "a.dat". "snapshot.new" becomes "snapshot", which is no file of a
        // save, so it is removed.
        const auto file = save.find(staged.substr(0, staged.rfind('.')));
        if (file != save.end() && directory.read(staged) == file->second) {
            attempt([&] { directory.rename(staged, file->first); });
        } else {
            attempt([&] { directory.remove(staged); });
        }
    }
}

/// Notes the files that are as the save has them and sets the others aside.
void SaveFolder::check_files(Loaded& loaded) {
    const std::set<std::string> on_disk = directory.names();
    // Takes the names from both sides, so that files the save lacks and files the disk lacks both
    // come up.
    std::set<std::string> names = on_disk;
    for (const auto& [name, bytes] : loaded.save) names.insert(name);

    for (const std::string& name : names) {
        if (!name.ends_with(file_ending)) continue;
        const auto file = loaded.save.find(name);
        const std::optional<std::string> bytes = directory.read(name);
        if (file != loaded.save.end() && bytes == file->second) {
            files_on_disk.insert(*file);
        } else if (!on_disk.contains(name)) {
            loaded.missing.push_back(name);
        } else {
            if (bytes && decode_save(*bytes)) {
                ++loaded.others_aside;
            } else {
                loaded.damaged.push_back(name);
            }
            set_aside(name);
        }
    }
}

void SaveFolder::set_aside(const std::string& name) {
    try {
        move_aside(name);
    } catch (const std::system_error&) {
        // Loading goes on, and the next store tries the move again before it writes.
        still_to_set_aside.push_back(name);
    }
}

void SaveFolder::move_aside(const std::string& name) {
    const std::set<std::string> taken = directory.names();
    std::string aside = name + ".damaged";
    // A rename would replace a file set aside earlier, so the first free name is taken:
    // "a.dat.damaged", then "a.dat.damaged-2". Neither ends in ".dat", so later loads pass over
    // them.
    for (int number = 2; taken.contains(aside); ++number) aside = name + ".damaged-" + std::to_string(number);
    directory.rename(name, aside);
}

void SaveFolder::stage(const EncodedSave& files) {
    try {
        for (const auto& [name, bytes] : files) directory.write(name + staged_ending, bytes);
    } catch (const std::system_error&) {
        // Gives a full disk its space back. Names that were not written yet do no harm, since
        // remove accepts a missing file.
        for (const auto& file : files) attempt([&] { directory.remove(file.first + staged_ending); });
        throw;
    }
}

} // namespace garrison
