#pragma once

#include <string>
#include <string_view>

namespace garrison {

/// The value of a key of data/settings.txt, which holds the web addresses and ad ids. Empty when it is missing.
std::string web_setting(std::string_view key);

/// The address of a page on the maker's host for a language, such as "https://de.example.com/terms".
std::string legal_page_url(std::string_view language, std::string_view path);

} // namespace garrison
