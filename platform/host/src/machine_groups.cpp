#include "document_parts.h"

#include <torvane/entities.h>
#include <torvane/machine_groups.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

using Hvn::OpMgr::OpGroup;

namespace host {
namespace {

struct group_state {
    std::vector<std::unique_ptr<OpGroup>> groups;  // document order
    int active = 0;
    std::map<int, std::wstring> nc_file_names;
};

group_state& state()
{
    static group_state instance;
    return instance;
}

OpGroup* find(int id)
{
    if (id == 0)
        return nullptr;
    for (const auto& group : state().groups)
        if (group->id == id)
            return group.get();
    return nullptr;
}

OpGroup* root_of(OpGroup* group)
{
    for (int steps = 0; group && steps <= static_cast<int>(state().groups.size()); ++steps) {
        if (group->machine_group == 1)
            return group;
        group = find(group->parent_id);
    }
    return nullptr;
}

// The machine group holding the active group, else the first machine group.
OpGroup* current_machine_group()
{
    if (state().active != 0)
        return root_of(find(state().active));
    for (const auto& group : state().groups)
        if (group->machine_group == 1)
            return group.get();
    return nullptr;
}

const OpGroup* machine_of(const OpGroup* group)
{
    return group ? root_of(find(group->id)) : current_machine_group();
}

int next_id()
{
    int largest = 0;
    for (const auto& group : state().groups)
        largest = std::max(largest, group->id);
    return largest + 1;
}

OpGroup& append(int id, int parent_id, const std::wstring& name)
{
    auto group = std::make_unique<OpGroup>();
    std::memset(group.get(), 0, sizeof(OpGroup));
    group->id = id;
    group->parent_id = parent_id;
    group->product_number = -1;
    set_text(group->name, name);
    state().groups.push_back(std::move(group));
    return *state().groups.back();
}

bool store_machine_records(const OpGroup& group)
{
    bool ok = true;
    if (group.product_number >= 0) {
        auto record = std::make_unique<ent>();
        record->h.type = entity_associated;
        record->u.control.product = static_cast<std::uint16_t>(group.product_number);
        store_ent_assoc(record.get(), nullptr, association_control_kind, &ok);
        if (!ok)
            return false;
    }
    auto record = std::make_unique<ent>();
    record->h.type = entity_associated;
    record->u.machine.group_id = group.id;
    record->u.machine.machine_number = group.machine_number;
    set_text(record->u.machine.description, get_text(group.description));
    set_text(record->u.machine.control_definition, get_text(group.control_definition));
    store_ent_assoc(record.get(), nullptr, association_machine_definition, &ok);
    return ok;
}

void delete_machine_records()
{
    DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart();
    while (entry) {
        DB_LIST_ENT* next = entry->next;
        const int association = entry->e.h.association;
        if (entry->e.h.owner <= 0 &&
            (association == association_machine_definition || association == association_control_kind))
            DeleteEntity(entry, false, false, false, false, false);
        entry = next;
    }
}

void copy_text(const std::wstring& text, wchar_t* buffer)
{
    const std::wstring cut = text.substr(0, nc_file_buffer_length - 1);
    std::copy(cut.begin(), cut.end(), buffer);
    buffer[cut.size()] = L'\0';
}

}  // namespace

int add_machine_group(const machine_group_config& config, int id)
{
    if (id == 0)
        id = next_id();
    if (id < 0 || find(id))
        return 0;
    int machine_number = config.machine_number;
    if (machine_number == 0)
        for (const auto& group : state().groups)
            machine_number = std::max(machine_number, group->machine_number);
    OpGroup& group = append(id, 0, config.name);
    group.machine_group = 1;
    group.machine_type = config.machine_type;
    group.machine_number = config.machine_number != 0 ? config.machine_number : machine_number + 1;
    group.product_number = config.product_number ? *config.product_number : -1;
    set_text(group.post_file, config.post_file);
    set_text(group.machine_definition, config.machine_definition_path);
    set_text(group.control_definition, config.control_definition_path);
    set_text(group.description, config.description);
    set_text(group.post_prefix, config.post_prefix);
    set_text(group.nc_prefix, config.nc_prefix);
    set_text(group.nci_prefix, config.nci_prefix);
    set_text(group.tool_library, config.tool_library);
    group.stock = config.stock;
    if (!store_machine_records(group)) {
        state().groups.pop_back();
        return 0;
    }
    return id;
}

int add_group(const std::wstring& name, int parent_id, int id)
{
    if (id == 0)
        id = next_id();
    if (id < 0 || find(id) || (parent_id != 0 && !find(parent_id)))
        return 0;
    append(id, parent_id, name);
    return id;
}

machine_group_config machine_group_configuration(const OpGroup& group)
{
    machine_group_config config;
    config.name = get_text(group.name);
    config.machine_type = group.machine_type;
    config.machine_number = group.machine_number;
    if (group.product_number >= 0)
        config.product_number = static_cast<std::uint16_t>(group.product_number);
    config.post_file = get_text(group.post_file);
    config.machine_definition_path = get_text(group.machine_definition);
    config.control_definition_path = get_text(group.control_definition);
    config.description = get_text(group.description);
    config.post_prefix = get_text(group.post_prefix);
    config.nc_prefix = get_text(group.nc_prefix);
    config.nci_prefix = get_text(group.nci_prefix);
    config.tool_library = get_text(group.tool_library);
    config.stock = group.stock;
    return config;
}

Hvn::OpMgr::StockRecord box_stock(int plane, const Matrix33& axes, const P3D& corner,
                                  const std::array<double, 3>& sizes)
{
    Hvn::OpMgr::StockRecord stock{};
    std::copy(sizes.begin(), sizes.end(), stock.sizes);
    stock.plane = plane;
    const auto p = [&](int i, int j, int l) {
        P3D point = corner;
        for (int c = 0; c < 3; ++c)
            point[c] += i * sizes[0] * axes[0][c] + j * sizes[1] * axes[1][c] + l * sizes[2] * axes[2][c];
        return point;
    };
    // The corners (i, j) of the face loop, counter-clockwise about the stock plane's z axis.
    const int loop[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int e = 0; e < 4; ++e) {
        const int* from = loop[e];
        const int* to = loop[(e + 1) % 4];
        stock.edges[e] = {p(from[0], from[1], 1), p(to[0], to[1], 1)};
        stock.edges[e + 4] = {p(from[0], from[1], 0), p(to[0], to[1], 0)};
        stock.edges[e + 8] = {p(from[0], from[1], 0), p(from[0], from[1], 1)};
    }
    return stock;
}

std::vector<const OpGroup*> all_groups()
{
    std::vector<const OpGroup*> groups;
    for (const auto& group : state().groups)
        groups.push_back(group.get());
    return groups;
}

void clear_groups()
{
    delete_machine_records();
    state().groups.clear();
    state().active = 0;
}

void set_active_group(int group_id) { state().active = find(group_id) ? group_id : 0; }

int active_group_id() { return state().active; }

void set_nc_file_name(int operation_id, const std::wstring& name)
{
    if (name.empty())
        state().nc_file_names.erase(operation_id);
    else
        state().nc_file_names[operation_id] = name;
}

std::wstring nc_file_name(int operation_id)
{
    const auto found = state().nc_file_names.find(operation_id);
    return found == state().nc_file_names.end() ? std::wstring() : found->second;
}

void reset_groups() { state() = group_state{}; }

}  // namespace host

