#include "cam/entity_ref.h"

#include <torvane/entities.h>
#include <torvane/surfaces.h>

#include <cstdlib>
#include <unordered_map>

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

// The entity list by id, while a scope lives. Entries stored since it was made sit after
// `tail`, so a miss indexes them by walking on from there; an entry deleted through
// DeleteEntityEntry is forgotten, and the host's removal of an operation's records drops the
// index, made again by the next look-up.
struct lookup_index {
    int scopes = 0;
    bool built = false;
    DB_LIST_ENT* tail = nullptr;  // the last entry indexed; null: walk from the head
    std::unordered_map<std::int32_t, DB_LIST_ENT*> entries;
};

lookup_index& index()
{
    static lookup_index instance;
    return instance;
}

DB_LIST_ENT* walk_to(std::int32_t entity_id)
{
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        if (entry->e.h.id == entity_id)
            return entry;
    return nullptr;
}

// Indexes the entries after the tail (every entry when the tail is not known).
void index_new_entries(lookup_index& listed)
{
    DB_LIST_ENT* entry = listed.tail != nullptr ? listed.tail->next : Hvn::Globals::Database::DbStart();
    for (; entry != nullptr; entry = entry->next) {
        listed.entries.emplace(entry->e.h.id, entry);
        listed.tail = entry;
    }
}

DB_LIST_ENT* indexed(lookup_index& listed, std::int32_t entity_id)
{
    const auto found = listed.entries.find(entity_id);
    return found == listed.entries.end() ? nullptr : found->second;
}

}  // namespace

DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id)
{
    lookup_index& listed = index();
    if (listed.scopes == 0)
        return walk_to(entity_id);
    if (!listed.built) {
        listed.entries.clear();
        listed.tail = nullptr;
        index_new_entries(listed);
        listed.built = true;
        return indexed(listed, entity_id);
    }
    if (DB_LIST_ENT* entry = indexed(listed, entity_id))
        return entry;
    if (listed.tail == nullptr)  // the last indexed entry went: index the list anew
        listed.entries.clear();
    index_new_entries(listed);
    return indexed(listed, entity_id);
}

bool DeleteEntityEntry(DB_LIST_ENT* entry, bool a, bool b, bool c, bool d, bool e)
{
    lookup_index& listed = index();
    if (listed.built && entry != nullptr) {
        if (const auto found = listed.entries.find(entry->e.h.id); found != listed.entries.end() && found->second == entry)
            listed.entries.erase(found);
        if (entry == listed.tail)
            listed.tail = nullptr;
    }
    return DeleteEntity(entry, a, b, c, d, e);
}

void DropEntityLookups()
{
    lookup_index& listed = index();
    listed.entries.clear();
    listed.built = false;
    listed.tail = nullptr;
}

EntityLookupScope::EntityLookupScope() { ++index().scopes; }

EntityLookupScope::~EntityLookupScope()
{
    if (--index().scopes == 0)
        DropEntityLookups();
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
