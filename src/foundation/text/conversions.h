#pragma once

#include "engine/date_time.h"
#include "engine/value.h"
#include "foundation/vocabulary/spelling.h"

// Tolerant readers for whatever comes from a file. Their numbers are always finite.

namespace garrison {

/// The decimal number that the text begins with, else 0.
double parse_number(std::string_view text);
/// A whole number as its plain digits, any other with two decimals.
std::string number_text(double number);

/// A missing value, a list or a map reads as 0.
double _real(const Value* value); // NOLINT(bugprone-reserved-identifier): not in the global namespace
/// A missing value, a list or a map reads as "undefined".
std::string _string(const Value* value); // NOLINT(bugprone-reserved-identifier)

/// The nearest whole number, halves away from zero. Held within a billion either way, so two can be added.
int round_to_int(double number);

// Fields of a saved record. Each gives the fallback when the key is missing.
double read_number(const ValueMap& record, std::string_view key, double fallback = 0);
int read_int(const ValueMap& record, std::string_view key, int fallback = 0);
bool read_flag(const ValueMap& record, std::string_view key, bool fallback = false);
DateTime read_time(const ValueMap& record, std::string_view key, DateTime fallback = {});
std::string read_text(const ValueMap& record, std::string_view key, std::string_view fallback = {});

template <Vocabulary Word>
std::optional<Word> read_word(const ValueMap& record, std::string_view key) {
    return parse<Word>(read_text(record, key));
}

} // namespace garrison
