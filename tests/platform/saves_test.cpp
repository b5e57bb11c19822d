/*
 * Saves small games into a temporary folder through DiskSaves, breaks the disk or the stored files
 * at chosen points, and checks what a fresh start then finds. A FailingDirectory sits between
 * DiskSaves and the real folder and counts down the changes left in a Disk that the test owns, so
 * the test can steer faults while a save object is open. The fixture plays whole days into three
 * files at once, which makes a mix of two saves visible as differing day numbers. Because a second
 * open on the same folder is refused, each save object has to be gone before the folder is loaded
 * again. The codec tests at the end build files by hand, with a correct checksum around bad
 * content.
 */
#include "dev/temporary_folder.h"
#include "platform/data_folders.h"
#include "platform/saves/disk_saves.h"
#include "platform/saves/save_codec.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace garrison {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a test can see of the disk and do to it.
struct Disk {
    // Counts down with each change and runs on below zero. A test may set it again while saves are
    // open, to mend the disk or break it anew.
    std::atomic<int> changes_left = std::numeric_limits<int>::max();
    bool breaks_for_good = true; ///< Otherwise only one change fails.
    int error = ENOSPC;          ///< What a failing change says.
    std::vector<std::string> written;
};

/// Fails once the disk's changes are used up. A write that fails is torn.
class FailingDirectory final : public Directory {
public:
    // Holds only a reference to the disk, so the Disk must be declared before the saves that use
    // it and outlive them.
    FailingDirectory(const std::string& path, Disk& disk) : Directory(path), disk(disk) {}

    void write(const std::string& name, std::string_view bytes) override {
        // Only the change that meets exactly zero is torn. Later refused writes find a negative
        // count and leave the file as it was.
        if (disk.changes_left == 0) Directory::write(name, bytes.substr(0, bytes.size() / 2));
        spend();
        Directory::write(name, bytes);
        // Reached only when the write went through, so refused and torn writes are not listed.
        // Renames and removals are not listed either.
        disk.written.push_back(name);
    }
    void rename(const std::string& from, const std::string& to) override {
        spend();
        Directory::rename(from, to);
    }
    void remove(const std::string& name) override {
        spend();
        Directory::remove(name);
    }
    // Counts as a change, so an interruption can also fall between a write and the step after it.
    void sync() override { spend(); }

private:
    // Takes the count before lowering it. Starting from 2, two changes pass and the third throws;
    // the fourth sees -1 and throws only if the disk breaks for good. A start at -1 with a disk
    // that breaks for good refuses every change.
    void spend() {
        const int left = disk.changes_left--;
        if (left == 0 || (left < 0 && disk.breaks_for_good))
            throw std::system_error(disk.error, std::generic_category());
    }

    Disk& disk;
};

class SaveFolderTest : public testing::Test {
protected:
    std::unique_ptr<DiskSaves> open() { return open(sound_disk); }
    std::unique_ptr<DiskSaves> open(Disk& disk) {
        return std::make_unique<DiskSaves>(std::make_unique<FailingDirectory>(folder.path(), disk),
                                           [this](std::string_view line) { reports.emplace_back(line); });
    }

    // Puts the same day into all three files under one commit. The flush makes the outcome, good
    // or failed, visible before the caller looks at the folder, the reports or the state.
    static void play_day(SaveFiles& saves, int day) {
        for (const char* name : names) saves.write(name, {{"day", day}});
        saves.commit();
        saves.flush();
    }

    /// Empties the folder, then saves so many days.
    void start_with_days(int count) {
        // Removes the folder itself as well, so the open that follows has to work without it.
        std::filesystem::remove_all(folder.path());
        const auto saves = open();
        for (int day = 1; day <= count; ++day) play_day(*saves, day);
        reports.clear();
    }

    /// The day that a new start finds, 0 for none. All files must agree on it.
    int loaded_day() {
        // Throws if another save object still has the folder open. Loading may also repair files
        // and add reports, so a call can change what the next one sees.
        const auto saves = open();
        const std::optional<ValueMap> first = saves->read(names[0]);
        for (const char* name : names) EXPECT_TRUE(saves->read(name) == first) << name;
        return first ? static_cast<int>(*first->at("day").number()) : 0;
    }

    void overwrite(const std::string& name, const std::string& bytes) { std::ofstream(folder / name) << bytes; }

    static constexpr std::array names{"buildings.dat", "officers.dat", "user.dat"};
    TemporaryFolder folder;
    Disk sound_disk;
    std::vector<std::string> reports;
};

