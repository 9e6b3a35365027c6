/*
 * Turns one validation action into NC lines: a jump, a stop or free text. A controller's branch
 * writer first asks writes_branch whether there is anything to write, then fills a branch_writer
 * and calls write_action for a chosen action. Jump targets come from the label pool or from the
 * two label texts the record points to.
 */
#include "probing/cnc_definition/branch_writer.h"

#include "cam/operation_groups.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/validation_block.h"
#include "probing/output/label_pool.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <torvane/machine_groups.h>

#include <algorithm>
#include <vector>

namespace probing::cnc_definition {

namespace {

std::wstring decimal_label(std::uint64_t number)
{
    return std::to_wstring(number);
}

}  // namespace

const label_style decimal_labels{decimal_label, L"N"};

int first_operation_below_machine_group(int group_id)
{
    const std::vector<int> groups = cam::ChildGroupIdsOfCurrentMachineGroup();
    if (std::find(groups.begin(), groups.end(), group_id) == groups.end())
        return -1;
    // The group may be empty even when it lies below the machine group, hence the second way to
    // -1.
    const std::vector<int> operations = Hvn::OpMgr::OpGroupsAPI::GetOperationIdsFromGroup(group_id, true);
    return operations.empty() ? -1 : operations.front();
}

bool writes_branch(const cycle::validation_block& block)
{
    // Action 0 only continues, so a block whose entries all hold 0 needs no branch; neither does
    // one without entries.
    return block.active && std::any_of(block.entries.begin(), block.entries.end(),
                                       [](const cycle::validation_entry& entry) { return entry.action != 0; });
}

// The writer must be set. The continue label is read for actions 0, 1 and 2, the end label for 4,
// and the pool and style for jumps to an operation.
void branch_writer::write_action(int action, int target, std::wstring text) const
{
    const auto jump_to_operation = [this](int operation_id) {
        // The pool is asked with the operation id as text. The operation's own label line must use
        // the same key and pool, or the jump finds no target.
        const std::wstring label = style->text(labels->label_for(std::to_wstring(operation_id)));
        const std::wstring operation = utility::to_upper(writer->translated(L"Operation"));
        const std::wstring comment =
            parenthesised_comment(operation + L" " + std::to_wstring(cam::OperationPosition(operation_id)),
                                  label_source(L"Operation"));
        write_line(*writer, {L"GOTO", label, comment});
    };

    writer->validation_option(action, target);
    switch (action) {
    case 0:
        write_line(*writer, {L"GOTO", *continue_label});
        break;
    case 1:
        write_line(*writer, {L"M00"});
        write_line(*writer, {L"GOTO", *continue_label});
        break;
    case 2:
        // The target is a group id here but an operation id in case 3. Without a usable operation
        // the program continues instead of jumping nowhere.
        if (const int operation_id = first_operation_below_machine_group(target); operation_id != -1)
            jump_to_operation(operation_id);
        else
            write_line(*writer, {L"GOTO", *continue_label});
        break;
    case 3:
        jump_to_operation(target);
        break;
    case 4:
        write_line(*writer, {L"GOTO", *end_label, fanuc_detail::comment(*writer, L"EndLabel")});
        break;
    case 5:
        for (const std::wstring& line : utility::split_lines(text))
            write_line(*writer, {line});
        break;
    default:
        break;
    }
}

}  // namespace probing::cnc_definition
