// The Heidenhain tolerance and goto-option branches, their actions, and the operation and
// program-end labels: FN 9 jumps and LBL lines.
#include "probing/cnc_definition/heidenhain.h"

#include "app/settings.h"
#include "cam/operation_groups.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/heidenhain/output_support.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/outside_text.h"
#include "utility/text.h"

namespace probing::cnc_definition {

namespace {

using heidenhain_detail::write_line;

// The condition 0 equals 0 is true each time, which turns the conditional FN 9 into a plain jump.
// The text stops after GOTO, so the caller has to add the label.
const std::wstring jump = L"FN 9: IF +0 EQU +0 GOTO";

// The word LBL and the quotes are part of the result, so the same string serves as the label line
// and as the target after GOTO. Stem PRB_SCRAP_, operation 3 and cut 1 give LBL "PRB_SCRAP_3_1".
std::wstring named_label(const std::wstring& stem, int operation_number, int cut_number)
{
    return L"LBL \"" + stem + std::to_wstring(operation_number) + L"_" + std::to_wstring(cut_number) + L"\"";
}

// Has the same shape as named_label, with LBL in front, so the branch code can use either without
// asking which.
std::wstring numbered_label(std::uint64_t number)
{
    return L"LBL " + std::to_wstring(number);
}

// The pool the numbered labels come from: LBL 0 marks the end of a subprogram on the control.
label_pool& numbered_labels()
{
    label_pool& labels = heidenhain_detail::posting_labels();
    // Set on the shared pool before a caller draws from it, since a program label numbered 0 would
    // be read by the control as a subprogram end.
    labels.zero_reserved = true;
    return labels;
}

// Asks the pool only when numbers are in use; the named form is fixed text, so a jump and the
// label line agree without shared state.
std::wstring end_label(bool use_label_numbers, label_pool& labels)
{
    return use_label_numbers ? numbered_label(labels.end_label()) : L"LBL \"PRB_PROGRAM_END\"";
}

// A comment line and the label line of one outcome.
void write_outcome(probe_nci_writer& writer, const std::wstring& key, const std::wstring& label)
{
    // The comment goes above the label because a bare number such as LBL 12 does not tell which
    // outcome starts there.
    write_line(writer, {semicolon_comment(L";", writer.translated(key), label_source(key))});
    write_line(writer, {label});
}

void write_goto_operation(const heidenhain::action_context& context, int operation_id)
{
    const std::wstring number = std::to_wstring(cam::OperationPosition(operation_id));
    // The target has to match what write_operation_label writes: with numbers both ask the pool
    // under the operation id as text, with names both use the PRB_OP_LABEL_ stem. LBL is added in
    // the jump line, so the target is only the number or the quoted name.
    const std::wstring target = context.use_label_numbers
                                    ? std::to_wstring(context.labels.label_for(std::to_wstring(operation_id)))
                                    : L"\"PRB_OP_LABEL_" + number + L"\"";
    const std::wstring operation = context.writer.translated(L"Operation");
    write_line(context.writer, {jump + L" LBL", target, semicolon_comment(L"; ", operation + L" - " + number, label_source(L"Operation"))});
}

}  // namespace

bool heidenhain::output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                         const cycle::validation_block& block, const std::wstring& condition,
                                         const std::wstring& second_condition)
{
    // Supplies the standard action for each outcome; write_tolerance_branch lays out the labels
    // and jumps and leaves the action to its caller.
    return write_tolerance_branch(writer, operation_id, cut_number, block, condition, second_condition,
                                  [](const action_context& context, const cycle::validation_entry& entry) {
                                      write_action(context, entry.action, entry.goto_id, entry.comment);
                                  });
}

// Writes the jumps first, then the three outcomes with their actions, then the continue label. The
// labels are made up front because the jumps name places further down the program.
bool heidenhain::write_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                        const cycle::validation_block& block, const std::wstring& condition,
                                        const std::wstring& second_condition, entry_action_writer write_entry_action)
{
    // A block that needs no branch still counts as success: nothing is written and no label number
    // is used up.
    if (!writes_branch(block))
        return true;
    const bool numbers = heidenhain_detail::posting_settings().post.use_label_numbers;
    label_pool& labels = numbers ? numbered_labels() : heidenhain_detail::posting_labels();
    std::wstring scrap, remachining, within, continue_label;
    if (numbers) {
        // The order of these calls decides which number each outcome gets, so moving them changes
        // the numbers in the program.
        scrap = numbered_label(labels.next_label());
        remachining = numbered_label(labels.next_label());
        within = numbered_label(labels.next_label());
        continue_label = numbered_label(labels.next_label());
    } else {
        // The names use the operation's position and not its id. The cut number keeps the labels
        // of several cuts in one operation apart, since a label name may be defined only once in a
        // program.
        const int n = cam::OperationPosition(operation_id);
        scrap = named_label(L"PRB_SCRAP_", n, cut_number);
        remachining = named_label(L"PRB_REMACH_", n, cut_number);
        within = named_label(L"PRB_WITHIN_", n, cut_number);
        continue_label = named_label(L"PRB_CONTINUE_", n, cut_number);
    }
    const action_context context{labels, numbers, writer, continue_label, end_label(numbers, labels)};

    writer.validation_start();
    // The order sets the priority: scrap is tested before remachining, so it wins if both
    // conditions hold. If neither does, the program reaches the plain jump to the within tolerance
    // label.
    write_line(writer, {L"FN 9: IF", condition, L"GOTO", scrap});
    write_line(writer, {L"FN 9: IF", second_condition, L"GOTO", remachining});
    write_line(writer, {jump, within});
    const std::wstring keys[] = {L"Scrap", L"Remachining", L"Within tolerance"};
    const std::wstring* outcome_labels[] = {&scrap, &remachining, &within};
    // One index drives the text, the label, the code and the entry, so these must stay in the same
    // order: 0 is scrap with code 8002, 1 remachining with 8003, 2 within tolerance with 8004.
    for (int condition_index = 0; condition_index < 3; ++condition_index) {
        write_outcome(writer, keys[condition_index], *outcome_labels[condition_index]);
        writer.write_code(8002 + condition_index);
        write_entry_action(context, block.entries[static_cast<std::size_t>(condition_index)]);
    }
    // Comes after all outcomes, so that a jump to it skips those still to follow.
    write_outcome(writer, L"Continue", continue_label);
    writer.validation_continue();
    writer.validation_end();
    return true;
}