TEST_F(SaveFolderTest, AWriteIsReadAtOnceButReachesTheDiskOnlyWithItsCommit) {
    // Values that a careless codec would bend: a fraction with no exact decimal form, a zero byte
    // inside a string, a negative number, an empty key and an empty list. The length 7 counts two
    // bytes for the umlaut and one for the zero, where a plain literal would end.
    const ValueMap content{{"time", 20'000.0 + 1.0 / 3},
                           {"name", std::string("Jä\0ger", 7)},
                           {"slots", ValueList{-1, ValueMap{{"", ValueList{}}}}}};
    auto saves = open();
    saves->write("user.dat", content);
    EXPECT_TRUE(saves->read("user.dat") == content);
    saves->commit();
    saves->write("quests.dat", {});
    // Must come before the next open: in the assignment alone, the new object would be made while
    // the old one still held the folder.
    saves.reset();

    saves = open();
    EXPECT_TRUE(saves->read("user.dat") == content);
    EXPECT_FALSE(saves->exists("quests.dat"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(SaveFolderTest, UnchangedFilesAreNotWrittenAgain) {
    start_with_days(1);
    Disk disk;
    const auto saves = open(disk);
    // Day 1 is already on disk, so this commit brings nothing new.
    play_day(*saves, 1);
    EXPECT_THAT(disk.written, IsEmpty());
    saves->write("user.dat", {{"day", 2}});
    saves->commit();
    saves->flush();
    // New content goes to names ending in .new, the snapshot first, and only the changed file
    // follows it.
    EXPECT_THAT(disk.written, ElementsAre("snapshot.new", "user.dat.new"));
}

TEST_F(SaveFolderTest, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewOneWhole) {
    for (const int old_day : {0, 1, 2}) {
        std::set<int> days_found;
        // Twelve steps must be enough for a whole save, since the new day has to turn up among the
        // results; step 0 gives the old one.
        for (int steps = 0; steps < 12; ++steps) {
            SCOPED_TRACE(testing::Message() << "day " << old_day << ", step " << steps);
            start_with_days(old_day);
            Disk disk{steps};
            // The temporary save object ends with this statement, which frees the folder for
            // loaded_day().
            play_day(*open(disk), old_day + 1);
            // Drops the complaints about the failed save itself, so that only what the next start
            // says is checked.
            reports.clear();
            days_found.insert(loaded_day());
            EXPECT_THAT(reports, IsEmpty()) << "an interruption is no damage";
        }
        EXPECT_THAT(days_found, ElementsAre(old_day, old_day + 1));
    }
}

TEST_F(SaveFolderTest, ADamagedFileIsKeptAsideReportedOnceAndRestored) {
    // An empty file, one that lacks its last byte, one with a single flipped bit in the middle,
    // and long garbage.
    const std::array<std::function<std::string(std::string)>, 4> damages{
        [](const std::string&) { return ""; },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); },
        [](std::string bytes) { return bytes[bytes.size() / 2] ^= 4, bytes; },
        [](const std::string&) { return std::string(5000, '\xff'); }};
    for (const std::string name : {"user.dat", "snapshot"}) {
        for (const auto& damage : damages) {
            start_with_days(2);
            const std::string damaged = damage(*read_file(folder / name));
            overwrite(name, damaged);
            EXPECT_EQ(loaded_day(), 2);
            // The second start shows that the first one repaired the folder: it finds the same day
            // and adds no report.
            EXPECT_EQ(loaded_day(), 2);
            EXPECT_THAT(reports, ElementsAre(HasSubstr(name)));
            EXPECT_EQ(read_file(folder / (name + ".damaged")), damaged);
            EXPECT_TRUE(decode_save(read_file(folder / name).value_or("")));
        }
    }
}

TEST_F(SaveFolderTest, FilesOfDifferentSavesAreNeverMixed) {
    start_with_days(3);
    // This file is intact and decodes well, but belongs to day 1. It must lose to the day 3 copy
    // in the snapshot.
    overwrite("officers.dat", encode_save({{"day", 1}}));
    std::filesystem::remove(folder / "user.dat");
    EXPECT_EQ(loaded_day(), 3);

    overwrite("snapshot", "x");
    overwrite("user.dat", "x");
    EXPECT_EQ(loaded_day(), 2) << "both copies of the newest save are broken";

    for (const char* name : {"snapshot", "snapshot.previous", "user.dat"}) overwrite(name, "x");
    // The intact buildings.dat and officers.dat are not used without a user.dat to match them.
    EXPECT_EQ(loaded_day(), 0);
    EXPECT_THAT(reports.back(), HasSubstr("new game"));
}

TEST_F(SaveFolderTest, OnlyTheDamagedFilesAreNamedAndEveryFileOfALostSaveIsKeptAside) {
    struct Case {
        std::vector<std::string> spoiled;
        std::vector<std::string> named; ///< In the order of the report.
        int others_aside;
        bool afresh;
    };
    // With both snapshots and one file gone, the save is lost and the other two files are set
    // aside. With the newest snapshot and user.dat gone, the older snapshot serves, and the two
    // intact files of the newer day are set aside. With only the snapshots gone, the three files
    // still form a whole save. A spoiled older snapshot alone is not named.
    const Case cases[] = {
        {{"snapshot", "snapshot.previous", "buildings.dat"},
         {"snapshot", "snapshot.previous", "buildings.dat"},
         2,
         true},
        {{"snapshot", "user.dat"}, {"snapshot", "user.dat"}, 2, false},
        {{"snapshot", "snapshot.previous"}, {"snapshot", "snapshot.previous"}, 0, false},
        {{"snapshot.previous"}, {}, 0, false},
    };
    for (const Case& spoil : cases) {
        SCOPED_TRACE(testing::PrintToString(spoil.spoiled));
        start_with_days(2);
        std::map<std::string, std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            before[entry.path().filename()] = *read_file(entry.path());
        }
        // Each file gets bytes of its own, so a copy set aside can be traced to its source.
        for (const std::string& name : spoil.spoiled) overwrite(name, "x" + name);

        Directory directory(folder.path());
        const SaveFolder::Loaded loaded = SaveFolder(directory).load();
        EXPECT_EQ(loaded.damaged, spoil.named);
        EXPECT_EQ(loaded.others_aside, spoil.others_aside);
        EXPECT_EQ(loaded.started_afresh(), spoil.afresh);
        EXPECT_EQ(loaded.problem().has_value(), !spoil.named.empty());
        if (!spoil.afresh) continue;

        for (const auto& [name, bytes] : before) {
            const bool spoiled = std::ranges::count(spoil.spoiled, name) > 0;
            EXPECT_EQ(read_file(folder / (name + ".damaged")), spoiled ? "x" + name : bytes) << name;
        }
        // The semicolon ends the list, so this also proves that the intact files set aside are not
        // named as damaged.
        EXPECT_THAT(*loaded.problem(), HasSubstr("snapshot, snapshot.previous, buildings.dat;"));
        EXPECT_THAT(*loaded.problem(), HasSubstr("new game"));
    }
}

TEST_F(SaveFolderTest, AFileThatCouldNotBeSetAsideIsSetAsideBeforeTheNextSave) {
    start_with_days(2);
    for (const char* name : {"snapshot", "snapshot.previous", "user.dat"}) overwrite(name, name);
    // Refuses the first change and lets the rest pass, so the first attempt to set a file aside
    // fails.
    Disk refuses_once{0, false};
    const auto saves = open(refuses_once);
    play_day(*saves, 1);
    // A second day makes the saves replace the older snapshot too, which would destroy a damaged
    // file left in its place.
    play_day(*saves, 2);
    for (const char* name : {"snapshot", "snapshot.previous", "user.dat"}) {
        EXPECT_EQ(read_file(folder / (std::string(name) + ".damaged")), name);
    }
    EXPECT_TRUE(saves->state().started_afresh);
}

TEST_F(SaveFolderTest, EachStretchOfRefusedSavesIsCountedOnceWithItsCause) {
    for (const auto& [error, fault] : {std::pair{ENOSPC, SaveFault::disk_full},
                                       {EDQUOT, SaveFault::disk_full},
                                       {EFBIG, SaveFault::disk_full},
                                       {EROFS, SaveFault::cannot_write},
                                       {EACCES, SaveFault::cannot_write},
                                       {ENOTDIR, SaveFault::cannot_write}}) {
        start_with_days(1);
        Disk disk{0};
        disk.error = error;
        const auto saves = open(disk);
        EXPECT_EQ(saves->state().folder, folder.path());
        play_day(*saves, 2);
        // A second refused day belongs to the same stretch, so the count stays at 1.
        play_day(*saves, 3);
        EXPECT_EQ(saves->state().failing_stretches, 1) << error;
        EXPECT_EQ(saves->state().fault, fault) << error;

        disk.changes_left = 100;
        // Nothing new is written here; the flush alone retries the save that was refused and
        // clears the fault.
        saves->flush();
        EXPECT_EQ(saves->state().fault, std::nullopt);
        disk.changes_left = 0;
        play_day(*saves, 4);
        EXPECT_EQ(saves->state().failing_stretches, 2);
    }
    EXPECT_FALSE(open()->state().started_afresh);
}

TEST_F(SaveFolderTest, AFileInPlaceOfTheFolderLetsTheGamePlayOnAndIsNeverTouched) {
    const std::string in_the_way = folder / "saves";
    std::ofstream(in_the_way) << "notes";
    auto saves = std::make_unique<DiskSaves>(std::make_unique<Directory>(in_the_way),
                                             [this](std::string_view line) { reports.emplace_back(line); });
    play_day(*saves, 1);
    EXPECT_EQ(saves->state().fault, SaveFault::cannot_write);
    EXPECT_EQ(read_file(in_the_way), "notes");
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save")));

    std::filesystem::remove(in_the_way);
    // The day played while the file was in the way is still held in memory, and this flush creates
    // the folder and stores it.
    saves->flush();
    EXPECT_EQ(saves->state().fault, std::nullopt);
    saves.reset();
    Directory made(in_the_way);
    EXPECT_TRUE(SaveFolder(made).load().save.contains("user.dat"));
}

TEST_F(SaveFolderTest, AFullDiskIsReportedOnceAndTriedAgain) {
    start_with_days(1);
    Disk disk{0};
    auto saves = open(disk);
    play_day(*saves, 2);
    play_day(*saves, 3);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("No space left")));
    EXPECT_TRUE(decode_save(*read_file(folder / "user.dat")) == (ValueMap{{"day", 1}}));

    disk.changes_left = 100;
    saves->flush();
    saves.reset();
    // Day 2 never reached the disk; the retry stores the latest commit.
    EXPECT_EQ(loaded_day(), 3);
}

