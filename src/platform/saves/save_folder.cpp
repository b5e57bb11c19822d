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

SaveFolder::Loaded SaveFolder::load() {
    std::vector<std::string> damaged;
    std::optional<EncodedSave> save = snapshot_on_disk = read_snapshot(snapshot_name);
    if (!save) {
        if (directory.names().contains(snapshot_name)) {
            damaged.emplace_back(snapshot_name);
            set_aside(snapshot_name);
        }
        const std::optional<EncodedSave> previous = read_snapshot(previous_name);
        save = read_files(previous);
        if (!save && previous) {
            save = previous;
            // Decides for it before any file is moved, in case this load is interrupted too.
            attempt([this] { directory.rename(previous_name, snapshot_name); });
        }
    }

    Loaded loaded{save.value_or(EncodedSave{})};
    finish_interrupted_store(loaded.save);
    for (std::string& name : check_files(loaded.save)) damaged.push_back(std::move(name));
    if (!damaged.empty()) {
        loaded.problem =
            "damaged save files in " + directory.path() + " (" + joined(damaged) + ") are kept aside; " +
            (loaded.save.empty() ? "no good save is left, so a new game starts" : "the last good save was restored");
    }
    return loaded;
}

void SaveFolder::store(const EncodedSave& save) {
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
        snapshot_on_disk.reset();
        if (directory.names().contains(snapshot_name)) directory.rename(snapshot_name, previous_name);
        directory.rename(std::string(snapshot_name) + staged_ending, snapshot_name);
        directory.sync();
        snapshot_on_disk = save;
    }
    for (const auto& [name, bytes] : changed) {
        directory.rename(name + staged_ending, name);
        files_on_disk[name] = bytes;
    }
    directory.sync();
}

std::optional<EncodedSave> SaveFolder::read_snapshot(const std::string& name) const {
    const std::optional<ValueMap> files = decode_save(directory.read(name).value_or(""));
    if (!files) return std::nullopt;
    EncodedSave save;
    for (const auto& [file, bytes] : *files) {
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
        const auto file = save.find(staged.substr(0, staged.rfind('.')));
        if (file != save.end() && directory.read(staged) == file->second) {
            attempt([&] { directory.rename(staged, file->first); });
        } else {
            attempt([&] { directory.remove(staged); });
        }
    }
}

/// Notes the files that are as the save has them and sets the others aside. Returns those and the missing ones.
std::vector<std::string> SaveFolder::check_files(const EncodedSave& save) {
    std::set<std::string> names = directory.names();
    for (const auto& [name, bytes] : save) names.insert(name);

    std::vector<std::string> damaged;
    for (const std::string& name : names) {
        if (!name.ends_with(file_ending)) continue;
        if (const auto file = save.find(name); file != save.end() && directory.read(name) == file->second) {
            files_on_disk.insert(*file);
        } else {
            damaged.push_back(name);
            set_aside(name);
        }
    }
    return damaged;
}

void SaveFolder::set_aside(const std::string& name) {
    const std::set<std::string> taken = directory.names();
    std::string aside = name + ".damaged";
    for (int number = 2; taken.contains(aside); ++number) aside = name + ".damaged-" + std::to_string(number);
    attempt([&] { directory.rename(name, aside); });
}

void SaveFolder::stage(const EncodedSave& files) {
    try {
        for (const auto& [name, bytes] : files) directory.write(name + staged_ending, bytes);
    } catch (const std::system_error&) {
        for (const auto& file : files) attempt([&] { directory.remove(file.first + staged_ending); });
        throw;
    }
}

} // namespace garrison
