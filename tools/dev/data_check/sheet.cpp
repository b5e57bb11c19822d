/*
 * Parses "|"-separated tables into rows of checked fields and offers the lookups and expectations
 * that the rules are built from. The constructor passes each line to read_row, which either yields
 * a complete row or records a fault. Queries return pointers into rows, so rows must not change
 * while they are in use. Expectations report through the rows or, when something is missing,
 * through last_line.
 */
#include "dev/data_check/sheet.h"

#include "foundation/text/conversions.h"

#include <algorithm>

namespace garrison {
namespace {

bool is_digits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

/// Ids are also compared as texts, so a leading zero counts as wrong.
bool is_whole(std::string_view text) { return is_digits(text) && (text == "0" || text.front() != '0'); }

// Needs digits on both sides of a point: "0.5" passes, ".5" and "1." do not. Signs are refused
// here; field::number strips one first.
bool is_number(std::string_view text) {
    const std::size_t point = text.find('.');
    return is_whole(text.substr(0, point)) && (point == text.npos || is_digits(text.substr(point + 1)));
}

// Turns {{"name", "a"}, {"stage", "2"}} into "name a, stage 2" for messages.
std::string describe(const Sheet::Filter& filter) {
    std::string words;
    for (const auto& [column, text] : filter) words += string_append(words.empty() ? "" : ", ", column, " ", text);
    return words;
}

// Stops at the first fault, so a line yields at most one here.
std::optional<SheetRow> read_row(const DataLine& line, std::string_view text, const std::vector<Column>& columns) {
    const std::vector<std::string> fields = string_split(text, '|');
    if (fields.size() != columns.size()) {
        line.fault(fields.size() < columns.size() ? "short" : "long", " row: ", static_cast<int>(fields.size()),
                   " fields instead of ", static_cast<int>(columns.size()));
        return std::nullopt;
    }
    // Copies the line, so the row keeps its own number while the caller's counter moves on.
    SheetRow row{line, {}};
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const auto& [name, kind] = columns[index];
        if (!kind.accepts(fields[index])) {
            line.fault(name, " \"", fields[index], "\" is not ", kind.description);
            return std::nullopt;
        }
        // The key is a view of the column's name, not a copy. Names must outlive the sheet, as
        // string literals do.
        row.fields[name] = fields[index];
    }
    return row;
}

} // namespace

const FieldKind field::any{"anything", [](std::string_view) { return true; }};
const FieldKind field::name{"a name",
                            [](std::string_view text) { return !text.empty() && text.find(' ') == text.npos; }};
const FieldKind field::whole{"a whole number", is_whole};
// The format is tested first, so parse_number sees only well-formed text.
const FieldKind field::positive{"a number above 0",
                                [](std::string_view text) { return is_number(text) && parse_number(text) > 0; }};
// starts_with gives 0 or 1, the number of characters to skip. A lone "-" leaves an empty text,
// which is refused.
const FieldKind field::number{"a number",
                              [](std::string_view text) { return is_number(text.substr(text.starts_with('-'))); }};

std::vector<std::string> DataAudit::lines(const std::string& file) {
    std::vector<std::string> content = split_lines(data.read(file).value_or(""));
    if (content.empty()) faults.push_back({file, 1, "the file is missing or empty"});
    return content;
}

int SheetRow::whole(std::string_view column) const { return round_to_int(parse_number(text(column))); }

Sheet::Sheet(DataAudit& audit, const std::string& file, const std::vector<Column>& columns)
    : last_line{&audit, file, 0} {
    for (const std::string& text : audit.lines(file)) {
        // Counts malformed lines too, so numbers match the file and last_line ends on its last
        // line.
        ++last_line.number;
        if (std::optional<SheetRow> row = read_row(last_line, text, columns)) rows.push_back(std::move(*row));
    }
    // An empty file leaves 0, but line numbers start at 1.
    last_line.number = std::max(last_line.number, 1);
}

const SheetRow* Sheet::find(const Filter& filter) const {
    const std::vector<const SheetRow*> found = where(filter);
    return found.empty() ? nullptr : found.front();
}

// Keeps file order, and an empty filter passes every row. A column that the sheet lacks makes
// text() throw.
std::vector<const SheetRow*> Sheet::where(const Filter& filter) const {
    std::vector<const SheetRow*> found;
    for (const SheetRow& row : rows) {
        const auto holds = [&row](const auto& wanted) { return row.text(wanted.first) == wanted.second; };
        if (std::ranges::all_of(filter, holds)) found.push_back(&row);
    }
    return found;
}

void Sheet::expect_one(const Filter& filter) const { expect_alone(where(filter), describe(filter)); }

// For the range 1 to 3, rows holding 1, 1 and 4 give four faults: 4 is outside, the second 1 is a
// repeat, and 2 and 3 have no row.
void Sheet::expect_range(std::string_view column, int first, int last, const Filter& filter) const {
    std::map<int, std::vector<const SheetRow*>> by_value;
    for (const SheetRow* row : where(filter)) {
        const int value = row->whole(column);
        if (value < first || value > last) row->fault(column, " ", value, " is outside ", first, " to ", last);
        by_value[value].push_back(row);
    }
    const std::string group = filter.empty() ? "" : describe(filter) + ", ";
    // Looking up an absent value creates an empty list, which expect_alone reports as missing.
    for (int value = first; value <= last; ++value)
        expect_alone(by_value[value], string_append(group, column, " ", value));
}

void Sheet::expect_alone(const std::vector<const SheetRow*>& found, const std::string& description) const {
    if (found.empty()) last_line.fault("no row for ", description);
    // One fault for the group, on its second row, even if there are more repeats.
    if (found.size() > 1) found[1]->fault(description, " is already on line ", found[0]->number);
}

// Compares texts, not numbers. Each repeat is reported against the first line that held the value.
void Sheet::expect_unique(std::string_view column) const {
    std::map<std::string, int> first_lines;
    for (const SheetRow& row : rows) {
        const auto [first, is_new] = first_lines.try_emplace(row.text(column), row.number);
        if (!is_new) row.fault(column, " ", row.text(column), " is already on line ", first->second);
    }
}

} // namespace garrison
