/*
 * Splits, cuts and patches text for the tables and translations, working on bytes except in
 * `string_substring`, which counts UTF-8 characters.
 */
#include "foundation/text/strings.h"

#include "foundation/text/conversions.h"

namespace garrison {

std::vector<std::string> string_split(std::string_view text, char separator) {
    if (text.empty()) return {};
    std::vector<std::string> fields;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a field even when empty: "a|b|" has three.
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> split_lines(std::string_view content) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (content.starts_with(byte_order_mark)) content.remove_prefix(byte_order_mark.size());

    std::vector<std::string> lines = string_split(content, '\n');
    // A final line end closes the last line and starts no new one, so "a\nb\n" has two lines.
    // Blank lines further up stay.
    if (content.ends_with('\n')) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string string_substring(std::string_view text, int start, int end) {
    std::string part;
    int position = -1;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. They leave the position alone and
        // so share the fate of their first byte.
        const bool continues_character = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
        if (!continues_character) ++position;
        if (position >= start && position < end) part += byte;
    }
    // `position` is the last character's index: "abc" from 1 to 3 gives "bc", from 1 to 4 nothing.
    return start >= 0 && position + 1 >= end ? part : std::string();
}

std::string replace_first(std::string text, std::string_view pattern, std::string_view replacement) {
    const std::size_t place = text.find(pattern);
    if (place != std::string::npos) text.replace(place, pattern.size(), replacement);
    return text;
}

std::string text_of(double number) { return number_text(number); }

} // namespace garrison
