// The example commands of README.md and docs/*.md run as written, from the checkout's root, on
// scratch folders (the build's bin folder for "build/bin/", a scratch folder for "/tmp/",
// nothing for "/path/to/"): every command of a fenced block and of a table's command column
// exits as its comment says (0 unless "exit code N"), prints each text its comment quotes (on
// standard error where the comment says so) and each text in backticks of its row's "what it
// shows" cell when it posts or regenerates; a case that writes files runs twice; nothing of the
// source tree changes, nor of the user's own shared folder (a command that writes there gives
// a scratch folder of its own). Every benchmark filter they give matches a benchmark.
#include "host_run.h"
#include "readme_text.h"
#include "support/test_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace readme_commands_test {

namespace fs = std::filesystem;

using readme_text::example;

const fs::path source = torvane_test::source_dir();

// The fenced blocks of README.md and docs/*.md, then their tables' rows but those whose command
// a block runs as it stands; an example of docs/ is named after its file.
std::vector<example> readme_examples()
{
    std::vector<example> examples, rows;
    for (const fs::path& document : readme_text::documents(source)) {
        const std::string text = host_run::slurp(document);
        const std::string prefix =
            document.parent_path() == source ? std::string() : readme_text::identifier(document.stem().string()) + "_";
        for (example& block : readme_text::fenced_examples(text)) {
            block.name = prefix + block.name;
            examples.push_back(std::move(block));
        }
        for (example& row : readme_text::table_examples(text)) {
            row.name = prefix + row.name;
            rows.push_back(std::move(row));
        }
    }
    std::set<std::string> in_blocks;
    for (const example& block : examples)
        for (const readme_text::command& command : block.commands)
            in_blocks.insert(command.text);
    for (example& row : rows)
        if (!in_blocks.count(row.commands[0].text) || !row.commands[0].words.empty())
            examples.push_back(std::move(row));
    readme_text::name_uniquely(examples);
    return examples;
}

std::string quoted_path(const fs::path& path) { return "'" + path.string() + "'"; }

// What the source tree holds where a command could write: the examples and the data folder
// (files, sizes and times), and the names at the checkout's root.
std::set<std::string> source_state()
{
    std::set<std::string> state = host_run::file_tree(source / "examples");
    for (const std::string& entry : host_run::file_tree(source / "data"))
        state.insert(entry);
    for (const fs::directory_entry& entry : fs::directory_iterator(source))
        state.insert(entry.path().filename().string());
    return state;
}

class ReadmeCommand : public ::testing::TestWithParam<example> {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("torvane-readme-" + GetParam().name + "-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The files of the user's own shared folder, which the commands run without one of their own.
    std::set<std::string> user_files() const
    {
        std::set<std::string> files;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(user_shared(), error))
            if (entry.is_regular_file())
                files.insert(fs::relative(entry.path(), user_shared()).string());
        return files;
    }
    fs::path user_shared() const { return folder / "user-shared"; }

    // Runs the case's commands in one shell, each one's output, error and exit code in files of
    // `run` (one shell, so that a `cd` or a variable a command sets holds for the next).
    void run_once(const fs::path& run) const
    {
        fs::create_directories(run);
        std::ofstream script(run / "commands.sh");
        for (std::size_t i = 0; i < GetParam().commands.size(); ++i) {
            const fs::path stem = run / std::to_string(i);
            script << "{ " << readme_text::substituted(GetParam().commands[i].text, folder) << "\n} >"
                   << quoted_path(stem.string() + ".out") << " 2>" << quoted_path(stem.string() + ".err")
                   << "; echo $? >" << quoted_path(stem.string() + ".code") << "\n";
        }
        script.close();
        // The user's own shared folder: a fresh one, as on a machine that never ran the add-in.
        const std::string shell = "cd " + quoted_path(source) + " && TMPDIR=" + quoted_path(folder) +
                                  " TORVANE_SHARED_DIRECTORY=" + quoted_path(user_shared()) +
                                  " bash " + quoted_path(run / "commands.sh") + " </dev/null";
        ASSERT_EQ(std::system(shell.c_str()), 0);
    }

    void expect_as_written(const fs::path& run) const
    {
        for (std::size_t i = 0; i < GetParam().commands.size(); ++i) {
            const readme_text::command& command = GetParam().commands[i];
            SCOPED_TRACE(command.text);
            const std::string stem = (run / std::to_string(i)).string();
            const std::string out = host_run::slurp(stem + ".out"), err = host_run::slurp(stem + ".err");
            const std::string code = host_run::slurp(stem + ".code");
            EXPECT_EQ(code, std::to_string(command.exit_code) + "\n") << err;
            const std::string& printed = command.on_standard_error ? err : out;
            for (const std::string& word : command.words)
                EXPECT_NE(printed.find(word), std::string::npos) << "\"" << word << "\" is not in:\n" << printed;
        }
    }

    fs::path folder;
};

TEST_P(ReadmeCommand, RunsAsWrittenAndPrintsWhatTheReadmeQuotes)
{
    const std::set<std::string> before = source_state();
    const int runs = GetParam().writes() ? 2 : 1;
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path logs = folder / ("run-" + std::to_string(run));
        run_once(logs);
        expect_as_written(logs);
    }
    EXPECT_THAT(source_state(), ::testing::ContainerEq(before)) << "a command wrote into the source tree";
    EXPECT_THAT(user_files(), ::testing::IsEmpty()) << "a command wrote into the user's shared folder";
}

// Every benchmark filter README.md and docs/*.md give matches a benchmark bench_probing has: one
// that matches nothing runs nothing, and bench_probing still exits 0.
TEST(ReadmeBenchmarkFilter, EveryFilterTheDocsGiveMatchesABenchmark)
{
    const std::string option = "--benchmark_filter=";
    std::set<std::string> filters;
    for (const fs::path& document : readme_text::documents(source)) {
        const std::string text = host_run::slurp(document);
        for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
            const std::size_t start = at + option.size();
            filters.insert(text.substr(start, text.find_first_of(" `'\"\n", start) - start));
        }
    }
    EXPECT_FALSE(filters.empty());
    for (const std::string& filter : filters) {
        SCOPED_TRACE(filter);
        const host_run::run_result listed = host_run::run(quoted_path(fs::path(torvane_test::bin_dir()) / "bench_probing") +
                                                          " --benchmark_list_tests " + quoted_path(option + filter) + " 2>&1");
        EXPECT_EQ(listed.exit_code, 0) << listed.out;
        EXPECT_NE(listed.out.rfind("BM_", 0), std::string::npos) << "it matches no benchmark:\n" << listed.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeCommand, ::testing::ValuesIn(readme_examples()),
                         [](const ::testing::TestParamInfo<example>& info) { return info.param.name; });

}  // namespace readme_commands_test
