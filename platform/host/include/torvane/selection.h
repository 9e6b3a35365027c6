// Selection marks of the document's entities.
//
// Stand-in's choice: an entity's selection mark is the bit set of its header's selection byte
// (entity offset 7); tests set and read it on the listed entry.
#pragma once

#include <torvane/records.h>

#include <vector>

// Clears the bits `bits` of the record's selection byte (the record only, not the list).
void sel_bit_turn_off(ent* entity, int bits);
// Writes the record's selection byte back to its listed entry.
void write_ent_sel(const ent* entity, DB_LIST_ENT* entry);
// Clears every selection bit of the listed entity; the call is recorded.
void UnselectEntity(DB_LIST_ENT* entry);
// Marks the listed entity selected (stand-in's choice: selection bit 1); the call is recorded.
void SelectEntity(DB_LIST_ENT* entry);

namespace host::selection {
// The entity ids given to UnselectEntity, in order; emptied by reset.
const std::vector<long>& unselected();
// The entity ids given to SelectEntity, in order; emptied by reset.
const std::vector<long>& selected();
void reset();
}  // namespace host::selection
