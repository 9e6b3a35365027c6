// The Siemens tolerance and probe-triggered branches: "IF" ... "GOTO" blocks, label lines
// and the chosen actions.
#include "probing/cnc_definition/siemens/branches.h"

#include "app/settings.h"
#include "cam/operation_groups.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens.h"
#include "probing/cnc_definition/siemens/branch_actions.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/outside_text.h"
#include "utility/text.h"

namespace probing::siemens_detail {

namespace {

using cnc_definition::write_line;

// A label as a jump names it and as its line starts.
struct label {
    // The bare target after GOTO: "120" for a pool label, "PRB_SCRAP_3_1" for a named one.
    std::wstring jump;
    // The same label at the start of its own line: "N120" for a pool label, "PRB_SCRAP_3_1:" for a
    // named one.
    std::wstring line;
};

// Takes one number from the pool per call, so the order of the calls decides which label gets
// which number. The number is kept bare for the jump and gets its "N" for the line.
label pool_label(label_pool& labels)
{
    const std::wstring number = std::to_wstring(labels.next_label());
    return {number, L"N" + number};
}

// The underscore between the two numbers keeps labels apart: position 1 with cut 12 gives
// "..._1_12", position 11 with cut 2 gives "..._11_2".
label named_label(const wchar_t* stem, int position, int cut_number)
{
    const std::wstring name = stem + std::to_wstring(position) + L"_" + std::to_wstring(cut_number);
    return {name, name + L":"};
}

// Words and the line end, without a sequence number.
void write_label_line(probe_nci_writer& writer, const std::wstring& target, const std::wstring& comment)
{
    writer.write_string(target, false);
    writer.write_string(comment, false);
    writer.end_line();
}

}  // namespace

void write_tolerance_branch(label_pool& labels, bool use_label_numbers, probe_nci_writer& writer, int operation_id,
                            int cut_number, const cycle::validation_block& block, const std::wstring& condition,
                            const std::wstring& second_condition)
{
    // Tested before a label is drawn, so a block without a branch takes no numbers from the pool.
    if (!cnc_definition::writes_branch(block))
        return;
    label outcomes[3];
    label continue_label;
    if (use_label_numbers) {
        // Four numbers leave the pool in a fixed order: scrap, re-machining, within tolerance,
        // continue.
        for (label& outcome : outcomes)
            outcome = pool_label(labels);
        continue_label = pool_label(labels);
    } else {
        const int position = cam::OperationPosition(operation_id);
        outcomes[0] = named_label(L"PRB_SCRAP_", position, cut_number);
        outcomes[1] = named_label(L"PRB_REMACH_", position, cut_number);
        outcomes[2] = named_label(L"PRB_WITHIN_", position, cut_number);
        continue_label = named_label(L"PRB_CONTINUE_", position, cut_number);
    }
    // The continue label must exist before the actions are written, although its line comes last,
    // because the context carries its jump form. The last member is false here and true for the
    // probe-triggered branch.
    const action_context context{labels, use_label_numbers, writer, continue_label.jump, false};

    writer.validation_start();
    // The conditions are tested in order, so a result that meets both goes to scrap. The third
    // jump has no condition: whatever passes the first two counts as within tolerance, and control
    // cannot fall into the scrap lines below.
    write_line(writer, {L"IF", condition, L"GOTO", outcomes[0].jump});
    write_line(writer, {L"IF", second_condition, L"GOTO", outcomes[1].jump});
    write_line(writer, {L"GOTO", outcomes[2].jump});
    const wchar_t* keys[] = {L"Scrap", L"Remachining", L"Within tolerance"};
    // One index ties label, key, code and entry together: 0 is scrap with code 8002, 1 is
    // re-machining with 8003, 2 is within tolerance with 8004. Changing the order of one array
    // means changing the others.
    for (std::size_t i = 0; i < 3; ++i) {
        write_label_line(writer, outcomes[i].line, semicolon_comment(L"; ", writer.translated(keys[i]), label_source(keys[i])));
        writer.write_code(8002 + static_cast<int>(i));
        const cycle::validation_entry& entry = block.entries[i];
        write_action(context, entry.action, entry.goto_id, entry.comment);
    }
    // Stands after the last outcome, so a jump to it passes over the outcomes that were not
    // chosen.
    write_label_line(writer, continue_label.line, semicolon_comment(L"; ", writer.translated(L"Continue"), label_source(L"Continue")));
    writer.validation_continue();
    writer.validation_end();
}

void write_probe_triggered_branch(label_pool& labels, bool use_label_numbers, probe_nci_writer& writer,
                                  const cycle::validation_block& block, const std::wstring& condition,
                                  const std::wstring& second_condition)
{
    if (!cnc_definition::writes_branch(block))
        return;
    // Drawn from the pool even when use_label_numbers is false; the flag is only handed on to the
    // actions through the context.
    const label triggered = pool_label(labels);
    const label not_triggered = pool_label(labels);
    const label continue_label = pool_label(labels);
    const action_context context{labels, use_label_numbers, writer, continue_label.jump, true};
    // Comments here are in upper case with no space after the semicolon, unlike those of the
    // tolerance branch. The untranslated key is what goes to label_source.
    const auto comment = [&writer](const wchar_t* key) {
        return semicolon_comment(L";", utility::to_upper(writer.translated(key)), label_source(key));
    };

    writer.validation_start();
    // There is no unconditional third jump as in the tolerance branch, so the two conditions
    // should exclude each other and cover every case, as "<> 0" and "== 0" on one probe number do.
    // If neither held, control would run on into the triggered lines.
    write_line(writer, {L"IF", condition, L"GOTO", triggered.jump});
    write_line(writer, {L"IF", second_condition, L"GOTO", not_triggered.jump});
    write_label_line(writer, triggered.line, comment(L"Probe triggered"));
    writer.write_code(8010);
    // Entries 3 and 4 of the block belong to this branch; 0 to 2 are the tolerance outcomes.
    write_action(context, block.entries[3].action, block.entries[3].goto_id, block.entries[3].comment);
    write_label_line(writer, not_triggered.line, comment(L"Probe Not triggered"));
    writer.write_code(8011);
    write_action(context, block.entries[4].action, block.entries[4].goto_id, block.entries[4].comment);
    write_label_line(writer, continue_label.line, comment(L"Continue"));
    writer.validation_continue();
    writer.validation_end();
}

}  // namespace probing::siemens_detail
