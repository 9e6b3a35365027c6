/*
 * Defines the Haas controller as a thin layer over the shared Fanuc-style functions. initialise
 * builds a work-offset list of its own, and its numbers follow the scheme that haas_offset_words
 * decodes for output_work_offset_shift. Those two must therefore change together, while the
 * branches and labels are passed straight on.
 */
#include "probing/cnc_definition/haas.h"

#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/fanuc_work_offset.h"
#include "utility/format.h"

#include <utility>
#include <vector>

namespace probing::cnc_definition {

haas::haas()
{
    id = L"haas";
    display_name_ = L"Haas";
    parenthesis_comments = true;
}

bool haas::initialise()
{
    std::vector<cycle::parameter_option> offsets = fanuc_detail::common_work_offsets();
    // These keep their G number as the value, so haas_offset_words can tell them by the range 110
    // to 129.
    for (int g = 110; g <= 129; ++g)
        offsets.push_back({g, utility::format(L"G%d", g), {}});
    // P1 becomes 7 and P99 becomes 105, below the block that starts at 110; a P104 would collide
    // with G110.
    for (int p = 1; p <= 99; ++p)
        offsets.push_back({p + 6, utility::format(L"G154 P%d", p), {}});
    return fanuc_detail::set_up(*this, std::move(offsets), {10000, 11000});
}

// The two integers stay unnamed because the shared writer works from the block and the conditions
// alone.
bool haas::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                   const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool haas::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                         const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition);
}

bool haas::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                        const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition);
}

bool haas::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block);
}

bool haas::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                    const cycle::macro_arguments& axes)
{
    // For "Automatic" (-1) there are no words, so nothing is written and the result is false.
    return fanuc_detail::write_work_offset_shift(writer, flag, fanuc_detail::haas_offset_words(work_offset.to_int()),
                                                 axes);
}

bool haas::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool haas::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
