/*
 * Covers the translation of host tools and holders into the program's own records, and the way
 * holder libraries are loaded, edited and saved. The tool tests register assemblies in one of two
 * machine groups and compare the resulting records field by field. The holder tests write a small
 * library to a temporary folder and load it into a cache that lookups, refreshes and saves then
 * work on. Dialogs are answered from a queue filled beforehand, and with nothing queued they count
 * as cancelled. Both fixtures reset the host before and after, since tools, cache and queue live
 * there or are shared between tests.
 */
#include "cam/holders.h"
#include "cam/host_tools.h"

#include <torvane/host_standin.h>
#include <torvane/machine_groups.h>
#include <torvane/script.h>
#include <torvane/tool_system.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace host_tools_test {

using namespace Hvn::Tool;
using namespace probing::cam;

// Pads n with zeros to the last 12 digits of an id, so 5 ends in 000000000005. The text is 38
// characters plus the terminator and fits the buffer of 40. n must not be negative, or a minus
// sign would land among the digits.
TlID id_of(int n)
{
    wchar_t text[40];
    std::swprintf(text, 40, L"{00000000-0000-0000-0000-%012d}", n);
    return TlID(std::wstring(text));
}

class CamTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        host::machine_group_config config;
        config.name = L"Mill";
        // The first group added is the one whose tools the collecting tests expect to see. The
        // second has the same name, so only its number tells the two apart.
        group = host::add_machine_group(config);
        other_group = host::add_machine_group(config);
    }
    void TearDown() override { host::reset(); }

    // Registers an assembly, by default in the first group, and gives it a mill tool unless
    // with_tool is false. The values differ from field to field where they could be mixed up, such
    // as offsets 11 and 21 or station 2 and slot 4, so a swapped pair shows.
    void add(int n, int number, const wchar_t* name, int type, int machine_group = 0, bool with_tool = true)
    {
        auto assembly = std::make_shared<TlAssembly>();
        assembly->SetID(id_of(n));
        assembly->SetMachineGroup(machine_group ? machine_group : group);
        if (with_tool) {
            auto tool = std::make_shared<TlToolMill>();
            // The mill tool gets its own id, 1001 for assembly 1, so that a test can tell which of
            // the two ends up in the record.
            tool->SetID(id_of(1000 + n));
            tool->SetName(name);
            tool->SetToolNumber(number);
            tool->tool_type = type;
            tool->overall_diameter = 6;
            tool->corner_radius = 3;
            tool->op_params = {500, 2000};
            tool->spindle_dir = 1;
            tool->length_offset = 11;
            tool->diameter_offset = 21;
            tool->SetToolStation(2);
            tool->SetSlot(4);
            assembly->SetMillTool(tool);
        }
        // A failed assertion returns from this helper only, and the calling test goes on. This
        // form of assertion also needs the function to return void.
        ASSERT_TRUE(GetTlMgr()->Add(assembly, false));
    }

    // Joins number and name into one text, such as "3 A", so that one comparison checks both order
    // and content. A record without a name keeps the trailing space, as in "0 ".
    static std::vector<std::wstring> names(const std::vector<probing_cam_tool>& tools)
    {
        std::vector<std::wstring> result;
        for (const auto& t : tools)
            result.push_back(std::to_wstring(t.tool_number) + L" " + t.name);
        return result;
    }

    int group = 0;
    int other_group = 0;
};

TEST_F(CamTools, EffectiveRadius)
{
    struct Case {
        double corner;
        double diameter;
        double radius;
    };
    // A corner radius of zero, or as close to it as 1e-10, means half the diameter counts: 6 / 2 =
    // 3. A real corner radius of 2.5 is used as it is.
    for (const Case c : {Case{0, 6, 3}, Case{1e-10, 6, 3}, Case{2.5, 6, 2.5}}) {
        probing_cam_tool tool;
        tool.corner_radius = c.corner;
        tool.diameter = c.diameter;
        EXPECT_EQ(tool.effective_radius(), c.radius) << c.corner;
    }
}

