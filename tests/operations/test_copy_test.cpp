/*
 * Checks the test copy of an operation, a one-line JSON file in the post folder with its cycles,
 * tool, settings, toolpath and NC text, and load_test_data, which reads such a file back. Saving
 * writes the copy when a preference is on; loading does so only if a posting rebuild is also
 * running and the record is selected. The file name joins the cleaned NC file name, the operation
 * id and the cleaned comment. Writing must leave the live cycles and the program's label pool
 * unchanged, so several tests plant marker values before it and compare afterwards.
 */
#include "operations/test_copy.h"

#include "operations/operation_manager_fixture.h"

#include "app/preferences.h"
#include "cam/entity_ref.h"
#include "doubles/double_control_detail.h"
#include "doubles/picked_geometry.h"
#include "probing/json_text.h"
#include "probing/output/toolpath.h"
#include "utility/files.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>

#include <json/value.h>

namespace test_copy_test {

class TestCopy : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        posts = use_post_folder();
        tool = add_probe_tool();
    }

    // A saved operation with a point cycle on Top, its NC file name "part".
    std::shared_ptr<probing::operation> saved_operation(const std::wstring& comment = L"Bore <A>:?1")
    {
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns something.
        EXPECT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        // Has to be set before Save, which uses the name both in the copy's path and as its
        // file_name member.
        host::set_nc_file_name(op->id, L"part");
        op->insert_cycle(cycle_on_top());
        op->SetTool(tool);
        op->comment = comment;
        EXPECT_TRUE(op->Save());
        return op;
    }

    // Directory iteration has no defined order, so callers look at element 0 only where a single
    // copy is expected.
    std::vector<std::filesystem::path> copies() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(posts))
            found.push_back(entry.path());
        return found;
    }

    static std::vector<char> bytes_of(const std::filesystem::path& path)
    {
        const std::string text = read_file(path);
        return {text.begin(), text.end()};
    }

    static Json::Value parsed(const std::vector<char>& bytes)
    {
        Json::Value root;
        EXPECT_TRUE(probing::parse_json_text(bytes, root));
        return root;
    }

    std::filesystem::path posts;
    probing_cam_tool tool;
};

TEST_F(TestCopy, FileNamesLoseTheNineReservedCharactersAndControlCharacters)
{
    // Spaces, dots, underscores and letters beyond ASCII survive. The last row holds a null
    // character, so its length of 9 is given explicitly, or the string would end after x. It loses
    // 0x00, 0x1F, 0x7F, 0x85 and 0x9F but keeps 0xA0, the first character after the control range.
    const std::pair<std::wstring, std::wstring> rows[] = {
        {L"Bore <A>:?1", L"Bore A1"},
        {L"a<b>c:d\"e/f\\g|h?i*j", L"abcdefghij"},
        {L"", L""},
        {L"Ä ö_1.2", L"Ä ö_1.2"},
        {L"A\r\nM30\rB\nC\tD", L"AM30BCD"},
        {std::wstring(L"x\0y\x1f\x7f\x85\x9fz\xa0", 9), L"xyz\xa0"}};
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(probing::sanitize_file_name(text), expected);
}

TEST_F(TestCopy, PathIsThePostPrefixTheNcFileTheIdAndTheComment)
{
    ::operation record{};
    // The record must be in the host list under id 12 for the NC file name to be attached to it;
    // no file is written here, only the path is formed.
    record.op_id = 12;
    host_list().insert_at(0, record);
    host::set_nc_file_name(12, L"part");
    EXPECT_EQ(probing::test_copy_path(12, L"Bore <A>:?1"), posts.wstring() + L"/part_12_Bore A1.json");
}

