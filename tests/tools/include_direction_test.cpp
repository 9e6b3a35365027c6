// The rooms include one way: the windows and the commands at the top, utility/ at the ground, and
// between them the model's rooms in one order, the host's CAM records below the cycles, the
// operations and their posting walk above them.
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace include_direction_test {

namespace fs = std::filesystem;

// Every "#include \"<room>/...\"" line under `folder` for one of the rooms, as "file: line".
std::vector<std::string> includes_of(const fs::path& folder, const std::vector<std::string>& rooms)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            for (const std::string& room : rooms)
                if (line.rfind("#include \"" + room + "/", 0) == 0)
                    found.push_back(entry.path().string() + ": " + line);
    }
    return found;
}

std::vector<std::string> window_includes(const fs::path& folder) { return includes_of(folder, {"ui"}); }

TEST(IncludeDirection, ProbingLegacyAndCamIncludeNoWindowHeader)
{
    const fs::path source = torvane_test::source_dir();
    for (const char* folder : {"probing", "legacy", "cam", "operations"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(fs::is_directory(source / folder));
        EXPECT_EQ(window_includes(source / folder), std::vector<std::string>{});
    }
}

TEST(IncludeDirection, OnlyTheCommandsAndTheWindowsIncludeTheWindowsOrTheCommands)
{
    const fs::path source = torvane_test::source_dir();
    for (const char* folder : {"utility", "app", "cam", "probing", "legacy", "operations", "report"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(fs::is_directory(source / folder));
        EXPECT_EQ(includes_of(source / folder, {"ui", "commands"}), std::vector<std::string>{});
    }
    EXPECT_EQ(includes_of(source / "ui", {"commands"}), std::vector<std::string>{});
}

TEST(IncludeDirection, UtilityStandsOnThePlatformAlone)
{
    const fs::path source = torvane_test::source_dir();
    ASSERT_TRUE(fs::is_directory(source / "utility"));
    EXPECT_EQ(includes_of(source / "utility", {"app", "cam", "probing", "report", "legacy", "commands", "ui"}),
              std::vector<std::string>{});
}

// The model's rooms from the ground up: each includes only the rooms below it (and app/, whose
// application object every room reaches through probing_app()).
TEST(IncludeDirection, TheModelsRoomsIncludeOnlyTheRoomsBelow)
{
    const fs::path source = torvane_test::source_dir();
    const std::vector<std::string> rooms = {"utility", "cam", "probing", "legacy", "operations", "report"};
    for (std::size_t below = 0; below < rooms.size(); ++below) {
        SCOPED_TRACE(rooms[below]);
        ASSERT_TRUE(fs::is_directory(source / rooms[below]));
        const std::vector<std::string> above(rooms.begin() + static_cast<std::ptrdiff_t>(below) + 1, rooms.end());
        EXPECT_EQ(includes_of(source / rooms[below], above), std::vector<std::string>{});
    }
}

}  // namespace include_direction_test
