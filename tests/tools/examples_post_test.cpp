// Every document under examples/ posts as it is with the production add-in, and the posting
// tests' test-double documents with the test variant, each the same twice; posting writes
// nothing into the source tree.
#include "host_run.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace examples_post_test {

namespace fs = std::filesystem;

const fs::path source = torvane_test::source_dir();
const std::string test_variant = std::string(torvane_test::bin_dir()) + "/libTorvaneProbingTest.so";

// The documents of the test-double controller, posted with the test variant (docs/torvane-host.md).
const fs::path test_documents = source / "tests" / "tools" / "documents";
// Each name serves twice: joined to the test documents' folder to form a path to post, and looked
// up in the host's documentation page.
const std::set<std::string> test_double_examples = {"probing_mill.json", "probing_mill_turn.json"};

class ExamplesPost : public host_run::folder_test {};

TEST_F(ExamplesPost, EveryExamplePostsTheSameTwiceAndLeavesTheSourceTreeAsItWas)
{
    // Both trees are listed before the first post, because a listing taken later would already
    // hold whatever a run had written and the comparison at the end would pass.
    const std::set<std::string> before_examples = host_run::file_tree(source / "examples");
    const std::set<std::string> before_tests = host_run::file_tree(source / "tests");
    const std::string host_page = host_run::slurp(source / "docs" / "torvane-host.md");
    int count = 0;
    // The flag is true for a document that needs the test variant.
    std::vector<std::pair<fs::path, bool>> documents;
    // The iteration order is unspecified and subfolders are not entered; the order does not
    // matter, as each document is checked only against its own two runs.
    for (const auto& entry : fs::directory_iterator(source / "examples"))
        if (entry.path().extension() == ".json")
            documents.emplace_back(entry.path(), false);
    for (const std::string& name : test_double_examples)
        documents.emplace_back(test_documents / name, true);
    for (const auto& [path, variant] : documents) {
        ++count;
        SCOPED_TRACE(path.string());
        // The single quotes keep a path with spaces as one shell argument. Without the flag no
        // --addin is passed.
        const std::string command = std::string(torvane_test::bin_dir()) + "/torvane-host " +
                                    (variant ? "--addin '" + test_variant + "' " : "") + "post '" + path.string() + "'";
        const host_run::host_output first = host_run::run_captured(command, folder);
        EXPECT_EQ(first.exit_code, 0) << first.err;
        EXPECT_FALSE(first.out.empty());
        EXPECT_EQ(first.out.find("X9999."), std::string::npos) << first.out;
        // The same command in the same folder, so output that depends on what the first run left
        // there shows as a difference.
        const host_run::host_output second = host_run::run_captured(command, folder);
        EXPECT_EQ(second.out, first.out);
    }
    EXPECT_GT(count, 0);
    // The backticks are part of the search, so a bare mention of the name does not count.
    for (const std::string& name : test_double_examples)
        EXPECT_NE(host_page.find("`" + name + "`"), std::string::npos) << name << " is not named in docs/torvane-host.md";
    EXPECT_EQ(host_run::file_tree(source / "examples"), before_examples);
    EXPECT_EQ(host_run::file_tree(source / "tests"), before_tests);
}

}  // namespace examples_post_test
