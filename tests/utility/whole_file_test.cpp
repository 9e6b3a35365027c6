#include "support/child_check.h"
#include "support/file_size_limit.h"
#include "support/small_device.h"
#include "support/special_files.h"
#include "utility/json.h"
#include "utility/fresh_file.h"
#include "utility/text_file.h"
#include "utility/whole_file.h"

#include <torvane/whole_file.h>
#include <win32_standin.h>

#include <json/value.h>
#include <json/writer.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace whole_file_test {

namespace fs = std::filesystem;

// While set, fallocate answers as on a file system that reserves no room (EOPNOTSUPP).
bool no_fallocate = false;
// While set to a file's device and inode, the first write into that file writes half its bytes
// and then kills the process with SIGKILL.
std::pair<dev_t, ino_t> kill_writing{};
// While set to a file's device and inode, every write into that file writes half its bytes and
// then fails with EIO.
std::pair<dev_t, ino_t> fail_writing{};
// While set, runs (once) before a file's whole copy is removed.
std::function<void()> at_copy_removal;
// While set, the folder whose listings are counted in folder_listings.
fs::path listed_folder;
int folder_listings = 0;

}  // namespace whole_file_test

// The system's fdopendir (through which a directory_iterator lists a folder), counting the
// listings of whole_file_test::listed_folder.
extern "C" DIR* fdopendir(int descriptor)
{
    using fdopendir_function = DIR* (*)(int);
    static const auto system_fdopendir = reinterpret_cast<fdopendir_function>(::dlsym(RTLD_NEXT, "fdopendir"));
    struct stat listed {}, opened {};
    if (!whole_file_test::listed_folder.empty() && ::stat(whole_file_test::listed_folder.c_str(), &listed) == 0 &&
        ::fstat(descriptor, &opened) == 0 && listed.st_dev == opened.st_dev && listed.st_ino == opened.st_ino)
        ++whole_file_test::folder_listings;
    return system_fdopendir(descriptor);
}

// The system's unlink, after whole_file_test::at_copy_removal where a whole copy is removed.
extern "C" int unlink(const char* path)
{
    using unlink_function = int (*)(const char*);
    static const auto system_unlink = reinterpret_cast<unlink_function>(::dlsym(RTLD_NEXT, "unlink"));
    if (whole_file_test::at_copy_removal && std::string_view(path).ends_with(".writing-whole")) {
        const std::function<void()> hook = std::move(whole_file_test::at_copy_removal);
        whole_file_test::at_copy_removal = nullptr;
        hook();
    }
    return system_unlink(path);
}

// The system's write, or half of it and a kill where whole_file_test::kill_writing names the
// file written, or half of it and EIO where whole_file_test::fail_writing does.
extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    using write_function = ssize_t (*)(int, const void*, size_t);
    static const auto system_write = reinterpret_cast<write_function>(::dlsym(RTLD_NEXT, "write"));
    struct stat file {};
    if (whole_file_test::kill_writing.second != 0 && count > 1 && ::fstat(descriptor, &file) == 0 &&
        S_ISREG(file.st_mode) && std::pair(file.st_dev, file.st_ino) == whole_file_test::kill_writing) {
        system_write(descriptor, bytes, count / 2);
        ::kill(::getpid(), SIGKILL);
    }
    if (whole_file_test::fail_writing.second != 0 && count > 1 && ::fstat(descriptor, &file) == 0 &&
        S_ISREG(file.st_mode) && std::pair(file.st_dev, file.st_ino) == whole_file_test::fail_writing) {
        system_write(descriptor, bytes, count / 2);
        errno = EIO;
        return -1;
    }
    return system_write(descriptor, bytes, count);
}

// The system's fallocate, or a file system's that reserves no room while
// whole_file_test::no_fallocate is set.
extern "C" int fallocate(int descriptor, int mode, off_t offset, off_t length)
{
    using fallocate_function = int (*)(int, int, off_t, off_t);
    static const auto system_fallocate = reinterpret_cast<fallocate_function>(::dlsym(RTLD_NEXT, "fallocate"));
    if (whole_file_test::no_fallocate) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return system_fallocate(descriptor, mode, offset, length);
}

