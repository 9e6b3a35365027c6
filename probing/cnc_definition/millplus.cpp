#include "probing/cnc_definition/millplus.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/millplus/catalogue.h"
#include "probing/cnc_definition/settings_scope.h"
#include "probing/log_format.h"
#include "utility/format.h"

namespace probing::cnc_definition {

millplus::millplus()
{
    id = L"millplus";
    display_name_ = L"MillPlus";
    // Its labels are "PRB_…" lines, "PRB_OP_LABEL_1:" and "PRB_SCRAP_1_2 ; Scrap".
    nc_label_syntax = {{{L"PRB_", L""}}, {L"GoTo"}, L"PRB_"};
}

bool millplus::initialise()
{
    const ProbingAppSettings& settings = current_settings();
    set_stylus_radius_flag(false);
    work_offsets.push_back({0, translate(L"External"), {}});
    for (int value = 1; value <= 6; ++value)
        work_offsets.push_back({value, utility::format(L"G%d", 53 + value), {}});
    default_work_offset = 1;
    variable_prefix.clear();
    set_variable_ranges({{1, 400}});

    const int version = version_number(settings.post.control_sub_name);
    if (version < 0) {
        log_format(L"Unsupported millplus version '%s'\n", settings.post.control_sub_name);
        return false;
    }
    display_name_ += L" V" + std::to_wstring(version);
    base::cycles = millplus_detail::catalogue(version);  // the nested type hides the list
    return true;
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