// The one-outcome counterpart of the tolerance branch: no condition is tested, and only two labels
// are needed, one for the outcome and one to continue.
bool heidenhain::output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                           const cycle::validation_block& block)
{
    if (!writes_branch(block))
        return true;
    const bool numbers = heidenhain_detail::posting_settings().post.use_label_numbers;
    label_pool& labels = numbers ? numbered_labels() : heidenhain_detail::posting_labels();
    std::wstring within, continue_label;
    if (numbers) {
        within = numbered_label(labels.next_label());
        continue_label = numbered_label(labels.next_label());
    } else {
        // Names of their own, so that they never repeat the tolerance branch's labels.
        const int n = cam::OperationPosition(operation_id);
        within = named_label(L"PRB_GOTO_", n, cut_number);
        continue_label = named_label(L"PRB_GOTO_CONT_", n, cut_number);
    }
    const action_context context{labels, numbers, writer, continue_label, end_label(numbers, labels)};

    writer.validation_start();
    write_line(writer, {jump, within});
    write_outcome(writer, L"Within tolerance", within);
    // The same code as the within tolerance outcome of the tolerance branch, 8002 + 2, but the
    // action comes from entry 5 and not entry 2.
    writer.write_code(8004);
    const cycle::validation_entry& entry = block.entries[5];
    write_action(context, entry.action, entry.goto_id, entry.comment);
    write_outcome(writer, L"Continue", continue_label);
    writer.validation_continue();
    writer.validation_end();
    return true;
}

void heidenhain::write_action(const action_context& context, int action, int goto_id, std::wstring comment)
{
    probe_nci_writer& writer = context.writer;
    // Reported before the action is looked at, so the writer hears of it even when the action
    // writes no line.
    writer.validation_option(action, goto_id);
    switch (action) {
    case 1:
        write_line(writer, {L"M00"});
        // Action 1 is action 0 with a program stop in front: after M00 the operator restarts, and
        // the jump to the continue label follows.
        [[fallthrough]];
    case 0:
        write_line(writer, {jump, context.continue_label});
        break;
    case 2:
        // Here goto_id names a machine group, while in action 3 it is an operation id. A result of
        // -1 means there is no operation to jump to, so the program simply continues.
        if (const int operation_id = first_operation_below_machine_group(goto_id); operation_id != -1)
            write_goto_operation(context, operation_id);
        else
            write_line(writer, {jump, context.continue_label});
        break;
    case 3:
        write_goto_operation(context, goto_id);
        break;
    case 4:
        // The label comes ready made in the context, so the jump uses the form, number or name,
        // that was chosen for the whole branch.
        write_line(writer, {jump, context.end_label, semicolon_comment(L"; ", writer.translated(L"EndLabel"), label_source(L"EndLabel"))});
        break;
    case 5:
        for (const std::wstring& line : utility::split_lines(comment))
            write_line(writer, {line});
        break;
    default:
        break;
    }
}

bool heidenhain::write_operation_label(int operation_id, int operation_number, probe_nci_writer& writer)
{
    // This is the place that write_goto_operation jumps to, so the label form and the pool key
    // must stay the same in both functions.
    if (heidenhain_detail::posting_settings().post.use_label_numbers) {
        const std::wstring restart = utility::to_upper(writer.translated(L"RestartLabel"));
        const std::wstring operation = utility::to_upper(writer.translated(L"Operation"));
        write_line(writer, {semicolon_comment(L"; ", restart + L" - " + operation + L" " + std::to_wstring(operation_id),
                                              label_source(L"RestartLabel"))});
        write_line(writer, {numbered_label(numbered_labels().label_for(std::to_wstring(operation_id)))});
    } else {
        write_line(writer, {L"LBL \"PRB_OP_LABEL_" + std::to_wstring(operation_number) + L"\""});
    }
    return true;
}

bool heidenhain::write_operation_end_label(probe_nci_writer& writer)
{
    const bool numbers = heidenhain_detail::posting_settings().post.use_label_numbers;
    // Only a numbered label gets a comment line, because the named one already says
    // PRB_PROGRAM_END.
    if (numbers)
        write_line(writer, {semicolon_comment(L"; ", utility::to_upper(writer.translated(L"EndLabel")), label_source(L"EndLabel"))});
    // Built by the same function as the target of action 4, so both follow one rule for the form
    // of the label.
    write_line(writer, {end_label(numbers, heidenhain_detail::posting_labels())});
    return true;
}

}  // namespace probing::cnc_definition