namespace whole_file_test {

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("torvane-whole-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        win32::clear_debug_output();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Every name in the folder.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

struct writer_case {
    const char* name;
    std::function<bool(const std::wstring&)> write;  // some 20,000 bytes
    std::string written_start;
};

const std::string long_text(20000, 'x');

// Every whole write is whole whether it is forced to the disk or not.
const struct sync_case {
    const char* name;
    utility::disk_sync sync;
} syncs[] = {{"forced", utility::disk_sync::forced}, {"not forced", utility::disk_sync::none}};

const writer_case writers[] = {
    {"write_whole_file forced",
     [](const std::wstring& p) { return utility::write_whole_file(p, long_text, utility::disk_sync::forced, L"test"); },
     "xxxx"},
    {"write_whole_file not forced",
     [](const std::wstring& p) { return utility::write_whole_file(p, long_text, utility::disk_sync::none, L"test"); },
     "xxxx"},
    {"write_json_file",
     [](const std::wstring& p) { return utility::write_json_file(p, Json::Value(long_text)); }, "\"xxx"},
    {"write_json_file_utf8",
     [](const std::wstring& p) { return utility::write_json_file_utf8(p, Json::Value(long_text)); }, "\"xxx"},
};

TEST_F(WholeFile, AWriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary)
{
    const fs::path file = folder / "control_config.json";
    const std::string old_bytes = "{\"id\": \"kept\"}\n";
    for (const writer_case& writer : writers) {
        SCOPED_TRACE(writer.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << old_bytes;
        win32::clear_debug_output();
        bool written = true;
        {
            const torvane_test::file_size_limit limit(4096);
            written = writer.write(file.wstring());
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(read(file), old_bytes);
        EXPECT_EQ(names(), std::vector<std::string>{"control_config.json"});
        EXPECT_NE(win32::debug_output().find(L" - Cannot write '" + file.wstring() + L"': File too large\n"),
                  std::wstring::npos)
            << win32::debug_output();

        // Without the limit the file is replaced whole.
        EXPECT_TRUE(writer.write(file.wstring()));
        EXPECT_EQ(read(file).substr(0, 4), writer.written_start);
        EXPECT_GE(read(file).size(), 20000u);
        EXPECT_EQ(names(), std::vector<std::string>{"control_config.json"});
    }
}

TEST_F(WholeFile, AReplacedFileKeepsItsPermissionsAndALinkKeepsNamingIt)
{
    const fs::path target = folder / "preferences.json";
    const fs::path link = folder / "link.json";
    for (const sync_case& sync : syncs) {
        SCOPED_TRACE(sync.name);
        fs::remove(target);
        fs::remove(link);
        std::ofstream(target, std::ios::binary) << "old";
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        fs::create_symlink(target, link);
        ASSERT_TRUE(utility::write_whole_file(link.wstring(), "new bytes", sync.sync, L"test"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(read(target), "new bytes");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(names(), (std::vector<std::string>{"link.json", "preferences.json"}));
    }
}

// A missing folder, or a folder in the file's place, which no rename replaces.
TEST_F(WholeFile, AFileThatCannotBeMadeIsReportedAndNothingIsLeft)
{
    const struct {
        fs::path file;
        std::wstring reason;
    } cases[] = {
        {folder / "missing" / "file.json", L"No such file or directory"},
        {folder / "Probing.PrbNci", L"Is a directory"},
    };
    fs::create_directories(folder / "Probing.PrbNci" / "inside");
    for (const auto& c : cases)
        for (const sync_case& sync : syncs) {
            SCOPED_TRACE(c.file.string() + ", " + sync.name);
            win32::clear_debug_output();
            EXPECT_FALSE(utility::write_whole_file(c.file.wstring(), "bytes", sync.sync, L"caller"));
            EXPECT_NE(win32::debug_output().find(L"caller - Cannot write '" + c.file.wstring() + L"': " + c.reason +
                                                 L"\n"),
                      std::wstring::npos)
                << win32::debug_output();
            EXPECT_EQ(names(), std::vector<std::string>{"Probing.PrbNci"});
        }
    EXPECT_TRUE(fs::is_directory(folder / "Probing.PrbNci" / "inside"));
}

// The new bytes of every writer start with its `written_start`.
bool holds_new_bytes(const std::string& bytes, const writer_case& writer)
{
    return bytes.size() >= 20000 && bytes.substr(0, 4) == writer.written_start;
}

TEST_F(WholeFile, AFileTheUserMayNotWriteIsRefusedAndKeptByteForByte)
{
    fs::permissions(folder, fs::perms::all);  // the folder is the user's to write
    const fs::path file = folder / "extension_config.json";
    for (const writer_case& writer : writers) {
        SCOPED_TRACE(writer.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "read only";
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const int result = torvane_test::check_in_child(
            [&] {
                win32::clear_debug_output();
                const bool written = writer.write(file.wstring());
                const bool reported =
                    win32::debug_output().find(L" - Cannot write '" + file.wstring() + L"': Permission denied\n") !=
                    std::wstring::npos;
                return (written ? 1 : 0) | (reported ? 0 : 2);
            },
            true);
        EXPECT_EQ(result, 0) << "1: written, 2: not reported";
        EXPECT_EQ(read(file), "read only");
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(names(), std::vector<std::string>{"extension_config.json"});
        fs::remove(file);
    }
}

TEST_F(WholeFile, AHardLinkedFileGetsTheNewBytesUnderEveryName)
{
    const fs::path file = folder / "control_config.json";
    const fs::path other = folder / "team.json";
    for (const writer_case& writer : writers) {
        SCOPED_TRACE(writer.name);
        fs::remove(file);
        fs::remove(other);
        std::ofstream(file, std::ios::binary) << std::string(30000, 'o');
        fs::create_hard_link(file, other);
        ASSERT_TRUE(writer.write(file.wstring()));
        EXPECT_TRUE(holds_new_bytes(read(file), writer));
        EXPECT_EQ(read(other), read(file));
        EXPECT_TRUE(fs::equivalent(file, other));
        EXPECT_EQ(fs::hard_link_count(file), 2u);
        EXPECT_EQ(names(), (std::vector<std::string>{"control_config.json", "team.json"}));
    }
}

TEST_F(WholeFile, AFileOfAnotherOwnerKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const fs::path file = folder / "preferences.json";
    for (const writer_case& writer : writers) {
        SCOPED_TRACE(writer.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "theirs";
        ASSERT_EQ(::chown(file.c_str(), torvane_test::nobody, torvane_test::nobody), 0);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        ASSERT_TRUE(writer.write(file.wstring()));
        EXPECT_TRUE(holds_new_bytes(read(file), writer));
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, torvane_test::nobody);
        EXPECT_EQ(status.st_gid, torvane_test::nobody);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(names(), std::vector<std::string>{"preferences.json"});
    }
}

// A device, a FIFO or a socket in the file's place, or a link to one, is no file to replace nor
// to write into: every writer refuses it by name before it writes anything, and it stays what
// it was (a FIFO never waited on). In the test's folder and in folders 120 and 200 characters
// deep, as a deep build folder gives its tests, where a socket's name cannot lie.
TEST_F(WholeFile, ATargetThatIsNoRegularFileIsRefusedByNameAndLeftAsItIs)
{
    for (const std::size_t depth : {std::size_t{0}, std::size_t{120}, std::size_t{200}}) {
        fs::path place = folder / std::to_string(depth);
        while (place.string().size() < depth)
            place /= std::string(std::min<std::size_t>(std::max<std::size_t>(depth - place.string().size(), 2) - 1, 40), 'd');
        SCOPED_TRACE(place.string());
        fs::create_directories(place);
        const auto listed = [&place] {
            std::vector<std::string> found;
            for (const fs::directory_entry& entry : fs::directory_iterator(place))
                found.push_back(entry.path().filename().string());
            std::sort(found.begin(), found.end());
            return found;
        };
        const torvane_test::special_files special(place, true);
        ASSERT_FALSE(special.made.empty());
        if (!special.skipped.empty())
            std::cout << "skipped " << special.skipped << "\n";
        const std::vector<std::string> expected = listed();
        for (const fs::path& target : special.made)
            for (const writer_case& writer : writers) {
                SCOPED_TRACE(target.filename().string() + ", " + writer.name);
                const fs::file_type type = fs::status(target).type();
                win32::clear_debug_output();
                const int result =
                    torvane_test::check_in_child([&] { return writer.write(target.wstring()) ? 1 : 0; }, false);
                EXPECT_EQ(result, 0) << "1: written, " << torvane_test::child_did_not_end << ": waited";
                EXPECT_EQ(fs::status(target).type(), type);
                EXPECT_EQ(listed(), expected);
            }
        // The trace names the target and the reason (in this process: the child's trace is its own).
        for (const fs::path& target : special.made) {
            win32::clear_debug_output();
            EXPECT_FALSE(utility::write_whole_file(target.wstring(), "bytes", utility::disk_sync::none, L"caller"));
            EXPECT_EQ(win32::debug_output(),
                      L"caller - Cannot write '" + target.wstring() + L"': it is not a regular file\n");
        }
    }
}

// A file that is written in place (a rename would part it from its other hard links, or give
// it another owner) on a device with room for the new bytes' temporary but not for the file to
// grow to them: the room is reserved before a byte of the file changes, so the write is refused
// by name and the file stays byte for byte under every name, with no temporary left; with the
// room, the new bytes are written whole.
TEST_F(WholeFile, AFileWrittenInPlaceWithoutTheRoomForItIsRefusedAndKeptByteForByte)
{
    const torvane_test::small_device device(folder / "device", 256 * 1024);
    if (!device.mounted())
        GTEST_SKIP() << "only root can mount a small device";
    const fs::path file = folder / "device" / "saved.json";
    const fs::path other = folder / "device" / "linked.json";
    const std::string old_bytes = "{\"kept\": true}\n";
    const struct {
        const char* name;
        std::function<void()> make;  // makes a rename change what the file is
        std::vector<std::string> names;
    } places[] = {
        {"a second hard link", [&] { fs::create_hard_link(file, other); }, {"filler", "linked.json", "saved.json"}},
        {"another owner",
         [&] { ASSERT_EQ(::chown(file.c_str(), torvane_test::nobody, torvane_test::nobody), 0); },
         {"filler", "saved.json"}},
    };
    const auto device_names = [&] {
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder / "device"))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    // The room reserved by fallocate, or, where the file system reserves none, by zeros written
    // past the file's old end.
    const struct {
        const char* name;
        bool no_fallocate;
    } reservations[] = {{"fallocate", false}, {"no fallocate", true}};
    for (const auto& reservation : reservations)
    for (const auto& place : places)
        for (const writer_case& writer : writers) {
            SCOPED_TRACE(std::string(reservation.name) + ", " + place.name + ", " + writer.name);
            fs::remove(file);
            fs::remove(other);
            std::ofstream(file, std::ios::binary) << old_bytes;
            place.make();
            // Room for the temporary of some 20,000 bytes (five pages and a spare), not for both.
            ASSERT_TRUE(device.leave_free(6 * 4096));
            win32::clear_debug_output();
            no_fallocate = reservation.no_fallocate;
            EXPECT_FALSE(writer.write(file.wstring()));
            no_fallocate = false;
            EXPECT_EQ(read(file), old_bytes);
            EXPECT_EQ(device_names(), place.names);
            EXPECT_NE(win32::debug_output().find(L" - Cannot write '" + file.wstring() + L"': No space left on device\n"),
                      std::wstring::npos)
                << win32::debug_output();

            ASSERT_TRUE(device.leave_free(16 * 4096));
            no_fallocate = reservation.no_fallocate;
            EXPECT_TRUE(writer.write(file.wstring()));
            no_fallocate = false;
            EXPECT_TRUE(holds_new_bytes(read(file), writer));
            EXPECT_EQ(device_names(), place.names);
            if (fs::exists(other)) {
                EXPECT_TRUE(fs::equivalent(file, other));
            }
        }
}

// A termination signal that meets a write in place part way waits until the file is whole, and
// then ends the writer: the hard-linked file holds one write's bytes whole under both names,
// never a cut, and reads so through the one reader. The signal lands anywhere in the writer's
// loop of whole writes, in the writing of the temporary or of the file itself, round after round.
TEST_F(WholeFile, ATerminationDuringAWriteInPlaceLeavesTheFileWhole)
{
    // Memory, where the writes themselves take the writer's time.
    const torvane_test::small_device device(folder / "device", 16 << 20);
    if (!device.mounted())
        GTEST_SKIP() << "only root can mount a small device";
    const fs::path file = folder / "device" / "preferences.json", other = folder / "device" / "linked.json";
    const std::string first(2 << 20, 'a'), second(2 << 20, 'b');
    std::ofstream(file, std::ios::binary) << first;
    fs::create_hard_link(file, other);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        const pid_t writer = torvane_test::start_child(
            [&] {
                for (int i = 0;; ++i)
                    if (!utility::write_whole_file(file.wstring(), i % 2 == 0 ? second : first,
                                                   utility::disk_sync::none, L"test"))
                        return 1;
            },
            false);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 397 * round));
        ::kill(writer, SIGTERM);
        EXPECT_EQ(torvane_test::child_result(writer), torvane_test::child_killed);
        const std::string now = read(file);
        EXPECT_TRUE(now == first || now == second) << now.size() << " bytes, starting " << now.substr(0, 1);
        std::string text;
        EXPECT_EQ(utility::read_text_file(file.wstring(), text, false), L"");
        EXPECT_EQ(text, now);
        EXPECT_TRUE(fs::equivalent(file, other));
        EXPECT_FALSE(fs::exists(file.string() + ".writing-whole"));
    }
}

// A SIGKILL, which nothing holds, part way through a write in place (the first write into the
// file writing half its bytes and then killing the writer, at a set place each row): the file is
// left cut and the whole new bytes in the copy beside it, which the file's next read through the
// one reader, or its next write, writes into it; a kill while a read finishes it leaves the copy
// for the read after. The file is then whole under both names and the copy gone. A next write
// that replaces the file by a rename (its other name removed meanwhile) takes the copy away
// first, so that no later read writes its older bytes over the file.
TEST_F(WholeFile, AKillDuringAWriteInPlaceIsFinishedByTheFilesNextReadOrWrite)
{
    const fs::path file = folder / "preferences.json", other = folder / "linked.json";
    const fs::path copy = file.string() + ".writing-whole";
    const std::string old_bytes(3000, 'a'), new_bytes(5000, 'b'), newer_bytes(4000, 'c');
    const struct {
        const char* name;
        bool no_fallocate;  // the kill in the zeros that reserve the room
        bool killed_finishing;
        bool next_is_write;
        bool alone;  // the other name removed before the next step
    } rows[] = {
        {"the file's bytes, then a read", false, false, false, false},
        {"the file's bytes, then a write", false, false, true, false},
        {"the file's bytes, its other name removed, then a write by rename", false, false, true, true},
        {"the zeros reserving the room where there is no fallocate, then a read", true, false, false, false},
        {"the file's bytes, a read killed finishing it, then a read", false, true, false, false},
    };
    // Forks a child that arms the kill at the file's first write and then runs `step`.
    const auto killed = [&](const std::function<void()>& step, bool without_fallocate) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0);
        const pid_t child = torvane_test::start_child(
            [&] {
                no_fallocate = without_fallocate;
                kill_writing = {status.st_dev, status.st_ino};
                step();
                return 1;
            },
            false);
        return torvane_test::child_result(child);
    };
    const auto write_new = [&] { utility::write_whole_file(file.wstring(), new_bytes, utility::disk_sync::none, L"t"); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(file);
        fs::remove(other);
        std::ofstream(file, std::ios::binary) << old_bytes;
        fs::create_hard_link(file, other);

        EXPECT_EQ(killed(write_new, row.no_fallocate), torvane_test::child_killed);
        EXPECT_NE(read(file), old_bytes);
        EXPECT_NE(read(file), new_bytes);
        EXPECT_EQ(read(copy), new_bytes);
        if (row.killed_finishing) {
            std::string text;
            EXPECT_EQ(killed([&] { utility::read_text_file(file.wstring(), text, false); }, false),
                      torvane_test::child_killed);
            EXPECT_NE(read(file), new_bytes);
            EXPECT_EQ(read(copy), new_bytes);
        }

        if (row.alone)
            fs::remove(other);
        std::string text;
        if (row.next_is_write) {
            EXPECT_TRUE(utility::write_whole_file(file.wstring(), newer_bytes, utility::disk_sync::none, L"t"));
            text = newer_bytes;
        } else {
            EXPECT_EQ(utility::read_text_file(file.wstring(), text, false), L"");
            EXPECT_EQ(text, new_bytes);
        }
        EXPECT_EQ(read(file), text);
        EXPECT_FALSE(fs::exists(copy));
        std::string read_again;
        EXPECT_EQ(utility::read_text_file(file.wstring(), read_again, false), L"");
        EXPECT_EQ(read_again, text);
        if (!row.alone) {
            EXPECT_EQ(read(other), text);
            EXPECT_TRUE(fs::equivalent(file, other));
        }
    }
}

// A write in place that fails part way through the file itself (half its bytes written, then
// EIO) names the cut file and the whole copy that holds its new bytes; while the copy cannot be
// written into the file, a read takes the copy's bytes and a write is refused naming the copy,
// the file and the copy as they were; the next read that can finishes the file.
TEST_F(WholeFile, AWriteInPlaceFailingPartWayNamesTheCutFileAndTheCopyOfItsNewBytes)
{
    const fs::path file = folder / "preferences.json", other = folder / "linked.json";
    const fs::path copy = file.string() + ".writing-whole";
    const std::string old_bytes(3000, 'a'), new_bytes(5000, 'b');
    std::ofstream(file, std::ios::binary) << old_bytes;
    fs::create_hard_link(file, other);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    fail_writing = {status.st_dev, status.st_ino};

    win32::clear_debug_output();
    EXPECT_FALSE(utility::write_whole_file(file.wstring(), new_bytes, utility::disk_sync::none, L"t"));
    EXPECT_EQ(win32::debug_output(), L"t - Cannot write '" + file.wstring() + L"': Input/output error\n" +
                                         L"t - The new bytes stay in '" + copy.wstring() + L"'\n");
    const std::string cut = read(file);
    EXPECT_NE(cut, old_bytes);
    EXPECT_NE(cut, new_bytes);
    EXPECT_EQ(read(copy), new_bytes);

    const host::whole_file_write refused = host::write_whole_file(file, "newer", host::disk_sync::none);
    EXPECT_EQ(host::write_failure_text(refused),
              "Input/output error; the file is cut, its new bytes are in '" + copy.string() + "'");
    std::string text;
    EXPECT_EQ(utility::read_text_file(file.wstring(), text, false), L"");
    EXPECT_EQ(text, new_bytes);
    EXPECT_EQ(read(file), cut);
    EXPECT_EQ(read(copy), new_bytes);
    EXPECT_EQ(names(), (std::vector<std::string>{"linked.json", "preferences.json", "preferences.json.writing-whole"}));

    fail_writing = {};
    EXPECT_EQ(utility::read_text_file(file.wstring(), text, false), L"");
    EXPECT_EQ(text, new_bytes);
    EXPECT_EQ(read(other), new_bytes);
    EXPECT_TRUE(fs::equivalent(file, other));
    EXPECT_EQ(names(), (std::vector<std::string>{"linked.json", "preferences.json"}));
}

// A second writer that comes as the first removes the whole copy of its write in place waits for
// the first's lock until the copy is gone: a kill part way through the second's own write in
// place leaves its copy, which the next read finishes, where the first writer, its lock given up
// before the removal, took the second's copy and left the file cut with nothing to finish it.
TEST_F(WholeFile, AWriterComingAsTheFirstRemovesItsCopyKeepsItsOwnCopy)
{
    const fs::path file = folder / "preferences.json", other = folder / "linked.json";
    const fs::path copy = file.string() + ".writing-whole";
    const std::string first(5000, 'b'), second(4000, 'c');
    std::ofstream(file, std::ios::binary) << std::string(3000, 'a');
    fs::create_hard_link(file, other);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    pid_t second_writer = -1;
    at_copy_removal = [&] {
        second_writer = torvane_test::start_child(
            [&] {
                for (int descriptor = 3; descriptor < 1024; ++descriptor)  // the first writer's lock among them
                    ::close(descriptor);
                kill_writing = {status.st_dev, status.st_ino};
                utility::write_whole_file(file.wstring(), second, utility::disk_sync::none, L"second");
                return 1;
            },
            false);
        // A fifth of a second for it to end, which it can only where the lock is free.
        for (int wait = 0; wait < 200 && torvane_test::child_running(second_writer); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    EXPECT_TRUE(utility::write_whole_file(file.wstring(), first, utility::disk_sync::none, L"first"));
    at_copy_removal = nullptr;
    ASSERT_GT(second_writer, 0);
    EXPECT_EQ(torvane_test::child_result(second_writer), torvane_test::child_killed);
    EXPECT_EQ(read(copy), second);
    std::string text;
    EXPECT_EQ(utility::read_text_file(file.wstring(), text, false), L"");
    EXPECT_EQ(text, second);
    EXPECT_EQ(read(other), second);
    EXPECT_FALSE(fs::exists(copy));
}

// A whole copy beside a folder or a FIFO in the file's place is no write in place to finish: the
// read refuses what stands at the path by name and leaves the copy, where it read the copy's
// bytes as the file's.
TEST_F(WholeFile, ACopyBesideAFolderOrAFifoIsNotReadForIt)
{
    const fs::path file = folder / "document.json";
    const struct {
        const char* name;
        std::function<void()> make;
        std::wstring refusal;
    } places[] = {
        {"a folder", [&] { fs::create_directory(file); }, L"cannot read the file: Is a directory"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         L"cannot read the file: it is not a regular file"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        fs::remove_all(file);
        place.make();
        std::ofstream(file.string() + ".writing-whole", std::ios::binary) << "{\"left\": true}";
        std::string text;
        EXPECT_EQ(utility::read_text_file(file.wstring(), text, true), place.refusal);
        EXPECT_EQ(text, "");
        EXPECT_EQ(read(file.string() + ".writing-whole"), "{\"left\": true}");
    }
}

// A file written in place is locked while it is written; a second writer meeting the lock is
// refused instead of mixing its bytes into the first one's.
TEST_F(WholeFile, AFileAnotherWriterHoldsLockedIsRefused)
{
    const fs::path file = folder / "custom_translations.json";
    for (const sync_case& sync : syncs) {
        SCOPED_TRACE(sync.name);
        fs::remove(file);
        fs::remove(folder / "linked.json");
        win32::clear_debug_output();
        std::ofstream(file, std::ios::binary) << "first writer's";
        fs::create_hard_link(file, folder / "linked.json");
        const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        EXPECT_FALSE(utility::write_whole_file(file.wstring(), "second writer's", sync.sync, L"test"));
        EXPECT_EQ(read(file), "first writer's");
        EXPECT_NE(win32::debug_output().find(L"test - Cannot write '" + file.wstring() +
                                             L"': Resource temporarily unavailable\n"),
                  std::wstring::npos)
            << win32::debug_output();
        EXPECT_EQ(names(), (std::vector<std::string>{"custom_translations.json", "linked.json"}));
        ::close(held);
        EXPECT_TRUE(utility::write_whole_file(file.wstring(), "second writer's", sync.sync, L"test"));
        EXPECT_EQ(read(folder / "linked.json"), "second writer's");
    }
}

// Two processes rewrite one file over and over while a third reads it: every read meets the
// old bytes or one writer's bytes whole, and every write succeeds.
TEST_F(WholeFile, OverlappingWritersLeaveOneWritersBytesWhole)
{
    const fs::path file = folder / "cycle_defaults.json";
    const std::string old_bytes = "old";
    const std::string first(300000, 'a');
    const std::string second(200000, 'b');
    std::ofstream(file, std::ios::binary) << old_bytes;
    const auto writer = [&](const std::string& bytes) {
        return [&file, &bytes] {
            int failed = 0;
            for (int i = 0; i < 40; ++i)
                failed += utility::write_whole_file(file.wstring(), bytes, utility::disk_sync::forced, L"test") ? 0 : 1;
            return failed;
        };
    };
    const pid_t children[] = {torvane_test::start_child(writer(first), false),
                              torvane_test::start_child(writer(second), false)};
    std::set<std::string> seen;
    while (torvane_test::child_running(children[0]) || torvane_test::child_running(children[1])) {
        const std::string bytes = read(file);
        if (bytes != old_bytes && bytes != first && bytes != second)
            seen.insert(bytes.substr(0, 8) + "... of " + std::to_string(bytes.size()) + " bytes");
    }
    const int results[] = {torvane_test::child_result(children[0]), torvane_test::child_result(children[1])};
    EXPECT_EQ(results[0], 0) << "writes of the first writer failed";
    EXPECT_EQ(results[1], 0) << "writes of the second writer failed";
    EXPECT_TRUE(seen.empty()) << *seen.begin();
    const std::string last = read(file);
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(names(), std::vector<std::string>{"cycle_defaults.json"});
}

// What lies under the name the temporary once had, "<file>.writing", is not the writer's: a
// FIFO is never waited on, a link never followed.
TEST_F(WholeFile, AFifoOrALinkUnderTheOldTemporaryNameIsLeftAlone)
{
    const fs::path file = folder / "control_config.json";
    const fs::path planted = folder / "control_config.json.writing";
    const fs::path target = folder / "target.txt";
    const struct {
        const char* name;
        std::function<void()> plant;
        fs::file_type type;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(planted.c_str(), 0666), 0); }, fs::file_type::fifo},
        {"a link", [&] { fs::create_symlink(target, planted); }, fs::file_type::symlink},
    };
    for (const auto& c : cases)
        for (const sync_case& sync : syncs) {
            SCOPED_TRACE(std::string(c.name) + ", " + sync.name);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "old";
            std::ofstream(target, std::ios::binary | std::ios::trunc) << "target";
            c.plant();
            const int result = torvane_test::check_in_child(
                [&] { return utility::write_whole_file(file.wstring(), "new", sync.sync, L"test") ? 0 : 1; }, false);
            EXPECT_EQ(result, 0) << "1: not written, " << torvane_test::child_did_not_end << ": waited";
            EXPECT_EQ(read(file), "new");
            EXPECT_EQ(read(target), "target");
            EXPECT_EQ(fs::symlink_status(planted).type(), c.type);
            fs::remove(planted);
        }
}

// The temporaries of a write killed part way go with the file's next write; those of a write
// still running (its process alive, this one's own included) and names of another form stay.
// Each case writes in a folder of its own: a folder is looked through at its first write.
TEST_F(WholeFile, ATemporaryOfAGoneProcessGoesWithTheNextWrite)
{
    const pid_t gone = torvane_test::gone_process();
    ASSERT_GT(gone, 0);
    const std::string left = "preferences.json.writing-" + std::to_string(gone) + "-3";
    const std::vector<std::string> kept = {
        "preferences.json.writing-" + std::to_string(::getppid()) + "-0",  // a live process
        "preferences.json.writing-" + std::to_string(::getpid()) + "-7",   // this one
        "preferences.json.writing-x-1", "other.json.writing-" + std::to_string(gone) + "-3"};
    std::vector<std::string> expected = kept;
    expected.push_back("preferences.json");
    std::sort(expected.begin(), expected.end());
    for (const sync_case& sync : syncs) {
        SCOPED_TRACE(sync.name);
        const fs::path own = folder / sync.name;
        fs::create_directories(own);
        for (const std::string& name : kept)
            std::ofstream(own / name) << "part";
        std::ofstream(own / left) << "part";
        ASSERT_TRUE(utility::write_whole_file((own / "preferences.json").wstring(), sync.name, sync.sync, L"test"));
        EXPECT_EQ(read(own / "preferences.json"), sync.name);
        std::vector<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(own))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
}

// A folder is looked through for the temporaries of gone processes once, at its first write:
// what it held then goes with the next write of each file, in any order, and a temporary that
// appears later stays (a folder of many files costs each write nothing more). The listings of
// the folder the writes make are counted: one, at the first write.
TEST_F(WholeFile, AFolderIsLookedThroughForLeftTemporariesAtItsFirstWriteOnly)
{
    const pid_t gone = torvane_test::gone_process();
    ASSERT_GT(gone, 0);
    const std::string process = std::to_string(gone);
    for (const char* name : {"first.json", "second.json"})
        std::ofstream(folder / (std::string(name) + ".writing-" + process + "-1")) << "part";
    listed_folder = folder;
    folder_listings = 0;
    ASSERT_TRUE(utility::write_whole_file((folder / "first.json").wstring(), "1", utility::disk_sync::none, L"test"));
    EXPECT_EQ(folder_listings, 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"first.json", "second.json.writing-" + process + "-1"}));

    std::ofstream(folder / ("first.json.writing-" + process + "-2")) << "part";
    folder_listings = 0;
    ASSERT_TRUE(utility::write_whole_file((folder / "first.json").wstring(), "2", utility::disk_sync::none, L"test"));
    ASSERT_TRUE(utility::write_whole_file((folder / "second.json").wstring(), "3", utility::disk_sync::none, L"test"));
    EXPECT_EQ(folder_listings, 0);
    listed_folder.clear();
    EXPECT_EQ(names(), (std::vector<std::string>{"first.json", "first.json.writing-" + process + "-2", "second.json"}));
    EXPECT_EQ(read(folder / "first.json"), "2");
    EXPECT_EQ(read(folder / "second.json"), "3");
}

