#pragma once

#include "platform/console.h"
#include "platform/saves/memory_saves.h"
#include "platform/saves/save_folder.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace garrison {

/// Save files in a folder; their names must end in ".dat". The game reads and writes them in memory, and a thread of
/// their own encodes, compares and stores each commit. A commit that the disk refuses is tried until it is taken.
class DiskSaves final : public MemorySaves {
public:
    using Reporter = std::function<void(std::string_view problem)>;

    /// `report` is called from either thread.
    explicit DiskSaves(std::unique_ptr<Directory> directory, Reporter report = report_problem);
    ~DiskSaves() override;

    void flush() override;
    SaveState state() const override;

private:
    void on_commit(const SaveSet& save) override;
    void write_commits();
    /// Empty once the save is on the disk. `failing` says whether the commit before was refused too.
    std::optional<SaveFault> try_store(const SaveSet& save, bool failing);

    Reporter report;
    std::unique_ptr<Directory> directory;

    // The writer's own, once it runs.
    SaveFolder folder;
    SaveSet encoded_from;
    EncodedSave encoded;

    mutable std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex; after the start only the writer changes `current`. Commits that come faster than the disk
    // become one.
    SaveSet newest;
    std::uint64_t asked = 0;
    std::uint64_t tried = 0;
    SaveState current;
    bool closing = false;

    std::thread writer;
};

} // namespace garrison