TEST_F(TestCopy, SavingWritesTheCopyOnlyWithThePreferenceOn)
{
    // Saved with the preference off, so this operation leaves no file, and the single copy counted
    // below belongs to the second one.
    saved_operation();
    EXPECT_TRUE(copies().empty());

    probing::preferences::generate_test_files = true;
    const auto op = saved_operation();
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(copies()[0].filename().wstring(), L"part_" + std::to_wstring(op->id) + L"_Bore A1.json");
    const std::string text = read_file(copies()[0]);
    ASSERT_FALSE(text.empty());
    // The first line feed found is also the last character, so there is no other in the text.
    EXPECT_EQ(text.find('\n'), text.size() - 1);  // one line and a line feed
    const Json::Value root = parsed(bytes_of(copies()[0]));
    EXPECT_TRUE(root["1"].isObject());
    EXPECT_EQ(root["1"]["id"].asString(), "double_point");
    EXPECT_EQ(root["1000"]["work_type"].asInt(), 5);
    EXPECT_TRUE(root["probing_cam_tool"].isObject());
    EXPECT_TRUE(root["probing_app_settings"]["xml"].isString());
    EXPECT_NE(root["probing_app_settings"]["xml"].asString().find("double_control"), std::string::npos);
    EXPECT_EQ(root["probing_toolpath"]["sections"].size(), 1u);
    // The stored NC text must equal what the operation's cycles generate when asked directly.
    EXPECT_EQ(root["probing_nc_output"].asString(), probing::cycles_nc_text(*op));
    EXPECT_FALSE(root["probing_nc_output"].asString().empty());
    // The comment is stored unchanged; only the file name loses the reserved characters.
    EXPECT_EQ(root["operation_comment"].asString(), "Bore <A>:?1");
    EXPECT_EQ(root["file_name"].asString(), "part");
}

TEST_F(TestCopy, TheNcFileNameIsCleanedSoTheCopyStaysInThePostFolder)
{
    probing::preferences::generate_test_files = true;
    // Dropping the separators is enough, since dots alone do not change folder: ../../../x becomes
    // ......x, ..\..\y becomes ....y and /tmp/abs becomes tmpabs. The comment ../c likewise
    // becomes ..c.
    for (const std::wstring& nc_name : {std::wstring(L"../../../x"), std::wstring(L"..\\..\\y"),
                                        std::wstring(L"/tmp/abs")}) {
        SCOPED_TRACE(utility::to_utf8(nc_name));
        EXPECT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        host::set_nc_file_name(op->id, nc_name);
        op->insert_cycle(cycle_on_top());
        op->SetTool(tool);
        op->comment = L"../c";
        EXPECT_TRUE(op->Save());
        const std::wstring expected = probing::sanitize_file_name(nc_name) + L"_" + std::to_wstring(op->id) + L"_..c.json";
        EXPECT_EQ(probing::test_copy_path(op->id, op->comment), posts.wstring() + L"/" + expected);
        EXPECT_TRUE(std::filesystem::is_regular_file(posts / expected));
        // Inside the JSON the NC name keeps its separators, because it is data there and not part
        // of a path.
        EXPECT_EQ(parsed(bytes_of(posts / expected))["file_name"].asString(), utility::to_utf8(nc_name));
    }
    // The folder is not emptied between rounds, so all three copies must be found in it.
    EXPECT_EQ(copies().size(), 3u);
}

TEST_F(TestCopy, WithoutAPostFolderNoCopyIsWritten)
{
    host::set_text(Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->post_prefix, L"");
    probing::preferences::generate_test_files = true;
    EXPECT_TRUE(manager().create_operation(0));
    auto op = app().current_probing_operation();
    op->insert_cycle(cycle_on_top());
    op->SetTool(tool);
    // Cleared just before saving, so the message found below can only come from this Save.
    win32::clear_debug_output();
    // A copy that cannot be written does not make saving fail.
    EXPECT_TRUE(op->Save());
    EXPECT_EQ(probing::test_copy_path(op->id, op->comment), L"");
    EXPECT_NE(win32::debug_output().find(L"operation::write_test_copy() - No post folder, no test copy written\n"),
              std::wstring::npos);
    EXPECT_TRUE(copies().empty());
}

