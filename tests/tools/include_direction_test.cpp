// The model and the operations include nothing from the windows.
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace include_direction_test {

namespace fs = std::filesystem;

// Every "#include \"ui/...\"" line under `folder`, as "file: line".
std::vector<std::string> window_includes(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("#include \"ui/", 0) == 0)
                found.push_back(entry.path().string() + ": " + line);
    }
    return found;
}

TEST(IncludeDirection, ProbingLegacyAndCamIncludeNoWindowHeader)
{
    const fs::path source = torvane_test::source_dir();
    for (const char* folder : {"probing", "legacy", "cam"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(fs::is_directory(source / folder));
        EXPECT_EQ(window_includes(source / folder), std::vector<std::string>{});
    }
}

}  // namespace include_direction_test
