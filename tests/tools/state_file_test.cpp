// The post's state file is written again only when what the call would read could differ:
// other bytes, another path, or a file that is not the one written last.
#include "host_run.h"
#include "state_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace state_file_test {

namespace fs = std::filesystem;

class StateFile : public host_run::folder_test {};

// As the driver writes it: whole, renamed into its place, so that every write is a new file.
void write_whole(const fs::path& file, const std::string& bytes)
{
    const fs::path beside = file.string() + ".new";
    std::ofstream(beside, std::ios::binary) << bytes;
    fs::rename(beside, file);
}

TEST_F(StateFile, TheSameBytesInTheFileWrittenLastAreLeftAndAnythingElseIsWrittenAgain)
{
    const fs::path file = folder / "Probing.PrbCfg";
    const fs::path other = folder / "other" / "Probing.PrbCfg";
    fs::create_directories(other.parent_path());
    const std::string lines = "11005: 0\r\n";
    struct change {
        const char* what;
        std::function<void()> made;
        fs::path file;
        std::string bytes;
        bool unchanged;
    };
    const change changes[] = {
        {"nothing", [] {}, file, lines, true},
        {"other bytes", [] {}, file, "11005: 1\r\n", false},
        {"another file", [&] { write_whole(other, lines); }, other, lines, false},
        {"the file removed", [&] { fs::remove(file); }, file, lines, false},
        {"the file replaced by the same bytes", [&] { write_whole(file, lines); }, file, lines, false},
        {"the file written in place at another size", [&] { std::ofstream(file, std::ios::binary) << "11005: 11\r\n"; },
         file, lines, false},
    };
    for (const change& each : changes) {
        SCOPED_TRACE(each.what);
        state_file state;
        EXPECT_FALSE(state.unchanged(file, lines)) << "nothing was written yet";
        write_whole(file, lines);
        state.written(file, lines);
        each.made();
        EXPECT_EQ(state.unchanged(each.file, each.bytes), each.unchanged);
    }
}

}  // namespace state_file_test
