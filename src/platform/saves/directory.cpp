#include "platform/saves/directory.h"

#include "platform/data_folders.h"
#include "platform/saves/save_codec.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace garrison {
namespace {

void require(bool succeeded, const std::string& subject) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), subject);
}

} // namespace

Directory::Directory(std::string path) : location(std::move(path)) {
    try {
        open();
    } catch (const std::system_error& error) {
        // The game plays on without saving, and says why at every save.
        unusable = error;
    }
}

void Directory::open() {
    std::error_code error;
    std::filesystem::create_directories(location, error);
    if (error) throw std::system_error(error, "cannot create the save folder " + location);
    handle = ::open(location.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    require(handle >= 0, "cannot open the save folder " + location);
    // Locking the folder itself works on a read-only disk, and the lock ends with the process however that ends.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        handle = -1;
        throw std::runtime_error("another game is already running on the save folder " + location);
    }
}

void Directory::require_open() {
    if (handle >= 0) return;
    // Only where nothing stands yet can there be no save that this game did not load.
    std::error_code error;
    if (std::filesystem::symlink_status(location, error).type() != std::filesystem::file_type::not_found) {
        throw *unusable;
    }
    open();
}

Directory::~Directory() {
    if (handle >= 0) ::close(handle);
}

std::set<std::string> Directory::names() const {
    std::set<std::string> found;
    if (handle < 0) return found;
    for (const auto& entry : std::filesystem::directory_iterator(location)) found.insert(entry.path().filename());
    return found;
}

std::optional<std::string> Directory::read(const std::string& name) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_of(name), error);
    if (error || size > 2 * max_save_bytes) return std::nullopt;
    return read_file(path_of(name));
}

void Directory::write(const std::string& name, std::string_view bytes) {
    require_open();
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path_of(name).c_str(), "wbe"));
    require(file != nullptr, name);
    require(std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size(), name);
    require(std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0, name);
}

void Directory::rename(const std::string& from, const std::string& to) {
    require_open();
    require(std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0, from);
}

void Directory::remove(const std::string& name) {
    require_open();
    require(std::remove(path_of(name).c_str()) == 0 || errno == ENOENT, name);
}

void Directory::sync() {
    require_open();
    // Some file systems cannot sync a folder, and say so with EINVAL.
    require(::fsync(handle) == 0 || errno == EINVAL, location);
}

} // namespace garrison
