#pragma once

#include "engine/platform.h"
#include "foundation/saves/section.h"

namespace garrison {

/// The sections of keys and values that hold the player's progress. Game code uses it through io.h.
class SaveStore {
public:
    explicit SaveStore(SaveFiles& files) : files(files) {}

    /// Reads every section that has a file, whether or not the index lists it: a lost index loses nothing.
    void load();
    bool loaded() const { return is_loaded; }

    const ValueMap& entries(Section section) const { return save_maps[section].entries; }
    void set(Section section, const std::string& key, Value value);

    void request_save() { due = true; }
    bool save_due() const { return due; }
    /// Hands the participants' files and the changed sections to the platform. Nothing before `load`.
    void write_all();

private:
    struct Content {
        ValueMap entries;
        bool changed = false;
    };

    void load_sub(Section section);
    void save_sub(Section section);

    SaveFiles& files;
    EnumMap<Section, Content> save_maps;
    bool is_loaded = false;
    bool index_current = false;
    bool due = false;
};

} // namespace garrison
