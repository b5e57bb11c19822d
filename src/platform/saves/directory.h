#pragma once

#include <optional>
#include <set>
#include <string>
#include <system_error>

namespace garrison {

/// A folder that no other game can use while this object lives. Changes throw std::system_error when they fail;
/// they are virtual so that tests can make them fail.
class Directory {
public:
    /// Creates the folder if need be. Throws when another game holds it. A folder that cannot be made or opened
    /// reads as empty, and every change fails until a folder can be made where nothing stands.
    explicit Directory(std::string path);
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    virtual ~Directory();

    const std::string& path() const { return location; }
    std::set<std::string> names() const;
    /// Empty when it is missing, unreadable, not a plain file or far too large to be a save file.
    std::optional<std::string> read(const std::string& name) const;

    /// Returns once the bytes are on the disk.
    virtual void write(const std::string& name, std::string_view bytes);
    virtual void rename(const std::string& from, const std::string& to);
    virtual void remove(const std::string& name);
    /// Returns once the earlier changes of names are on the disk.
    virtual void sync();

private:
    void open();
    void require_open();
    std::string path_of(const std::string& name) const { return location + "/" + name; }

    std::string location;
    int handle = -1;
    std::optional<std::system_error> unusable; ///< Why the folder could not be opened, while it is not.
};

} // namespace garrison
