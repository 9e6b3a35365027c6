#include "cam/entity_ref.h"

#include <torvane/entities.h>
#include <torvane/surfaces.h>

#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

namespace probing::cam {
namespace {

std::int32_t kind_of(std::int32_t type, bool face)
{
    switch (type) {
    case host::entity_point: return kind_point;
    case host::entity_line: return kind_line;
    case host::entity_arc: return kind_arc;
    case host::entity_surface: return face ? kind_solid_face : kind_surface;
    default: return kind_invalid;
    }
}

// The entity list by id. While the host's removal count is the one it was made or last brought
// up to date at, every entry it holds is still listed and the entries stored since sit after
// `tail`, so a miss indexes them by walking on from there (from the head when nothing is
// indexed yet). An entry deleted through the add-in is forgotten and the count taken on; any
// other removal makes the index anew at the next look-up.
using indexed_entry = std::pair<std::int32_t, DB_LIST_ENT*>;

struct lookup_index {
    std::uint64_t removals = 0;
    DB_LIST_ENT* tail = nullptr;                            // the last entry indexed; null: none
    std::unordered_map<std::int32_t, DB_LIST_ENT*> by_id;  // the first listed entry of each id
    std::vector<indexed_entry> in_order;                   // every entry indexed, in list order
};

lookup_index& index()
{
    static lookup_index instance;
    return instance;
}

bool is_indexed(const lookup_index& listed, const indexed_entry& entry)
{
    const auto found = listed.by_id.find(entry.first);
    return found != listed.by_id.end() && found->second == entry.second;
}

// Indexes the entries after the tail (every entry when there is none).
void index_new_entries(lookup_index& listed)
{
    DB_LIST_ENT* entry = listed.tail != nullptr ? listed.tail->next : Hvn::Globals::Database::DbStart();
    for (; entry != nullptr; entry = entry->next) {
        listed.by_id.emplace(entry->e.h.id, entry);
        listed.in_order.emplace_back(entry->e.h.id, entry);
        listed.tail = entry;
    }
}

DB_LIST_ENT* indexed(const lookup_index& listed, std::int32_t entity_id)
{
    const auto found = listed.by_id.find(entity_id);
    return found == listed.by_id.end() ? nullptr : found->second;
}

// Takes the index past the removals of the add-in's own deletion of these entries, listed
// when the index was last current; any other removal on the way leaves it to be made anew.
void forget_deleted(lookup_index& listed, std::uint64_t before, const std::vector<indexed_entry>& deleted)
{
    if (listed.removals != before || Hvn::Globals::Database::DbRemovalCount() != before + deleted.size())
        return;
    listed.removals += deleted.size();
    for (const indexed_entry& entry : deleted)
        if (is_indexed(listed, entry))
            listed.by_id.erase(entry.first);
    // A deleted id stored again later is indexed by the walk on from the tail, which is the
    // last entry still listed.
    while (!listed.in_order.empty() && !is_indexed(listed, listed.in_order.back()))
        listed.in_order.pop_back();
    listed.tail = listed.in_order.empty() ? nullptr : listed.in_order.back().second;
}

}  // namespace

DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id)
{
    lookup_index& listed = index();
    const std::uint64_t removals = Hvn::Globals::Database::DbRemovalCount();
    if (listed.removals != removals) {
        listed.by_id.clear();
        listed.in_order.clear();
        listed.tail = nullptr;
        listed.removals = removals;
    }
    if (DB_LIST_ENT* entry = indexed(listed, entity_id))
        return entry;
    index_new_entries(listed);
    return indexed(listed, entity_id);
}

bool DeleteEntityEntry(DB_LIST_ENT* entry, bool a, bool b, bool c, bool d, bool e)
{
    const std::uint64_t before = Hvn::Globals::Database::DbRemovalCount();
    const std::int32_t entity_id = entry != nullptr ? entry->e.h.id : -1;
    if (!DeleteEntity(entry, a, b, c, d, e))
        return false;
    forget_deleted(index(), before, {{entity_id, entry}});
    return true;
}

int DeleteOperationRecords(long operation_id)
{
    ent scratch;
    std::vector<indexed_entry> records;
    for (const ent_tp& record : GetAllTpEntities(operation_id, &scratch, false))
        records.emplace_back(record.h.id, record.h.eptr);
    const std::uint64_t before = Hvn::Globals::Database::DbRemovalCount();
    const int deleted = tp_del_all(operation_id, false, false);
    forget_deleted(index(), before, records);
    return deleted;
}

ResolvedEntity::ResolvedEntity(std::int32_t entity_id, std::int32_t face_tag)
{
    const DB_LIST_ENT* entry = FindEntityEntry(entity_id);
    if (entry == nullptr)
        return;
    if (face_tag < 0) {
        record_ = &entry->e;
        return;
    }
    temporary_count_ = ps_tag_to_tv_ents(entry->e.u.solid.body_tag + face_tag, &temporaries_);
    if (temporary_count_ == 1 && temporaries_[0] != nullptr)
        record_ = &temporaries_[0]->e;
}

ResolvedEntity::~ResolvedEntity()
{
    for (int i = 0; i < temporary_count_; ++i)
        DeleteEntityEntry(temporaries_[i], false, false, true, false, true);
    std::free(temporaries_);
}

CamEntityRef::CamEntityRef(std::int32_t entity_id, std::int32_t face_tag) : cam_id(entity_id), cam_tag(face_tag)
{
    if (entity_id >= 0) {
        const ResolvedEntity entity(entity_id, face_tag);
        if (entity.get() != nullptr)
            kind = kind_of(entity.get()->h.type, face_tag >= 0);
    }
    if (kind == kind_invalid) {
        cam_id = -1;
        cam_tag = -1;
    }
}

}  // namespace probing::cam
