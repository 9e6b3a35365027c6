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
    // usable becomes (-1, -1, -1), unless a replayed_entities lives.
    CamEntityRef(std::int32_t entity_id, std::int32_t face_tag);
};

// While one lives, a reference to an entity the host does not hold keeps its id and tag (its
// kind stays invalid): a test copy's replay, whose host holds none of the document's entities,
// reads each geometry as picked, as its post did, and what the geometry stored of the entity
// stands for it (a hole pattern places its holes from its stored start circle).
class replayed_entities {
public:
    replayed_entities();
    ~replayed_entities();
    replayed_entities(const replayed_entities&) = delete;
    replayed_entities& operator=(const replayed_entities&) = delete;
};

// The first entry of the host entity list with that id, or null.
DB_LIST_ENT* FindEntityEntry(std::int32_t entity_id);

// The host's DeleteEntity, with the same flags, forgetting the entry in the look-up index. The
// add-in deletes entities through this alone.
bool DeleteEntityEntry(DB_LIST_ENT* entry, bool, bool, bool, bool, bool);

// The host's tp_del_all (every associated record of the operation), the records learnt first
// through GetAllTpEntities and forgotten in the look-up index. The add-in removes an
// operation's records through this alone.
int DeleteOperationRecords(long operation_id);

// Forgets the look-up index after the host removed entries on its own (an operation deleted
// with its records); the next look-up makes it again.
void DropEntityLookups();

// What an export's call is to the look-up index (EntityLookupScope).
enum class LookupCall {
    command,     // anything else: starts from a fresh index and leaves none
    post_start,  // the host's notice that a post begins: starts fresh, leaves its index to the post
    post,        // a call of the post: starts from the index the post's last call left, leaves it on
};

// While one lives, FindEntityEntry answers from an index of the entity list, made by one walk
// at the first look-up and kept up to date with the entities stored since (a miss walks on
// from the last entry indexed, as the host appends) and with those deleted through the
// functions above. Every export runs inside one, as do the API calls that look up many
// entities, so that no look-up walks the list; outside any scope (the host's own turn) a
// look-up walks. Only the outermost scope's call counts: it starts from a fresh index unless it
// is a post's call after one that left its index, and when it ends the index goes unless it is
// a posting call while a posting context keeps look-ups (EntityLookupKeeper).
class EntityLookupScope {
public:
    explicit EntityLookupScope(LookupCall call = LookupCall::command);
    ~EntityLookupScope();
    EntityLookupScope(const EntityLookupScope&) = delete;
    EntityLookupScope& operator=(const EntityLookupScope&) = delete;

private:
    LookupCall call_;
};

// Held by the posting context: while one lives, the index a posting call leaves is kept for
// the next call of the post, since the host changes no entity while it posts. Made or gone
// outside any scope, it drops the index.
class EntityLookupKeeper {
public:
    EntityLookupKeeper();
    ~EntityLookupKeeper();
    EntityLookupKeeper(const EntityLookupKeeper&) = delete;
    EntityLookupKeeper& operator=(const EntityLookupKeeper&) = delete;
};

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
