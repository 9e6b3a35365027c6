// A post reads each operation's stored text once: its later loads within the post take a copy
// of that reading, and a stored text the post itself changes is read again. Counted in the
// debug log of torvane-host post.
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

TEST(PostReadings, APostReadsEachStoredTextOnceAndOneItChangesAgain)
{
    const struct {
        const char* example;
        std::size_t read_at_opening;  // the document's migration, before the post
        std::size_t read_for_post;
        std::size_t copied;
    } rows[] = {
        // Three operations, each loaded four times in the post.
        {"renishaw_calibration.json", 3, 3, 9},
        // The regeneration makes the operation's companion, which changes its stored link: the
        // loads after it read it again.
        {"probing_mill_turn.json", 1, 2, 4},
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
        EXPECT_EQ(occurrences(log, "Operation::ReadOperationData() - the stored text read\n"), row.read_at_opening);
        EXPECT_EQ(occurrences(log, "Operation::ReadOperationData() - the stored text read for the post\n"),
                  row.read_for_post);
        EXPECT_EQ(occurrences(log, "Operation::ReadOperationData() - the post's reading of the stored text copied\n"),
                  row.copied);
    }
}

}  // namespace
