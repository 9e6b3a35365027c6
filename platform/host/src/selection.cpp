/*
 * Changes the selection byte of entities and list entries, and logs the ids passed through
 * SelectEntity and UnselectEntity; the bit and copy helpers log nothing.
 */
#include <torvane/selection.h>

namespace {
std::vector<long> unselected_ids;
std::vector<long> selected_ids;
}

// Clears just the given bits: selection 7 with bits 2 becomes 5.
void sel_bit_turn_off(ent* entity, int bits) {
    if (entity) entity->h.selection = static_cast<unsigned char>(entity->h.selection & ~bits);
}

void write_ent_sel(const ent* entity, DB_LIST_ENT* entry) {
    if (entity && entry) entry->e.h.selection = entity->h.selection;
}

void UnselectEntity(DB_LIST_ENT* entry) {
    if (!entry) return;
    // Clears the whole byte, while SelectEntity sets bit 1 and keeps the others.
    entry->e.h.selection = 0;
    unselected_ids.push_back(entry->e.h.id);
}

void SelectEntity(DB_LIST_ENT* entry) {
    if (!entry) return;
    entry->e.h.selection = static_cast<unsigned char>(entry->e.h.selection | 1);
    selected_ids.push_back(entry->e.h.id);
}

namespace host::selection {
const std::vector<long>& unselected() { return unselected_ids; }
const std::vector<long>& selected() { return selected_ids; }
// Empties the logs only; the entities keep their selection.
void reset() {
    unselected_ids.clear();
    selected_ids.clear();
}
}  // namespace host::selection
