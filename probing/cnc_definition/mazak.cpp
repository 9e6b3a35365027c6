#include "probing/cnc_definition/mazak.h"


namespace probing::cnc_definition {

mazak::mazak()
{
    id = L"mazak";
    display_name_ = L"Mazak";
}

bool mazak::initialise()
{
    set_stylus_radius_flag(true);
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool mazak::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                    const std::wstring&)
{
    return false;
}

bool mazak::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                          const std::wstring&, const std::wstring&)
{
    return false;
}

bool mazak::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                         const std::wstring&, const std::wstring&)
{
    return false;
}

bool mazak::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool mazak::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
