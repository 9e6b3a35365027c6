/*
 * Turns condition and action numbers into their names and gives range-checked access to a block's
 * entries, with is_condition guarding each index by condition.
 */
#include "probing/cycle/validation_block.h"

namespace probing::cycle {

namespace {

bool is_condition(int condition) {
    return condition >= 0 && condition < validation_condition_count;
}

}  // namespace

std::wstring validation_type_name(int condition) {
    // Indexed by condition, so the order must follow the condition numbers; raising the count
    // without adding a name would leave a null pointer here.
    static const wchar_t* const names[validation_condition_count] = {
        L"Scrap",           L"ReMachining", L"WithinTolerance",
        L"ProbeTriggered",  L"ProbeNotTriggered", L"GotoOption",
        L"ToolBreakageWithinTolerance", L"ToolBreakageOutsideTolerance",
    };
    return is_condition(condition) ? names[condition] : L"UnknownType";
}

std::wstring action_name(int action) {
    static const wchar_t* const names[] = {
        L"Continue", L"Stop", L"GotoGroup", L"GotoOperation", L"GotoEnd", L"ManualEntry",
    };
    // The 6 is the length of names and must change with it.
    return action >= 0 && action < 6 ? names[action] : L"UnknownAction";
}

int validation_block::goto_id(int condition) const {
    return is_condition(condition) ? entries[condition].goto_id : -1;
}

const std::wstring& validation_block::comment(int condition) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::wstring empty;
    return is_condition(condition) ? entries[condition].comment : empty;
}

void validation_block::set_comment(int condition, const std::wstring& comment) {
    if (is_condition(condition))
        entries[condition].comment = comment;
}

}  // namespace probing::cycle
