#include "foundation/tables/web_settings.h"

#include "foundation/tables/row_reader.h"

namespace garrison {
namespace {

/// The code comes from the device, so nothing but its letters may shape a host name.
std::string host_label(std::string_view language) {
    std::string label;
    for (const char letter : language) {
        if (letter >= 'a' && letter <= 'z') label += letter;
        if (letter >= 'A' && letter <= 'Z') label += static_cast<char>(letter - 'A' + 'a');
    }
    return label.empty() ? "en" : label;
}

} // namespace

std::string web_setting(std::string_view key) {
    const std::string start = string_append(key, "=");
    for (const std::string& line : read_lines("settings.txt")) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    _log("web_setting: no value for ", key);
    return {};
}

std::string legal_page_url(std::string_view language, std::string_view path) {
    return string_append("https://", host_label(language), ".", web_setting("legal_domain"), path);
}

} // namespace garrison
