#include "probing/cnc_definition/milltronics.h"

#include "probing/cnc_definition/fanuc_style.h"

namespace probing::cnc_definition {

milltronics::milltronics()
{
    id = L"milltronics";
    display_name_ = L"Milltronics";
}

bool milltronics::initialise()
{
    return fanuc_detail::initialise_fanuc_style(*this);
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool milltronics::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                          const std::wstring&)
{
    return false;
}

bool milltronics::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                                const std::wstring&, const std::wstring&)
{
    return false;
}

bool milltronics::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                               const std::wstring&, const std::wstring&)
{
    return false;
}

bool milltronics::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool milltronics::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
