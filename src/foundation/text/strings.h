#pragma once

#include "foundation/vocabulary/spelling.h"

#include <string>
#include <vector>

namespace garrison {

/// The fields between the separators, empty ones included. An empty text has none.
std::vector<std::string> string_split(std::string_view text, char separator);
/// The lines of a file, without their ends (LF or CRLF) and without a leading byte-order mark.
std::vector<std::string> split_lines(std::string_view content);

/// Whether the text is not empty and *begins* with the needle.
constexpr bool string_contains(std::string_view text, std::string_view needle) {
    return !text.empty() && text.starts_with(needle);
}
constexpr bool string_matches(std::string_view a, std::string_view b) { return a == b; }

/// The characters from `start` up to but excluding `end`; empty unless all of them exist.
std::string string_substring(std::string_view text, int start, int end);
std::string replace_first(std::string text, std::string_view pattern, std::string_view replacement);

inline std::string text_of(std::string_view text) { return std::string(text); }
inline std::string text_of(int number) { return std::to_string(number); }
std::string text_of(double number);
template <Vocabulary Word>
std::string text_of(Word word) {
    return std::string(spelling(word));
}

/// Joins texts, numbers and words of vocabularies: `string_append("educate_", UnitName::tank_1)`.
template <class... Pieces>
std::string string_append(const Pieces&... pieces) {
    return (text_of(pieces) + ...);
}

} // namespace garrison
