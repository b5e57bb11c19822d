/*
 * Turns loose text and saved values into bounded numbers, times and texts. Stored numbers pass
 * through `tamed`, and the record readers build on each other, `read_flag` on `read_int` and that
 * on `read_number`, so a limit set low in the chain holds above it.
 */
#include "foundation/text/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace garrison {
namespace {

constexpr double largest_number = 1e15; ///< Whole numbers are exact up to here.
constexpr double largest_int = 1e9;
constexpr double latest_day = 365'000; ///< About the year 2970.

// NaN needs its own test, since clamping does not catch it. An infinity becomes the limit.
double tamed(double number) { return std::isnan(number) ? 0 : std::clamp(number, -largest_number, largest_number); }

} // namespace

double parse_number(std::string_view text) {
    // `from_chars` accepts neither a leading space nor a plus. The `min` covers a text of nothing
    // else, where the search gives `npos`.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` leaves the 0 in place when it fails, but it does accept "inf", which is turned
    // into 0 here.
    return std::isfinite(number) ? tamed(number) : 0;
}

std::string number_text(double number) {
    number = tamed(number);
    if (number == std::floor(number)) return std::to_string(static_cast<long long>(number));
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 2).ptr};
}

double _real(const Value* value) {
    if (value && value->number()) return tamed(*value->number());
    if (value && value->text()) return parse_number(*value->text());
    return 0;
}

std::string _string(const Value* value) {
    if (value && value->text()) return *value->text();
    if (value && value->number()) return number_text(*value->number());
    return "undefined";
}

int round_to_int(double number) {
    return static_cast<int>(std::round(std::clamp(tamed(number), -largest_int, largest_int)));
}

double read_number(const ValueMap& record, std::string_view key, double fallback) {
    const Value* value = find_value(record, key);
    // The fallback serves only a missing key; a list under the key gives 0.
    return value ? _real(value) : fallback;
}

int read_int(const ValueMap& record, std::string_view key, int fallback) {
    return round_to_int(read_number(record, key, fallback));
}

bool read_flag(const ValueMap& record, std::string_view key, bool fallback) {
    // A stored 0.5 rounds to 1 and is true; 0.4 and negative numbers are false.
    return read_int(record, key, fallback ? 1 : 0) > 0;
}

DateTime read_time(const ValueMap& record, std::string_view key, DateTime fallback) {
    return {std::clamp(read_number(record, key, fallback.days), -latest_day, latest_day)};
}

std::string read_text(const ValueMap& record, std::string_view key, std::string_view fallback) {
    const Value* value = find_value(record, key);
    return value ? _string(value) : std::string(fallback);
}

} // namespace garrison