// A copy is built on an operation of its own: the operation's cycles see none of its hooks,
// whether or not it can be written, and the program's labels stay where they were.
TEST_F(TestCopy, ACopyRunsNoHookOfTheOperationsCyclesAndTakesNoLabelOfTheProgram)
{
    probing::preferences::generate_test_files = true;
    // The round with a folder has to come first, because the second clears post_prefix and nothing
    // sets it back.
    for (const bool post_folder : {true, false}) {
        SCOPED_TRACE(post_folder ? "written" : "no post folder");
        if (!post_folder)
            host::set_text(Hvn::OpMgr::OpGroupsAPI::GetGroupPtr(machine_id)->post_prefix, L"");
        std::filesystem::remove_all(posts);
        std::filesystem::create_directories(posts);
        ASSERT_TRUE(manager().create_operation(0));
        auto op = app().current_probing_operation();
        op->insert_cycle(cycle_on_top());
        op->SetTool(tool);
        auto& cycle = dynamic_cast<probing::testing::double_control_detail::recording_cycle&>(*op->current_cycle());
        // Forgets the calls recorded while the cycle was inserted and given its tool, so that only
        // hooks run by the save would appear.
        cycle.calls.clear();
        // Marker values: if building the copy drew labels from the program's pool, the counter or
        // the map would differ afterwards.
        app().labels.next = 77;
        app().labels.labels[L"kept"] = 76;
        std::vector<char> data;
        ASSERT_TRUE(op->SaveOperationData(data));
        EXPECT_EQ(copies().size(), post_folder ? 1u : 0u);
        EXPECT_EQ(cycle.calls, std::vector<std::wstring>{});
        EXPECT_EQ(app().labels.next, 77u);
        EXPECT_EQ(app().labels.labels, (std::map<std::wstring, std::uint64_t>{{L"kept", 76}}));
        if (post_folder) {
            // The section proves that a toolpath really was generated, so the empty call list
            // means it was built on other cycle objects.
            EXPECT_EQ(parsed(bytes_of(copies()[0]))["probing_toolpath"]["sections"].size(), 1u);
        }
    }
}

TEST_F(TestCopy, AToolpathThatCannotBeBuiltIsLeftOut)
{
    probing::preferences::generate_test_files = true;
    ASSERT_TRUE(manager().create_operation(0));
    auto op = app().current_probing_operation();
    op->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));  // no plane
    op->SetTool(tool);
    std::vector<char> data;
    op->SaveOperationData(data);
    ASSERT_EQ(copies().size(), 1u);
    const Json::Value root = parsed(bytes_of(copies()[0]));
    // The member is absent rather than empty, while the NC text is still written; a reader has to
    // test for the member.
    EXPECT_FALSE(root.isMember("probing_toolpath"));
    EXPECT_TRUE(root.isMember("probing_nc_output"));
}

TEST_F(TestCopy, LoadingWritesOnlyDuringThePostingRebuildForASelectedRecord)
{
    const int id = saved_operation()->id;
    const struct {
        bool preference;
        bool posting;
        unsigned char selected;
        bool written;
    } rows[] = {{false, true, 1, false}, {true, false, 1, false}, {true, true, 0, false}, {true, true, 1, true}};
    // Each row but the last switches off exactly one of the three conditions, which shows that
    // each is needed on its own.
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.preference << row.posting << int{row.selected});
        probing::preferences::generate_test_files = row.preference;
        // Emptying the folder in every round makes the count below refer to this row's Load alone.
        std::filesystem::remove_all(posts);
        std::filesystem::create_directories(posts);
        app().posting_refresh = row.posting;
        live(id)->selected = row.selected;
        app().labels.next = 77;
        probing::operation loaded(id);
        EXPECT_TRUE(loaded.Load());
        EXPECT_EQ(copies().size(), row.written ? 1u : 0u);
        // The copy draws its labels from a pool of its own: the program's stays as it was.
        EXPECT_EQ(app().labels.next, 77u);
    }
    // The preference is still on from the last row. With the posting rebuild off, the Load below
    // writes nothing, so the one copy counted comes from SaveOperationData.
    app().posting_refresh = false;
    // Saving writes the copy and leaves the pool as it is too.
    std::filesystem::remove_all(posts);
    std::filesystem::create_directories(posts);
    app().labels.next = 77;
    probing::operation loaded(id);
    ASSERT_TRUE(loaded.Load());
    std::vector<char> data;
    ASSERT_TRUE(loaded.SaveOperationData(data));
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_EQ(app().labels.next, 77u);
}

