// The lists of README.md and docs/ that name everything of a kind hold what the tree has: the
// examples table every bundled example with the command that runs it, the benchmark table every
// benchmark bench_probing names, the fuzz table every fuzz target; and every table row has its
// header's cells.
#include "host_run.h"
#include "readme_text.h"
#include "support/test_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace docs_lists_test {

namespace fs = std::filesystem;

const fs::path source = torvane_test::source_dir();

// The one table of README.md and docs/*.md whose first column has that header.
readme_text::table the_table(const std::string& first_header)
{
    std::vector<readme_text::table> found;
    for (const fs::path& document : readme_text::documents(source))
        for (const readme_text::table& t : readme_text::tables(host_run::slurp(document)))
            if (!t.header.empty() && t.header[0] == first_header)
                found.push_back(t);
    EXPECT_EQ(found.size(), 1u) << "tables headed \"" << first_header << "\"";
    return found.empty() ? readme_text::table{} : found[0];
}

// The names in the first column's code spans, each up to its first '/' ("BM_Name" of
// "BM_Name/N").
std::set<std::string> first_column_names(const readme_text::table& t)
{
    std::set<std::string> names;
    for (const std::vector<std::string>& row : t.rows)
        for (const std::string& name : readme_text::code_spans(row.empty() ? std::string() : row[0]))
            names.insert(name.substr(0, name.find('/')));
    return names;
}

TEST(DocsLists, EveryTableRowHasItsHeadersCells)
{
    int rows = 0;
    for (const fs::path& document : readme_text::documents(source))
        for (const readme_text::table& t : readme_text::tables(host_run::slurp(document)))
            for (const std::vector<std::string>& row : t.rows) {
                ++rows;
                EXPECT_EQ(row.size(), t.header.size())
                    << document.filename().string() << ", the table at line " << t.line << ": "
                    << (row.empty() ? std::string() : row[0]);
            }
    EXPECT_GT(rows, 100);
}

// Every examples/*.json is named in the document column of the examples table, in a row whose
// command runs one of the row's documents; the table names no other example.
TEST(DocsLists, TheExamplesTableNamesEveryBundledExampleWithItsCommand)
{
    std::set<std::string> bundled;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "examples"))
        if (entry.path().extension() == ".json")
            bundled.insert("examples/" + entry.path().filename().string());
    ASSERT_FALSE(bundled.empty());
    const readme_text::table examples = the_table("document");
    const int command = examples.column("command");
    ASSERT_GE(command, 0);
    std::set<std::string> named;
    for (const std::vector<std::string>& row : examples.rows) {
        ASSERT_GT(row.size(), static_cast<std::size_t>(command));
        const std::vector<std::string> commands = readme_text::code_spans(row[command]);
        ASSERT_EQ(commands.size(), 1u) << row[0];
        bool runs_one = false;
        for (const std::string& document : readme_text::code_spans(row[0])) {
            named.insert(document);
            const std::string file = fs::path(document).filename().string();
            runs_one = runs_one || commands[0].find("/" + file) != std::string::npos;
        }
        EXPECT_TRUE(runs_one) << row[0] << ": " << commands[0];
        EXPECT_NE(commands[0].find("torvane-host "), std::string::npos) << commands[0];
    }
    EXPECT_THAT(named, ::testing::ContainerEq(bundled));
}

// The benchmark families `bench_probing --benchmark_list_tests` names ("BM_Name" of
// "BM_Name/10"), and those the benchmark table's first column names.
TEST(DocsLists, TheBenchmarkTableNamesEveryBenchmark)
{
    const host_run::run_result listed =
        host_run::run("'" + std::string(torvane_test::bin_dir()) + "/bench_probing' --benchmark_list_tests");
    ASSERT_EQ(listed.exit_code, 0);
    std::set<std::string> benchmarks;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            benchmarks.insert(line.substr(0, line.find('/')));
    ASSERT_GT(benchmarks.size(), 60u);
    EXPECT_THAT(first_column_names(the_table("benchmark")), ::testing::ContainerEq(benchmarks));
}

// The fuzz targets, one fuzz/<target>.cpp each, and those the fuzz table's first column names.
TEST(DocsLists, TheFuzzTableNamesEveryFuzzTarget)
{
    std::set<std::string> targets;
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "fuzz"))
        if (entry.path().extension() == ".cpp")
            targets.insert(entry.path().stem().string());
    ASSERT_GT(targets.size(), 10u);
    EXPECT_THAT(first_column_names(the_table("target")), ::testing::ContainerEq(targets));
}

}  // namespace docs_lists_test
