/*
 * Keeps NCI records in memory by operation id and serves them through nci_manager, which logs the
 * function code and passes the call to run. A rewrite is a sequence on one operation: function 3
 * opens it, 1 appends to a pending list and 4 puts that list in place of the old records. Function
 * 0 reads one record and moves the caller's position on. The host functions inspect, preset or
 * clear the same store.
 */
#include "document_parts.h"
#include "nci_header.h"

#include <torvane/nci.h>
#include <torvane/op_list.h>

#include <cstring>
#include <map>

namespace host {
namespace {

struct operation_nci {
    std::vector<nci_bin> records;
    bool dirty = false;
    std::vector<nci_bin> pending;
    nci_bin start{};
    // The plane header a read from position 0 made, kept for the rest of that pass.
    std::vector<nci_bin> header;
};

struct nci_store {
    std::map<int, operation_nci> operations;
    bool writes_fail = false;
    std::vector<int> calls;
};

nci_store& store()
{
    static nci_store instance;
    return instance;
}

bool is_move(const nci_bin& record) { return record.code >= 0 && record.code <= 3; }

bool listed(int operation_id)
{
    return Hvn::Globals::Database::MainOpMgr().GetMainOpList().IndexByID(operation_id) >= 0;
}

bool run(int operation_id, int function, nci_bin* record, long* position)
{
    if (!listed(operation_id) || !record || !position)
        return false;
    const bool write = function == 3 || function == 1 || function == 4;
    // Simulated failure covers opening, appending and committing, while reads still work.
    if (write && store().writes_fail)
        return false;
    // The lookup creates an empty entry for an operation not seen before, which is why
    // nci_operation_ids skips entries without records.
    operation_nci& nci = store().operations[operation_id];
    switch (function) {
    case 3:
        *position = 0;
        // The old records stay in place until function 4, so a rewrite that is never closed leaves
        // them as they were.
        nci.pending.clear();
        nci.pending.reserve(nci.records.size());  // a rewrite is mostly the size it replaces
        nci.start = *record;
        return true;
    case 5:
    case 2:
    case 11:
        return true;
    case 0: {
        // An empty or dirty operation is read from a generated header, rebuilt at position 0. Its
        // ten records answer positions 0 to 9, and the read at 10 fails.
        const bool from_header = nci.records.empty() || nci.dirty;
        if (from_header && (*position == 0 || nci.header.empty()))
            nci.header = plane_header(operation_id);
        const std::vector<nci_bin>& records = from_header && !nci.header.empty() ? nci.header : nci.records;
        // A move record stops the read just as the end of the list does, with the record and
        // position left unchanged.
        if (*position < 0 || static_cast<std::size_t>(*position) >= records.size() ||
            is_move(records[static_cast<std::size_t>(*position)]))
            return false;
        *record = records[static_cast<std::size_t>(*position)];
        ++*position;
        return true;
    }
    case 1:
        nci.pending.push_back(*record);
        return true;
    case 4:
        nci.records = std::move(nci.pending);
        nci.pending.clear();
        nci.dirty = false;
        return true;
    default:
        return false;
    }
}

const operation_nci* find(int operation_id)
{
    const auto found = store().operations.find(operation_id);
    return found == store().operations.end() ? nullptr : &found->second;
}

}  // namespace

const std::vector<nci_bin>& nci_records(int operation_id)
{
    // Gives callers a valid reference even for an operation without an entry.
    static const std::vector<nci_bin> none;
    const operation_nci* nci = find(operation_id);
    return nci ? nci->records : none;
}

void set_nci_records(int operation_id, std::vector<nci_bin> records)
{
    // The dirty mark is not touched: an operation still marked dirty goes on reading as its
    // header.
    store().operations[operation_id].records = std::move(records);
}

bool nci_dirty(int operation_id)
{
    const operation_nci* nci = find(operation_id);
    return nci && nci->dirty;
}

void set_nci_dirty(int operation_id, bool dirty) { store().operations[operation_id].dirty = dirty; }

nci_bin nci_session_start(int operation_id)
{
    const operation_nci* nci = find(operation_id);
    return nci ? nci->start : nci_bin{};
}

void erase_nci(int operation_id) { store().operations.erase(operation_id); }

std::vector<int> nci_operation_ids()
{
    std::vector<int> ids;
    for (const auto& [id, nci] : store().operations)
        if (!nci.records.empty())
            ids.push_back(id);
    return ids;
}

void fail_nci_writes(bool on) { store().writes_fail = on; }

const std::vector<int>& nci_calls() { return store().calls; }

void clear_nci_calls() { store().calls.clear(); }

void reset_nci() { store() = nci_store{}; }

}  // namespace host

int bnci_bytes(int, int) { return static_cast<int>(sizeof(nci_bin)); }

void nci_manager(int operation_id, int function, nci_bin* record, long* position, bool* ok)
{
    // Logged before the call runs, so refused calls are in the list too.
    host::store().calls.push_back(function);
    const bool done = host::run(operation_id, function, record, position);
    if (ok)
        *ok = done;
}
