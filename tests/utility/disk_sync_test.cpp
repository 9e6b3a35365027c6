// What each whole write asks of the disk: a forced write syncs its file and then its folder,
// one that is not forced syncs nothing. The process's fsync and fdatasync are the test's
// (support/sync_interposer.h), which note what each syncs and then call the system's.
#include "support/sync_interposer.h"
#include "utility/json.h"
#include "utility/whole_file.h"

#include <torvane/whole_file.h>
#include <win32_standin.h>

#include <json/value.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace disk_sync_test {

namespace fs = std::filesystem;

bool noting = false;
std::vector<std::string> synced;  // the paths of the descriptors synced while noting

}  // namespace disk_sync_test

void torvane_test::note_sync(int descriptor)
{
    if (disk_sync_test::noting)
        disk_sync_test::synced.push_back(descriptor_path(descriptor));
}

namespace disk_sync_test {

class DiskSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::canonical(fs::temp_directory_path()) / ("torvane-disk-sync-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        win32::clear_debug_output();
    }
    void TearDown() override
    {
        noting = false;
        fs::remove_all(folder);
    }

    // What `write` synced of `file`, in order: "temporary" (one of its temporaries), "file",
    // "folder" or the path itself.
    std::vector<std::string> syncs_of(const fs::path& file, const std::function<bool()>& write)
    {
        synced.clear();
        noting = true;
        EXPECT_TRUE(write()) << file;
        noting = false;
        std::vector<std::string> named;
        for (const std::string& path : synced)
            named.push_back(path.rfind(file.string() + ".writing-", 0) == 0 ? "temporary"
                            : path == file.string()                         ? "file"
                            : path == folder.string() + "/"                 ? "folder"
                                                                            : path);
        return named;
    }

    fs::path folder;
};

using utility::disk_sync;

const std::vector<std::string> forced_syncs = {"temporary", "folder"};
const std::vector<std::string> no_syncs = {};

TEST_F(DiskSync, AForcedWriteSyncsItsFileAndFolderAndOneNotForcedSyncsNothing)
{
    const fs::path file = folder / "Probing.PrbNci";
    const struct {
        const char* name;
        std::function<bool()> write;
        std::vector<std::string> syncs;
    } cases[] = {
        {"add-in, forced", [&] { return utility::write_whole_file(file.wstring(), "a", disk_sync::forced, L"t"); },
         forced_syncs},
        {"add-in, not forced", [&] { return utility::write_whole_file(file.wstring(), "b", disk_sync::none, L"t"); },
         no_syncs},
        {"host, forced", [&] { return host::write_whole_file(file, "c", host::disk_sync::forced).failure == 0; },
         forced_syncs},
        {"host, not forced", [&] { return host::write_whole_file(file, "d", host::disk_sync::none).failure == 0; },
         no_syncs},
        {"stored JSON", [&] { return utility::write_json_file(file.wstring(), Json::Value("e")); }, forced_syncs},
        {"stored JSON, UTF-8", [&] { return utility::write_json_file_utf8(file.wstring(), Json::Value("f")); },
         forced_syncs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool existed : {false, true}) {
            if (!existed)
                fs::remove(file);
            EXPECT_EQ(syncs_of(file, c.write), c.syncs) << (existed ? "over the old file" : "a new file");
        }
    }
    EXPECT_TRUE(win32::debug_output().empty()) << win32::debug_output();
}

// A hard-linked file is written in place: a forced write syncs the temporary, the folder of the
// whole copy it is renamed to before a byte of the file changes, the file itself, and the folder.
TEST_F(DiskSync, AFileWrittenInPlaceIsSyncedOnlyWhenForced)
{
    const fs::path file = folder / "preferences.json";
    std::ofstream(file) << "old";
    fs::create_hard_link(file, folder / "team.json");
    EXPECT_EQ(syncs_of(file, [&] { return utility::write_whole_file(file.wstring(), "new", disk_sync::forced, L"t"); }),
              (std::vector<std::string>{"temporary", "folder", "file", "folder"}));
    EXPECT_EQ(syncs_of(file, [&] { return utility::write_whole_file(file.wstring(), "newer", disk_sync::none, L"t"); }),
              no_syncs);
    std::ifstream linked(folder / "team.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(linked), std::istreambuf_iterator<char>()), "newer");
}

}  // namespace disk_sync_test
