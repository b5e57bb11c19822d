/*
 * Holds the sections in memory, one file each, and writes back those that changed. `set` marks a
 * section; `write_all` writes the marked ones and clears their marks.
 */
#include "foundation/saves/save_store.h"

#include "engine/world.h"
#include "foundation/saves/io.h"

#include <utility>

namespace garrison {
namespace {

constexpr const char* save_file_format = ".dat";
constexpr std::string_view index_file = "save_files.dat";

std::string file_of(Section section) { return std::string(spelling(section)) + save_file_format; }

ValueMap section_index() {
    ValueMap index;
    for (std::string_view name : spellings<Section>) index.emplace(name, name);
    return index;
}

} // namespace

void SaveStore::load() {
    for (Section section : every<Section>) load_sub(section);
    // A missing index compares unequal, as does one that lists other sections, so the next
    // `write_all` writes it anew.
    index_current = files.read(index_file) == section_index();
    is_loaded = true;
}

void SaveStore::load_sub(Section section) {
    if (std::optional<ValueMap> stored = files.read(file_of(section))) save_maps[section] = {std::move(*stored)};
}

void SaveStore::set(Section section, const std::string& key, Value value) {
    Content& content = save_maps[section];
    const Value* present = find_value(content.entries, key);
    // An equal value leaves the mark alone, which spares the section's file a write.
    if (present && *present == value) return;
    content.entries.insert_or_assign(key, std::move(value));
    content.changed = true;
}

void SaveStore::write_all() {
    if (!is_loaded) return;
    // Participants come first, so that whatever they set in the store is still written in this
    // pass.
    for (SaveParticipant& participant : all<SaveParticipant>()) participant.write_save_files();
    for (Section section : every<Section>) save_sub(section);
    if (!std::exchange(index_current, true)) files.write(index_file, section_index());
    due = false;
}

void SaveStore::save_sub(Section section) {
    Content& content = save_maps[section];
    if (std::exchange(content.changed, false)) files.write(file_of(section), content.entries);
}

} // namespace garrison
