// Which files torvane-host and the add-in force to the disk, through the commands a user runs:
// a user's files (the test copy and its replay output, the saved document, the preferences, the
// post's probing section and its backups) with their folders, and never the files a post
// writes and reads back within the same call (the intermediate file and its per-call copies,
// Probing.PrbCmd, Probing.PrbCfg). A library preloaded into torvane-host notes each sync.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace disk_sync_writes_test {

namespace fs = std::filesystem;

using synced_names = std::set<std::string>;

class DiskSyncWrites : public host_run::folder_test {
protected:
    void SetUp() override
    {
        host_run::folder_test::SetUp();
        root = fs::canonical(folder);
        fs::copy(fs::path(torvane_test::source_dir()) / "examples", root / "examples", fs::copy_options::recursive);
        fs::create_directories(root / "shared");
        std::ofstream(root / "shared" / "preferences.json") << "{\"generate_test_files\": true}\n";
    }

    // What torvane-host synced while it ran `arguments` in the examples' copy: each file's name
    // (a temporary's as the file it is written for) relative to the test's folder, "host/" for
    // the host's own scratch folder in the temporary folder; a folder's ends in "/".
    synced_names synced_by(const std::string& arguments)
    {
        const fs::path log = root / "syncs.txt";
        fs::remove(log);
        const host_run::host_output ran = host_run::run_alone(
            "cd '" + (root / "examples").string() + "' && ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" " +
                "LD_PRELOAD=\"" + torvane_test::bin_dir() + "/libtorvane_sync_log.so${LD_PRELOAD:+:$LD_PRELOAD}\" TORVANE_SYNC_LOG='" +
                log.string() + "' TORVANE_SHARED_DIRECTORY='" + (root / "shared").string() + "' '" +
                torvane_test::bin_dir() + "/torvane-host' " + arguments,
            root);
        EXPECT_EQ(ran.exit_code, 0) << arguments << "\n" << ran.err;
        synced_names names;
        std::ifstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            if (const std::size_t temporary = line.find(".writing-"); temporary != std::string::npos)
                line.erase(temporary);
            const std::string mine = root.string() + "/";
            const std::string host = (fs::canonical(fs::temp_directory_path()) / "torvane-host-").string();
            if (line.rfind(mine, 0) == 0)
                line.erase(0, mine.size());
            else if (line.rfind(host, 0) == 0)
                line = "host" + line.substr(std::min(line.find('/', host.size()), line.size()));
            names.insert(line.empty() ? "./" : line);
        }
        return names;
    }

    fs::path root;
};

// The day's backup of a post as the add-in names it, by the local date of the same clock the
// host reads.
std::string dated_backup()
{
    const std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "Heidenhain TNC640 XML_backup_%d_%m_%Y.txt", std::localtime(&now));
    return text;
}

TEST_F(DiskSyncWrites, OnlyAUsersFilesAreForcedToTheDisk)
{
    const std::string copy = "examples/posts/heidenhain_test_copy_1_rotation.json";
    // The backup folder's name is fixed; the dated backup's is the day the host wrote it.
    const std::string backups = "shared/backups/Heidenhain TNC640 XML/2026/";
    const std::string xml = "run xml_configuration.json m_main_xml_configuration --save '" + (root / "xml.json").string() + "'";
    const synced_names xml_forced = {"./", "xml.json", "examples/posts/", "examples/posts/Heidenhain TNC640 XML.pst",
                                     backups, backups + "Heidenhain TNC640 XML_original.txt"};
    const struct {
        std::string arguments;
        synced_names forced;
    } runs[] = {
        {"post heidenhain_test_copy.json", {"examples/posts/", copy}},
        {"test-operation posts/heidenhain_test_copy_1_rotation.json", {"examples/posts/", copy + "_output"}},
        {"post heidenhain_measuring.json", {}},
        {"post probing_mill_turn.json", {}},
        {"run heidenhain_probing_settings.json m_open_probing_settings --save '" + (root / "saved.json").string() + "'",
         {"./", "saved.json", "shared/", "shared/preferences.json"}},
    };
    for (const auto& run : runs)
        EXPECT_EQ(synced_by(run.arguments), run.forced) << run.arguments;

    // A run across midnight names the backup by either day.
    const std::string before = dated_backup();
    const synced_names synced = synced_by(xml);
    const std::string after = dated_backup();
    synced_names forced = xml_forced;
    forced.insert(backups + (synced.count(backups + after) != 0 ? after : before));
    EXPECT_EQ(synced, forced) << xml;
}

}  // namespace disk_sync_writes_test