TEST_F(TestCopy, LoadedCopyGivesBackItsStoredTexts)
{
    probing::preferences::generate_test_files = true;
    saved_operation();
    ASSERT_EQ(copies().size(), 1u);
    const std::vector<char> bytes = bytes_of(copies()[0]);
    const Json::Value root = parsed(bytes);

    // Uses an id of -1 rather than a stored operation's, since its content is to come from the
    // bytes passed in.
    probing::operation replay(-1);
    std::string toolpath_text = "untouched";
    std::string nc_text = "untouched";
    ASSERT_TRUE(replay.load_test_data(bytes, toolpath_text, nc_text));
    // The toolpath is handed back as compact JSON text, so the stored member is put through the
    // same writer before comparing; the NC text is a plain string already.
    const std::vector<char> compact = probing::compact_json_text(root["probing_toolpath"]);
    EXPECT_EQ(toolpath_text, std::string(compact.begin(), compact.end()));
    EXPECT_EQ(nc_text, root["probing_nc_output"].asString());
    EXPECT_EQ(replay.cycles.size(), 1u);
    // The single cycle returns under cut 1 and the next free cut is 2, so cycles inserted later
    // cannot collide with it.
    EXPECT_EQ(replay.current_cut, 1);
    EXPECT_EQ(replay.next_cut, 2);
    EXPECT_FALSE(replay.fresh);
    EXPECT_FALSE(replay.tool.id != tool.id);
    EXPECT_EQ(replay.current_cycle()->plane_id_, 1);

    // Without the two members the out texts stay as they were.
    Json::Value bare = root;
    bare.removeMember("probing_toolpath");
    bare.removeMember("probing_nc_output");
    // Reset, because the first load filled both texts and would hide whether this one writes to
    // them.
    toolpath_text = nc_text = "untouched";
    ASSERT_TRUE(replay.load_test_data(probing::compact_json_text(bare), toolpath_text, nc_text));
    EXPECT_EQ(toolpath_text, "untouched");
    EXPECT_EQ(nc_text, "untouched");

    // The toolpath and NC text may be missing, but a tool and at least one cycle are required:
    // removing "1" takes away the only cycle and the load fails.
    Json::Value without_tool = root;
    without_tool.removeMember("probing_cam_tool");
    EXPECT_FALSE(replay.load_test_data(probing::compact_json_text(without_tool), toolpath_text, nc_text));
    Json::Value without_cycles = root;
    without_cycles.removeMember("1");
    EXPECT_FALSE(replay.load_test_data(probing::compact_json_text(without_cycles), toolpath_text, nc_text));
}

TEST_F(TestCopy, LoadedCopyRefitsAValidGeometryWithoutTheLoadedHook)
{
    probing::preferences::generate_test_files = true;
    ASSERT_TRUE(manager().create_operation(0));
    auto op = app().current_probing_operation();
    op->insert_cycle(probing::testing::double_control::make_cycle(L"double_point"));
    const auto point = probing::testing::picked_point(4, 5, 6);
    int plane_id = 1;
    int wcs_id = 1;
    op->set_geometry(point, plane_id, wcs_id);
    op->SetTool(tool);
    ASSERT_TRUE(op->Save());
    ASSERT_EQ(copies().size(), 1u);
    // Moves the model point from z 6 to z 8 after the copy was written, so the z found after
    // loading tells whether the geometry was fitted again or taken from the file.
    probing::cam::FindEntityEntry(point->entity.cam_id)->e.u.pt.position = P3D{4, 5, 8};

    probing::operation replay(-1);
    std::string toolpath_text;
    std::string nc_text;
    ASSERT_TRUE(replay.load_test_data(bytes_of(copies()[0]), toolpath_text, nc_text));
    const auto cycle = replay.current_cycle();
    const auto& hooks = dynamic_cast<probing::testing::double_control_detail::recording_cycle&>(*cycle);
    EXPECT_EQ(hooks.count(L"on_cycle_data_loaded"), 0);
    // Guards the next line, since back() on an empty vector is undefined.
    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_EQ(hooks.calls.back(), L"on_geometry_updated(false)");
    const auto loaded_point = std::dynamic_pointer_cast<probing::geometry::point>(cycle->geometry());
    ASSERT_NE(loaded_point, nullptr);
    // 8 is the moved position, so the loaded cycle follows the model as it is now and not the 6 it
    // was saved with.
    EXPECT_DOUBLE_EQ(loaded_point->z(), 8);
    EXPECT_EQ(cycle->plane_id_, 1);
}

}  // namespace test_copy_test
