/*
 * Flattens the host's group tree into id lists and filters the operation list by them, so
 * operations come out in list order, not tree order. Position lookups ask a map shared by the
 * whole file first, which a replayed_position fills while it lives, and then the host's list.
 */
#include "cam/operation_groups.h"

#include "cam/machine_group.h"

#include <torvane/op_list.h>

#include <algorithm>
#include <utility>

namespace probing::cam {

using Hvn::OpMgr::OpGroupsAPI;

namespace {

// The operations' positions a replay stands in for the list; none outside a replay.
std::map<int, int> replayed_operation_positions;

std::vector<int> operation_ids_below(int machine_group_id)
{
    std::vector<int> groups;
    CollectChildGroupIds(machine_group_id, groups);
    std::vector<int> ids;
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    // With groups 5 and 6 below machine group 4, and operations 11 in 6, 12 in 4 and 13 in 5, the
    // result is 11, 13.
    for (int i = 0; i < list.GetSize(); ++i)
        if (std::find(groups.begin(), groups.end(), list[i].group_id) != groups.end())
            ids.push_back(list[i].op_id);
    return ids;
}

int current_machine_group_id()
{
    const Hvn::OpMgr::OpGroup* machine = current_machine_group();
    return machine ? machine->id : 0;
}

}  // namespace

// Appends without clearing `ids`. If 1 holds 2 and 5, and 2 holds 3, the call for 1 appends 2, 3,
// 5.
void CollectChildGroupIds(int group_id, std::vector<int>& ids)
{
    for (const int child : OpGroupsAPI::GetChildGroupIds(group_id, false)) {
        ids.push_back(child);
        CollectChildGroupIds(child, ids);
    }
}

std::vector<int> ChildGroupIdsOfCurrentMachineGroup()
{
    std::vector<int> ids;
    CollectChildGroupIds(current_machine_group_id(), ids);
    return ids;
}

std::vector<int> OperationIdsOfCurrentMachineGroup() { return operation_ids_below(current_machine_group_id()); }

std::vector<int> OperationIdsOfAllMachineGroups()
{
    std::vector<int> ids;
    for (const Hvn::OpMgr::OpGroup* machine : OpGroupsAPI::GetMachineGroupPtrs(false)) {
        if (!machine)
            continue;
        const std::vector<int> group_ids = operation_ids_below(machine->id);
        ids.insert(ids.end(), group_ids.begin(), group_ids.end());
    }
    return ids;
}

bool IsInsideGroup(int group_id, int ancestor_id)
{
    const std::vector<int> parents = OpGroupsAPI::GetParentGroupIds(group_id, false);
    return std::find(parents.begin(), parents.end(), ancestor_id) != parents.end();
}

::operation* FindHostOperation(int operation_id)
{
    return Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
}

int OperationPosition(int operation_id)
{
    if (const auto replayed = replayed_operation_positions.find(operation_id);
        replayed != replayed_operation_positions.end())
        return replayed->second;
    // The host's index starts at 0 and is -1 for an unlisted id, so adding 1 gives 1 for the first
    // operation and 0 for none.
    return Hvn::Globals::Database::MainOpMgr().GetMainOpList().IndexByID(operation_id) + 1;
}

replayed_position::replayed_position(std::map<int, int> positions)
{
    // The whole map is replaced, so only one object may live at a time; the end of either would
    // clear the positions of both.
    replayed_operation_positions = std::move(positions);
}

replayed_position::~replayed_position() { replayed_operation_positions.clear(); }

}  // namespace probing::cam
