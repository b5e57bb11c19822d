/*
 * Stores commits on a thread of their own, so that the game need not wait for the disk at each
 * one. on_commit leaves the newest save and raises `asked`; the writer takes both under the mutex,
 * stores without it, and then sets `tried` to the number it took. Equal numbers mean that nothing
 * new is waiting, though the last try may have failed, which current.fault tells.
 */
#include "platform/saves/disk_saves.h"

#include "platform/saves/save_codec.h"

namespace garrison {
namespace {

constexpr std::chrono::seconds retry_interval{2};

SaveFault fault_of(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (!failure || failure->code().category() != std::generic_category()) return SaveFault::cannot_write;
    switch (failure->code().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveFault::disk_full;
    default: return SaveFault::cannot_write;
    }
}

} // namespace

DiskSaves::DiskSaves(std::unique_ptr<Directory> directory, Reporter report)
    : report(std::move(report)), directory(std::move(directory)), folder(*this->directory) {
    SaveFolder::Loaded loaded = folder.load();
    if (const std::optional<std::string> problem = loaded.problem()) this->report(*problem);
    current.folder = this->directory->path();
    current.started_afresh = loaded.started_afresh();
    encoded = std::move(loaded.save);
    for (const auto& [name, bytes] : encoded)
        files[name] = std::make_shared<const ValueMap>(decode_save(bytes).value());
    encoded_from = files;
    if (!files.empty()) on_commit(files); // Writes again what was damaged.
    // Started last, because the thread uses `folder`, `encoded` and `encoded_from` without the
    // mutex.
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
    // A refused commit counts as tried already, so it takes a new number to have it tried at once
    // instead of after the pause.
    if (current.fault) ++asked;
    changed.notify_all();
    changed.wait(lock, [this] { return tried == asked; });
}

SaveState DiskSaves::state() const {
    const std::lock_guard lock(mutex);
    return current;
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
        if (current.fault) {
            changed.wait_for(lock, retry_interval, wanted);
        } else {
            changed.wait(lock, wanted);
        }
        // With a fault, a timeout goes on to the retry. Without one and with nothing new, it was
        // closing that woke the writer.
        if (tried == asked && !current.fault) continue;

        // Commits 5 to 7 that arrive while 4 is being stored become one round, which stores 7 and
        // sets `tried` to 7.
        const SaveSet save = newest;
        const std::uint64_t number = asked;
        const bool failing = current.fault.has_value();
        lock.unlock();
        const std::optional<SaveFault> fault = try_store(save, failing);
        lock.lock();
        if (fault && !failing) ++current.failing_stretches;
        current.fault = fault;
        tried = number;
        changed.notify_all();
    }
}

std::optional<SaveFault> DiskSaves::try_store(const SaveSet& save, bool failing) {
    try {
        for (const auto& [name, content] : save) {
            // Contents never change, so the same pointer means the same bytes. The pointer is
            // noted after encoding, so that a throw there leaves the file to be encoded at the
            // next try.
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
        return fault_of(error);
    }
    if (failing) report("saving to " + directory->path() + " works again");
    return std::nullopt;
}

} // namespace garrison
