// References to host entities, and finding the entity a reference names.
#pragma once

#include <torvane/records.h>

#include <cstdint>

namespace probing::cam {

// Kinds of a reference.
enum : std::int32_t {
    kind_invalid = -1,
    kind_point = 0,
    kind_line = 1,
    kind_arc = 2,
    kind_solid_face = 3,
    kind_surface = 4,  // a whole surface, or a point on a surface or solid face (u, v)
};

struct CamEntityRef {
    std::int32_t cam_id = -1;   // host entity id; for a solid face, the solid's
    std::int32_t cam_tag = -1;  // -1 for a whole entity; else the face's tag minus the body tag
    std::int32_t kind = kind_invalid;
    double u = 0.0;
    double v = 0.0;

    CamEntityRef() = default;
    // Looks the entity up and sets the kind from its type; a reference that names nothing
    // usable becomes (-1, -1, -1).
    CamEntityRef(std::int32_t entity_id, std::int32_t face_tag);
};

// The first entry of the host entity list with that id, or null. It answers from an index of
// the list kept between calls: made by one walk, brought up to date with the entries stored
// since (a miss walks on from the last entry indexed) and with those deleted through the
// functions below, and made anew, without reading an entry it held, whenever the host's
// removal count shows that anything else left the list.
DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id);

// The host's DeleteEntity, with the same flags, forgetting the entry in the look-up index. The
// add-in deletes entities through this alone.
bool DeleteEntityEntry(DB_LIST_ENT* entry, bool, bool, bool, bool, bool);

// The host's tp_del_all (every associated record of the operation), forgetting the records in
// the look-up index.
int DeleteOperationRecords(long operation_id);

// The entity of (id, face tag): the listed entity itself for a face tag below 0, else the one
// temporary entity the host makes for the solid face. Temporary entities are deleted when the
// object goes. The record is read in place in the host's entry (a record is some 12 KB), so
// the entity list must keep it while the object lives.
class ResolvedEntity {
public:
    ResolvedEntity(std::int32_t entity_id, std::int32_t face_tag);
    ~ResolvedEntity();
    ResolvedEntity(const ResolvedEntity&) = delete;
    ResolvedEntity& operator=(const ResolvedEntity&) = delete;

    // The entity record, or null when the lookup failed.
    const ent* get() const { return record_; }

private:
    const ent* record_ = nullptr;
    DB_LIST_ENT** temporaries_ = nullptr;
    int temporary_count_ = 0;
};

}  // namespace probing::cam
