// torvane-host document DOC.json on the examples and on faulty copies of them.
#include "host_run.h"
#include "support/test_paths.h"

#include <json/json.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace torvane_host_document_test {

namespace fs = std::filesystem;

using host_run::host_output;
using host_run::slurp;

// Runs the document command as a separate process and checks its exit code, standard output and
// standard error. A readable document must exit 0 and print its summary, whose full text is pinned
// for the mill document alone. Refused input must exit 1 with empty output and an error that names
// the file and the JSON path. Broken inputs are written into the test's own folder, so the source
// tree stays unchanged.
class TorvaneHostDocument : public host_run::folder_test {
protected:
    // The single quotes keep a path with spaces together as one argument.
    host_output document(const fs::path& file) const
    {
        return host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host document '" + file.string() + "'",
                                      folder);
    }
};

const fs::path examples = fs::path(torvane_test::source_dir()) / "examples";
const fs::path mill_document = fs::path(torvane_test::source_dir()) / "tests" / "platform" / "documents" / "mill_document.json";

TEST_F(TorvaneHostDocument, EveryExamplePrintsItsSummary)
{
    int count = 0;
    // The iterator does not descend, so JSON files in subfolders of the examples are not run.
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".json")
            continue;
        ++count;
        const host_output result = document(entry.path());
        EXPECT_EQ(result.exit_code, 0) << entry.path() << result.err;
        // Only the presence of each heading is checked, not its count or place, so an example's
        // content can change without an edit here.
        for (const char* heading : {"machine groups: ", "groups: ", "operations: ", "entities: ", "planes: ", "levels: "})
            EXPECT_NE(result.out.find(heading), std::string::npos) << entry.path() << heading;
    }
    // Without this check a folder with no JSON files would pass, as the loop body would never run.
    EXPECT_GT(count, 0);
}

TEST_F(TorvaneHostDocument, TheMillExampleSummary)
{
    const host_output result = document(mill_document);
    // Stops here on failure, so the error text is shown instead of a long text difference.
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // The whole text is compared, so order, indentation and counts all matter. The entity kinds
    // must add up to their heading: 2 + 2 + 1 + 2 + 1 + 3 = 11. Tool 20 is expected before tool 1,
    // so the list does not follow tool numbers.
    EXPECT_EQ(result.out,
              "machine groups: 1\n"
              "  1 \"Machine Group-1\": mill, machine 1\n"
              "groups: 3\n"
              "  1 \"Machine Group-1\" (machine group)\n"
              "  2 \"Toolpath Group-1\" in 1\n"
              "  3 \"Drilling\" in 2\n"
              "active group: 2\n"
              "operations: 3\n"
              "  1 type 1 in group 2 \"Face mill top\"\n"
              "  2 type 1 in group 3 \"Drill holes\"\n"
              "  3 type 16 in group 3 \"Probing Operation 3\"\n"
              "entities: 11\n"
              "  point: 2\n"
              "  line: 2\n"
              "  arc: 1\n"
              "  surface: 2\n"
              "  solid: 1\n"
              "  associated: 3\n"
              "planes: 8\n"
              "  1 \"Top\" view 1\n"
              "  2 \"Front\" view 2\n"
              "  3 \"Back\" view 3\n"
              "  4 \"Bottom\" view 4\n"
              "  5 \"Right\" view 5\n"
              "  6 \"Left\" view 6\n"
              "  7 \"Isometric\" view 7\n"
              "  8 \"Rotated C30\" view 8\n"
              "levels: 2\n"
              "  1 \"Main\" visible\n"
              "  10 \"Fixtures\" hidden\n"
              "tools: 2\n"
              "  {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405162} assembly \"Touch probe 6 mm\" in machine group 1: tool 20 type 18 "
              "\"Lollipop probe 6 mm\"\n"
              "    holder {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405170} \"Probe shank HSK63\" length 45, 2 segments\n"
              "  {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405164} assembly \"Face mill 50\" in machine group 1: tool 1 type 5 "
              "\"Face mill 50\"\n"
              "holders: 1\n"
              "  {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405171} \"Extension 100\" length 100, 1 segments\n"
              "holder libraries: 1\n"
              "  \"tools/probe_holders.json\": 2 holders\n"
              "    {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405170} \"Probe shank HSK63\" length 45, 2 segments\n"
              "    {6B0E4C1A-2F3D-4E5A-9B7C-1D2E3F405172} \"Probe shank SK40\" length 38, 1 segments\n");
}

