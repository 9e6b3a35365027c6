// Machine groups of the host document.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// Machine types as CurMachineIsOfType asks for them.
enum machine_type : int { machine_mill = 1, machine_lathe = 2, machine_router = 3 };

struct machine_group {
    int id = 0;
    std::wstring name;
    int machine_type = machine_mill;      // 1 mill, 2 lathe and mill-turn, 3 router
    int control_kind = 0;                 // 0 mill, 1 router, 2 lathe, 3 wire, 4 mill-turn
    std::wstring machine_definition_path;
    std::wstring post_file_path;
};

// Replaces the document's machine groups; `active` indexes the group that holds the
// active operation group, or is nullopt when no group is active (an index past the end
// counts as none).
void set_machine_groups(std::vector<machine_group> groups, std::optional<std::size_t> active = std::nullopt);
const std::vector<machine_group>& machine_groups();
std::optional<std::size_t> active_machine_group();
// The group holding the active group, else the first one, else none.
const machine_group* current_machine_group();

}  // namespace host

namespace Hvn::OpMgr {
struct OpGroupsAPI {
    // True when the document has no groups at all.
    static bool IsEmpty();
};
}  // namespace Hvn::OpMgr

// Whether the current machine group's machine is of `type` (1 mill, 2 lathe/mill-turn, 3 router).
bool CurMachineIsOfType(int type);
// The post file path of the current group; empty when there is none.
std::wstring PostProcFile();
