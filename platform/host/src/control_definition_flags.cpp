/*
 * Reads and sets the one-byte mill-part flag inside a machine definition record, which the setter
 * finds by group id.
 */
#include <torvane/control_definition_flags.h>

#include <torvane/entities.h>
#include <torvane/record_fields.h>

#include <cstdint>

namespace host {

bool control_has_mill_part(const machine_definition_data& record)
{
    return get_field<std::uint8_t>(&record, control_mill_part_offset) != 0;
}

bool set_control_has_mill_part(int group_id, bool mill_part)
{
    for (DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry; entry = entry->next) {
        if (entry->e.h.association == association_machine_definition && entry->e.u.machine.group_id == group_id) {
            // Changes the listed record itself; only the first match in list order is written.
            set_field<std::uint8_t>(&entry->e.u.machine, control_mill_part_offset, mill_part ? 1 : 0);
            return true;
        }
    }
    return false;
}

}  // namespace host
