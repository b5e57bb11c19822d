#pragma once

#include "engine/platform.h"

namespace garrison {

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

/// Looks for a data file in each folder in turn, so that an earlier folder overlays a later one.
class DataFolders final : public DataFiles {
public:
    explicit DataFolders(std::vector<std::string> folders) : folders(std::move(folders)) {}

    std::optional<std::string> read(std::string_view name) const override;

    /// Files that are read from here instead of the folders. One without content counts as missing.
    std::map<std::string, std::optional<std::string>, std::less<>> replaced;

private:
    std::vector<std::string> folders;
};

} // namespace garrison
