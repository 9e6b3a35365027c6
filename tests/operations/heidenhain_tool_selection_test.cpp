/*
 * Checks how a validation block that jumps to another operation turns that operation's tool into
 * the value of a Heidenhain cycle's Q330 parameter. The fixture lists two operations with known
 * tools, one directly in the toolpath group and one in a nested group. Most tests pass a block and
 * a parameter to set_tool_parameter_from_selection and compare the value and the enabled flag; the
 * last one reaches the same result through a measuring cycle's output preparation.
 */
#include "operations/operation_manager_fixture.h"

#include "operations/cam_operation.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_421.h"
#include "probing/cycle/validation_block.h"

#include <gtest/gtest.h>

namespace heidenhain_tool_selection_test {

using probing::cnc_definition::heidenhain;
using utility::variant;

class HeidenhainToolSelection : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        const int nested = host::add_group(L"Nested", toolpath_group);
        first = add_record(toolpath_group);
        second = add_record(nested);
        // The refresh has to come before set_tool, which looks the records up in the manager and
        // dereferences the result without a check.
        manager().refresh(false);
        set_tool(first, 12, L"DRILL 12");
        set_tool(second, 7, L"MILL 7");
    }

    static void set_tool(int id, int number, const std::wstring& name)
    {
        auto& tool = manager().find(id)->tool;
        tool.tool_number = number;
        tool.name = name;
    }

    // Only entry 1 is filled. The action decides how goto_id is read: 3 takes it as an operation
    // id, 2 as a group id.
    static probing::cycle::validation_block rework(int action, int goto_id)
    {
        probing::cycle::validation_block block;
        block.entries[1].action = action;
        block.entries[1].goto_id = goto_id;
        return block;
    }

    static probing::cycle::parameter_ptr tool_parameter(int style)
    {
        auto parameter = heidenhain::make_parameter_q330(L"", L"", style);
        parameter->enabled = true;
        return parameter;
    }

    int first = -1;
    int second = -1;
};

TEST_F(HeidenhainToolSelection, GotoOperationWritesThatOperationsToolByTheCallStyle)
{
    // Styles 0 and 5 give the tool number, style 1 the tool name, and style 2 the number as text,
    // so tool 12 becomes the string "12".
    const struct {
        int style;
        variant expected;
    } rows[] = {{0, variant(12)}, {1, variant(std::wstring(L"DRILL 12"))}, {2, variant(std::wstring(L"12"))},
                {5, variant(12)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.style);
        const auto parameter = tool_parameter(row.style);
        heidenhain::set_tool_parameter_from_selection(rework(3, first), parameter, row.style);
        EXPECT_EQ(parameter->value, row.expected);
        EXPECT_TRUE(parameter->enabled);
    }
}

TEST_F(HeidenhainToolSelection, GotoGroupTakesTheFirstSelectedOperationOfTheGroupOrItsSubGroups)
{
    // Only the operation in the nested group is selected, so 7 shows that the search descends.
    // Once the direct member is selected too, it wins with 12.
    live(second)->selected = 1;
    auto parameter = tool_parameter(0);
    heidenhain::set_tool_parameter_from_selection(rework(2, toolpath_group), parameter, 0);
    EXPECT_EQ(parameter->value, variant(7));
    live(first)->selected = 1;
    heidenhain::set_tool_parameter_from_selection(rework(2, toolpath_group), parameter, 0);
    EXPECT_EQ(parameter->value, variant(12));
}

TEST_F(HeidenhainToolSelection, NoOperationFoundSwitchesTheParameterOff)
{
    for (const auto& block : {rework(3, 999), rework(2, toolpath_group)}) {  // nothing selected
        auto parameter = tool_parameter(0);
        parameter->set_value(variant(5));
        heidenhain::set_tool_parameter_from_selection(block, parameter, 0);
        EXPECT_FALSE(parameter->enabled);
        EXPECT_EQ(parameter->value, variant(5));
    }
}

TEST_F(HeidenhainToolSelection, OtherActionsAndRefusedValuesLeaveTheParameterAlone)
{
    for (const int action : {0, 1, 4, 5}) {
        auto parameter = tool_parameter(0);
        parameter->set_value(variant(5));
        heidenhain::set_tool_parameter_from_selection(rework(action, second), parameter, 0);
        EXPECT_TRUE(parameter->enabled) << action;
        EXPECT_EQ(parameter->value, variant(5)) << action;
    }
    // A negative number is refused, yet the operation was found, so the parameter stays enabled,
    // unlike in the case where no operation is found.
    set_tool(second, -3, L"");
    auto parameter = tool_parameter(0);
    parameter->set_value(variant(5));
    heidenhain::set_tool_parameter_from_selection(rework(3, second), parameter, 0);
    EXPECT_EQ(parameter->value, variant(5));
    EXPECT_TRUE(parameter->enabled);
}

TEST_F(HeidenhainToolSelection, MeasuringCyclesTakeTheReworkToolWhenPrepared)
{
    auto hole = heidenhain::make_cycle_tch_probe_421(20, false);
    hole->build_parameters({}, {}, 0);
    hole->validation = rework(3, first);
    ASSERT_TRUE(hole->on_prepare_output());
    EXPECT_EQ(hole->circle.tool->value, variant(12));
}

}  // namespace heidenhain_tool_selection_test
