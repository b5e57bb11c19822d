#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace garrison {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// What a save file can hold: a number, a text, or a list or map of further values.
class Value {
public:
    Value() = default;
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number) : content(static_cast<double>(number)) {}
    Value(std::string text) : content(std::move(text)) {}
    Value(std::string_view text) : content(std::string(text)) {}
    Value(const char* text) : content(std::string(text)) {}
    Value(ValueList list) : content(std::move(list)) {}
    Value(ValueMap map) : content(std::move(map)) {}

    // Each is null when the value is of another kind.
    const double* number() const { return std::get_if<double>(&content); }
    const std::string* text() const { return std::get_if<std::string>(&content); }
    const ValueList* list() const { return std::get_if<ValueList>(&content); }
    const ValueMap* map() const { return std::get_if<ValueMap>(&content); }
    ValueList* list() { return std::get_if<ValueList>(&content); }
    ValueMap* map() { return std::get_if<ValueMap>(&content); }

    bool operator==(const Value& other) const;

private:
    std::variant<double, std::string, ValueList, ValueMap> content;
};

/// The value under `key`, or null.
const Value* find_value(const ValueMap& map, std::string_view key);

} // namespace garrison
