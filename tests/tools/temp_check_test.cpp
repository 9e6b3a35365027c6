// The suite's temp check (tools/temp-check.sh) fails, naming each entry, on a command that
// leaves anything in the system temp folder (through TMPDIR or by its name /tmp), in /var/tmp,
// in the home folder, new in the test temp folder or new in its working folder (but what ctest
// itself writes there), and passes one that leaves nothing; where it can make its private views
// of /tmp and /var/tmp, nothing written there by name reaches the real ones.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace temp_check_test {

namespace fs = std::filesystem;

class TempCheck : public host_run::folder_test {};

TEST_F(TempCheck, FailsNamingWhatACommandLeavesOutsideItsFolderAndPassesOneThatLeavesNothing)
{
    // As the check tries it: a mount over /tmp in a namespace that ends at once.
    const bool private_view =
        ::geteuid() == 0 && std::system(("unshare --mount --propagation private -- mount --rbind '" + folder.string() +
                                         "' /tmp >/dev/null 2>&1")
                                            .c_str()) == 0;
    const std::string by_name = "torvane-temp-check-" + std::to_string(::getpid());
    // The system temp folder as the check names it: /tmp in its private view, else TMPDIR.
    const char* own_temp = std::getenv("TMPDIR");
    const std::string system_line = "temp-check: the suite left in the system temp folder (" +
                                    std::string(private_view || !own_temp ? "/tmp" : own_temp) + "):\n  ";
    const std::string no_view = "temp-check: no private view of /tmp and /var/tmp (it needs root): what the suite "
                                "writes into them by name is not seen\n";
    const fs::path work = folder / "work";
    const struct {
        const char* name;
        std::string command;
        int exit_code;
        std::string reported;            // after the line that says there is no private view, if any
        std::set<std::string> in_work;   // what stays in the working folder
    } cases[] = {
        {"nothing left", "true", 0, "", {"test-temp"}},
        {"the command's own failure", "exit 3", 3, "", {"test-temp"}},
        {"a file through TMPDIR", "touch \"$TMPDIR/left.txt\"", 1, system_line + "left.txt\n", {"test-temp"}},
        {"a file in /tmp by name", "touch /tmp/" + by_name, private_view ? 1 : 0,
         private_view ? system_line + by_name + "\n" : "", {"test-temp"}},
        {"a file in /var/tmp by name", "touch /var/tmp/" + by_name, private_view ? 1 : 0,
         private_view ? "temp-check: the suite left in the other system temp folder (/var/tmp):\n  " + by_name + "\n" : "",
         {"test-temp"}},
        {"a folder in HOME", "mkdir \"$HOME/.cache\" && touch \"$HOME/.cache/fonts\"", 1,
         "temp-check: the suite left in the home folder (HOME):\n  .cache/ (1 entries)\n", {"test-temp"}},
        {"a new entry in the test temp folder", "touch test-temp/new.log", 1,
         "temp-check: the suite left in its test temp folder (test-temp):\n  new.log\n", {"test-temp"}},
        {"a file in the working folder", "touch output.nc", 1,
         "temp-check: the suite left in its working folder (" + work.string() + "):\n  output.nc\n",
         {"test-temp", "output.nc"}},
        {"what ctest writes in the working folder", "mkdir Testing && touch \"test_tools[1]_tests.cmake\"", 0, "",
         {"test-temp", "Testing", "test_tools[1]_tests.cmake"}},
    };
    const std::string script = std::string(torvane_test::source_dir()) + "/tools/temp-check.sh";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(work / "test-temp");
        std::ofstream(work / "test-temp" / "earlier.log") << "an earlier run's\n";
        const host_run::run_result ran = host_run::run("cd '" + work.string() + "' && bash '" + script +
                                                       "' test-temp bash -c '" + c.command + "' 2>&1");
        std::error_code error;
        const bool reached_tmp = fs::exists(fs::path("/tmp") / by_name, error) ||
                                 fs::exists(fs::path("/var/tmp") / by_name, error);
        fs::remove(fs::path("/tmp") / by_name, error);
        fs::remove(fs::path("/var/tmp") / by_name, error);
        EXPECT_EQ(ran.exit_code, c.exit_code) << ran.out;
        const std::string expected_start = private_view ? "" : no_view;
        ASSERT_EQ(ran.out.compare(0, expected_start.size(), expected_start), 0) << ran.out;
        EXPECT_EQ(ran.out.substr(expected_start.size()), c.reported);
        if (private_view) {
            EXPECT_FALSE(reached_tmp) << "the real /tmp or /var/tmp was written";
        }
        // The check's own folders go with it: only the test temp folder and what the command
        // left in its working folder stay.
        std::set<std::string> left;
        for (const fs::directory_entry& entry : fs::directory_iterator(work))
            left.insert(entry.path().filename().string());
        EXPECT_EQ(left, c.in_work);
        fs::remove_all(work);
    }
}

}  // namespace temp_check_test
