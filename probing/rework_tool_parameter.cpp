#include "probing/rework_tool_parameter.h"

namespace probing {

void follow_rework_action(int condition, const cycle::validation_block& tolerance,
                          const cycle::parameter_ptr& tool_parameter)
{
    constexpr int rework = 1;
    constexpr int goto_group = 2;
    constexpr int goto_operation = 3;
    if (condition != rework || !tool_parameter)
        return;
    const int action = tolerance.entries[rework].action;
    tool_parameter->automatic = action == goto_group || action == goto_operation;
}

}  // namespace probing
