/*
 * Drives ProbingTest_TestOperationJson, which replays a stored copy of an operation and reports a
 * status and three flag bytes. The fixture makes a genuine copy through the operation manager,
 * derives altered copies from it and wraps the call so that untouched flag bytes stay visible. The
 * tests then cover equal replays, replays whose stored texts differ, and the status of each step
 * that can fail. The order matters: a copy is made with the installed application object, and a
 * replay leaves a new one in its place.
 */
#include "commands/test_entry.h"

#include "operations/operation_manager_fixture.h"

#include "app/preferences.h"
#include "operations/test_copy.h"
#include "probing/json_text.h"
#include "utility/files.h"

#include <torvane/machine_groups.h>

#include <json/value.h>

#include <array>
#include <fstream>

namespace test_entry_test {

class TestEntry : public ManagerFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the post folder then receives the altered copies.
        ManagerFixture::SetUp();
        posts = use_post_folder();
    }

    // The test copy of a saved operation with a point cycle on Top, written as posting does:
    // while loading during the rebuild before posting.
    std::filesystem::path written_copy()
    {
        EXPECT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        op->insert_cycle(cycle_on_top());
        op->SetTool(add_probe_tool());
        EXPECT_TRUE(op->Save());
        probing::preferences::generate_test_files = true;
        app().posting_refresh = true;
        // A second object with the same id loads what was just saved. This load writes the copy,
        // and only because both the preference and posting_refresh are set around it.
        probing::operation loaded(op->id);
        EXPECT_TRUE(loaded.Load());
        app().posting_refresh = false;
        probing::preferences::generate_test_files = false;
        const std::filesystem::path path = utility::file_system_path(probing::test_copy_path(op->id, op->comment));
        EXPECT_TRUE(std::filesystem::exists(path));
        // Drops boxes from the preparation, so that later checks for an empty list speak of the
        // replay alone.
        win32::clear_message_boxes();
        return path;
    }

    // `path` with the member replaced, written beside it.
    std::filesystem::path edited(const std::filesystem::path& path, const char* member, const Json::Value& value,
                                 const char* name)
    {
        const std::string text = read_file(path);
        Json::Value root;
        EXPECT_TRUE(probing::parse_json_text({text.begin(), text.end()}, root));
        // A null value removes the member and does not store a null, which is how the row without
        // cycles is made.
        if (value.isNull())
            root.removeMember(member);
        else
            root[member] = value;
        const std::filesystem::path copy = posts / name;
        const std::vector<char> bytes = probing::compact_json_text(root);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps the line feeds as they are.
        std::ofstream(copy, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return copy;
    }

    struct verdict {
        int status;
        std::array<int, 3> flags;
    };
    static verdict run(const std::filesystem::path& path)
    {
        // The bytes start at 9, a value that is neither 0 nor 1, so a 9 in the result means that
        // the call did not write that byte.
        unsigned char flags[3] = {9, 9, 9};
        const int status = ProbingTest_TestOperationJson(path.string().c_str(), flags);
        return {status, {flags[0], flags[1], flags[2]}};
    }

    std::filesystem::path posts;
};

TEST_F(TestEntry, ACopyReplaysToEqualOutputAndWritesTheOutputFile)
{
    const std::filesystem::path copy = written_copy();
    // Marks the current application object; reading 0 after the run shows that another object has
    // been installed.
    probing_app()->kind = 3;
    const verdict result = run(copy);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.flags, (std::array<int, 3>{1, 1, 1}));
    ASSERT_NE(probing_app(), nullptr);
    EXPECT_EQ(probing_app()->kind, 0);  // a fresh object, left installed
    EXPECT_FALSE(probing_app()->silent);
    for (const auto& box : win32::message_boxes())
        ADD_FAILURE() << std::string(box.text.begin(), box.text.end());

    const std::filesystem::path output = copy.string() + "_output";
    const std::string text = read_file(output);
    ASSERT_FALSE(text.empty());
    // The 22 characters are the brace, the line feed, the tab and the 19 of the quoted name, so
    // this pins both the first member and the indent.
    EXPECT_EQ(text.substr(0, 22), "{\n\t\"probing_nc_output\"");
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find("   "), std::string::npos);  // tabs, not blanks
    Json::Value written;
    ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, written));
    Json::Value stored;
    const std::string copy_text = read_file(copy);
    ASSERT_TRUE(probing::parse_json_text({copy_text.begin(), copy_text.end()}, stored));
    // Parsed values are compared, not text, so the tabbed layout of the output file does not
    // matter.
    EXPECT_EQ(written["probing_toolpath"], stored["probing_toolpath"]);
    EXPECT_EQ(written["probing_nc_output"], stored["probing_nc_output"]);
}

// Here the copy comes from Save itself with the preference on, without a load under
// posting_refresh, and it holds two cycles.
TEST_F(TestEntry, ACopyWrittenBySavingReplaysToEqualOutput)
{
    probing::preferences::generate_test_files = true;
    ASSERT_TRUE(manager().create_operation(0));
    auto op = app().current_probing_operation();
    op->insert_cycle(cycle_on_top());
    op->insert_cycle(cycle_on_top(L"double_bore"));
    // The replay's current cut is the smallest, and the sections carry the current cut.
    op->set_current_cut(1);
    op->SetTool(add_probe_tool());
    ASSERT_TRUE(op->Save());
    const auto copy = utility::file_system_path(probing::test_copy_path(op->id, op->comment));
    EXPECT_EQ(run(copy).flags, (std::array<int, 3>{1, 1, 1}));
}

