/*
 * Replaces a file's content whole at each write instead of changing it, so copies of `files` made
 * in an earlier on_commit keep what they had.
 */
#include "platform/saves/memory_saves.h"

#include <utility>

namespace garrison {

std::optional<ValueMap> MemorySaves::read(std::string_view name) const {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    return *file->second;
}

void MemorySaves::write(std::string_view name, ValueMap content) {
    files[std::string(name)] = std::make_shared<const ValueMap>(std::move(content));
    written = true;
}

void MemorySaves::commit() {
    if (std::exchange(written, false)) on_commit(files);
}

} // namespace garrison
