/*
 * Checks two functions that carry values of a remachining target into lathe probing parameters:
 * one takes the target's offset number, the other picks a signed feedback value from the kind of
 * its tool and the requested direction. Both resolve the target from row 1 of a validation block,
 * by operation id for action 3 or through a group's selected operation for action 2. The fixture
 * links each host record to a library tool by tool number, so the records and the library have to
 * agree. Without a target neither function assigns a value.
 */
#include "operations/operation_manager_fixture.h"

#include "probing/extensions/renishaw_lathe/operation_values.h"
#include "probing/extensions/renishaw_lathe/parameters.h"

#include <torvane/tool_library.h>
#include <torvane/tool_system.h>

#include <cstring>

namespace renishaw_lathe_operation_values_test {

namespace rl = probing::third_party::renishaw_lathe;
using probing::cycle::validation_block;
using utility::variant;

// Two host operations of the toolpath group: `milling` with a mill tool (number 5, diameter
// offset 21) and, in a nested group, `turning` with a turning tool (number 6, offset 7).
class RenishawLatheOperationValues : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        app().settings.files.kind = 2;  // a lathe: the turning tools are listed
        nested = host::add_group(L"Nested", toolpath_group);
        milling = add_record(toolpath_group);
        turning = add_record(nested);
        set_tool(milling, 5);
        set_tool(turning, 6);
        add_mill_tool(5);
        add_turning_tool(6);
        // Comes after the records have their tool numbers and the tools are in the library, so the
        // manager's list reflects both.
        manager().refresh(false);
    }

    static void set_tool(int id, std::int32_t number)
    {
        // The tool number occupies the first four bytes of tool_block.
        std::memcpy(live(id)->tool_block, &number, sizeof number);
        // The record repeats the offset that its library tool carries, 21 for tool 5 and 7 for
        // tool 6. Change it together with add_mill_tool and add_turning_tool, or the expected
        // values depend on which side is read.
        std::int32_t offset = number == 5 ? 21 : 7;
        std::memcpy(reinterpret_cast<unsigned char*>(live(id)) + host::diameter_offset_number_offset, &offset,
                    sizeof offset);
    }

    void add_mill_tool(int number)
    {
        using namespace Hvn::Tool;
        auto assembly = std::make_shared<TlAssembly>();
        assembly->SetID(TlID(std::wstring(L"{00000000-0000-0000-0000-000000000005}")));
        // Ties the assembly to the fixture's machine group, which is why this helper cannot be
        // static like the one for turning tools.
        assembly->SetMachineGroup(machine_id);
        auto tool = std::make_shared<TlToolMill>();
        tool->SetID(TlID(std::wstring(L"{00000000-0000-0000-0000-000000001005}")));
        tool->SetToolNumber(number);
        tool->diameter_offset = 21;
        assembly->SetMillTool(tool);
        ASSERT_TRUE(GetTlMgr()->Add(assembly, false));
    }

    static void add_turning_tool(int number)
    {
        using namespace Hvn::Tool;
        auto tool = std::make_shared<TlToolLathe>();
        tool->SetID(TlID(std::wstring(L"{00000000-0000-0000-0000-000000000006}")));
        tool->SetToolNumber(number);
        tool->main_holder = std::make_shared<TlHolderLathe>();
        tool->main_insert = std::make_shared<TlInsert>();
        tool->tool_offset = 7;
        // Turning tools go directly into the manager's lathe list, with no assembly around them,
        // unlike the mill tool.
        GetTlMgr()->lathe_tools.push_back(tool);
    }

    static validation_block remachining(int action, int goto_id)
    {
        validation_block block;
        block.entries[1].action = action;
        block.entries[1].goto_id = goto_id;
        return block;
    }

    // The host record is deleted while the operation list still holds it.
    void delete_host_record(int id)
    {
        // No refresh follows, so the manager keeps its entry for an id whose host record no longer
        // exists.
        host_list().remove_at(host_list().IndexByID(id));
        ASSERT_EQ(live(id), nullptr);
    }

    static probing::cycle::parameter_ptr tool_offset()
    {
        auto p = rl::make_parameter_tool_adjust_offset_number(L"", L"", false);
        // Starts as a double, so an integer afterwards proves that the value and its type both
        // came from the assigned offset.
        p->value = 5.0;
        p->enabled = true;
        return p;
    }

    static probing::cycle::parameter_ptr feedback(bool enabled)
    {
        auto p = rl::make_parameter_advanced_tool_adjustment_feedback(L"", L"", false);
        p->value = 0.0;
        p->enabled = enabled;
        return p;
    }

    int nested = 0;
    int milling = 0;
    int turning = 0;
};