TEST_F(TorvaneHostDocument, NestingBeyondTheReadersLimitIsNotValidJson)
{
    const fs::path file = folder / "deep.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command opens it.
    std::ofstream(file, std::ios::binary) << "{\"host\": " << std::string(100000, '[') << "}";
    const host_output result = document(file);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.out.empty());
    // rfind from position 0 matches only at the start of the text; the parser's own detail after
    // the prefix is left open.
    EXPECT_EQ(result.err.rfind("torvane-host: " + file.string() + ": $: not valid JSON: ", 0), 0u) << result.err;
}

// A document it cannot read, or a --save it cannot write, is named with the system's reason.
TEST_F(TorvaneHostDocument, AFileItCannotReadOrWriteIsNamedWithTheSystemsReason)
{
    // The parent folder of the save path is never created, so opening the file for writing fails.
    const fs::path missing = folder / "missing.json", saved = folder / "no-such-folder" / "saved.json";
    const struct {
        std::string command;
        // Holds the message without the program's prefix and the final newline, which the
        // comparison adds. The two reading errors carry the root path "$", the writing error does
        // not.
        std::string err;
    } cases[] = {
        {"document '" + missing.string() + "'", missing.string() + ": $: cannot read the file: No such file or directory"},
        {"post '" + folder.string() + "'", folder.string() + ": $: cannot read the file: Is a directory"},
        {"run '" + (examples / "heidenhain_rotation.json").string() + "' RibbonGroupProbing --save '" + saved.string() +
             "'",
         saved.string() + ": cannot write the file: No such file or directory"},
    };
    for (const auto& c : cases) {
        const host_output result =
            host_run::run_captured(std::string(torvane_test::bin_dir()) + "/torvane-host " + c.command, folder);
        EXPECT_EQ(result.exit_code, 1) << c.command;
        EXPECT_EQ(result.out, "") << c.command;
        // Equality also rules out a second message.
        EXPECT_EQ(result.err, "torvane-host: " + c.err + "\n");
    }
}

TEST_F(TorvaneHostDocument, AFaultyCopyNamesTheFileAndThePathAndExitsOne)
{
    Json::Value good;
    // The stream operator throws on a parse error, so an unreadable base document ends the test
    // before any fault is applied.
    std::istringstream(slurp(mill_document)) >> good;
    // Each row makes one fault and gives the path expected for it, with indexes counted from zero.
    // The record must be longer than 16000 characters for the cut to change it. View 42 lies
    // outside the views 1 to 8 that the summary above lists.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(Json::Value&);
        const char* json_path;
    } faults[] = {
        {"short_record",
         [](Json::Value& d) { d["operations"][2]["record"] = d["operations"][2]["record"].asString().substr(0, 16000); },
         "$.operations[2].record"},
        {"unknown_view", [](Json::Value& d) { d["entities"][4]["view"] = 42; }, "$.entities[4].view"},
        {"unknown_key", [](Json::Value& d) { d["groups"][0]["colour"] = "red"; }, "$.groups[0].colour"},
    };
    for (const auto& fault : faults) {
        // A fresh deep copy for each row keeps faults from adding up, so the reported path can
        // only come from this row's change.
        Json::Value copy = good;
        fault.change(copy);
        const fs::path file = folder / (std::string(fault.name) + ".json");
        std::ofstream(file, std::ios::binary) << copy.toStyledString();
        const host_output result = document(file);
        EXPECT_EQ(result.exit_code, 1) << fault.name;
        EXPECT_TRUE(result.out.empty()) << fault.name;
        // The explanation after the path is not pinned, so its wording may change.
        EXPECT_NE(result.err.find(file.string() + ": " + fault.json_path + ": "), std::string::npos)
            << fault.name << ": " << result.err;
        // One newline means one line of error text, even where the fault could lead to further
        // ones.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace torvane_host_document_test
