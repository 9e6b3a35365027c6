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

// The first entry of the host entity list with that id, or null.
DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id);

// While one lives, FindEntityEntry answers from an index of the entity list, made by one walk
// once the scope has looked up more than a few entities, in place of a walk per lookup; an id
// the index lacks (an entity stored since) is still searched by a walk. For readers that look
// up many entities and delete none that was listed when the index was made.
class EntityLookupScope {
public:
    EntityLookupScope();
    ~EntityLookupScope();
    EntityLookupScope(const EntityLookupScope&) = delete;
    EntityLookupScope& operator=(const EntityLookupScope&) = delete;
};

// The entity of (id, face tag): the listed entity itself for a face tag below 0, else the one
// temporary entity the host makes for the solid face. Temporary entities are deleted when the
// object goes.
class ResolvedEntity {
public:
    ResolvedEntity(std::int32_t entity_id, std::int32_t face_tag);
    ~ResolvedEntity();
    ResolvedEntity(const ResolvedEntity&) = delete;
    ResolvedEntity& operator=(const ResolvedEntity&) = delete;

    // The entity record, or null when the lookup failed.
    const ent* get() const { return found_ ? &record_ : nullptr; }

private:
    ent record_;
    bool found_ = false;
    DB_LIST_ENT** temporaries_ = nullptr;
    int temporary_count_ = 0;
};

}  // namespace probing::cam
