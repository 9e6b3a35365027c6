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

// Readers that look up a few entities walk the list; the index pays from this many on.
constexpr int walks_before_index = 16;

struct lookup_index {
    int scopes = 0;
    int walks = 0;
    bool built = false;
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

}  // namespace

DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id)
{
    lookup_index& listed = index();
    if (listed.scopes > 0 && !listed.built && ++listed.walks > walks_before_index) {
        for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
            listed.entries.emplace(entry->e.h.id, entry);
        listed.built = true;
    }
    if (listed.built)
        if (const auto found = listed.entries.find(entity_id); found != listed.entries.end())
            return found->second;
    return walk_to(entity_id);
}

EntityLookupScope::EntityLookupScope() { ++index().scopes; }

EntityLookupScope::~EntityLookupScope()
{
    lookup_index& listed = index();
    if (--listed.scopes > 0)
        return;
    listed.entries.clear();
    listed.built = false;
    listed.walks = 0;
}

ResolvedEntity::ResolvedEntity(std::int32_t entity_id, std::int32_t face_tag)
{
    const DB_LIST_ENT* entry = FindEntityEntry(entity_id);
    if (entry == nullptr || !get_ent_from_eptr(entry, &record_))
        return;
    if (face_tag < 0) {
        found_ = true;
        return;
    }
    temporary_count_ = ps_tag_to_tv_ents(record_.u.solid.body_tag + face_tag, &temporaries_);
    found_ = temporary_count_ == 1 && get_ent_from_eptr(temporaries_[0], &record_);
}

ResolvedEntity::~ResolvedEntity()
{
    for (int i = 0; i < temporary_count_; ++i)
        DeleteEntity(temporaries_[i], false, false, true, false, true);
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
