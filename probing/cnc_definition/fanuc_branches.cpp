/*
 * Writes the jumps and label blocks that follow a measurement, so that the program continues
 * according to its outcome. The four public functions only describe their outcomes as a table;
 * write_branch does the work for all of them. It draws the labels, writes all the jumps, then one
 * block per outcome with its action, and last the continue block. Labels come from the pool that
 * posting_labels() returns, so each branch that is written uses up labels for the ones after it.
 */
#include "probing/cnc_definition/fanuc_branches.h"

#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace probing::cnc_definition::fanuc_detail {

const branch_style iso_branches{&decimal_labels, 8010, 8011, true};

namespace {

// One outcome of a branch.
struct outcome {
    // Points at the caller's string, so an outcome must not outlive the call it is built for.
    const std::wstring* condition;  // null: the jump to its label is not tested
    const wchar_t* comment_key;
    int record;  // written after its label block
    int entry;   // the block entry whose action runs at its label
};

// The comment of a label block, raised to capitals or as translated.
std::wstring label_comment(probe_nci_writer& writer, const wchar_t* key, bool raised)
{
    // Both forms pass the same key to label_source; only the raising to capitals differs.
    return raised ? comment(writer, key) : parenthesised_comment(writer.translated(key), label_source(key));
}

void write_jump(probe_nci_writer& writer, const std::wstring* condition, const std::wstring& label)
{
    if (condition)
        write_line(writer, {L"IF", *condition, L"GOTO", label});
    else
        write_line(writer, {L"GOTO", label});
}

// One label per outcome and then the continue label, all drawn from the pool; the pool's
// upper bound is the end label.
bool write_branch(probe_nci_writer& writer, const cycle::validation_block& block, const label_style& style,
                  std::initializer_list<outcome> outcomes, bool raised = true)
{
    // Has to come before the first next_label(), or a branch that writes nothing would still use
    // up labels.
    if (!writes_branch(block))
        return true;

    label_pool& labels = posting_labels();
    std::vector<std::uint64_t> outcome_labels;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        outcome_labels.push_back(labels.next_label());
    // Drawn before any output because the actions need the continue label's text long before its
    // block is written. A branch with three outcomes takes four labels.
    const std::uint64_t continue_number = labels.next_label();
    const std::wstring continue_label = style.text(continue_number);
    const std::wstring end_label = style.text(labels.end_label());
    // Holds pointers to the local label texts, so it must not be kept beyond this function.
    const branch_writer actions{&labels, posting_operations(), &writer, &continue_label, &end_label, &style};

    // An initializer_list has no index operator; the pointer lets both loops pair outcome i with
    // label i.
    const outcome* each = std::data(outcomes);
    writer.validation_start();
    // All the jumps stand before the first block and are tested in table order, so an untested
    // outcome has to be the last row: no jump after it would be reached.
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        write_jump(writer, each[i].condition, style.text(outcome_labels[i]));
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        write_label_block(writer, style, outcome_labels[i], label_comment(writer, each[i].comment_key, raised));
        writer.write_code(each[i].record);
        // The table's entry number is used as an index without a check, so the block needs an
        // entry for each number in the tables below, up to 7.
        const cycle::validation_entry& entry = block.entries[static_cast<std::size_t>(each[i].entry)];
        actions.write_action(entry.action, entry.goto_id, entry.comment);
    }
    // Written after all the outcome blocks but still between validation_start() and
    // validation_end(), so that jumps to the continue label pass over the blocks that follow them.
    write_label_block(writer, style, continue_number, label_comment(writer, L"Continue", raised));
    writer.validation_continue();
    writer.validation_end();
    return true;
}

}  // namespace

bool write_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                            const std::wstring& scrap_condition, const std::wstring& remachining_condition,
                            const branch_style& style)
{
    // Scrap is tested before re-machining, so it wins when both conditions hold. Within tolerance
    // has no condition and takes whatever is left.
    return write_branch(writer, block, *style.labels,
                        {{&scrap_condition, L"Scrap", 8002, 0},
                         {&remachining_condition, L"Remachining", 8003, 1},
                         {nullptr, L"Within tolerance", 8004, 2}});
}

bool write_probe_triggered_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                  const std::wstring& triggered_condition, const std::wstring& not_triggered_condition,
                                  const branch_style& style)
{
    // Here the records and the capitals come from the style; the other branches use fixed records
    // and keep write_branch's default of raised comments.
    return write_branch(writer, block, *style.labels,
                        {{&triggered_condition, L"Probe triggered", style.triggered_record, 3},
                         {&not_triggered_condition, L"Probe Not triggered", style.not_triggered_record, 4}},
                        style.raised_probe_triggered_comments);
}

bool write_tool_tolerance_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                                 const std::wstring& within_condition, const std::wstring& outside_condition,
                                 const branch_style& style)
{
    return write_branch(writer, block, *style.labels,
                        {{&within_condition, L"Tool within tolerance", 8013, 6},
                         {&outside_condition, L"Tool outside tolerance", 8014, 7}});
}

bool write_goto_option_branch(probe_nci_writer& writer, const cycle::validation_block& block,
                              const branch_style& style)
{
    // With a single untested row this gives a plain GOTO, its label block and the continue block,
    // and takes two labels.
    return write_branch(writer, block, *style.labels, {{nullptr, L"Goto Option", 8012, 5}});
}

}  // namespace probing::cnc_definition::fanuc_detail
