#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace garrison {

/// The languages that the language table has a column for.
inline constexpr std::array<std::string_view, 2> game_languages{"en", "de"};

/// The texts of one language, from the language table. Game code uses it through lang.h.
class Translation {
public:
    /// Takes the column of the wanted language, or the English one when the table has none.
    void read(std::string_view table, std::string_view wanted_language);

    /// The language code in use; empty before a table was read.
    const std::string& language() const { return code; }
    /// Null when the table lacks the key.
    const std::string* find(std::string_view key) const;

private:
    std::size_t choose_column(std::string_view header);

    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace garrison
