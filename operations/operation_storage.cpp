// Chunked storage of an operation's data in associated records of the host document.
#include "operations/cam_operation.h"

#include "cam/entity_ref.h"
#include "cam/entity_storage.h"
#include "cam/host_levels.h"
#include "cam/operation_groups.h"
#include "operations/operation_creation.h"
#include "utility/debug_log.h"

#include <torvane/chains.h>
#include <torvane/entities.h>
#include <torvane/main_attributes.h>
#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace probing::cam {

namespace {

// The record's data area is aligned by its widest members for the types read in place.
static_assert(alignof(decltype(ent::u)) >= alignof(::operation) && alignof(decltype(ent::u)) >= alignof(ChunkRecord));

::operation& record_of(ent& operation_entity) { return *reinterpret_cast<::operation*>(operation_entity.u.bytes); }

// A record of the layout shared by chunks and geometry records, owned by the operation.
ent make_stored_record(std::int32_t operation_id, const ent& referenced, const ent* operation_entity, std::int16_t kind)
{
    // Both structures are zeroed before a field is set, so the bytes that no line here fills,
    // padding included, reach the document as zeros and not as leftovers of the stack.
    ent record;
    std::memset(&record, 0, sizeof record);
    record.h.type = host::entity_associated;
    record.h.association = stored_data_association;
    record.h.owner = operation_id;
    ChunkRecord data;
    std::memset(&data, 0, sizeof data);
    data.operation_id = operation_id;
    data.entity_id = referenced.h.id;
    data.entity_type = referenced.h.type;
    // The eight bytes stay zero when no operation entity is given, as StoreChainGeometry does
    // after a failed retrieve.
    if (operation_entity != nullptr)
        std::memcpy(data.operation_bytes, reinterpret_cast<const unsigned char*>(operation_entity) + 32, 8);
    data.record_kind = kind;
    std::memcpy(record.u.bytes, &data, sizeof data);
    return record;
}

// A field of a record of the chunk layout, read without copying the record.
template <typename Field>
Field chunk_field(const unsigned char* data, std::size_t offset)
{
    // memcpy reads the field at any byte offset, so the data needs no alignment for Field.
    Field field;
    std::memcpy(&field, data + offset, sizeof field);
    return field;
}

// Chunks and geometry records carry the same association and owner, and record_kind tells them
// apart; without this test a geometry record would be joined into the text.
bool is_chunk(const unsigned char* data)
{
    return chunk_field<std::int16_t>(data, offsetof(ChunkRecord, record_kind)) == chunk_record_kind;
}

// An entry joins `stored` only when the host reports success, so a rollback deletes exactly the
// records that were made.
bool store_record(ent& record, std::vector<DB_LIST_ENT*>& stored)
{
    DB_LIST_ENT* entry = nullptr;
    bool ok = false;
    store_ent_assoc(&record, &entry, stored_data_association, &ok);
    if (ok)
        stored.push_back(entry);
    return ok;
}

void remove_records(const std::vector<DB_LIST_ENT*>& entries)
{
    for (DB_LIST_ENT* entry : entries)
        DeleteEntityEntry(entry, false, false, false, false, false);
}

// Stores the ::operation record held in its entity record after marking the associations.
bool rewrite_operation(ent& operation_entity)
{
    ::operation& record = record_of(operation_entity);
    // `record` refers into operation_entity, so the flags, and the stored_records count raised by
    // the callers, go out with both calls below.
    record.flag_276 = 1;
    record.flag_279 = 0;
    rewrite_ent_assoc(&operation_entity, false);
    if (CallOperationManager(record, 2))
        return true;
    utility::write_log(L"Operation::SaveOperationData() - Failed to rewrite operation!\n");
    return false;
}

// The chunks' text in index order; false, with nothing joined, unless the indexes run 1 ... n
// with no gap and no repeat.
bool join_chunks(const std::vector<ent_tp>& records, std::vector<char>& text)
{
    // The pairs point into the payloads, so the sort moves only indexes and pointers; `records`
    // must stay alive until the text is inserted.
    std::vector<std::pair<std::uint64_t, const unsigned char*>> chunks;
    chunks.reserve(records.size());
    for (const ent_tp& record : records)
        if (record.h.association == stored_data_association && is_chunk(record.data))
            chunks.emplace_back(chunk_field<std::uint64_t>(record.data, offsetof(ChunkRecord, index)),
                                record.data + offsetof(ChunkRecord, payload));
    std::stable_sort(chunks.begin(), chunks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // After the sort the chunk at place i must have the index i + 1. Indexes 1, 2, 4 fail at i = 2
    // because 4 is not 3, and 1, 2, 2 fail there as well. No chunk at all passes and leaves the
    // text as it was, which is why LoadOperationData tests for empty text itself.
    for (std::size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].first != i + 1) {
            utility::write_log(L"Operation::LoadOperationData() - Chunks missing or repeated, data not loaded!\n");
            return false;
        }
    text.reserve(text.size() + chunks.size() * chunk_payload_size);
    // As chars, so that the insert copies each payload in one move, not byte by byte.
    for (const auto& [index, payload] : chunks) {
        const char* bytes = reinterpret_cast<const char*>(payload);
        // SaveOperationData fills the unused end of a payload with zeros, so the first zero byte
        // ends the chunk's text, and a full payload is taken whole. The text must therefore hold
        // no zero byte of its own.
        const void* zero = std::memchr(bytes, 0, chunk_payload_size);
        text.insert(text.end(), bytes, zero ? static_cast<const char*>(zero) : bytes + chunk_payload_size);
    }
    return true;
}

}  // namespace

