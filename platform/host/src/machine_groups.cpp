#include <torvane/machine_groups.h>

#include <utility>

namespace host {
namespace {
std::vector<machine_group> groups;
std::optional<std::size_t> active;
}  // namespace

void set_machine_groups(std::vector<machine_group> list, std::optional<std::size_t> active_index) {
    groups = std::move(list);
    active = active_index;
}

const std::vector<machine_group>& machine_groups() { return groups; }
std::optional<std::size_t> active_machine_group() { return active; }

const machine_group* current_machine_group() {
    if (active && *active < groups.size()) return &groups[*active];
    return groups.empty() ? nullptr : &groups.front();
}

}  // namespace host

bool Hvn::OpMgr::OpGroupsAPI::IsEmpty() { return host::machine_groups().empty(); }

bool CurMachineIsOfType(int type) {
    const host::machine_group* group = host::current_machine_group();
    return group != nullptr && group->machine_type == type;
}

std::wstring PostProcFile() {
    const host::machine_group* group = host::current_machine_group();
    return group != nullptr ? group->post_file_path : std::wstring();
}
