#include "probing/cnc_definition/roeders.h"

#include "app/settings.h"
#include "app/text.h"

namespace probing::cnc_definition {

Roeders::Roeders()
{
    id = L"roeders";
    display_name_ = L"Roeders";
}

bool Roeders::matches_control_definition(const ProbingAppSettings& settings) const
{
    return base::matches_control_definition(settings) && utility::to_lower(settings.post.control_sub_name) == version;
}

bool Roeders::initialise()
{
    set_stylus_radius_flag(false);
    variable_prefix = L"Q";
    set_variable_ranges({});
    return true;
}

// The NC pieces of this controller come with its cycles; until then it writes none.
bool Roeders::output_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&, const std::wstring&,
                                      const std::wstring&)
{
    return false;
}

bool Roeders::output_probe_triggered_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                            const std::wstring&, const std::wstring&)
{
    return false;
}

bool Roeders::output_tool_tolerance_branch(probe_nci_writer&, int, int, const cycle::validation_block&,
                                           const std::wstring&, const std::wstring&)
{
    return false;
}

bool Roeders::output_goto_option_branch(probe_nci_writer&, int, int, const cycle::validation_block&)
{
    return false;
}

bool Roeders::output_work_offset_shift(probe_nci_writer&, bool, const utility::variant&, const cycle::macro_arguments&)
{
    return false;
}

}  // namespace probing::cnc_definition
