#include "probing/cnc_definition/custom_cycles/custom_control.h"

#include "app/text.h"

#include <windows.h>

namespace probing::cnc_definition::custom_cycles {

custom_control::custom_control(std::wstring control_id, std::wstring name, Json::Value definition)
    : document(std::move(definition))
{
    id = std::move(control_id);
    display_name_ = std::move(name);
}

bool custom_control::initialise()
{
    const Json::Value& variable = document["variable"];
    if (!variable.isObject())
        return true;
    if (variable["prefix"].isString())
        variable_prefix = utility::to_wstring(variable["prefix"].asString(), CP_UTF8);
    if (variable["min"].isNumeric() && variable["max"].isNumeric())
        variable_ranges = {{variable["min"].asInt(), variable["max"].asInt()}};
    return true;
}

bool custom_control::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                             const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                   const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                  const std::wstring&, const std::wstring&)
{
    return false;
}

bool custom_control::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool custom_control::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&,
                                              const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition::custom_cycles
