#include "probing/cnc_definition/milltronics.h"

#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/fanuc_work_offset.h"

namespace probing::cnc_definition {

milltronics::milltronics()
{
    id = L"milltronics";
    display_name_ = L"Milltronics";
    parenthesis_comments = true;
}

bool milltronics::initialise()
{
    return fanuc_detail::initialise_fanuc_style(*this);
}

bool milltronics::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                          const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool milltronics::output_probe_triggered_branch(probe_nci_writer& writer, int, int,
                                                const cycle::validation_block& block, const std::wstring& condition,
                                                const std::wstring& second_condition)
{
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition);
}

bool milltronics::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                               const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition);
}

bool milltronics::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block);
}

bool milltronics::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                           const cycle::macro_arguments& axes)
{
    return fanuc_detail::write_work_offset_shift(writer, flag, fanuc_detail::fanuc_offset_words(work_offset.to_int()),
                                                 axes);
}

bool milltronics::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool milltronics::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
