/*
 * Checks which stored probing data get_probing_data() hands out, and where an operation's offset
 * numbers and the default holder come from. The fixture sets up a machine group holding one
 * toolpath group and creates records through the host's operation manager, with their text saved
 * through cam_operation. The tests then move records between groups, set fixed_data_id or change
 * the kind of control, and read again. Expected results depend on the order in which operations
 * are added, since the last one of the toolpath groups is the default source.
 */
#include "operations/operation_data.h"

#include "app/app_fixture.h"
#include "cam/machine_group.h"
#include "operations/cam_operation.h"

#include <torvane/op_list.h>
#include <torvane/tool_library.h>

#include <cstring>

namespace probing_data_test {

using probing::cam::cam_operation;

// An application on a mill machine group with one toolpath group, whose records are made
// through the host's operation manager.
class ProbingData : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The machine has to be in place before the application is acquired, as the lines below
        // need a current machine group.
        use_machine_with_post(post_with_section("2.1", "fanuc"));
        ASSERT_TRUE(acquire_application(false));
        ASSERT_NE(probing::cam::current_machine_group(), nullptr);
        machine_id = probing::cam::current_machine_group()->id;
        toolpath_group = host::add_group(L"Toolpath Group-1", machine_id);
    }

    // Gives the record held in the host's list, so changes through it are seen by the code under
    // test. The id must exist, because the pointer is not checked.
    static operation& live(int id) { return *Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(id); }

    // A probing record of the group, holding `text` as its stored data unless it is empty.
    static int add_operation(int group, const std::string& text)
    {
        // Zeroed at the start, so the file name copied in below without a terminator is still
        // followed by zeros.
        operation record{};
        record.type = 16;
        record.new_mark = 1;
        const std::u16string file = u"TorvaneProbing.dll";
        std::copy(file.begin(), file.end(), record.addin_file);
        char ok = 0;
        DB_LIST_ENT* entry = nullptr;
        operation_manager(&record, 2, &entry, &ok);
        EXPECT_TRUE(ok);
        // The host works on its own record from here on; the group is therefore set on the live
        // one, found by the id that the call filled in.
        live(record.op_id).group_id = group;
        if (!text.empty()) {
            cam_operation op(record.op_id);
            std::vector<char> data(text.begin(), text.end());
            EXPECT_TRUE(op.SaveOperationData(data));
        }
        return record.op_id;
    }
    static std::string probing_data()
    {
        const std::vector<char> data = cam::Operation::get_probing_data();
        return {data.begin(), data.end()};
    }

    int machine_id = 0;
    int toolpath_group = 0;
};

TEST_F(ProbingData, LastOperationOfTheMachineGroupUnlessTheFixedIdHasData)
{
    EXPECT_EQ(probing_data(), "");
    win32::clear_debug_output();
    // 803 characters. The distinct ending shows that the second chunk is read and joined in the
    // right place.
    const std::string long_text = std::string(800, 'x') + "end";  // two chunks
    const int first = add_operation(toolpath_group, long_text);
    const int own = add_operation(machine_id, "the machine group's own");  // not in a toolpath group
    const int last = add_operation(toolpath_group, "last");
    // The last operation in a toolpath group wins; the one directly in the machine group is passed
    // over.
    EXPECT_EQ(probing_data(), "last");
    EXPECT_NE(win32::debug_output().find(L"cam::Operation::get_probing_data()\n"), std::wstring::npos);

    OperationManager& manager = probing_app()->operation_manager;
    manager.fixed_data_id = first;
    EXPECT_EQ(probing_data(), long_text);
    manager.fixed_data_id = own;  // chosen explicitly, so read although outside the toolpath groups
    EXPECT_EQ(probing_data(), "the machine group's own");

    // This record is now the last of the toolpath group, so the fallback also ends at an operation
    // without data. An id that does not exist, 999, takes the same way.
    const int empty = add_operation(toolpath_group, "");
    manager.fixed_data_id = empty;  // no records: the last operation (itself, empty) is tried
    EXPECT_EQ(probing_data(), "");
    manager.fixed_data_id = 999;
    EXPECT_EQ(probing_data(), "");
    // With the empty record out of the group, the fallback finds the operation added before it,
    // while the fixed id is still 999.
    live(empty).group_id = 0;  // out of the machine group again
    EXPECT_EQ(probing_data(), "last");
    // No fixed choice at all gives the same result as one that cannot be found.
    manager.fixed_data_id = -1;
    EXPECT_EQ(probing_data(), "last");
    EXPECT_NE(last, first);
}

