/*
 * Reads whole files into memory and finds data files by name, first among the replacements, then
 * folder by folder.
 */
#include "platform/data_folders.h"

#include <array>
#include <fstream>

namespace garrison {

std::optional<std::string> read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content;
    std::array<char, 16384> chunk{};
    while (file) {
        file.read(chunk.data(), chunk.size());
        content.append(chunk.data(), file.gcount());
    }
    // A file that never opened stops the loop without reaching its end. An empty file gives an
    // empty string, not nothing.
    if (!file.eof()) return std::nullopt;
    return content;
}

std::optional<std::string> DataFolders::read(std::string_view name) const {
    if (const auto file = replaced.find(name); file != replaced.end()) return file->second;
    for (const std::string& folder : folders) {
        if (auto content = read_file(folder + "/" + std::string(name))) return content;
    }
    return std::nullopt;
}

} // namespace garrison
