// The MillPlus tolerance branch ("If" ... "Then" / "GoTo" / "End If" on "PRB_" labels), its
// actions, and the operation and program-end labels.
#include "probing/cnc_definition/millplus.h"

#include "cam/operation_groups.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/outside_text.h"
#include "utility/text.h"

namespace probing::cnc_definition {

namespace {

// Shared by the jump of action 4 and by output_operation_end_label, so that the jump and its
// target keep the same name.
const std::wstring program_end_label = L"PRB_PROGRAM_END";

// A label line: no sequence number, the label, its translated comment.
void write_label_line(probe_nci_writer& writer, const std::wstring& label, const std::wstring& key)
{
    writer.write_string(label, false);
    writer.write_string(semicolon_comment(L"; ", writer.translated(key), label_source(key)), false);
    writer.end_line();
}

// Jumps to an operation by its position, not its id: the id is turned into the position, and that
// number ends the label.
void write_goto_operation(probe_nci_writer& writer, int operation_id)
{
    const std::wstring position = std::to_wstring(cam::OperationPosition(operation_id));
    write_line(writer, {L"GoTo", L"PRB_OP_LABEL_" + position,
                        semicolon_comment(L"; ", writer.translated(L"Operation") + L" - " + position, label_source(L"Operation"))});
}

}  // namespace

// Writes two tests and then three labelled sections. A true condition jumps to the scrap or the
// remachining section, and when neither holds the plain GoTo leads to the within-tolerance
// section. The sections share one continue label, written after the last of them.
bool millplus::output_tolerance_branch(probe_nci_writer& writer, int operation_id, int,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition)
{
    // A block that asks for no branch counts as success, and no label number is used up.
    if (!writes_branch(block))
        return true;
    // The number is drawn once, so the labels of one branch share a suffix: operation 12 with
    // number 3 gives PRB_SCRAP_12_3 and PRB_CONTINUE_12_3.
    const std::wstring suffix = std::to_wstring(operation_id) + L"_" + std::to_wstring(posting_labels().next_number());
    // The order scrap, remachining, within tolerance must match the conditions, the keys and the
    // entries of the validation block, which are read by the same index.
    const std::wstring outcome_labels[] = {L"PRB_SCRAP_" + suffix, L"PRB_REMACH_" + suffix, L"PRB_WITHIN_" + suffix};
    const branch_context context{writer, L"PRB_CONTINUE_" + suffix, program_end_label};

    writer.validation_start();
    const std::wstring* conditions[] = {&condition, &second_condition};
    // Scrap is tested first, so it wins when both conditions hold, as when one measured value is
    // too large and another too small.
    for (int index = 0; index < 2; ++index) {
        write_line(writer, {L"If", *conditions[index], L"Then"});
        write_line(writer, {L"   ", L"GoTo", outcome_labels[index]});
        write_line(writer, {L"End If"});
    }
    // Reached only when both tests failed.
    write_line(writer, {L"GoTo", outcome_labels[2]});
    const wchar_t* const keys[] = {L"Scrap", L"Remachining", L"Within tolerance"};
    for (int index = 0; index < 3; ++index) {
        write_label_line(writer, outcome_labels[index], keys[index]);
        // Marks the sections with 8002 for scrap, 8003 for remachining and 8004 for within
        // tolerance.
        writer.write_code(8002 + index);
        const cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(index)];
        write_branch_action(context, entry.action, entry.goto_id, entry.comment);
    }
    write_label_line(writer, context.continue_label, L"Continue");
    writer.validation_continue();
    writer.validation_end();
    return true;
}

// Writes what one outcome does. The action and its target are first reported through
// validation_option, also for an action that the switch does not know and writes nothing for.
void millplus::write_branch_action(const branch_context& context, int action, int goto_id, const std::wstring& comment)
{
    probe_nci_writer& writer = context.writer;
    writer.validation_option(action, goto_id);
    switch (action) {
    case 1:
        // Action 1 stops the program and then, by falling through, goes on as action 0 does.
        write_line(writer, {L"M00"});
        [[fallthrough]];
    case 0:
        write_line(writer, {L"GoTo", context.continue_label});
        break;
    case 2:
        // Here goto_id is a machine group. When no operation is found for it (-1), the branch goes
        // to the continue label instead of a label that does not exist.
        if (const int operation_id = first_operation_below_machine_group(goto_id); operation_id != -1)
            write_goto_operation(writer, operation_id);
        else
            write_line(writer, {L"GoTo", context.continue_label});
        break;
    case 3:
        // Here goto_id is already the id of an operation.
        write_goto_operation(writer, goto_id);
        break;
    case 4:
        write_line(writer, {L"GoTo", context.end_label,
                            semicolon_comment(L"; ", utility::to_upper(writer.translated(L"EndLabel")), label_source(L"EndLabel"))});
        break;
    case 5:
        // The comment holds the output itself: each of its lines becomes a line of its own, and no
        // jump is added.
        for (const std::wstring& line : utility::split_lines(comment))
            write_line(writer, {line});
        break;
    default:
        break;
    }
}

// The number is used as it is passed, so it must be the same position that write_goto_operation
// puts into its jumps.
bool millplus::output_operation_label(int, int operation_number, probe_nci_writer& writer)
{
    writer.write_string(L"PRB_OP_LABEL_" + std::to_wstring(operation_number) + L":", false);
    writer.end_line();
    return true;
}

bool millplus::output_operation_end_label(probe_nci_writer& writer)
{
    write_line(writer, {program_end_label + L":"});
    return true;
}

}  // namespace probing::cnc_definition
