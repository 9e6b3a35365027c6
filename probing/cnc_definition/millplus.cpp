#include "probing/cnc_definition/millplus.h"


namespace probing::cnc_definition {

millplus::millplus()
{
    id = L"millplus";
    display_name_ = L"MillPlus";
}

bool millplus::initialise()
{
    set_stylus_radius_flag(false);
    default_work_offset = 1;
    variable_prefix.clear();
    set_variable_ranges({});
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool millplus::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                       const std::wstring&)
{
    return false;
}

bool millplus::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                             const std::wstring&, const std::wstring&)
{
    return false;
}

bool millplus::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                            const std::wstring&, const std::wstring&)
{
    return false;
}

bool millplus::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool millplus::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
