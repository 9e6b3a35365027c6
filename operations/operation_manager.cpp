#include "operations/operation_manager.h"

#include "app/application.h"
#include "app/translator.h"
#include "cam/entity_ref.h"
#include "cam/operation_groups.h"
#include "cam/operation_kind.h"
#include "operations/cam_operation.h"
#include "operations/probing_operation.h"
#include "operations/test_copy.h"
#include "probing/result_without_variable.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// A probing operation for the records of a probing kind, a plain binding for the others.
OperationManager::binding make_binding(int id)
{
    if (probing::cam::is_probing_kind(probing::cam::GetOperationKind(id)))
        return std::make_shared<probing::operation>(id);
    return std::make_shared<probing::cam::cam_operation>(id);
}

std::vector<OperationManager::binding>::iterator position_of(std::vector<OperationManager::binding>& list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const OperationManager::binding& b) { return b && b->id == id; });
}

// The results that write their line of the kept operations' cycles that write NC, held by the
// pool unless it holds them: the pool may have been reset since they were loaded.
void hold_kept_results(VariableRegistry& registry, const std::vector<std::shared_ptr<probing::operation>>& kept)
{
    std::vector<VariableRegistry::result_ptr> results;
    for (const auto& op : kept)
        for (const auto& [cut, cycle] : op->cycles)
            if (cycle->output_refusal.empty()) {
                probing::bind_variable_registry(registry, *cycle);
                probing::name_cycle_variables(registry, *cycle);
                const auto writing = probing::results_writing_line(*cycle);
                results.insert(results.end(), writing.begin(), writing.end());
            }
    registry.add_missing(results);
}

int record_group(int id)
{
    const ::operation* record = probing::cam::FindHostOperation(id);
    return record ? record->group_id : -1;
}

}  // namespace

void OperationManager::refresh(bool clear_first)
{
    if (busy)
        return;
    if (clear_first)
        operations.clear();
    // The old bindings are taken in their order while the ids come in it; the first id out of
    // that order indexes them: the first position of each id, and after each position the next
    // one of the same id. A binding taken leaves an empty place, so that what a loading binding
    // looks up meanwhile no longer finds it.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t in_order = 0;  // the old bindings before it are taken; none: indexed
    std::unordered_map<int, std::size_t> first;
    std::vector<std::size_t> next;
    const auto take = [&](int id) -> binding {
        if (in_order != none) {
            while (in_order < operations.size() && !operations[in_order])
                ++in_order;
            if (in_order < operations.size() && operations[in_order]->id == id)
                return std::move(operations[in_order++]);
            in_order = none;
            first.reserve(operations.size());
            next.assign(operations.size(), none);
            for (std::size_t i = operations.size(); i-- > 0;)
                if (operations[i]) {
                    const auto [place, added] = first.try_emplace(operations[i]->id, i);
                    if (!added) {
                        next[i] = place->second;
                        place->second = i;
                    }
                }
        }
        const auto old = first.find(id);
        if (old == first.end() || old->second == none)
            return nullptr;
        const std::size_t at = old->second;
        old->second = next[at];
        if (at < operations.size() && operations[at] && operations[at]->id == id)
            return std::move(operations[at]);
        return nullptr;
    };
    std::vector<binding> rebuilt;
    rebuilt.reserve(operations.size());
    const probing::cam::EntityLookupScope lookups;  // the entity list indexed once for every load
    ProbingApplication* app = probing_app();
    std::vector<std::shared_ptr<probing::operation>> loaded, unchanged;
    {
        // Every variable the listed results hold is taken before any is handed out.
        std::optional<VariableRegistry::load_scope> loading;
        if (app)
            loading.emplace(app->variables);
        for (const int id : probing::cam::OperationIdsOfCurrentMachineGroup()) {
            binding kept = take(id);
            const bool load = !kept || kept->IsChanged() || kept->reload;
            if (load) {
                kept = make_binding(id);
                kept->Load();  // a binding that does not load is listed all the same
            }
            if (auto op = std::dynamic_pointer_cast<probing::operation>(kept))
                (load ? loaded : unchanged).push_back(std::move(op));
            rebuilt.push_back(std::move(kept));
        }
        if (app)
            hold_kept_results(app->variables, unchanged);
    }
    operations = std::move(rebuilt);
    if (app && !app->variables.loading())
        for (const auto& op : loaded) {
            op->refuse_cycles_without_variables();
            probing::write_waiting_test_copy(*op);
        }
}

