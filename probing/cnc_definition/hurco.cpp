/*
 * Describes the Hurco controller as a variant of the Fanuc style: it sets its own identity and
 * comment style, then passes setup, branches, labels and offset shifts to the shared fanuc_detail
 * functions. The class adds no NC text of its own, so a change in those functions reaches this
 * controller too. Each output method returns the helper's answer unchanged.
 */
#include "probing/cnc_definition/hurco.h"

#include "probing/cnc_definition/fanuc_branches.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/fanuc_style.h"
#include "probing/cnc_definition/fanuc_work_offset.h"

namespace probing::cnc_definition {

hurco::hurco()
{
    id = L"hurco";
    display_name_ = L"Hurco";
    parenthesis_comments = true;
}

// Hands the whole object to the shared setup, which therefore finds the id, display name and
// comment style already set by the constructor.
bool hurco::initialise()
{
    return fanuc_detail::initialise_fanuc_style(*this);
}

// The operation id and cut number are not passed on; the branch is built from the block and the
// two conditions, kept in the order received.
bool hurco::output_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                    const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tolerance_branch(writer, block, condition, second_condition);
}

bool hurco::output_probe_triggered_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                          const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_probe_triggered_branch(writer, block, condition, second_condition);
}

bool hurco::output_tool_tolerance_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block,
                                         const std::wstring& condition, const std::wstring& second_condition)
{
    return fanuc_detail::write_tool_tolerance_branch(writer, block, condition, second_condition);
}

// There is no condition to pass here, so the validation block is the helper's only input besides
// the writer.
bool hurco::output_goto_option_branch(probe_nci_writer& writer, int, int, const cycle::validation_block& block)
{
    return fanuc_detail::write_goto_option_branch(writer, block);
}

bool hurco::output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                     const cycle::macro_arguments& axes)
{
    // The offset arrives as a variant and is read as an integer, because fanuc_offset_words works
    // from the number. The flag and the axis words go through unchanged.
    return fanuc_detail::write_work_offset_shift(writer, flag, fanuc_detail::fanuc_offset_words(work_offset.to_int()),
                                                 axes);
}

bool hurco::output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    return fanuc_detail::write_operation_label(operation_id, operation_number, writer);
}

bool hurco::output_operation_end_label(probe_nci_writer& writer)
{
    return fanuc_detail::write_end_label(writer);
}

}  // namespace probing::cnc_definition