// Two writers of one temporary name: the second removes the first's file as stale and makes
// its own. Each reads back its own bytes, and the first's removal leaves the second's file.
TEST_F(WholeFile, AFreshFileOfEachWriterReadsItsOwnBytesAndRemovesOnlyItsOwnFile)
{
    const fs::path file = folder / "machine.pst-temporary";
    const utility::fresh_file first(file.wstring(), "first", L"test");
    ASSERT_TRUE(first.made());
    const utility::fresh_file second(file.wstring(), "second", L"test");
    ASSERT_TRUE(second.made());
    std::string bytes;
    ASSERT_TRUE(first.read(bytes));
    EXPECT_EQ(bytes, "first");
    first.remove();
    ASSERT_TRUE(fs::exists(file));
    ASSERT_TRUE(second.read(bytes));
    EXPECT_EQ(bytes, "second");
    std::ifstream named(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(named), std::istreambuf_iterator<char>()), "second");
    second.remove();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(win32::debug_output().empty());
}

TEST_F(WholeFile, AFreshFileRefusesAFolderUnderItsName)
{
    const fs::path file = folder / "machine.pst-temporary";
    fs::create_directories(file);
    const utility::fresh_file refused(file.wstring(), "bytes", L"caller");
    EXPECT_FALSE(refused.made());
    std::string bytes;
    EXPECT_FALSE(refused.read(bytes));
    EXPECT_EQ(win32::debug_output(), L"caller - Cannot write '" + file.wstring() + L"': File exists\n");
    EXPECT_TRUE(fs::is_directory(file));
}