namespace Hvn::OpMgr {

OpGroup* OpGroupsAPI::GetActiveGroupPtr(bool) { return host::find(host::state().active); }

OpGroup* OpGroupsAPI::GetRootGroupPtr(int group_id) { return host::root_of(host::find(group_id)); }

std::vector<OpGroup*> OpGroupsAPI::GetMachineGroupPtrs(bool)
{
    std::vector<OpGroup*> machines;
    for (const auto& group : host::state().groups)
        if (group->machine_group == 1)
            machines.push_back(group.get());
    return machines;
}

std::vector<int> OpGroupsAPI::GetChildGroupIds(int group_id, bool)
{
    std::vector<int> children;
    if (group_id == 0)
        return children;
    for (const auto& group : host::state().groups)
        if (group->parent_id == group_id)
            children.push_back(group->id);
    return children;
}

std::vector<int> OpGroupsAPI::GetParentGroupIds(int group_id, bool)
{
    std::vector<int> parents;
    const OpGroup* group = host::find(group_id);
    while (group && group->parent_id != 0 && parents.size() < host::state().groups.size()) {
        parents.push_back(group->parent_id);
        group = host::find(group->parent_id);
    }
    return parents;
}

OpGroup* OpGroupsAPI::GetGroupPtr(int group_id) { return host::find(group_id); }

bool OpGroupsAPI::IsEmpty() { return host::state().groups.empty(); }

std::vector<int> OpGroupsAPI::GetOperationIdsFromGroup(int group_id, bool)
{
    std::vector<int> ids;
    if (!host::find(group_id))
        return ids;
    TpOpList& list = Hvn::Globals::Database::MainOpMgr().GetMainOpList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const int owner = list[i].group_id;
        const std::vector<int> parents = GetParentGroupIds(owner, false);
        if (owner == group_id || std::find(parents.begin(), parents.end(), group_id) != parents.end())
            ids.push_back(list[i].op_id);
    }
    return ids;
}

}  // namespace Hvn::OpMgr

namespace {
// A path field of the group's machine group; empty without one.
std::wstring machine_path(const OpGroup* group, char16_t (OpGroup::*field)[512])
{
    const OpGroup* machine = host::machine_of(group);
    return machine ? host::get_text(machine->*field) : std::wstring();
}
}  // namespace

std::wstring PostProcFile(const OpGroup* group) { return machine_path(group, &OpGroup::post_file); }
std::wstring PostProcPrefix(const OpGroup* group) { return machine_path(group, &OpGroup::post_prefix); }
std::wstring NCIPrefix(const OpGroup* group) { return machine_path(group, &OpGroup::nci_prefix); }
std::wstring ToolLibrary(const OpGroup* group) { return machine_path(group, &OpGroup::tool_library); }

bool NCFile(int operation_id, wchar_t* folder, wchar_t* name)
{
    const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
    const OpGroup* machine = record ? host::root_of(host::find(record->group_id)) : nullptr;
    if (folder)
        host::copy_text(machine ? host::get_text(machine->nc_prefix) : std::wstring(), folder);
    if (name)
        host::copy_text(record ? host::nc_file_name(operation_id) : std::wstring(), name);
    return record != nullptr;
}

bool CurMachineIsOfType(int type)
{
    const OpGroup* machine = host::current_machine_group();
    return machine && machine->machine_type == type;
}
