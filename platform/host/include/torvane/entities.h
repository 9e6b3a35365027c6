// The document's entity list and the associations of entities with operations.
//
// One list in storage order, walked from Hvn::Globals::Database::DbStart(). Entity ids are
// handed out from 1 upwards and never reused; a stored entity is always appended after the
// last entry. A record whose association type (entity offset 44) is not 0 and whose owner
// (entity offset 80) is above 0 is an associated record of that operation, indexed under it.
#pragma once

#include <torvane/records.h>

#include <cstdint>
#include <vector>

namespace Hvn::Globals::Database {
// The head of the entity list; null when the list is empty.
DB_LIST_ENT* DbStart();
}  // namespace Hvn::Globals::Database

// Stores `entity` (type and geometry set, the rest zero) with the short, colour, level and
// attributes given: assigns the next entity id, appends the record and writes the id and the new
// entry into `entity` (entity offsets 52 and 8). `ok` tells whether it was stored.
void store_ent(ent* entity, std::int16_t sub_type, unsigned char color, std::int32_t level, attributes attrib,
               bool* ok, bool);
// The same for an associated record: the association type goes to entity offset 44 and the
// record is indexed under the operation id at entity offset 80. `entry` receives the new entry.
void store_ent_assoc(ent* entity, DB_LIST_ENT** entry, std::int32_t association, bool* ok);
// Copies the entity record of an entry; false for a null entry.
bool get_ent_from_eptr(const DB_LIST_ENT* entry, ent* entity);
// Removes an entry from the list (and from its owner's index); false when it is not listed.
bool DeleteEntity(DB_LIST_ENT* entry, bool, bool, bool, bool, bool);
// The first 1672 bytes of every associated record of the operation, in storage order.
std::vector<ent_tp> GetAllTpEntities(long operation_id, ent* scratch, bool);
// Removes every associated record of the operation; returns how many went.
int tp_del_all(long operation_id, bool, bool);
// Copies the data area of an operation's own entity record (DatabaseRetrieve) into the
// listed operation record whose id is its first int32; false when no such record is listed.
bool rewrite_ent_assoc(const ent* operation_entity, bool);

namespace Hvn::Tool {
struct TpPartOpList {
    // The operation's own entity record: type host::entity_operation, the operation's type at
    // entity offset 4, key (entity offset 32) and entity id (52) the operation id, and the
    // operation record as the data area. False (entity untouched) for an unknown id.
    static bool DatabaseRetrieve(long operation_id, ent* entity, bool, bool);
};
}  // namespace Hvn::Tool

namespace host {
// Empties the geometry of the document: entities, views, planes, levels and the main colour,
// level and attributes, and clears the geometry test switches.
void reset_geometry();
}  // namespace host
