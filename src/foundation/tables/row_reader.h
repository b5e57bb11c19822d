#pragma once

#include "engine/log.h"
#include "foundation/text/strings.h"

namespace garrison {

/// Hands out the "|"-separated fields of one line from left to right. A field that is missing reads as empty or 0.
class RowReader {
public:
    explicit RowReader(std::string_view line) : line(line), fields(string_split(line, '|')) {}

    /// The line as the file holds it.
    const std::string& whole_line() const { return line; }

    std::string text();
    double number();
    int whole();
    /// Passes over columns that the game does not read.
    RowReader& skip(std::size_t columns = 1);

    /// A field that has to be a word of the vocabulary. Anything else makes the row broken.
    template <Vocabulary Word>
    Word word() {
        return required(parse<Word>(text()));
    }
    template <class T>
    T required(const std::optional<T>& value) {
        if (!value) rejected = true;
        return value.value_or(T{});
    }

    bool broken() const { return rejected || fields.empty(); }

private:
    std::string line;
    std::vector<std::string> fields;
    std::size_t next = 0;
    bool rejected = false;
};

/// The lines of a data file; none when it is missing.
std::vector<std::string> read_lines(std::string_view file);

/// Makes a row of each line of a data file with `Row read_row(RowReader&)`. Broken lines are logged and left out.
template <class ReadRow>
auto read_table(std::string_view file, const ReadRow& read_row) {
    std::vector<std::invoke_result_t<ReadRow, RowReader&>> rows;
    for (const std::string& line : read_lines(file)) {
        RowReader reader(line);
        auto row = read_row(reader);
        if (reader.broken()) {
            _log("read_table: broken line in ", file, ": ", line);
        } else {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace garrison
