/*
 * Loads one language's column of a semicolon-separated table into a map and answers lookups by
 * key. `read` clears the old texts, settles the language code, lets `choose_column` pick the
 * column and possibly change the code to English, then stores a text for each row after the
 * header. Markers are converted while loading, so `find` returns finished text.
 */
#include "foundation/text/translation.h"

#include "foundation/text/strings.h"

#include <algorithm>
#include <span>

namespace garrison {
namespace {

/// Translators may write a marker either way round. The currency markers become the fonts' symbols.
std::string with_stored_markers(std::string text) {
    // The order matters: a reversed marker is turned round first, then the currency markers are
    // swapped for symbols. "5 c%" becomes "5 %c" and then "5 {}".
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> replacements{
        {{"s%", "%s"}, {"p%", "%p"}, {"c%", "%c"}, {"%c", "{}"}, {"%p", "@"}}};
    for (const auto& [written, stored] : replacements) {
        // In "%s%c" the "s%" is the tail of one marker and the head of the next.
        const std::size_t place = text.find(written);
        if (place == std::string::npos || (place > 0 && text[place - 1] == '%' && written.back() == '%')) continue;
        text.replace(place, written.size(), stored);
    }
    return text;
}

} // namespace

void Translation::read(std::string_view table, std::string_view wanted_language) {
    texts.clear();
    // Set before the check for an empty table, so a language is in use even when no texts were
    // loaded.
    code = wanted_language.empty() ? "en" : wanted_language;
    const std::vector<std::string> lines = split_lines(table);
    if (lines.empty()) return;

    const std::size_t column = choose_column(lines.front());
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> fields = string_split(line, ';');
        if (fields.empty()) continue;
        // The first row with a given key wins. A row too short for the column gives "undefined".
        texts.try_emplace(fields.front(), column < fields.size() ? with_stored_markers(fields[column]) : "undefined");
    }
}

std::size_t Translation::choose_column(std::string_view header) {
    const std::size_t usual_column = code == "de" ? 1 : 2;
    const std::vector<std::string> titles = string_split(header, '|');
    if (std::ranges::find(titles, code) == titles.end()) code = "en";
    const auto title = std::ranges::find(titles, code);
    return title == titles.end() ? usual_column : static_cast<std::size_t>(title - titles.begin());
}

// The pointer goes into the map, so the next `read` invalidates it.
const std::string* Translation::find(std::string_view key) const {
    const auto entry = texts.find(key);
    return entry == texts.end() ? nullptr : &entry->second;
}

} // namespace garrison
