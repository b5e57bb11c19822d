#pragma once

#include "platform/saves/memory_saves.h"

#include <functional>

namespace garrison {

/// Saves in memory that show every commit to an observer.
class WatchedSaves final : public MemorySaves {
public:
    const SaveSet& all() const { return files; }

    std::function<void(const SaveSet& before, const SaveSet& after)> observer = [](const SaveSet&, const SaveSet&) {};
    std::function<void()> on_flush = [] {};

private:
    void flush() override { on_flush(); }
    void on_commit(const SaveSet& save) override {
        observer(committed, save);
        committed = save;
    }

    SaveSet committed;
};

} // namespace garrison
