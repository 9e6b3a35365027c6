#include "probing/cnc_definition/mazak.h"

#include "app/settings.h"
#include "app/translator.h"
#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "probing/cnc_definition/settings_scope.h"

#include <utility>
#include <vector>

namespace probing::cnc_definition {

mazak::mazak()
{
    id = L"mazak";
    display_name_ = L"Mazak";
    parenthesis_comments = true;
}

bool mazak::is_lathe(const ProbingAppSettings& settings)
{
    return settings.post.control_sub_name == L"Lathe";
}

// "WPC (Mazatrol)" and G54.1 P01 to P300 follow the common choices as 7 and 8 to 307, on a
// lathe as 8 and 101 to 400.
bool mazak::initialise()
{
    const bool lathe = is_lathe(current_settings());
    std::vector<cycle::parameter_option> offsets = fanuc_detail::common_work_offsets();
    offsets.push_back({lathe ? 8 : 7, translate(L"WPC (Mazatrol)"), {}});
    fanuc_detail::append_g54_1_offsets(offsets, lathe ? 101 : 8);
    return fanuc_detail::set_up(*this, std::move(offsets), {600, 699});
}

bool mazak::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                    const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool mazak::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                          const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition);
}

bool mazak::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                         const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition);
}

bool mazak::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block);
}

// The numbering follows the settings posted with, as the choices followed those of initialise.
bool mazak::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                     const cycle::macro_arguments& axes)
{
    const bool lathe = is_lathe(fanuc_detail::posting_settings());
    return fanuc_detail::write_work_offset_shift(writer, flag,
                                                 fanuc_detail::mazak_offset_words(work_offset.to_int(), lathe), axes);
}

bool mazak::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool mazak::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
