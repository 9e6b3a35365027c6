// Walks of the host's operation groups and operation list.
#pragma once

#include <map>
#include <vector>

struct operation;

namespace probing::cam {

// Appends the ids of every group below `group_id`, depth first, each id before its
// descendants; the group itself is not appended.
void CollectChildGroupIds(int group_id, std::vector<int>& ids);
// The ids of every group below the current machine group.
std::vector<int> ChildGroupIdsOfCurrentMachineGroup();
// The ids of the listed operations in groups below the current machine group, in list order;
// operations directly in the machine group are left out.
std::vector<int> OperationIdsOfCurrentMachineGroup();
// The same for every machine group, one machine group after the other.
std::vector<int> OperationIdsOfAllMachineGroups();
// Whether `ancestor_id` is among the ancestors of `group_id`.
bool IsInsideGroup(int group_id, int ancestor_id);
// The host's record of the operation id; null when it is not listed.
::operation* FindHostOperation(int operation_id);
// The operation's 1-based position in the list; 0 when it is not listed, unless a
// replayed_position stands for it.
int OperationPosition(int operation_id);

// While it lives, OperationPosition gives each operation of `positions` (id to position) its
// position there: a test copy's replay, whose operations the host does not list, numbers its
// labels and names the operations its jumps lead to by the positions its post gave them.
class replayed_position {
public:
    explicit replayed_position(std::map<int, int> positions);
    ~replayed_position();
    replayed_position(const replayed_position&) = delete;
    replayed_position& operator=(const replayed_position&) = delete;
};

}  // namespace probing::cam
