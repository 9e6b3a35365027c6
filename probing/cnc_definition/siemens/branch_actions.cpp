/*
 * Turns one validation action code into NC blocks: a stop, a jump or comment lines. `write_action`
 * records the choice on the writer first and then writes through the same writer. Its jumps get
 * their names from `operation_target` and `end_target`, which select pool numbers or fixed text
 * names by the label style.
 */
#include "probing/cnc_definition/siemens/branch_actions.h"

#include "cam/operation_groups.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/post/text_lists.h"
#include "probing/output/outside_text.h"
#include "utility/text.h"

namespace probing::siemens_detail {

namespace {

using cnc_definition::write_line;

// "; Operation - k", or ";OPERATION k" in the detection style.
std::wstring operation_comment(const action_context& context, int position)
{
    const std::wstring operation = context.writer.translated(L"Operation");
    if (context.detection)
        return semicolon_comment(L";", utility::to_upper(operation) + L" " + std::to_wstring(position),
                                 label_source(L"Operation"));
    return semicolon_comment(L"; ", operation + L" - " + std::to_wstring(position), label_source(L"Operation"));
}

std::wstring end_comment(const action_context& context)
{
    const std::wstring end = context.writer.translated(L"EndLabel");
    return context.detection ? semicolon_comment(L";", utility::to_upper(end), label_source(L"EndLabel"))
                             : semicolon_comment(L"; ", end, label_source(L"EndLabel"));
}

// For an operation at position 3 with text labels, the jump names "PRB_OP_LABEL_3" and the comment
// shows the same 3. With label numbers the target comes from the pool, and only the comment shows
// the position.
void write_goto_operation(const action_context& context, int operation_id)
{
    write_line(context.writer, {L"GOTO", operation_target(context.labels, context.use_label_numbers, operation_id),
                                operation_comment(context, cam::OperationPosition(operation_id))});
}

}  // namespace

std::wstring operation_target(label_pool& labels, bool use_label_numbers, int operation_id)
{
    // The pool is keyed by the operation id as text, not by its position.
    if (use_label_numbers)
        return std::to_wstring(labels.label_for(std::to_wstring(operation_id)));
    return L"PRB_OP_LABEL_" + std::to_wstring(cam::OperationPosition(operation_id));
}

std::wstring end_target(label_pool& labels, bool use_label_numbers)
{
    return use_label_numbers ? std::to_wstring(labels.end_label()) : L"PRB_PROGRAM_END";
}

void write_action(const action_context& context, int action, int goto_id, const std::wstring& comment)
{
    probe_nci_writer& writer = context.writer;
    // Runs before the switch, so codes that write no NC are recorded too.
    writer.validation_option(action, goto_id);
    switch (action) {
    // Falls through so that the continue jump follows the stop.
    case 1: write_line(writer, {L"M00"}); [[fallthrough]];
    case 0: write_line(writer, {L"GOTO", context.continue_label}); break;
    case 2:
        // Here `goto_id` is a group; -1 means no suitable operation was found.
        if (const int operation_id = cnc_definition::first_operation_below_machine_group(goto_id); operation_id != -1)
            write_goto_operation(context, operation_id);
        else
            write_line(writer, {L"GOTO", context.continue_label});
        break;
    // Here `goto_id` is the operation itself and is used unchecked.
    case 3: write_goto_operation(context, goto_id); break;
    case 4:
        write_line(writer, {L"GOTO", end_target(context.labels, context.use_label_numbers), end_comment(context)});
        break;
    case 5:
        for (const std::wstring& line : split_at_line_breaks(comment))
            write_line(writer, {line});
        break;
    default: break;
    }
}

}  // namespace probing::siemens_detail
