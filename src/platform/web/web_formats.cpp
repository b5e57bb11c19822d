/*
 * Checks web addresses and turns JSON text into the game's values. The depth limit is applied
 * during parsing, which also bounds the recursion in `to_value`.
 */
#include "platform/web/web_formats.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace garrison {
namespace {

using Json = nlohmann::json;

constexpr int max_json_depth = 32;

Value to_value(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        ValueList list;
        for (const Json& element : json) {
            if (!element.is_null()) list.push_back(to_value(element));
        }
        return list;
    }
    // Only objects get this far, since callers filter out nulls.
    ValueMap map;
    for (const auto& [key, element] : json.items()) {
        if (!element.is_null()) map.emplace(key, to_value(element));
    }
    return map;
}

} // namespace

bool is_web_address(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; })) return false;
    if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
    const std::string_view rest = text.substr(text.find("//") + 2);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find(' ') == std::string_view::npos;
}

std::optional<ValueMap> decode_json_object(std::string_view text) {
    bool too_deep = false;
    const auto watch_depth = [&too_deep](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        // The flag outlasts the callback, so text cut off for its depth is refused as a whole.
        too_deep = too_deep || depth > max_json_depth;
        return !too_deep;
    };
    // With `false`, bad text gives a discarded value instead of an exception, and `is_object`
    // refuses it.
    const Json json = Json::parse(text, watch_depth, false);
    if (too_deep || !json.is_object()) return std::nullopt;
    return *to_value(json).map();
}

} // namespace garrison