TEST_F(CamTools, AnUnknownIdKeepsTheIdAndTheDefaults)
{
    // No assembly has this id. The record keeps it all the same, and a tool_kind of -1 is what
    // tells a caller that nothing was found.
    const probing_cam_tool tool(id_of(5));
    EXPECT_EQ(tool.tag, "probing_cam_tool");
    EXPECT_EQ(tool.id, id_of(5));
    EXPECT_EQ(tool.slot, -1);
    EXPECT_EQ(tool.tool_number, 0);
    EXPECT_EQ(tool.head_number, -1);
    EXPECT_EQ(tool.diameter_offset_number + tool.length_offset_number, 0);
    EXPECT_EQ(tool.diameter + tool.corner_radius + tool.feedrate_measuring + tool.feedrate_transitioning, 0);
    EXPECT_EQ(tool.spindle_direction, 0);
    EXPECT_EQ(tool.tool_kind, -1);
}

TEST_F(CamTools, AKnownIdGivesTheAssemblysRecordAndAssignmentCopiesIt)
{
    add(1, 20, L"Probe", 18);
    const probing_cam_tool tool(id_of(1));
    EXPECT_EQ(tool.id, id_of(1));  // the assembly's, not the mill tool's
    EXPECT_EQ(tool.name, L"Probe");
    EXPECT_EQ(tool.tool_number, 20);
    EXPECT_EQ(tool.head_number, 2);
    EXPECT_EQ(tool.slot, 4);
    EXPECT_EQ(tool.diameter, 6);
    EXPECT_EQ(tool.corner_radius, 3);
    EXPECT_EQ(tool.feedrate_measuring, 500);
    EXPECT_EQ(tool.feedrate_transitioning, 2000);
    EXPECT_EQ(tool.spindle_direction, 1);
    EXPECT_EQ(tool.length_offset_number, 11);
    EXPECT_EQ(tool.diameter_offset_number, 21);
    EXPECT_EQ(tool.tool_kind, 2);
    probing_cam_tool copy;
    copy = tool;
    // Assigning through a reference to the same object tests self-assignment, which must leave the
    // name and the other fields intact.
    const probing_cam_tool& same = copy;
    copy = same;
    EXPECT_EQ(copy.name, L"Probe");
    EXPECT_EQ(copy.tool_kind, 2);
    // FindAssembly hands out a copy, so renaming its tool does not reach the manager's own
    // assembly, which still says Probe.
    const auto clone = FindAssembly(id_of(1));
    clone->GetMillTool()->SetName(L"Changed");
    EXPECT_EQ(GetTlMgr()->Find<TlAssembly>(id_of(1))->GetMillTool()->GetName(), L"Probe");
    // Without a tool manager the lookup returns null, and a record built from a known id falls
    // back to the defaults.
    host::disable_tool_manager(true);
    EXPECT_EQ(FindAssembly(id_of(1)), nullptr);
    EXPECT_EQ(probing_cam_tool(id_of(1)).tool_kind, -1);
}