// Byte 1 stands for the toolpath and byte 2 for the NC output. Each altered copy clears its own
// byte and leaves the other at 1, while byte 0 stays 1 because the replay did finish.
TEST_F(TestEntry, DifferingStoredTextsClearTheirFlags)
{
    const std::filesystem::path copy = written_copy();
    const std::string text = read_file(copy);
    Json::Value root;
    ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, root));
    std::vector<char> toolpath = probing::compact_json_text(root["probing_toolpath"]);
    toolpath.pop_back();  // the stored toolpath text without its final line feed
    const auto unterminated =
        edited(copy, "probing_toolpath", Json::Value(std::string(toolpath.begin(), toolpath.end())), "a.json");
    EXPECT_EQ(run(unterminated).flags, (std::array<int, 3>{1, 0, 1}));
    const auto other_nc = edited(copy, "probing_nc_output", Json::Value("N1 OTHER\r\n"), "b.json");
    EXPECT_EQ(run(other_nc).flags, (std::array<int, 3>{1, 1, 0}));
    // The output file is written even when the texts differ, so the two can be compared
    // afterwards.
    EXPECT_TRUE(std::filesystem::exists(posts / "b.json_output"));
}

// The statuses follow the steps: 1 for a file that cannot be read, 2 for settings without usable
// XML, 3 for an unknown control, 4 for no cycles, 5 for a plane id of 0, 6 for an output file that
// cannot be written and 7 for a null argument.
TEST_F(TestEntry, EachFailingStepGivesItsStatus)
{
    const std::filesystem::path copy = written_copy();
    Json::Value no_xml;
    no_xml["control_type"] = 0;
    Json::Value unknown = Json::Value(Json::objectValue);
    {
        const std::string text = read_file(copy);
        Json::Value root;
        ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, root));
        unknown = root["probing_app_settings"];
        std::string xml = unknown["xml"].asString();
        // Replaces the 14 characters of double_control. The name must occur in the XML, since
        // replace throws when find returns npos.
        xml.replace(xml.find("double_control"), 14, "nonexistent");
        unknown["xml"] = xml;
    }
    Json::Value no_plane;
    {
        const std::string text = read_file(copy);
        Json::Value root;
        ASSERT_TRUE(probing::parse_json_text({text.begin(), text.end()}, root));
        no_plane = root["1"];
        no_plane["plane_id"] = 0;
    }
    const struct {
        std::filesystem::path path;
        int status;
    } rows[] = {
        {posts / "missing.json", 1},
        {edited(copy, "probing_app_settings", no_xml, "no_xml.json"), 2},
        {edited(copy, "probing_app_settings", unknown, "unknown.json"), 3},
        {edited(copy, "1", Json::Value(), "no_cycles.json"), 4},
        {edited(copy, "1", no_plane, "no_plane.json"), 5},
        {posts / "not_a_folder" / "x.json", 1},
    };
    // Text that is not one JSON value fails the first reader, that of the settings.
    const std::string text = read_file(copy);
    std::ofstream(posts / "trailing.json", std::ios::binary) << text << "{\"1\": {}}";
    // Cuts the closing brace and line feed, adds a member of 1001 nested arrays and closes the
    // object again, so the text is well formed and fails through its depth alone.
    std::ofstream(posts / "deep.json", std::ios::binary)
        << text.substr(0, text.size() - 2) << ",\"deep\":" << std::string(1001, '[') << std::string(1001, ']') << "}\n";
    for (const char* name : {"trailing.json", "deep.json"}) {
        SCOPED_TRACE(name);
        const verdict result = run(posts / name);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.flags, (std::array<int, 3>{0, 9, 9}));
    }
    // A folder already holds the name of the output file, so the otherwise good copy replays and
    // fails only when its output is written.
    std::filesystem::create_directories(posts / "dir.json_output");
    std::filesystem::copy_file(copy, posts / "dir.json");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.filename().string());
        const verdict result = run(row.path);
        EXPECT_EQ(result.status, row.status);
        // A failed step sets byte 0 to 0 and leaves the other two unwritten.
        EXPECT_EQ(result.flags, (std::array<int, 3>{0, 9, 9}));
        EXPECT_FALSE(probing_app()->silent);
    }
    EXPECT_EQ(run(posts / "dir.json").status, 6);
    EXPECT_TRUE(win32::message_boxes().empty());

    unsigned char flags[3] = {9, 9, 9};
    EXPECT_EQ(ProbingTest_TestOperationJson(nullptr, flags), 7);
    // A null path is refused before byte 0 is cleared, unlike the failures above.
    EXPECT_EQ(flags[0], 9);
    EXPECT_EQ(ProbingTest_TestOperationJson(copy.string().c_str(), nullptr), 7);
}

}  // namespace test_entry_test
