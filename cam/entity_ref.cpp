#include "cam/entity_ref.h"

#include <torvane/entities.h>
#include <torvane/surfaces.h>

#include <cstdlib>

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

}  // namespace

DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id)
{
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next)
        if (entry->e.h.id == entity_id)
            return entry;
    return nullptr;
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
