#include "cam/entity_ref.h"

#include <torvane/entities.h>
#include <torvane/surfaces.h>

#include <cstdlib>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace probing::cam {
namespace {

bool entities_replayed = false;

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

// The entity list by id, while a scope lives or a posting call left it: the entries from the
// head up to `tail`, so that a look-up walks no further than the entry it looks for. Entries
// stored since sit after the tail, so a miss indexes on from there; an entry deleted through
// the add-in is forgotten, and the last indexed entry still listed becomes the tail.
using indexed_entry = std::pair<std::int32_t, DB_LIST_ENT*>;

struct lookup_index {
    int scopes = 0;
    int keepers = 0;
    DB_LIST_ENT* tail = nullptr;                            // the last entry indexed; null: none
    std::unordered_map<std::int32_t, DB_LIST_ENT*> by_id;  // the first listed entry of each id
    std::vector<indexed_entry> in_order;                   // every entry indexed, in list order
};

// Never destroyed, so that a posting context that outlives it at exit still lets its keeper
// go; with no keeper left it holds nothing on the heap.
lookup_index& index()
{
    alignas(lookup_index) static unsigned char storage[sizeof(lookup_index)];
    static lookup_index* const instance = new (storage) lookup_index;
    return *instance;
}

void drop(lookup_index& listed)
{
    listed.tail = nullptr;
    // Moved-from temporaries take the memory with them (assigning {} would keep it).
    decltype(listed.by_id)().swap(listed.by_id);
    decltype(listed.in_order)().swap(listed.in_order);
}

DB_LIST_ENT* walk_to(std::int32_t entity_id)
{
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        if (entry->e.h.id == entity_id)
            return entry;
    return nullptr;
}

bool is_indexed(const lookup_index& listed, const indexed_entry& entry)
{
    const auto found = listed.by_id.find(entry.first);
    return found != listed.by_id.end() && found->second == entry.second;
}

// Indexes the entries after the tail (from the head when there is none) up to the first one
// with that id, which it gives; null when the walk reaches the end of the list.
DB_LIST_ENT* index_up_to(lookup_index& listed, std::int32_t entity_id)
{
    DB_LIST_ENT* entry = listed.tail != nullptr ? listed.tail->next : Hvn::Globals::Database::DbStart();
    for (; entry != nullptr; entry = entry->next) {
        const std::int32_t id = entry->e.h.id;
        listed.by_id.emplace(id, entry);
        listed.in_order.emplace_back(id, entry);
        listed.tail = entry;
        if (id == entity_id)  // the first listed: a listed id is found before any walk
            return entry;
    }
    return nullptr;
}

// Forgets entries that left the list (an entry is known by its id and address, neither read
// from the entry itself). A deleted id stored again later is indexed by the walk on from the
// tail, which is the last entry still listed.
void forget(lookup_index& listed, const std::vector<indexed_entry>& deleted)
{
    if (listed.tail == nullptr)
        return;
    for (const indexed_entry& entry : deleted)
        if (is_indexed(listed, entry))
            listed.by_id.erase(entry.first);
    while (!listed.in_order.empty() && !is_indexed(listed, listed.in_order.back()))
        listed.in_order.pop_back();
    listed.tail = listed.in_order.empty() ? nullptr : listed.in_order.back().second;
    if (listed.tail == nullptr)
        drop(listed);
}

}  // namespace

DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id)
{
    lookup_index& listed = index();
    if (listed.scopes == 0)
        return walk_to(entity_id);
    if (const auto found = listed.by_id.find(entity_id); found != listed.by_id.end())
        return found->second;
    return index_up_to(listed, entity_id);
}

bool DeleteEntityEntry(DB_LIST_ENT* entry, bool a, bool b, bool c, bool d, bool e)
{
    const std::int32_t entity_id = entry != nullptr ? entry->e.h.id : -1;
    if (!DeleteEntity(entry, a, b, c, d, e))
        return false;
    forget(index(), {{entity_id, entry}});
    return true;
}

int DeleteOperationRecords(long operation_id)
{
    ent scratch;
    std::vector<indexed_entry> records;
    for (const ent_tp& record : GetAllTpEntities(operation_id, &scratch, false))
        records.emplace_back(record.h.id, record.h.eptr);
    const int deleted = tp_del_all(operation_id, false, false);
    forget(index(), records);
    return deleted;
}

void DropEntityLookups() { drop(index()); }

EntityLookupScope::EntityLookupScope(LookupCall call) : call_(call)
{
    lookup_index& listed = index();
    // Outside any scope the index holds entries only as a posting call left them while a
    // keeper lives (anything else drops it), so only a post's call may start from them.
    if (listed.scopes++ == 0 && call != LookupCall::post)
        drop(listed);
}

EntityLookupScope::~EntityLookupScope()
{
    lookup_index& listed = index();
    if (--listed.scopes > 0)
        return;
    if (call_ == LookupCall::command || listed.keepers == 0)
        drop(listed);
}

EntityLookupKeeper::EntityLookupKeeper()
{
    lookup_index& listed = index();
    ++listed.keepers;
    if (listed.scopes == 0)
        drop(listed);
}

EntityLookupKeeper::~EntityLookupKeeper()
{
    lookup_index& listed = index();
    --listed.keepers;
    if (listed.scopes == 0)
        drop(listed);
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
    if (kind == kind_invalid && !(entities_replayed && entity_id >= 0)) {
        cam_id = -1;
        cam_tag = -1;
    }
}

replayed_entities::replayed_entities() { entities_replayed = true; }

replayed_entities::~replayed_entities() { entities_replayed = false; }

}  // namespace probing::cam