TEST_F(RenishawLatheOperationValues, ToolOffsetComesFromTheTargetOperation)
{
    auto p = tool_offset();
    rl::apply_operation_tool_offset(remachining(3, milling), p);
    EXPECT_EQ(p->value, variant(21));
    EXPECT_TRUE(p->value.is_int());
    EXPECT_EQ(p->previous_value, variant(5.0));
    EXPECT_TRUE(p->enabled);

    // The milling operation stays unselected, so the group search has to pass over it and reach
    // the turning one in the nested group, giving 7.
    live(turning)->selected = 1;
    p = tool_offset();
    rl::apply_operation_tool_offset(remachining(2, toolpath_group), p);
    EXPECT_EQ(p->value, variant(7));
    EXPECT_TRUE(p->enabled);
}

TEST_F(RenishawLatheOperationValues, ToolOffsetIsSwitchedOffWithoutATarget)
{
    // Each block fails to name an operation: 999 is not a known id, and nothing in toolpath_group
    // is selected. The parameter goes off but keeps its 5.0.
    for (const validation_block& block : {remachining(3, 999), remachining(2, toolpath_group), remachining(2, 999)}) {
        const auto p = tool_offset();
        rl::apply_operation_tool_offset(block, p);
        EXPECT_FALSE(p->enabled);
        EXPECT_EQ(p->value, variant(5.0));
    }
    // These actions have a valid operation id, yet nothing changes: the action decides whether the
    // id is looked at.
    for (const int action : {0, 1, 4, 5}) {
        const auto p = tool_offset();
        rl::apply_operation_tool_offset(remachining(action, milling), p);
        EXPECT_TRUE(p->enabled) << action;
        EXPECT_EQ(p->value, variant(5.0)) << action;
    }
    rl::apply_operation_tool_offset(remachining(3, milling), nullptr);
}

TEST_F(RenishawLatheOperationValues, ATargetWhoseHostOperationIsGoneCountsAsNone)
{
    delete_host_record(milling);
    // The test depends on this: the manager still finds the operation, so the missing host record
    // is what makes the target count as none.
    ASSERT_TRUE(manager().find_probing(milling));
    const auto p = tool_offset();
    rl::apply_operation_tool_offset(remachining(3, milling), p);
    EXPECT_FALSE(p->enabled);
    EXPECT_EQ(p->value, variant(5.0));  // never -1

    // Starts switched off, so that being switched on for a target without a host record would be
    // noticed.
    const auto f = feedback(false);
    rl::apply_operation_feedback_direction(remachining(3, milling), true, f);
    EXPECT_FALSE(f->enabled);
    EXPECT_EQ(f->value, variant(0.0));
}

TEST_F(RenishawLatheOperationValues, FeedbackDirectionFollowsTheTargetsToolKind)
{
    // The tool kind sets the size and the direction sets the sign: target 0 (milling) gives 1.0 or
    // -1.0, target 1 (turning) gives 2.0 or -2.0.
    const struct {
        int target;
        bool positive;
        double value;
    } rows[] = {{0, true, 1.0}, {0, false, -1.0}, {1, true, 2.0}, {1, false, -2.0}};
    for (const auto& row : rows) {
        const auto f = feedback(false);
        rl::apply_operation_feedback_direction(remachining(3, row.target == 0 ? milling : turning), row.positive, f);
        EXPECT_EQ(f->value, variant(row.value)) << row.target << row.positive;
        EXPECT_TRUE(f->enabled);
        EXPECT_EQ(f->previous_value, variant(0.0));
    }
    live(milling)->selected = 1;
    auto f = feedback(false);
    rl::apply_operation_feedback_direction(remachining(2, toolpath_group), true, f);
    EXPECT_EQ(f->value, variant(1.0));

    // A tool of another kind switches it on and assigns nothing.
    std::int32_t unknown = 9;
    // No tool 9 exists in the library, so the operation resolves but its tool kind does not. The
    // manager is not refreshed, so the number has to be read from the live record during the call.
    std::memcpy(live(milling)->tool_block, &unknown, sizeof unknown);
    f = feedback(false);
    rl::apply_operation_feedback_direction(remachining(3, milling), true, f);
    EXPECT_TRUE(f->enabled);
    EXPECT_EQ(f->value, variant(0.0));

    // Here no target results, because of the action or an unknown id, so the parameter also stays
    // off, unlike with the unknown tool above.
    for (const validation_block& block : {remachining(0, milling), remachining(3, 999), remachining(2, 999)}) {
        f = feedback(false);
        rl::apply_operation_feedback_direction(block, true, f);
        EXPECT_FALSE(f->enabled);
        EXPECT_EQ(f->value, variant(0.0));
    }
    rl::apply_operation_feedback_direction(remachining(3, milling), true, nullptr);
}

}  // namespace renishaw_lathe_operation_values_test
