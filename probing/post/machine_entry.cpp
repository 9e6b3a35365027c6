#include "probing/post/machine_entry.h"

#include <torvane/entities.h>

namespace probing {

const machine_definition_data* machine_definition_entry(int group_id)
{
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next)
        if (entry->e.h.association == host::association_machine_definition && entry->e.u.machine.group_id == group_id)
            return &entry->e.u.machine;
    return nullptr;
}

}  // namespace probing