bool OperationManager::create_operation(int command_kind)
{
    auto created = std::make_shared<probing::operation>(-1);
    if (!created->CreateCycleProbingOperation(command_kind))
        return false;
    current_id = created->id;
    created->reload = true;
    const int index = probing::cam::OperationPosition(created->id);
    auto place = operations.begin();
    for (auto it = operations.end(); it != operations.begin();) {
        --it;
        if (*it && probing::cam::OperationPosition((*it)->id) < index) {
            place = it + 1;
            break;
        }
    }
    operations.insert(place, std::move(created));
    return true;
}

void OperationManager::abandon_new_operation(int id)
{
    const auto listed = position_of(operations, id);
    if (listed == operations.end())
        return;
    const binding abandoned = *listed;
    const ProbingApplication* app = probing_app();
    if (app && app->mill_turn)
        abandoned->DeleteNewWithCompanion();
    // Delete also takes a record that DeleteNewWithCompanion leaves (one made in preview has no
    // link), and the operation's result variables.
    abandoned->Delete();
    // The anchor point a save that failed stored for the record goes with it.
    if (abandoned->header.anchor_id >= 0)
        if (DB_LIST_ENT* anchor = probing::cam::FindEntityEntry(abandoned->header.anchor_id))
            probing::cam::DeleteEntityEntry(anchor, false, false, false, false, false);
    operations.erase(listed);
    if (current_id == id)
        current_id = -1;
}

bool OperationManager::load_current_operation()
{
    const binding current = find(current_id);
    if (current && probing::cam::is_probing_kind(current->operation_kind) && current->Load()) {
        current->reload = true;
        return true;
    }
    show_message_box(L"Torvane Probing", probing::translate(L"UnableToLoadOperationData"), MB_OK);
    return false;
}

void OperationManager::migrate_addin_file_names()
{
    operations.clear();
    for (const int id : probing::cam::OperationIdsOfAllMachineGroups()) {
        operations.push_back(make_binding(id));
        operations.back()->RenameLegacyAddinFile();
    }
}

std::vector<int> OperationManager::operation_ids() const
{
    std::vector<int> ids;
    for (const binding& b : operations)
        if (b)
            ids.push_back(b->id);
    return ids;
}

OperationManager::binding OperationManager::find(int id) const
{
    if (indexed_list_ != operations.data() || indexed_size_ != operations.size()) {
        positions_.clear();
        for (std::size_t i = operations.size(); i-- > 0;)
            if (operations[i])
                positions_[operations[i]->id] = i;
        indexed_list_ = operations.data();
        indexed_size_ = operations.size();
    }
    if (const auto found = positions_.find(id); found != positions_.end()) {
        const binding& b = operations[found->second];
        if (b && b->id == id)
            return b;
    }
    for (const binding& b : operations)
        if (b && b->id == id)
            return b;
    return nullptr;
}

std::shared_ptr<probing::operation> OperationManager::find_probing(int id) const
{
    const binding found = find(id);
    if (!found || !probing::cam::is_probing_kind(found->operation_kind))
        return nullptr;
    return std::dynamic_pointer_cast<probing::operation>(found);
}

OperationManager::binding OperationManager::current_operation() const
{
    return current_id < 0 ? nullptr : find(current_id);
}

std::vector<int> OperationManager::ids_in_group(int group_id) const
{
    std::vector<int> ids;
    for (const binding& b : operations) {
        if (!b)
            continue;
        const int group = record_group(b->id);
        if (group == group_id || probing::cam::IsInsideGroup(group, group_id))
            ids.push_back(b->id);
    }
    return ids;
}

OperationManager::binding OperationManager::first_selected_in_group(int group_id) const
{
    for (const int id : ids_in_group(group_id))
        if (const binding b = find(id); b->IsSelected())
            return b;
    return nullptr;
}

std::wstring OperationManager::operation_title_suffix(int id) const
{
    if (!find(id))
        return L"";
    const ::operation* record = probing::cam::FindHostOperation(id);
    return L": " + (record ? host::get_text(record->name) : std::wstring());
}
