/*
 * Checks set_remachining_tool_offset, which takes action and goto_id from row 1 of a validation
 * block, finds the operation they point to and puts its diameter or length offset number into a
 * tool offset parameter. Action 3 names an operation, action 2 a group whose first selected
 * operation counts, and the other actions tested leave the parameter alone. The two operations get
 * four different numbers (11, 21, 12, 22), so a result shows both which operation and which offset
 * was read.
 */
#include "probing/remachining_tool_offset.h"

#include "operations/operation_manager_fixture.h"

#include <cstring>

namespace remachining_tool_offset_test {

using probing::cycle::parameter;
using probing::cycle::parameter_state;
using probing::cycle::validation_block;

class RemachiningToolOffset : public ManagerFixture {
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        nested = host::add_group(L"Nested", toolpath_group);
        first = add_record(toolpath_group);
        target = add_record(nested);
        set_offsets(first, 11, 21);
        set_offsets(target, 12, 22);
        // Runs last, once both records exist and carry their offsets, so the manager's list is
        // built from finished records.
        manager().refresh(false);
    }

    static void set_offsets(int id, std::int32_t diameter, std::int32_t length)
    {
        // The numbers are written straight into the record's bytes at the host's offsets. Copying
        // with memcpy puts no alignment demand on those offsets, and the 32-bit parameters fix the
        // width at four bytes.
        auto* bytes = reinterpret_cast<unsigned char*>(live(id));
        std::memcpy(bytes + host::diameter_offset_number_offset, &diameter, sizeof diameter);
        std::memcpy(bytes + host::length_offset_number_offset, &length, sizeof length);
    }

    // An optional, switched-on tool offset parameter allowing 0 to `max`, holding 5.
    static probing::cycle::parameter_ptr tool_offset(int max = 99)
    {
        parameter_state state{};
        state.optional = true;
        state.enabled = true;
        state.visible = true;
        probing::cycle::limits range;
        range.min = 0;
        range.max = max;
        auto p = std::make_shared<parameter>(32, L"tool_offset", L"T", utility::variant(5), range, 1, state, L"",
                                             L"", false);
        return p;
    }

    static validation_block remachining(int action, int goto_id)
    {
        validation_block block;
        // Only row 1 is filled, because that is the row the function reads; the other rows keep
        // their defaults.
        block.entries[1].action = action;
        block.entries[1].goto_id = goto_id;
        return block;
    }

    int nested = 0;
    int first = 0;
    int target = 0;
};

TEST_F(RemachiningToolOffset, GotoOperationTakesTheListedOperationsOffsetAsAnInteger)
{
    // True must give the target's diameter offset 12 and false its length offset 22. The starting
    // value 5 moves to previous_value.
    for (const bool diameter : {true, false}) {
        SCOPED_TRACE(diameter);
        const auto p = tool_offset();
        probing::cycle::set_remachining_tool_offset(remachining(3, target), p, diameter);
        EXPECT_EQ(p->value, utility::variant(diameter ? 12 : 22));
        EXPECT_EQ(p->value.type(), utility::variant::int_type);
        EXPECT_EQ(p->previous_value, utility::variant(5));
        EXPECT_TRUE(p->enabled);
    }
}

TEST_F(RemachiningToolOffset, GotoGroupTakesTheFirstSelectedOperationOfTheGroupOrItsSubGroups)
{
    // Only the operation in the nested group is selected, so getting 12 proves that the search
    // goes down into sub-groups.
    live(target)->selected = 1;
    auto p = tool_offset();
    probing::cycle::set_remachining_tool_offset(remachining(2, toolpath_group), p, true);
    EXPECT_EQ(p->value, utility::variant(12));
    // Now both are selected, and the group's own operation wins: its length offset 21 is taken,
    // not the nested 22.
    live(first)->selected = 1;
    p = tool_offset();
    probing::cycle::set_remachining_tool_offset(remachining(2, toolpath_group), p, false);
    EXPECT_EQ(p->value, utility::variant(21));
}

TEST_F(RemachiningToolOffset, NoOperationFoundSwitchesTheParameterOffAndKeepsItsValue)
{
    // Three ways to find nothing: an unknown operation id, a group with no selected operation, and
    // an unknown group id.
    const validation_block rows[] = {remachining(3, 999), remachining(2, toolpath_group), remachining(2, 999)};
    for (const validation_block& block : rows) {
        const auto p = tool_offset();
        probing::cycle::set_remachining_tool_offset(block, p, true);
        EXPECT_FALSE(p->enabled);
        EXPECT_EQ(p->value, utility::variant(5));
    }
}

TEST_F(RemachiningToolOffset, OtherActionsAndRefusedValuesChangeNothing)
{
    for (const int action : {0, 1, 4, 5}) {
        SCOPED_TRACE(action);
        auto p = tool_offset();
        // Starts switched off, so an action that wrongly switched the parameter on would show.
        p->enabled = false;
        probing::cycle::set_remachining_tool_offset(remachining(action, 999), p, true);
        EXPECT_FALSE(p->enabled);
        EXPECT_EQ(p->value, utility::variant(5));
    }
    const auto refusing = tool_offset(10);  // 12 is above the range
    // The target is found but its 12 exceeds the maximum of 10. A refused value differs from a
    // missing operation: the parameter keeps 5 and stays on.
    probing::cycle::set_remachining_tool_offset(remachining(3, target), refusing, true);
    EXPECT_EQ(refusing->value, utility::variant(5));
    EXPECT_TRUE(refusing->enabled);
    // A null parameter is allowed; the test only needs the call to return.
    probing::cycle::set_remachining_tool_offset(remachining(3, target), nullptr, true);
}

}  // namespace remachining_tool_offset_test
