#include "probing/rework_tool_parameter.h"

#include "app/application.h"
#include "cam/probing_cam_tool.h"
#include "probing/probe_cycle.h"

namespace probing {

void follow_rework_action(int condition, const cycle::validation_block& tolerance,
                          const cycle::parameter_ptr& tool_parameter)
{
    if (condition != cycle::remachining_condition || !tool_parameter)
        return;
    const int action = tolerance.entries[cycle::remachining_condition].action;
    tool_parameter->automatic = action == cycle::goto_group_action || action == cycle::goto_operation_action;
}

int tool_call_style()
{
    const ProbingApplication* app = probing_app();
    return app ? static_cast<int>(app->settings.post.tool_call_type) : 0;
}

utility::variant tool_value(const probing_cam_tool& tool, int style)
{
    if (style == 1)
        return utility::variant(tool.name);
    if (style == 2)
        return utility::variant(std::to_wstring(tool.tool_number));
    return utility::variant(tool.tool_number);
}

void follow_tool_list_tool(const probe_cycle& cycle, const cycle::parameter_ptr& tool_parameter)
{
    tool_parameter->set_value(tool_value(cycle.tool_list_tool, tool_call_style()));
}

void clear_tool_list_tool(probe_cycle& cycle)
{
    cycle.tool_list_tool = probing_cam_tool(Hvn::Tool::TlID::EmptyID);
}

}  // namespace probing
