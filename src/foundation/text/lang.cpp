/*
 * Passes lookups on to the game's one translation object, which `loadLang` has to fill first.
 */
#include "foundation/text/lang.h"

#include "engine/log.h"
#include "foundation/game.h"
#include "foundation/text/translation.h"

namespace garrison {

void loadLang() {
    constexpr std::string_view file = "language.csv";
    const std::optional<std::string> table = platform().data.read(file);
    if (!table) _log("loadLang: unable to load language file: ", file, " > file doesn't exist!");
    // A missing file is passed on as an empty table, so `read` still receives the device's
    // language.
    game().translation->read(table.value_or(""), platform().device.language);
}

const std::string& userLang() { return game().translation->language(); }

std::string lang(std::string_view key) {
    const std::string* text = game().translation->find(key);
    return text ? *text : string_append("MISSING LANG:", userLang(), " KEY:", key);
}

bool lang_has(std::string_view key) { return game().translation->find(key) != nullptr; }

} // namespace garrison
