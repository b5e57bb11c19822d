/*
 * Creates a uniquely named folder in the system's temporary directory, with mkdtemp replacing the
 * X's in location, and deletes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace garrison {

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(location.data())) throw std::runtime_error("cannot create " + location);
    }
    // A copy would delete the same folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(location); }

    const std::string& path() const { return location; }
    std::string operator/(const std::string& name) const { return location + "/" + name; }

private:
    std::string location = std::filesystem::temp_directory_path() / "garrison-XXXXXX";
};

} // namespace garrison