// Reads only the records stored under this id, without the fallback to the header's id that
// LoadOperationData has. A broken run of indexes gives an empty result, the same as no data.
std::vector<char> ReadStoredChunks(int operation_id)
{
    ent scratch;
    std::vector<char> text;
    join_chunks(GetAllTpEntities(operation_id, &scratch, true), text);
    return text;
}

// Adds the stored text at the end of `data`. On false `data` is untouched, whether the chunks were
// incomplete or there was no text.
bool cam_operation::LoadOperationData(std::vector<char>& data)
{
    OutputDebugStringW(L"cam::Operation::LoadOperationData()\n");
    // The operation's own records first: a record the host copied names its original in the
    // header it was loaded with, and reads the original's records only while it has none of
    // its own, so that it never takes the original's later edits.
    ent scratch;
    std::vector<ent_tp> records;
    if (id >= 0)
        records = GetAllTpEntities(id, &scratch, true);
    if (records.empty() && header.operation_id >= 0 && header.operation_id != id)
        records = GetAllTpEntities(header.operation_id, &scratch, true);
    std::vector<char> text;
    if (!join_chunks(records, text))
        return false;
    if (text.empty())
        return false;
    if (data.empty())
        data = std::move(text);
    else
        data.insert(data.end(), text.begin(), text.end());
    return true;
}

// The geometry comes first, then the anchor point the chunks refer to, then the chunks, and the
// rewritten operation last. The geometry records and chunks stored on the way are noted, and a
// failure deletes them again, so that no partial run of chunks remains for join_chunks to refuse.
// `data` is emptied whatever the outcome.
bool cam_operation::SaveOperationData(std::vector<char>& data)
{
    OutputDebugStringW(L"cam::Operation::SaveOperationData()\n");
    const std::vector<char> text = std::move(data);
    data.clear();
    std::vector<DB_LIST_ENT*> stored;
    // The list is captured by reference, so this deletes what it holds at the moment of the
    // failure.
    const auto fail = [&stored] {
        remove_records(stored);
        return false;
    };
    if (!referenced_entity_ids.empty()) {
        ::operation* record = FindHostOperation(id);
        if (record == nullptr) {
            utility::write_log(L"Operation::SaveOperationData() - Operation is nullptr!\n");
            return false;
        }
        bool complete = true;
        StoreChainGeometry(record, referenced_entity_ids, &stored, &complete);
        if (!complete)
            return fail();
    }
    // The anchor of an earlier save is used again while its entity exists; one that is gone is
    // replaced.
    DB_LIST_ENT* anchor = header.anchor_id >= 0 ? FindEntityEntry(header.anchor_id) : nullptr;
    if (anchor == nullptr) {
        OutputDebugStringW(L"cam::Operation::SaveOperationData() - Create Probing level geometry\n");
        // The point lies at id + 1000 on each axis: operation 7 gets (1007, 1007, 1007), and no
        // two operations share a place.
        const double at = id + 1000.0;
        if (!StorePoint(at, at, at, anchor, main_color, GetProbingDataLevel()))
            return fail();
        // The point is not in `stored`, so a later failure leaves it in the document; the id kept
        // here lets the next save use it again and abandon_new_operation delete it.
        header.anchor_id = anchor->e.h.id;
    }
    ent anchor_record;
    get_ent_from_eptr(anchor, &anchor_record);
    ent operation_entity;
    // The operation is retrieved only now because StoreChainGeometry rewrites it with a raised
    // stored_records; an earlier copy would put the old count back at the end.
    if (!Hvn::Tool::TpPartOpList::DatabaseRetrieve(id, &operation_entity, false, true)) {
        utility::write_log(L"Operation::SaveOperationData() - Operation is nullptr!\n");
        return fail();
    }
    // The division rounds down, and the one added gives at least one chunk. If the payload size
    // were 100, 250 bytes would make chunks of 100, 100 and 50, 200 bytes two full chunks and an
    // empty one, and empty text a single empty chunk.
    const std::size_t count = text.size() / chunk_payload_size + 1;
    // One record for every chunk: its header is put back after each store, which gives it an
    // id and an entry, and only the index and the payload change.
    ent chunk = make_stored_record(id, anchor_record, &operation_entity, chunk_record_kind);
    const ent_header chunk_header = chunk.h;
    ChunkRecord& chunk_data = *reinterpret_cast<ChunkRecord*>(chunk.u.bytes);
    for (std::size_t i = 0; i < count; ++i) {
        chunk.h = chunk_header;
        chunk_data.index = i + 1;
        const std::size_t begin = i * chunk_payload_size;
        const std::size_t length = std::min(chunk_payload_size, text.size() - begin);
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(begin), length, chunk_data.payload);
        // The buffer still holds the previous chunk's payload, whose end would otherwise be read
        // back as text after a shorter last chunk.
        std::fill(chunk_data.payload + length, chunk_data.payload + chunk_payload_size, 0);
        const bool ok = store_record(chunk, stored);
        ++record_of(operation_entity).stored_records;
        if (!ok) {
            utility::write_log(L"Operation::SaveOperationData() - Chunk not saved!\n");
            return fail();
        }
    }
    if (!rewrite_operation(operation_entity))
        return fail();
    return true;
}

