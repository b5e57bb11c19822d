#pragma once

#include "engine/date_time.h"
#include "engine/value.h"
#include "foundation/saves/section.h"

// The running game's save store. Changes stay in memory until `save()` or the end of the screen.

namespace garrison {

/// A key of a section, given as a text, a whole number or a word of a vocabulary.
struct SaveKey {
    SaveKey(std::string text) : text(std::move(text)) {}
    SaveKey(std::string_view text) : text(text) {}
    SaveKey(const char* text) : text(text) {}
    SaveKey(int number) : text(std::to_string(number)) {}
    template <Vocabulary Word>
    SaveKey(Word word) : text(spelling(word)) {}

    std::string text;
};

/// False, and nothing is stored, before the saves have been loaded.
bool io_set(Section section, const SaveKey& key, Value value);
bool io_set(Section section, const SaveKey& key, DateTime moment);
/// Stores the value unless the key has one.
void io_default(Section section, const SaveKey& key, Value value);
/// Adds to a number. A missing one counts from 0.
void io_add(Section section, const SaveKey& key, double amount);

/// Null when the key is missing.
const Value* io_find(Section section, const SaveKey& key);
/// Stores the fallback when the key is missing.
Value io_find_fallback(Section section, const SaveKey& key, Value fallback);

// Typed readers. They give the fallback for a missing key, store nothing, and tame whatever a damaged file holds.
double io_number(Section section, const SaveKey& key, double fallback = 0);
int io_int(Section section, const SaveKey& key, int fallback = 0);
bool io_flag(Section section, const SaveKey& key, bool fallback = false);
DateTime io_time(Section section, const SaveKey& key, DateTime fallback = {});
std::string io_text(Section section, const SaveKey& key, std::string_view fallback = {});

const ValueMap& io_section(Section section);
int io_entries_count();

/// Has the whole game written when this frame's events are over, so that a payment and its goods reach the disk
/// together.
void save();

/// An actor that keeps a save file of its own.
class SaveParticipant {
public:
    /// Hands its file to `platform().saves`. Called with every save and just before a screen ends; that can be as
    /// early as the frame in which the actor was made, so one that loads in stages must write nothing until it is done.
    virtual void write_save_files() = 0;

protected:
    ~SaveParticipant() = default;
};

} // namespace garrison
