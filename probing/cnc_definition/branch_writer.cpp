#include "probing/cnc_definition/branch_writer.h"

#include "app/text.h"
#include "cam/machine_group.h"
#include "cam/operation_groups.h"
#include "probing/output/label_pool.h"
#include "probing/output/probe_nci_writer.h"

#include <torvane/machine_groups.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace probing::cnc_definition {
namespace {

void write_nc_line(probe_nci_writer& writer, std::initializer_list<std::wstring> words)
{
    writer.write_sequence_number();
    for (const std::wstring& word : words)
        writer.write_string(word, false);
    writer.end_line();
}

// The first operation of the group, when the group lies below the current machine group.
int first_operation_of_group(int group_id)
{
    const Hvn::OpMgr::OpGroup* machine = cam::current_machine_group();
    std::vector<int> groups;
    cam::CollectChildGroupIds(machine ? machine->id : 0, groups);
    if (std::find(groups.begin(), groups.end(), group_id) == groups.end())
        return -1;
    const std::vector<int> operations = Hvn::OpMgr::OpGroupsAPI::GetOperationIdsFromGroup(group_id, true);
    return operations.empty() ? -1 : operations.front();
}

}  // namespace

void branch_writer::write_action(int action, int target, std::wstring text) const
{
    const auto jump_to_operation = [this](int operation_id) {
        const std::wstring label = std::to_wstring(labels->label_for(std::to_wstring(operation_id)));
        const std::wstring comment = L"(" + utility::to_upper(writer->translator.translate(L"Operation")) + L" " +
                                     std::to_wstring(cam::OperationPosition(operation_id)) + L")";
        write_nc_line(*writer, {L"GOTO", label, comment});
    };

    writer->validation_option(action, target);
    switch (action) {
    case 0:
        write_nc_line(*writer, {L"GOTO", *continue_label});
        break;
    case 1:
        write_nc_line(*writer, {L"M00"});
        write_nc_line(*writer, {L"GOTO", *continue_label});
        break;
    case 2:
        if (const int operation_id = first_operation_of_group(target); operation_id != -1)
            jump_to_operation(operation_id);
        else
            write_nc_line(*writer, {L"GOTO", *continue_label});
        break;
    case 3:
        jump_to_operation(target);
        break;
    case 4:
        write_nc_line(*writer, {L"GOTO", *end_label,
                                L"(" + utility::to_upper(writer->translator.translate(L"EndLabel")) + L")"});
        break;
    case 5:
        for (const std::wstring& line : utility::split_lines(text))
            write_nc_line(*writer, {line});
        break;
    default:
        break;
    }
}

}  // namespace probing::cnc_definition