TEST_F(ProbingData, GroupWithoutOperationsGivesNothing)
{
    add_operation(machine_id, "outside every toolpath group");
    // The active group has no operations of its own, and the record placed directly in the machine
    // group must not stand in for them.
    host::set_active_group(toolpath_group);
    EXPECT_TRUE(cam::Operation::get_probing_data().empty());
}

TEST_F(ProbingData, OffsetNumbersComeFromTheToolOnLatheControlsElseFromTheRecord)
{
    auto assembly = std::make_shared<Hvn::Tool::TlAssembly>();
    assembly->SetID(Hvn::Tool::TlID(std::wstring(L"{00000002-0000-0000-0000-000000000001}")));
    assembly->SetMachineGroup(machine_id);
    auto mill = std::make_shared<Hvn::Tool::TlToolMill>();
    mill->SetID(Hvn::Tool::TlID(std::wstring(L"{00000002-0000-0000-0000-000000000002}")));
    mill->SetToolNumber(12);
    // The tool gets 31 and 32 and the record below 7 and 8, so each number tells which source was
    // read.
    mill->diameter_offset = 31;
    mill->length_offset = 32;
    assembly->SetMillTool(mill);
    ASSERT_TRUE(Hvn::Tool::GetTlMgr()->Add(assembly, false));

    const int id = add_operation(toolpath_group, "");
    operation& record = live(id);
    const std::int32_t tool_number = 12, diameter = 7, length = 8;
    // The tool number 12 in the record is what ties the operation to the mill tool of this machine
    // group.
    std::memcpy(record.tool_block, &tool_number, sizeof tool_number);
    // Both offsets are written by byte position into the live record. Copying the bytes avoids any
    // demand on alignment, but a change in the layout of the record would break these two lines.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 1168, &diameter, sizeof diameter);
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 1172, &length, sizeof length);

    struct row {
        std::int16_t control_kind;
        int diameter, length;
    };
    // Kinds 2 and 4 read the tool; 0, 1, 3 and the negative -1 read the record.
    for (const row& c : {row{2, 31, 32}, row{4, 31, 32}, row{0, 7, 8}, row{1, 7, 8}, row{3, 7, 8}, row{-1, 7, 8}}) {
        probing_app()->settings.files.kind = c.control_kind;
        cam_operation op(id);
        EXPECT_EQ(op.GetDiameterOffsetNumber(), c.diameter) << c.control_kind;
        EXPECT_EQ(op.GetLengthOffsetNumber(), c.length) << c.control_kind;
    }
    // No operation has this id, so there is neither a tool nor a record to ask, and both numbers
    // are -1.
    cam_operation missing(id + 100);
    EXPECT_EQ(missing.GetDiameterOffsetNumber(), -1);
    EXPECT_EQ(missing.GetLengthOffsetNumber(), -1);
}

TEST_F(ProbingData, DefaultHolder)
{
    // Made without any operation or tool, so the holder carries the empty id and fixed sizes.
    const probing::cam::HolderEntry holder = cam_operation::MakeDefaultHolder();
    EXPECT_EQ(holder.id, Hvn::Tool::TlID::EmptyID);
    EXPECT_EQ(holder.name, L"Default holder");
    EXPECT_EQ(holder.length, 25.0);
    EXPECT_EQ(holder.diameter, 50.0);
    EXPECT_EQ(holder.flag, 1);
}

}  // namespace probing_data_test
