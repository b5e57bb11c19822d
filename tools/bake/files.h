#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A source that cannot be baked. The message begins with its file name.
struct SourceError : std::runtime_error {
    SourceError(const fs::path& file, const std::string& fault) : std::runtime_error(file.string() + ": " + fault) {}
};

std::string read_file(const fs::path& file);
/// Replaces the file in one step, and leaves it alone when it has this content already.
void write_if_changed(const fs::path& file, std::string_view content);
/// A folder's entries in the order of their names, less those that begin with "_". Empty if there is no such folder.
std::vector<fs::path> sorted_entries(const fs::path& folder);
/// The words of each line of a text file that has any; "#" begins a comment.
std::vector<std::vector<std::string>> read_word_lines(const fs::path& file);
double parse_number(const std::string& text, const fs::path& file);
/// The name of a source, checked for use as a C++ identifier.
std::string identifier_of(const fs::path& source);

} // namespace bake
