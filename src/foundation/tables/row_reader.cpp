/*
 * Each read moves one shared cursor, and `number` and `whole` go through `text`, so the order of
 * the calls decides which column lands in which field.
 */
#include "foundation/tables/row_reader.h"

#include "foundation/text/conversions.h"

namespace garrison {

std::string RowReader::text() {
    const std::size_t column = next++;
    return column < fields.size() ? fields[column] : std::string();
}

double RowReader::number() { return parse_number(text()); }

int RowReader::whole() { return round_to_int(number()); }

RowReader& RowReader::skip(std::size_t columns) {
    next += columns;
    return *this;
}

std::vector<std::string> read_lines(std::string_view file) {
    return split_lines(platform().data.read(file).value_or(""));
}

} // namespace garrison
