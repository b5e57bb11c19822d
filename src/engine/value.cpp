/*
 * Compares values by kind and content, deep into lists and maps, and finds keys without copying
 * them.
 */
#include "engine/value.h"

namespace garrison {

bool Value::operator==(const Value& other) const { return content == other.content; }

const Value* find_value(const ValueMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace garrison
