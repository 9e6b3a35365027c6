#include "probing/cnc_definition/haas.h"


namespace probing::cnc_definition {

haas::haas()
{
    id = L"haas";
    display_name_ = L"Haas";
}

bool haas::initialise()
{
    set_stylus_radius_flag(true);
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool haas::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                   const std::wstring&)
{
    return false;
}

bool haas::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                         const std::wstring&, const std::wstring&)
{
    return false;
}

bool haas::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                        const std::wstring&, const std::wstring&)
{
    return false;
}

bool haas::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool haas::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