// What the JSON writers write, the one reader reads: a text holding any control character, a
// lone surrogate half, a pair, a character beyond the first plane or Latin-1 letters, in a text
// or a member name, written over a file by each of them, is either refused by name with the old
// file kept byte for byte, or read back as it was saved.
TEST_F(WholeFile, EachJsonWriterRefusesWhatTheReaderWouldRefuseAndWritesWhatReadsBack)
{
    struct text_case {
        std::string name;
        std::string text;
        bool refused;
    };
    std::vector<text_case> texts;
    for (int c = 0; c < 0x20; ++c)
        texts.push_back({"U+" + std::to_string(c), std::string("a") + static_cast<char>(c) + "b",
                         c != '\t' && c != '\n' && c != '\r'});
    texts.push_back({"DEL", "a\x7F" "b", true});
    texts.push_back({"a lone high half", "a\xED\xA0\x80" "b", true});
    texts.push_back({"a lone low half", "a\xED\xB0\x80" "b", true});
    texts.push_back({"the last lone low half", "a\xED\xBF\xBF" "b", true});
    texts.push_back({"a pair's character", "a\xF0\x90\x80\x80" "b", false});
    texts.push_back({"a character beyond the first plane", "a\xF0\x9F\x98\x80" "b", false});
    texts.push_back({"Latin-1 letters", "caf\xC3\xA9 \xC3\x96l \xC3\x9F", false});

    const struct {
        const char* name;
        const wchar_t* caller;  // the trace line's
        std::function<bool(const fs::path&, const Json::Value&)> write;
    } writers[] = {
        {"write_json_file", L"write_json_file", [](const fs::path& file, const Json::Value& value) {
             return utility::write_json_file(file.wstring(), value);
         }},
        {"write_json_file_utf8", L"write_json_file_utf8", [](const fs::path& file, const Json::Value& value) {
             return utility::write_json_file_utf8(file.wstring(), value);
         }},
        {"write_whole_json_file", L"compact", [](const fs::path& file, const Json::Value& value) {
             Json::StreamWriterBuilder builder;
             builder["indentation"] = "";
             builder["emitUTF8"] = true;
             return utility::write_whole_json_file(file.wstring(), Json::writeString(builder, value), L"compact");
         }},
    };
    const fs::path file = folder / "kept.json";
    const std::string old_bytes = "{\"old\": true}\n";
    for (const auto& writer : writers)
        for (const text_case& c : texts)
            for (const bool in_name : {false, true}) {
                SCOPED_TRACE(std::string(writer.name) + ", " + c.name + (in_name ? " in a member name" : " in a text"));
                Json::Value value(Json::objectValue);
                if (in_name)
                    value[c.text] = 1;
                else
                    value["note"] = c.text;
                std::ofstream(file, std::ios::binary | std::ios::trunc) << old_bytes;
                win32::clear_debug_output();
                const bool written = writer.write(file, value);
                EXPECT_EQ(written, !c.refused);
                if (!written) {
                    EXPECT_EQ(read(file), old_bytes);
                    const std::wstring line = win32::debug_output();
                    // The reader's reason: a control character or a lone surrogate inside a
                    // text, or a byte outside UTF-8, each at its byte; what the styled writer
                    // would change: a NUL it cuts a member name at, a text outside UTF-8.
                    const std::wstring start = std::wstring(writer.caller) + L" - Cannot write '" +
                                               file.wstring() + L"': it ";
                    EXPECT_EQ(line.substr(0, start.size()), start) << line;
                    EXPECT_TRUE(line.ends_with(L")\n") ? line.find(L" (byte ") != std::wstring::npos
                                                       : line.ends_with(L"inside a member name\n") ||
                                                             line.ends_with(L"a text that is not UTF-8\n"))
                        << line;
                    continue;
                }
                Json::Value back;
                EXPECT_EQ(utility::read_json_file(file.wstring(), back), L"");
                EXPECT_EQ(back, value);
            }
}

}  // namespace whole_file_test
