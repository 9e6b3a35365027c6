/*
 * Holds the document's operation list and carries out the numbered requests made through
 * operation_manager: store, remove, regenerate, fill defaults and mark dirty. Each request may
 * first be made to fail by a countdown set with fail_operation_manager. The list finds operations
 * by id through an index built on demand and checked on use. New ids come from the largest id in
 * the list or in handed_out, whichever is greater, so these two together decide what is given
 * next.
 */
#include "document_parts.h"

#include <torvane/addin_registry.h>
#include <torvane/entities.h>
#include <torvane/machine_groups.h>
#include <torvane/nci.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>
#include <torvane/views.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

TpOpMgr& main_manager()
{
    static TpOpMgr manager;
    return manager;
}

int& handed_out()
{
    static int largest = 0;
    return largest;
}

std::map<int, int>& pending_failures()  // code -> calls left until the failing one
{
    static std::map<int, int> failures;
    return failures;
}

// Counts down on each call with this code and fires once: with a count of 3, two calls pass, the
// third fails, and the entry is gone for the fourth.
bool failure_due(int code)
{
    auto& failures = pending_failures();
    const auto found = failures.find(code);
    if (found == failures.end())
        return false;
    if (--found->second > 0)
        return false;
    failures.erase(found);
    return true;
}

bool store(TpOpList& list, operation& record)
{
    operation* listed = record.op_id > 0 ? list.OpByID(record.op_id) : nullptr;
    if (listed) {
        // The stamp ends above both copies: listed 5 and incoming 3 give 6. The caller's record
        // gets the new stamp too.
        record.change_stamp = std::max(listed->change_stamp, record.change_stamp) + 1;
        *listed = record;
        return true;
    }
    // A new operation goes after the last one of its group, or at the end if the group has none:
    // groups 1, 1, 2 take another 1 at index 2.
    int insert_at = list.GetSize();
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].group_id == record.group_id)
            insert_at = i + 1;
    // The largest integer is no operation id a document can hold: a store that would take it fails.
    const int id = host::next_operation_id();
    if (id == std::numeric_limits<int>::max())
        return false;
    record.op_id = id;
    record.change_stamp += 1;
    list.insert_at(insert_at, record);
    return true;
}

bool regenerate(const operation& record)
{
    // The entry function takes no arguments, so the operation is put in cur_op before the call.
    cur_op = record;
    bool done = true;
    const std::wstring entry = host::get_text(record.regenerate_entry);
    if (!entry.empty()) {
        const std::string narrow(entry.begin(), entry.end());
        const host::addin_entry function = host::find_addin_entry(host::get_text(record.addin_file), narrow);
        // An entry that is named but not found counts as failure, while an empty name counts as
        // success.
        done = function != nullptr && function() == 0;
    }
    host::set_nci_dirty(record.op_id, false);
    return done;
}

bool remove(TpOpList& list, int id)
{
    const int index = list.IndexByID(id);
    if (index < 0)
        return false;
    // Read now, because remove_at destroys the record.
    const bool still_new = list[index].new_mark == 1;
    tp_del_all(id, false, false);
    host::erase_nci(id);
    host::set_nc_file_name(id, L"");
    list.remove_at(index);
    // The id of a record that was saved (or loaded) is not given again; a record still new was
    // never saved or posted, so nothing names it.
    if (!still_new)
        handed_out() = std::max(handed_out(), id);
    // If ids up to 5 remain and nothing higher was handed out, removing a saved 9 makes the next
    // id 10, but removing a new 9 makes it 6.
    return true;
}

void fill_defaults(operation& record)
{
    record.group_id = host::active_group_id();
    for (auto& view : record.views)
        host::write_view_record(view, 1, 1);
}

bool run(operation* record, int code)
{
    TpOpList& list = main_manager().GetMainOpList();
    switch (code) {
    case 2:
        return store(list, *record);
    case 4:
        return remove(list, record->op_id);
    case 7:
        return regenerate(*record);
    case 11:
        fill_defaults(*record);
        return true;
    case 21:
        // Checked first, as marking an unknown id would create an NCI entry for it.
        if (list.IndexByID(record->op_id) < 0)
            return false;
        host::set_nci_dirty(record->op_id, true);
        return true;
    default:
        return false;
    }
}

}  // namespace

void TpOpList::index_positions() const
{
    positions_.clear();
    // emplace ignores an id already present, so the first of two equal ids is the one found.
    for (std::size_t i = 0; i < items_.size(); ++i)
        positions_.emplace(items_[i]->op_id, static_cast<int>(i));
    indexed_ = true;
}

int TpOpList::IndexByID(long id) const
{
    // The position counts only if the record there still has this id, which guards against ids
    // changed in place.
    const auto hit = [this, id] {
        const auto found = positions_.find(id);
        return found != positions_.end() && items_[static_cast<std::size_t>(found->second)]->op_id == id
                   ? found->second
                   : -1;
    };
    if (!indexed_) {
        index_positions();
        return hit();
    }
    if (const int index = hit(); index >= 0)
        return index;
    // A miss is checked against the list itself: ids can change in place.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->op_id == id) {
            index_positions();
            return hit();
        }
    return -1;
}

// Records are held by unique_ptr, so the pointer survives inserts and the removal of other
// operations, but not the removal of its own.
operation* TpOpList::OpByID(long id)
{
    const int index = IndexByID(id);
    return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

void TpOpList::insert_at(int index, const operation& record)
{
    items_.insert(items_.begin() + index, std::make_unique<operation>(record));
    // Appending moves no position: the index takes the new one (an id listed before keeps its
    // first position), so a document loads in time that grows with its operations.
    if (indexed_ && index + 1 == GetSize())
        positions_.emplace(record.op_id, index);
    else
        indexed_ = false;
}

void TpOpList::remove_at(int index)
{
    items_.erase(items_.begin() + index);
    // Later positions have shifted down, so the next lookup rebuilds the index.
    indexed_ = false;
}

TpOpMgr& Hvn::Globals::Database::MainOpMgr() { return main_manager(); }

void operation_manager(operation* record, int code, DB_LIST_ENT** entry, char* ok)
{
    if (entry)
        *entry = nullptr;
    // A null record stops here and does not use up a pending failure.
    const bool done = record != nullptr && !failure_due(code) && run(record, code);
    if (ok)
        *ok = done ? 1 : 0;
}

namespace host {

void fail_operation_manager(int code, int n) { pending_failures()[code] = std::max(n, 1); }

void reset_operations()
{
    main_manager().GetMainOpList().clear();
    pending_failures().clear();
    handed_out() = 0;
}

int last_operation_id() { return handed_out(); }

void set_last_operation_id(int id) { handed_out() = std::max(id, 0); }

// Reserves nothing: two calls with no store between them give the same id.
int next_operation_id()
{
    const TpOpList& list = main_manager().GetMainOpList();
    int largest = handed_out();
    for (int i = 0; i < list.GetSize(); ++i)
        largest = std::max(largest, list[i].op_id);
    return largest + 1;
}

}  // namespace host
