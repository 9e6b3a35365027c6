#include "probing/cnc_definition/kineticcontrol.h"


namespace probing::cnc_definition {

KineticControl::KineticControl()
{
    id = L"kineticcontrol";
    display_name_ = L"KineticControl";
}

bool KineticControl::initialise()
{
    set_stylus_radius_flag(true);
    default_work_offset = 1;
    variable_prefix = L"#";
    set_variable_ranges({});
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool KineticControl::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                             const std::wstring&)
{
    return false;
}

bool KineticControl::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                   const std::wstring&, const std::wstring&)
{
    return false;
}

bool KineticControl::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                  const std::wstring&, const std::wstring&)
{
    return false;
}

bool KineticControl::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool KineticControl::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