TEST_F(SaveFolderTest, ASaveThatFailsAtAnyStepIsCompletedByTheRetry) {
    for (int steps = 0; steps < 12; ++steps) {
        start_with_days(1);
        // Exactly one change fails, the one after so many good ones, and the flush below has to
        // finish the save from whatever state that left.
        Disk disk{steps, false};
        {
            const auto saves = open(disk);
            play_day(*saves, 2);
            saves->flush();
        }
        EXPECT_EQ(loaded_day(), 2) << steps;
    }
}

TEST_F(SaveFolderTest, AReadOnlyFolderStillGivesItsLastGoodSave) {
    start_with_days(2);
    overwrite("user.dat", "x");
    // Starts below zero, so even the first change fails and no write is torn. The restored
    // user.dat can be served only from memory.
    Disk read_only{-1};
    EXPECT_TRUE(open(read_only)->read("user.dat") == (ValueMap{{"day", 2}}));
}

TEST_F(SaveFolderTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    auto saves = open();
    EXPECT_THAT([this] { open(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    saves.reset();
    EXPECT_NO_THROW(open());
}

// Lowest byte first: 258 becomes 2, 1, 0, 0. The braces make a string of exactly four characters,
// zeros included.
std::string four_bytes(std::uint32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8U), static_cast<char>(number >> 16U),
            static_cast<char>(number >> 24U)};
}

/// A file with a correct checksum around any content.
std::string sealed(const std::string& plain, std::uint32_t version = 1, std::optional<std::uint32_t> size = {}) {
    std::vector<Bytef> packed(compressBound(plain.size()));
    // Goes in as the room available and comes back as the packed length, which cuts the unused
    // tail off the body.
    uLongf length = packed.size();
    compress(packed.data(), &length, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    const std::string body = four_bytes(version) + four_bytes(size.value_or(plain.size())) +
                             std::string(reinterpret_cast<const char*>(packed.data()), length);
    // The checksum covers the version and the claimed size too, so a false size still passes it
    // and must be caught later.
    return "DGSV" + four_bytes(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size())) + body;
}

TEST(SaveCodec, RefusesHostileContentBehindACorrectChecksum) {
    // A map with one entry whose key has length 0; the value's tag comes next.
    const std::string one_entry = four_bytes(1) + four_bytes(0);
    const auto nested_lists = [&](int depth) {
        std::string plain = one_entry;
        // Adds depth - 1 lists of one element, and the empty list below closes the chain: depth 3
        // gives two plus one. Each level costs 5 bytes, so 100,000 levels make a plain content of
        // only 500,008 bytes.
        for (int i = 1; i < depth; ++i) plain += '\2' + four_bytes(1);
        return sealed(plain + '\2' + four_bytes(0));
    };
    EXPECT_TRUE(decode_save(nested_lists(max_save_depth)));
    EXPECT_FALSE(decode_save(nested_lists(100'000)));
    EXPECT_FALSE(decode_save(sealed(one_entry + '\2' + four_bytes(~0U)))) << "a list that claims billions";
    EXPECT_FALSE(decode_save(sealed(one_entry + '\7'))) << "an unknown tag";
    EXPECT_FALSE(decode_save(sealed(four_bytes(0), 1, ~0U))) << "a size of gigabytes";
    // Throws where damage gives an empty result, so a caller can tell the two apart.
    EXPECT_THROW(decode_save(sealed(four_bytes(0), 2)), std::runtime_error) << "a newer version is no damage";
}

} // namespace
} // namespace garrison
