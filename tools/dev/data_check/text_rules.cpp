/*
 * Checks language.csv and the texts that the tables call for. check_language_table reads the file,
 * judges each translation and returns the keys it found. check_implied_keys then builds the keys
 * that table rows imply and looks them up. A missing language file thus yields its own fault and,
 * with no keys to find, one for each implied key as well.
 */
#include "art/fonts.h"
#include "dev/data_check/rules.h"
#include "foundation/text/translation.h"
#include "foundation/vocabulary/floors.h"

#include <algorithm>
#include <set>

namespace garrison {
namespace {

/// The line on which each text key stands.
using KeyLines = std::map<std::string, int>;

/// The text's markers in a fixed order, as in "%c%s%s". The game reads "s%" as "%s", and so on.
std::string placeholders_of(std::string_view text) {
    // Going letter by letter fixes the order whatever the text's own: "s% for %c" gives "%c%s".
    // Translations may therefore place their markers differently and still compare equal.
    std::string found;
    for (const char letter : {'c', 'p', 's'}) {
        const std::string marker{'%', letter};
        for (std::size_t place = text.find('%'); place != text.npos; place = text.find('%', place + 1)) {
            // In "%s%c" the second "%" follows an "s" that already belongs to "%s". Looking two
            // characters back keeps that from counting as another "%s".
            const bool reversed = place > 0 && text[place - 1] == letter && (place < 2 || text[place - 2] != '%');
            if (reversed || text.substr(place).starts_with(marker)) found += marker;
        }
    }
    return found;
}

// take_glyph removes what it reads from the front of text, which moves the loop on and lets the
// difference in length give the character. A code of "?" marks a replacement unless the text
// really has "?" there; "#" is let through as well.
std::optional<std::string_view> first_missing_character(std::string_view text, const Font& font) {
    while (!text.empty()) {
        const std::string_view before = text;
        const bool replaced = font.take_glyph(text).code == U'?';
        const std::string_view character = before.substr(0, before.size() - text.size());
        if (replaced && character != "?" && character != "#") return character;
    }
    return std::nullopt;
}

/// The baker gives every font the same characters, so one of them speaks for all.
void check_text(const DataLine& line, const std::string& language, const std::string& text) {
    const std::string markers = placeholders_of(text);
    // Markers of a kind are adjacent in the ordered list, so this finds two symbols however far
    // apart they are in the text. "%s" may repeat.
    if (markers.find("%c%c") != markers.npos || markers.find("%p%p") != markers.npos) {
        line.fault("the ", language, " text has a currency symbol twice");
    }
    if (const auto character = first_missing_character(text, font::bunker_big)) {
        line.fault("the fonts lack \"", *character, "\"");
    }
}

void check_translations(const DataLine& line, const std::vector<std::string>& header,
                        const std::vector<std::string>& fields) {
    // A semicolon separates the fields, so one inside a text shifts all that follow. Comparing
    // them with the header would be pointless.
    if (fields.size() > header.size()) return line.fault("a text of ", fields[0], " holds a semicolon");
    for (std::size_t column = 1; column < header.size(); ++column) {
        // The first missing text ends the check of this line, so a short line gives one fault.
        if (column >= fields.size() || fields[column].empty()) {
            return line.fault(fields[0], " has no ", header[column], " text");
        }
        check_text(line, header[column], fields[column]);
        // Column 1 is the reference. It was found present on the loop's first pass, so fields[1]
        // exists.
        if (placeholders_of(fields[column]) != placeholders_of(fields[1])) {
            line.fault("the placeholders of ", fields[0], " differ between ", header[1], " and ", header[column]);
        }
    }
}

KeyLines check_language_table(DataAudit& audit) {
    DataLine line{&audit, "language.csv", 1};
    const std::vector<std::string> lines = audit.lines(line.file);
    if (lines.empty()) return {};
    // The header is separated by "|", the lines below it by ";".
    const std::vector<std::string> header = string_split(lines.front(), '|');
    if (std::ranges::count(header, "en") == 0) line.fault("the header has no column \"en\"");
    // Leaves out the heading of the key column. Sets make the order of the languages irrelevant.
    const std::set<std::string_view> columns(header.begin() + (header.empty() ? 0 : 1), header.end());
    if (columns != std::set<std::string_view>(game_languages.begin(), game_languages.end())) {
        line.fault("the header's languages are not those that the game offers");
    }

    KeyLines keys;
    for (const std::string& text : std::span(lines).subspan(1)) {
        ++line.number;
        const std::vector<std::string> fields = string_split(text, ';');
        if (fields.empty()) continue;
        // A repeated key keeps its first line, and its texts are still checked.
        const auto [first, is_new] = keys.try_emplace(fields[0], line.number);
        if (!is_new) line.fault(fields[0], " is already on line ", first->second);
        check_translations(line, header, fields);
    }
    return keys;
}

/// The game composes these keys from the tables' rows.
void check_implied_keys(const KeyLines& keys, const BalanceSheets& sheets) {
    // The blame falls on the table row that needs the text, as language.csv has no line for it.
    const auto expect_key = [&keys](const SheetRow& row, const std::string& key) {
        if (!keys.contains(key)) row.fault("language.csv has no text ", key);
    };
    // Prefix "booster_" with kind "x" asks for "booster_x". Goals that share a level ask for the
    // same title, so a missing one is reported on each of their rows.
    const auto expect_keys = [&](const Sheet& sheet, const std::string& prefix, std::string_view column) {
        for (const SheetRow& row : sheet.rows) expect_key(row, prefix + row.text(column));
    };
    expect_keys(sheets.floors, "", "floor");
    expect_keys(sheets.production, "", "item");
    expect_keys(sheets.education, "", "name");
    expect_keys(sheets.boosters, "booster_", "kind");
    expect_keys(sheets.boosters, "desc_booster_", "kind");
    expect_keys(sheets.achievements, "txt_ach_title_", "id");
    expect_keys(sheets.achievements, "txt_achdescription_", "id");
    expect_keys(sheets.quests, "mainquest_title_", "level");
    expect_keys(sheets.quests, "mainquest_description_", "level");
    expect_keys(sheets.quests, "txt_mainquest_goal_", "id");
    for (const SheetRow& row : sheets.floors.rows) {
        // Storage is the one floor that needs no "info_" text.
        if (row.text("floor") != spelling(BuildingIdentifier::storage)) expect_key(row, "info_" + row.text("floor"));
    }
    for (const SheetRow* row : sheets.education.where({{"type", "agent"}})) {
        expect_key(*row, row->text("name") + "_description");
    }
}

} // namespace

void check_texts(DataAudit& audit, const BalanceSheets& sheets) {
    check_implied_keys(check_language_table(audit), sheets);
}

} // namespace garrison
