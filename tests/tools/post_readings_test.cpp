// A post reads each operation's stored text once: its later loads within the post take a copy
// of that reading. Counted in the debug log of torvane-host post, which traces each reading
// and no copy.
#include "tests/tools/host_run.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::size_t occurrences(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
        ++count;
    return count;
}

TEST(PostReadings, APostReadsEachStoredTextOnceAndTakesCopiesOfThatReading)
{
    const struct {
        const char* example;
        std::size_t operations;
        std::size_t rebuilds;  // the mill-turn post's mode-6 call makes the posting state anew
    } rows[] = {
        {"renishaw_calibration.json", 3, 0},
        {"probing_mill_turn.json", 1, 1},
    };
    const fs::path root = fs::path(::testing::TempDir()) / "post-readings";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        const fs::path folder = root / row.example;
        fs::remove_all(folder);
        fs::create_directories(folder / "tmp");
        fs::create_directories(folder / "shared");
        const fs::path example = fs::path(torvane_test::source_dir()) / "examples" / row.example;
        const host_run::host_output posted = host_run::run_captured(
            "TMPDIR='" + (folder / "tmp").string() + "' TORVANE_SHARED_DIRECTORY='" + (folder / "shared").string() +
                "' '" + torvane_test::bin_dir() + "/torvane-host' post '" + example.string() + "'",
            folder);
        ASSERT_EQ(posted.exit_code, 0) << posted.err;
        std::string log;
        for (const auto& entry : fs::directory_iterator(folder / "tmp" / "Torvane Probing"))
            log += host_run::slurp(entry.path());
        // Once as the document opens (its migration), once for the post and once more after
        // each rebuild of the post's state; each operation is loaded five times or more.
        EXPECT_EQ(occurrences(log, "Operation::ReadOperationData() - the stored text read\n"),
                  (2 + row.rebuilds) * row.operations);
    }
}

}  // namespace
