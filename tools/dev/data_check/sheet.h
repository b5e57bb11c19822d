#pragma once

#include "dev/data_check/data_check.h"
#include "foundation/text/strings.h"

#include <map>

namespace garrison {

/// Reads the data files and collects their faults.
struct DataAudit {
    explicit DataAudit(const DataFiles& data) : data(data) {}

    /// A missing or empty file is a fault.
    std::vector<std::string> lines(const std::string& file);

    const DataFiles& data;
    std::vector<DataFault> faults;
};

/// A place in a data file that can be blamed.
struct DataLine {
    template <class... Pieces>
    void fault(const Pieces&... pieces) const {
        audit->faults.push_back({file, number, string_append(pieces...)});
    }

    DataAudit* audit;
    std::string file;
    int number;
};

/// What a column may hold.
struct FieldKind {
    std::string_view description;
    bool (*accepts)(std::string_view field);
};

struct Column {
    std::string_view name;
    FieldKind kind;
};

/// A line of a table whose fields are all there and well formed.
struct SheetRow : DataLine {
    const std::string& text(std::string_view column) const { return fields.at(column); }
    int whole(std::string_view column) const;

    std::map<std::string_view, std::string> fields;
};

/// A "|"-separated file as it is written, with line numbers. Malformed lines are reported and left out.
class Sheet {
public:
    /// Columns and the texts that they must hold.
    using Filter = std::vector<std::pair<std::string_view, std::string>>;

    Sheet(DataAudit& audit, const std::string& file, const std::vector<Column>& columns);

    const SheetRow* find(const Filter& filter) const;
    std::vector<const SheetRow*> where(const Filter& filter) const;

    /// Exactly one row must pass the filter.
    void expect_one(const Filter& filter) const;
    /// Among the rows that pass the filter, the column must hold each number of the range once, and no other.
    void expect_range(std::string_view column, int first, int last, const Filter& filter = {}) const;
    void expect_unique(std::string_view column) const;

    std::vector<SheetRow> rows;
    DataLine last_line;

private:
    void expect_alone(const std::vector<const SheetRow*>& found, const std::string& description) const;
};

namespace field {

extern const FieldKind any;
extern const FieldKind name;
extern const FieldKind whole;
extern const FieldKind positive;
extern const FieldKind number;

template <Vocabulary Word>
constexpr FieldKind word(std::string_view description) {
    return {description, [](std::string_view text) { return parse<Word>(text).has_value(); }};
}

template <Vocabulary Word>
constexpr FieldKind word_or_null(std::string_view description) {
    return {description, [](std::string_view text) { return text == "null" || parse<Word>(text); }};
}

} // namespace field

} // namespace garrison
