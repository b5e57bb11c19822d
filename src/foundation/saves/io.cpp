/*
 * Gives game code free functions over the running game's store. Reads go through `io_section` and
 * see changes at once; writes end in `io_set`, which refuses them until the store is loaded.
 */
#include "foundation/saves/io.h"

#include "engine/log.h"
#include "foundation/game.h"
#include "foundation/saves/save_store.h"
#include "foundation/text/conversions.h"

namespace garrison {
namespace {

SaveStore& store() { return *game().save_store; }

} // namespace

bool io_set(Section section, const SaveKey& key, Value value) {
    if (!store().loaded()) {
        _log("io_set: Couldn't find save_map for key '", spelling(section), "'");
        return false;
    }
    store().set(section, key.text, std::move(value));
    return true;
}

// Kept as the plain number `days`, the same form in which `load_default` writes its moments.
bool io_set(Section section, const SaveKey& key, DateTime moment) { return io_set(section, key, moment.days); }

void io_default(Section section, const SaveKey& key, Value value) {
    // Tests for presence, not content: a stored 0 or false stays.
    if (!io_find(section, key)) io_set(section, key, std::move(value));
}

void io_add(Section section, const SaveKey& key, double amount) {
    // A negative amount subtracts: 5000 and -200 give 4800. Nothing stops the result at 0.
    io_set(section, key, io_number(section, key) + amount);
}

// Points into the store, so copy the value if it must outlast a later change of the key.
const Value* io_find(Section section, const SaveKey& key) { return find_value(io_section(section), key.text); }

Value io_find_fallback(Section section, const SaveKey& key, Value fallback) {
    if (const Value* stored = io_find(section, key)) return *stored;
    // Before the saves are loaded this stores nothing, yet the caller still gets the fallback.
    io_set(section, key, fallback);
    return fallback;
}

double io_number(Section section, const SaveKey& key, double fallback) {
    return read_number(io_section(section), key.text, fallback);
}

int io_int(Section section, const SaveKey& key, int fallback) {
    return read_int(io_section(section), key.text, fallback);
}

bool io_flag(Section section, const SaveKey& key, bool fallback) {
    return read_flag(io_section(section), key.text, fallback);
}

DateTime io_time(Section section, const SaveKey& key, DateTime fallback) {
    return read_time(io_section(section), key.text, fallback);
}

std::string io_text(Section section, const SaveKey& key, std::string_view fallback) {
    return read_text(io_section(section), key.text, fallback);
}

const ValueMap& io_section(Section section) { return store().entries(section); }

int io_entries_count() {
    std::size_t total = 0;
    for (Section section : every<Section>) total += io_section(section).size();
    return static_cast<int>(total);
}

// Just sets a mark. `SaveStore::write_all` does the writing and clears it, so several calls before
// that still ask for one write.
void save() { store().request_save(); }

} // namespace garrison
