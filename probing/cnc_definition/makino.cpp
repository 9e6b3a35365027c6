#include "probing/cnc_definition/makino.h"


namespace probing::cnc_definition {

makino::makino()
{
    id = L"makino";
    display_name_ = L"Makino";
}

bool makino::initialise()
{
    set_stylus_radius_flag(true);
    default_work_offset = 1;
    variable_prefix = L"#";
    set_variable_ranges({});
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool makino::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                     const std::wstring&)
{
    return false;
}

bool makino::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                           const std::wstring&, const std::wstring&)
{
    return false;
}

bool makino::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                          const std::wstring&, const std::wstring&)
{
    return false;
}

bool makino::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool makino::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
