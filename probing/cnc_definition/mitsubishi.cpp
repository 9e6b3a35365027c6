#include "probing/cnc_definition/mitsubishi.h"

#include "probing/cnc_definition/fanuc_style.h"

namespace probing::cnc_definition {

mitsubishi::mitsubishi()
{
    id = L"mitsubishi";
    display_name_ = L"Mitsubishi";
}

bool mitsubishi::initialise()
{
    return fanuc_detail::initialise_fanuc_style(*this);
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool mitsubishi::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                         const std::wstring&)
{
    return false;
}

bool mitsubishi::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                               const std::wstring&, const std::wstring&)
{
    return false;
}

bool mitsubishi::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                              const std::wstring&, const std::wstring&)
{
    return false;
}

bool mitsubishi::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool mitsubishi::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
