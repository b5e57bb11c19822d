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

private:
    void on_commit(const SaveSet& save) override;
    void write_commits();
    bool try_store(const SaveSet& save);

    Reporter report;
    std::unique_ptr<Directory> directory;

    // The writer's own, once it runs.
    SaveFolder folder;
    SaveSet encoded_from;
    EncodedSave encoded;

    std::mutex mutex;
    std::condition_variable changed;
    // Guarded by the mutex; only the writer changes `failing`. Commits that come faster than the disk become one.
    SaveSet newest;
    std::uint64_t asked = 0;
    std::uint64_t tried = 0;
    bool failing = false;
    bool closing = false;

    std::thread writer;
};

} // namespace garrison
