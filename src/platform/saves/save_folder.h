#pragma once

#include "platform/saves/directory.h"

#include <map>
#include <vector>

namespace garrison {

/// The bytes of each file of one save, by name.
using EncodedSave = std::map<std::string, std::string>;

/// Keeps one whole save in a folder, whatever interrupts the writing and whichever file is damaged.
///
/// The save is there twice: as its files ("user.dat", ...) and as the one file "snapshot", which holds them all.
/// "snapshot.previous" is the save before. A store writes everything new under names that end in ".new" and then
/// renames it, the snapshot first. That one rename decides the store: before it the old save holds, and after it
/// the next load finishes the rest.
class SaveFolder {
public:
    struct Loaded {
        EncodedSave save;
        std::optional<std::string> problem; ///< What was damaged and what was done about it, in one line.
    };

    explicit SaveFolder(Directory& directory) : directory(directory) {}

    /// Finds the newest whole save and sets damaged files aside. Storing that save then fills the gaps.
    Loaded load();
    /// Writes the files that differ from those on the disk. Throws when it fails; the folder then holds a whole save.
    void store(const EncodedSave& save);

private:
    std::optional<EncodedSave> read_snapshot(const std::string& name) const;
    std::optional<EncodedSave> read_files(const std::optional<EncodedSave>& previous) const;
    void finish_interrupted_store(const EncodedSave& save);
    std::vector<std::string> check_files(const EncodedSave& save);
    void set_aside(const std::string& name);
    void stage(const EncodedSave& files);

    Directory& directory;
    EncodedSave files_on_disk;
    std::optional<EncodedSave> snapshot_on_disk;
};

} // namespace garrison