// Between the save and the removal both sets of chunks exist, and join_chunks would refuse their
// repeated indexes, so nothing may load the operation in between. A failed save leaves the earlier
// chunks in place.
bool cam_operation::ReplaceOperationData(std::vector<char>& data)
{
    // Gathered before the save, since the new chunks have the same owner and kind and would be
    // deleted with the old ones.
    std::vector<DB_LIST_ENT*> previous;
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        if (entry->e.h.owner == id && entry->e.h.association == stored_data_association && is_chunk(entry->e.u.bytes))
            previous.push_back(entry);
    if (!cam_operation::SaveOperationData(data))
        return false;
    remove_records(previous);
    return true;
}

// Points become geometry records of the operation, and entities of other types go together into
// one chain. `complete` speaks only of the point records; the return value tells whether the
// operation was rewritten and the curves could be chained.
bool StoreChainGeometry(::operation* record, const std::set<std::int32_t>& entity_ids, std::vector<DB_LIST_ENT*>* stored,
                        bool* complete)
{
    ent operation_entity;
    std::memset(&operation_entity, 0, sizeof operation_entity);
    const bool retrieved = Hvn::Tool::TpPartOpList::DatabaseRetrieve(record->op_id, &operation_entity, false, true);
    if (!retrieved) {
        utility::write_log(L"StoreChainGeometry - Could not retrieve operation from db!\n");
        std::memcpy(operation_entity.u.bytes, record, sizeof *record);
    }
    std::vector<DB_LIST_ENT*> new_records;
    std::vector<const DB_LIST_ENT*> curves;
    {
        const EntityLookupScope lookups;
        for (const std::int32_t entity_id : entity_ids) {
            const DB_LIST_ENT* entry = FindEntityEntry(entity_id);
            // An id whose entity no longer exists is passed over and does not count as incomplete.
            if (entry == nullptr)
                continue;
            if (entry->e.h.type != host::entity_point) {
                curves.push_back(entry);
                continue;
            }
            ent geometry = make_stored_record(record->op_id, entry->e, retrieved ? &operation_entity : nullptr,
                                              geometry_record_kind);
            if (!store_record(geometry, new_records)) {
                utility::write_log(L"Operation::SaveOperationData() - Chunk not saved!\n");
                if (complete != nullptr)
                    *complete = false;
            }
            ++record_of(operation_entity).stored_records;
        }
    }
    // Handed over even when a point failed, so that the caller's rollback reaches the records that
    // were stored.
    if (stored != nullptr)
        stored->insert(stored->end(), new_records.begin(), new_records.end());
    if (!rewrite_operation(operation_entity))
        return false;
    if (curves.empty())
        return true;
    chain_manager_info info;
    info.operation_id = record->op_id;
    info.action = 2;
    bool ok = false;
    chain_manager(&info, 0, &ok, 0);
    CHAIN* chain = nullptr;
    int entries = 0;
    // `chain` and `entries` carry over from curve to curve, which makes all of them one chain. The
    // chain memory is freed on the failing path as well.
    for (const DB_LIST_ENT* curve : curves)
        if (add_curve_to_chain(&curve->e, 0, true, 4, &chain, &entries, -1) != 0) {
            free_chain_mem();
            return false;
        }
    append_chain(&info.chains, chain);
    info.action = 1;
    chain_manager(&info, 1, &ok, 0);
    free_chain_mem();
    info.action = 3;
    info.values[0] = 1;
    info.values[1] = 1;
    host::set_text(info.name, L"Chain 1");
    chain_manager(&info, 0, &ok, 0);
    unselect_chains(info.chains, 4, false);
    return true;
}

}  // namespace probing::cam