TEST_F(CamTools, ToolsAreSortedByNumberThenNameAndFilteredByType)
{
    add(1, 3, L"B", 18);
    add(2, 3, L"A", 5);
    add(3, 1, L"Z", 18);
    add(4, 2, L"Other group", 18, other_group);
    // An assembly without a mill tool still gives a record, with number 0, an empty name and the
    // empty id. It sorts first in the unfiltered list and drops out once a type is asked for.
    add(5, 0, L"", 0, 0, false);  // no mill tool
    auto lathe = std::make_shared<TlToolLathe>();
    lathe->SetID(id_of(6));
    lathe->main_holder = std::make_shared<TlHolderLathe>();
    GetTlMgr()->lathe_tools.push_back(lathe);  // not collected: no lathe control
    struct Case {
        std::vector<int> types;
        std::vector<std::wstring> listed;
    };
    // An empty type list means no filter. The two tools numbered 3 are ordered by name, A before B
    // although B was added first, and the tool of the other group is not listed in any case.
    const Case cases[] = {
        {{}, {L"0 ", L"1 Z", L"3 A", L"3 B"}},
        {{18}, {L"1 Z", L"3 B"}},
        {{7}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(CollectTools(c.types)), c.listed) << c.types.size();
    EXPECT_EQ(CollectTools({}).front().id, TlID::EmptyID);
    // Two tools have number 3, and the first in sorted order wins. A number that no tool has gives
    // a default record instead of an error.
    EXPECT_EQ(FindToolByNumber(3).name, L"A");
    const probing_cam_tool none = FindToolByNumber(9);
    EXPECT_EQ(none.id, TlID::EmptyID);
    EXPECT_EQ(none.tool_kind, -1);
}

TEST_F(CamTools, LatheToolsByTheirHolderType)
{
    struct Case {
        int holder_type;
        double diameter;  // 0: not accepted
    };
    // Holder types 0, 3, 50 and 53 take the diameter from the insert's inscribed circle, 8, and
    // types 2 and 52 from its width, 4. Type 1 is turned down and gives a record with the empty
    // id.
    for (const Case c : {Case{0, 8}, Case{3, 8}, Case{50, 8}, Case{53, 8}, Case{2, 4}, Case{52, 4}, Case{1, 0}}) {
        auto tool = std::make_shared<TlToolLathe>();
        tool->SetID(id_of(7));
        tool->SetToolNumber(7);
        tool->main_holder = std::make_shared<TlHolderLathe>();
        tool->main_holder->type = c.holder_type;
        tool->main_insert = std::make_shared<TlInsert>();
        tool->main_insert->ic_diameter = 8;
        tool->main_insert->width = 4;
        tool->main_insert->corner_radius = 0.4;
        tool->tool_offset = 7;
        tool->back_offset = 8;
        tool->slow_feed = 100;
        tool->fast_feed = 200;
        const probing_cam_tool record = MakeToolFromLatheTool(tool);
        if (c.diameter == 0) {
            EXPECT_EQ(record.id, TlID::EmptyID) << c.holder_type;
            continue;
        }
        EXPECT_EQ(record.diameter, c.diameter) << c.holder_type;
        EXPECT_EQ(record.corner_radius, 0.4);
        EXPECT_EQ(record.diameter_offset_number, 7);
        EXPECT_EQ(record.length_offset_number, 8);
        // The slow feed becomes the transitioning rate and the fast feed the measuring rate, while
        // the mill tools list their measuring rate first.
        EXPECT_EQ(record.feedrate_transitioning, 100);
        EXPECT_EQ(record.feedrate_measuring, 200);
        EXPECT_EQ(record.spindle_direction, -1);
        EXPECT_EQ(record.tool_kind, 1);
    }
    auto other = std::make_shared<ILTool>();
    other->SetID(id_of(9));
    other->offset = 3;
    // The flag turns the spindle direction to 1, while the lathe tools above, with no direction
    // set, come out as -1.
    other->spindle_flag = true;
    const probing_cam_tool record = MakeToolFromLTool(other);
    EXPECT_EQ(record.spindle_direction, 1);
    EXPECT_EQ(record.diameter_offset_number, 3);
    // The three fields add up to -3 when each of them is -1, the value for something this kind of
    // tool does not supply.
    EXPECT_EQ(record.length_offset_number + record.diameter + record.feedrate_measuring, -3);
    EXPECT_EQ(record.tool_kind, 1);
}

TEST_F(CamTools, EditingAnAssemblyIsTheToolSystemsAnswer)
{
    add(1, 20, L"Probe", 18);
    const auto assembly = FindAssembly(id_of(1));
    // With no answer queued the edit counts as cancelled, and a null assembly is refused the same
    // way.
    EXPECT_FALSE(EditToolAssembly(assembly));
    EXPECT_FALSE(EditToolAssembly(nullptr));
    host::dialog_answer edit{"tool_assembly_edit"};
    edit.number = 21;
    host::queue_answer(edit);
    ASSERT_TRUE(EditToolAssembly(assembly));
    // The edit changes the assembly that was passed in, so a record made from the same pointer
    // shows the new number 21.
    EXPECT_EQ(MakeToolFromAssembly(assembly).tool_number, 21);
}

// Gives each test a folder with a library whose ids come as 2, 1, 2, so that both the sorting and
// the handling of a repeated id can be seen.
class CamHolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::reset();
        // The process id and the test name make the folder unique, so tests running side by side
        // do not touch each other's files. Remains of an earlier run under the same name are
        // deleted first.
        folder = std::filesystem::temp_directory_path() /
                 ("torvane-cam-holders-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "lib.json", std::ios::binary) << R"({"holder_library": 1, "holders": [
            {"id": "{00000000-0000-0000-0000-000000000002}", "name": "B", "length": 40, "segments": [[20, 32], [25, 10]]},
            {"id": "{00000000-0000-0000-0000-000000000001}", "name": "A", "length": 30},
            {"id": "{00000000-0000-0000-0000-000000000002}", "name": "B2", "length": 41}]})";
    }
    void TearDown() override
    {
        host::reset();
        std::filesystem::remove_all(folder);
    }

    // Queues an answer for a file browser, and the kind must name the one the call will open, for
    // loading or for saving.
    static void browse(const char* kind, const std::filesystem::path& file, bool accepted = true)
    {
        host::dialog_answer answer{kind};
        answer.accepted = accepted;
        answer.text = file.wstring();
        host::queue_answer(answer);
    }

    std::filesystem::path folder;
};

