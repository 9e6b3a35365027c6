// Flags of a machine group's control definition kept in its type-22 record (records.h:
// machine_definition_data). The record's own fields: the group id at data 0, the machine
// description at data 8, the control definition path at data 520, the machine number at data
// 6768 (entity 6872). The flag below lives in the record's reserved area; its place is the
// stand-in's choice. The document file (save_document) does not carry it.
#pragma once

#include <torvane/records.h>

#include <cstddef>

namespace host {

// Data offset 1040 (entity 1144), one byte: 1 when the control has a mill part (a mill-turn
// control that also drives milling), 0 otherwise (the value of a new record).
constexpr std::size_t control_mill_part_offset = 1040;

bool control_has_mill_part(const machine_definition_data& record);
// Sets the flag in the type-22 record of the machine group `group_id`; false when the document
// has no such record.
bool set_control_has_mill_part(int group_id, bool mill_part);

}  // namespace host
