// What the machine does after a measurement, per outcome (validation condition).
#pragma once

#include <array>
#include <string>

namespace probing::cycle {

// Validation conditions: 0 Scrap, 1 ReMachining, 2 WithinTolerance (tolerance validation),
// 3 ProbeTriggered, 4 ProbeNotTriggered (detection), 5 GotoOption (goto option),
// 6 ToolBreakageWithinTolerance, 7 ToolBreakageOutsideTolerance (tool breakage).
inline constexpr int validation_condition_count = 8;
inline constexpr int remachining_condition = 1;

// Actions: 0 Continue, 1 Stop, 2 GotoGroup, 3 GotoOperation, 4 GotoEnd, 5 ManualEntry.
inline constexpr int continue_action = 0;
inline constexpr int goto_group_action = 2;
inline constexpr int goto_operation_action = 3;
inline constexpr int goto_end_action = 4;

// "Scrap" ... "ToolBreakageOutsideTolerance"; "UnknownType" outside 0 to 7.
std::wstring validation_type_name(int condition);
// "Continue", "Stop", "GotoGroup", "GotoOperation", "GotoEnd", "ManualEntry";
// "UnknownAction" outside 0 to 5.
std::wstring action_name(int action);

struct validation_entry {
    int action = 0;    // Continue
    int goto_id = -1;  // the group (GotoGroup) or operation (GotoOperation) jumped to
    std::wstring comment;
};

// Eight entries indexed by condition; a block uses only the entries of its own conditions.
struct validation_block {
    std::array<validation_entry, validation_condition_count> entries;
    bool active = true;

    // -1 for a condition outside 0 to 7.
    int goto_id(int condition) const;
    // One shared empty text for a condition outside 0 to 7.
    const std::wstring& comment(int condition) const;
    // Does nothing for a condition outside 0 to 7.
    void set_comment(int condition, const std::wstring& comment);
};

}  // namespace probing::cycle