TEST_F(CamHolders, LoadingCancellingAndSaving)
{
    // The one entry already present must vanish: loading replaces the list instead of adding to
    // it, so two entries remain and not three.
    std::vector<HolderEntry> entries(1);
    std::wstring path = (folder / "lib.json").wstring();
    ASSERT_TRUE(LoadHolderLibrary(entries, path, false));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, L"A");  // id order
    EXPECT_EQ(entries[1].name, L"B2");  // the later holder of an id replaces the earlier
    EXPECT_EQ(entries[1].diameter, 0);  // B2 has no segments
    ASSERT_NE(FindHolder(id_of(1)), nullptr);

    browse("tool_library_open", folder / "lib.json", false);
    const std::vector<HolderEntry> before = entries;
    // Cancelling leaves the caller's list as it was but not the cache, so the library has to be
    // loaded again before FindHolder can be used below.
    EXPECT_FALSE(LoadHolderLibrary(entries, path, true));
    EXPECT_EQ(entries.size(), before.size());
    EXPECT_EQ(FindHolder(id_of(1)), nullptr);  // emptied before the browser opened

    browse("tool_library_open", folder / "lib.json");
    ASSERT_TRUE(LoadHolderLibrary(entries, path, true));
    // FindHolder returns the cached holder itself, so this rename is what the save writes out.
    FindHolder(id_of(1))->SetName(L"A changed");
    // The target already has a holder with id 1, so the save must both update an entry and add
    // one.
    std::ofstream(folder / "target.json", std::ios::binary)
        << R"({"holder_library": 1, "holders": [{"id": "{00000000-0000-0000-0000-000000000001}", "name": "old"}]})";
    HolderEntry created;
    host::dialog_answer create{"holder_create"};
    create.text = L"Never cached";
    host::queue_answer(create);
    // A newly created holder fills the entry but does not enter the cache. The saved file
    // therefore has two holders and not three.
    ASSERT_TRUE(NewHolderEntry(created));
    EXPECT_EQ(created.name, L"Never cached");
    EXPECT_FALSE(SaveHolderLibrary(path));  // nothing queued: cancelled
    browse("tool_library_save", folder / "target.json");
    ASSERT_TRUE(SaveHolderLibrary(path));
    // The path is an in-out argument: after a save it names the file the user chose, and the next
    // load reads that file back.
    EXPECT_EQ(path, (folder / "target.json").wstring());

    std::vector<HolderEntry> saved;
    ASSERT_TRUE(LoadHolderLibrary(saved, path, false));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, L"A changed");  // updated in place
    EXPECT_EQ(saved[1].name, L"B2");        // added
}

TEST_F(CamHolders, EntriesRefreshFromTheCacheOnly)
{
    auto holder = std::make_shared<TlHolder>();
    holder->SetID(id_of(1));
    holder->SetName(L"H");
    holder->length = 40;
    holder->segments = {{20, 32}, {45, 10}};
    HolderEntry entry = MakeHolderEntry(holder);
    // The diameter comes from the second segment, 45, and not from the first, 20.
    EXPECT_EQ(entry.diameter, 45);
    EXPECT_EQ(entry.flag, 0);
    HolderEntry moved = std::move(entry);
    EXPECT_EQ(moved.name, L"H");
    // Moving an entry takes its name but merely copies plain numbers, so the length can still be
    // read from the source.
    EXPECT_EQ(entry.length, 40);  // copied, the name moved
    HolderEntry unknown;
    unknown.id = id_of(3);
    unknown.name = L"kept";
    // Id 3 is not in the cache, so the refresh reports false and leaves the entry's fields
    // untouched.
    EXPECT_FALSE(RefreshHolderEntry(unknown));
    EXPECT_EQ(unknown.name, L"kept");
    std::vector<HolderEntry> entries;
    std::wstring path = (folder / "lib.json").wstring();
    ASSERT_TRUE(LoadHolderLibrary(entries, path, false));
    HolderEntry b;
    b.id = id_of(2);
    ASSERT_TRUE(RefreshHolderEntry(b));
    EXPECT_EQ(b.name, L"B2");
    EXPECT_EQ(CreateOrEditHolder(FindHolder(id_of(2))), nullptr);  // edit cancelled
}

}  // namespace host_tools_test
