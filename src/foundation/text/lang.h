#pragma once

#include "foundation/text/strings.h"

namespace garrison {

/// Reads the language table for the device's language.
void loadLang();
/// The code of the language in use; empty until `loadLang`.
const std::string& userLang();

/// The text of a key, or a marker that names the missing key.
std::string lang(std::string_view key);
bool lang_has(std::string_view key);

/// The text of a key with each "%s" in turn replaced by a value: a text, a number or a word of a vocabulary.
template <class... Values>
std::string lang(std::string_view key, const Values&... values) {
    std::string text = lang(key);
    ((text = replace_first(std::move(text), "%s", text_of(values))), ...);
    return text;
}

} // namespace garrison
