#include "platform/saves/disk_saves.h"

#include "platform/saves/save_codec.h"

namespace garrison {
namespace {

constexpr std::chrono::seconds retry_interval{2};

} // namespace

DiskSaves::DiskSaves(std::unique_ptr<Directory> directory, Reporter report)
    : report(std::move(report)), directory(std::move(directory)), folder(*this->directory) {
    SaveFolder::Loaded loaded = folder.load();
    if (loaded.problem) this->report(*loaded.problem);
    encoded = std::move(loaded.save);
    for (const auto& [name, bytes] : encoded)
        files[name] = std::make_shared<const ValueMap>(decode_save(bytes).value());
    encoded_from = files;
    if (!files.empty()) on_commit(files); // Writes again what was damaged.
    writer = std::thread(&DiskSaves::write_commits, this);
}

DiskSaves::~DiskSaves() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    writer.join();
}

void DiskSaves::flush() {
    std::unique_lock lock(mutex);
    if (failing) ++asked;
    changed.notify_all();
    changed.wait(lock, [this] { return tried == asked; });
}

void DiskSaves::on_commit(const SaveSet& save) {
    const std::lock_guard lock(mutex);
    newest = save;
    ++asked;
    changed.notify_all();
}

void DiskSaves::write_commits() {
    std::unique_lock lock(mutex);
    const auto wanted = [this] { return tried != asked || closing; };
    while (!closing || tried != asked) {
        if (failing) {
            changed.wait_for(lock, retry_interval, wanted);
        } else {
            changed.wait(lock, wanted);
        }
        if (tried == asked && !failing) continue;

        const SaveSet save = newest;
        const std::uint64_t number = asked;
        lock.unlock();
        const bool stored = try_store(save);
        lock.lock();
        failing = !stored;
        tried = number;
        changed.notify_all();
    }
}

bool DiskSaves::try_store(const SaveSet& save) {
    try {
        for (const auto& [name, content] : save) {
            if (encoded_from[name] == content) continue;
            encoded[name] = encode_save(*content);
            encoded_from[name] = content;
        }
        folder.store(encoded);
    } catch (const std::exception& error) {
        if (!failing) {
            report("cannot save to " + directory->path() + " (" + error.what() +
                   "); the last save is kept and saving will be tried again");
        }
        return false;
    }
    if (failing) report("saving to " + directory->path() + " works again");
    return true;
}

} // namespace garrison
