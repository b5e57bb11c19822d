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
        std::string folder;
        std::vector<std::string> damaged; ///< Unreadable files, set aside.
        std::vector<std::string> missing; ///< Files of the save that the folder lacked.
        int others_aside = 0;             ///< Whole files that belong to no save that was kept, set aside too.

        /// The folder held save files but no whole save, so a new game begins.
        bool started_afresh() const { return save.empty() && (!damaged.empty() || others_aside > 0); }
        /// What was wrong and what was done about it, in one line; empty when all was well.
        std::optional<std::string> problem() const;
    };

    explicit SaveFolder(Directory& directory) : directory(directory) {}

    /// Finds the newest whole save and sets aside the files that are not part of it, under names that end in
    /// ".damaged". Storing that save then fills the gaps.
    Loaded load();
    /// Writes the files that differ from those on the disk. Throws when it fails; the folder then holds a whole save.
    /// A file that the load could not set aside is set aside first, or the store fails.
    void store(const EncodedSave& save);

private:
    std::optional<EncodedSave> read_snapshot(const std::string& name) const;
    std::optional<EncodedSave> read_files(const std::optional<EncodedSave>& previous) const;
    void finish_interrupted_store(const EncodedSave& save);
    void check_files(Loaded& loaded);
    /// Sets it aside now if the disk lets it, or before the next store.
    void set_aside(const std::string& name);
    void move_aside(const std::string& name);
    void stage(const EncodedSave& files);

    Directory& directory;
    EncodedSave files_on_disk;
    std::optional<EncodedSave> snapshot_on_disk;
    std::vector<std::string> still_to_set_aside;
};

} // namespace garrison
