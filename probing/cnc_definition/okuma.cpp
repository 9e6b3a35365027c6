#include "probing/cnc_definition/okuma.h"


namespace probing::cnc_definition {

okuma::okuma()
{
    id = L"okuma";
    display_name_ = L"Okuma";
}

bool okuma::initialise()
{
    set_stylus_radius_flag(true);
    default_work_offset = 1;
    variable_prefix = L"VC";
    set_variable_ranges({});
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool okuma::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                    const std::wstring&)
{
    return false;
}

bool okuma::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                          const std::wstring&, const std::wstring&)
{
    return false;
}

bool okuma::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                         const std::wstring&, const std::wstring&)
{
    return false;
}

bool okuma::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool okuma::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
