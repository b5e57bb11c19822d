#pragma once

#include "engine/platform.h"

#include <memory>

namespace garrison {

/// All save files by name. The contents are shared and never change, so a copy is cheap and safe to hand to a thread.
using SaveSet = std::map<std::string, std::shared_ptr<const ValueMap>, std::less<>>;

/// Save files that last as long as this object.
class MemorySaves : public SaveFiles {
public:
    bool exists(std::string_view name) const final { return files.contains(name); }
    std::optional<ValueMap> read(std::string_view name) const final;
    void write(std::string_view name, ValueMap content) final;
    void commit() final;
    void flush() override {}
    SaveState state() const override { return {}; }

protected:
    /// Receives the whole save at every commit that follows a write.
    virtual void on_commit(const SaveSet& /*save*/) {}

    SaveSet files;

private:
    bool written = false;
};

} // namespace garrison
