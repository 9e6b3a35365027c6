// The host's operation list and operation_manager.
#pragma once

#include <torvane/operation.h>

#include <memory>
#include <unordered_map>
#include <vector>

struct DB_LIST_ENT;

// A list of records looked up by key. Records keep their address while others are added or
// removed, so a pointer to a listed record sees every later edit until the record is deleted.
template <class Key, class T, class Arg>
class TpMemLookupList {
public:
    int GetSize() const { return static_cast<int>(items_.size()); }
    T& operator[](int index) { return *items_[static_cast<std::size_t>(index)]; }
    const T& operator[](int index) const { return *items_[static_cast<std::size_t>(index)]; }

protected:
    std::vector<std::unique_ptr<T>> items_;
};

// The document's operation records, in host list order. Lookups by id go through an index
// of the first position of each id, made again after the list changed or when a hit no
// longer holds its id (a record's id edited in place).
class TpOpList : public TpMemLookupList<long, operation, const operation&> {
public:
    int IndexByID(long id) const;  // -1 when missing
    operation* OpByID(long id);    // the live record, or null

    // Stand-in controls (not host API).
    void insert_at(int index, const operation& record);
    void remove_at(int index);
    void clear()
    {
        items_.clear();
        positions_.clear();
    }

private:
    void index_positions() const;

    mutable std::unordered_map<long, int> positions_;
    mutable bool indexed_ = false;
};

class TpOpMgr {
public:
    TpOpList& GetMainOpList() { return list_; }

private:
    TpOpList list_;
};

namespace Hvn::Globals::Database {
TpOpMgr& MainOpMgr();
}

// The operation list's store, delete, regenerate, default and invalidate calls. `ok` is set to
// 1 on success, 0 on failure; `entry` is set to null: no entity list entry stands for an
// operation in the stand-in. Codes:
//   2  store or rewrite. A record whose id is 0 or less, or unknown, gets the next id
//      (next_operation_id: the id of a record deleted once it was no longer new is never given
//      again in the document),
//      written into `record`; a store that would take 2147483647, which no document holds,
//      fails, and is inserted after the last listed record of its group
//      (group_id), or at the end when the group has none. A known id overwrites the
//      listed record. Every store raises the change stamp (the larger of the listed and the
//      given stamp, plus one) in both the listed record and `record`.
//   4  delete the listed record with the id, its associated records and its NCI.
//   7  regenerate: cur_op becomes `record`. An empty regenerate entry means the host
//      regenerates its own operation: ok. Otherwise the entry of that name is called in the
//      add-in registered under the record's add-in file name (addin_registry.h); ok when it
//      returns 0, failure when the add-in or the entry is missing. The NCI's dirty mark is
//      cleared afterwards.
//   11 defaults: group_id becomes the active group (0 when none) and the three view records
//      become the Top view (view 1, identity, origin 0, plane id 1); nothing else is touched.
//   21 mark the NCI of the listed record with the id dirty.
// Any other code, or codes 4 and 21 for an unknown id, fail.
void operation_manager(operation* record, int code, DB_LIST_ENT** entry, char* ok);

namespace host {
// The next `n`-th call of operation_manager with `code` (1: the very next one) fails with
// ok 0 and no effect. One pending failure per code; a later call replaces it.
void fail_operation_manager(int code, int n = 1);
// The largest id of a record deleted since that was no longer new (0: none): code 4 of such a
// record and a loaded document's "last_operation_id" raise it. A record deleted while still
// new (new_mark 1: never saved, so nothing names it) gives its id back.
int last_operation_id();
void set_last_operation_id(int id);
// The id the next new record gets: one above the last one and every listed id.
int next_operation_id();
}  // namespace host
