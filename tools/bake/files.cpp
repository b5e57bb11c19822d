/*
 * Reads and writes the baker's files and checks what the sources say. Text goes through
 * `read_file`, which `read_word_lines` splits into words and `write_if_changed` compares with new
 * content. Whatever cannot be read, written or understood is thrown as a SourceError that names
 * the file.
 */
#include "files.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace bake {

std::string read_file(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void write_if_changed(const fs::path& file, std::string_view content) {
    // An unchanged file keeps its time stamp, so a build does not compile again what depends on
    // it.
    if (fs::exists(file) && read_file(file) == content) return;
    fs::create_directories(file.parent_path());
    // The draft lies in the same folder, so the rename stays on one file system; the random ending
    // keeps two runs from sharing a draft.
    const fs::path draft = file.string() + "." + std::to_string(std::random_device()());
    // Flushing first brings out a write error, such as a full disk, before the old file is
    // replaced.
    if (!(std::ofstream(draft, std::ios::binary) << content << std::flush))
        throw SourceError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> sorted_entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    if (!fs::is_directory(folder)) return entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('_')) entries.push_back(entry.path());
    }
    // The iterator promises no order; sorting makes it the same on each machine.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<std::vector<std::string>> read_word_lines(const fs::path& file) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(read_file(file));
    for (std::string line; std::getline(text, line);) {
        // Without a "#", find returns npos and substr takes the whole line.
        std::istringstream stream(line.substr(0, line.find('#')));
        std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        if (!words.empty()) lines.push_back(std::move(words));
    }
    return lines;
}

double parse_number(const std::string& text, const fs::path& file) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text, so "12px" is refused.
    if (error != std::errc() || end != text.data() + text.size())
        throw SourceError(file, "'" + text + "' is no number");
    return number;
}

std::string identifier_of(const fs::path& source) {
    std::string name = source.stem().string();
    // "tower_2.svg" gives tower_2, while "2nd.svg" is refused, as no identifier begins with a
    // digit.
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos ||
        std::isdigit(name[0]) != 0) {
        throw SourceError(source, "names are made of small letters, digits and underscores");
    }
    return name;
}

} // namespace bake
