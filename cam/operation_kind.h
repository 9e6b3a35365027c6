// Operation kinds of host operations.
#pragma once

#include <string>

namespace probing::cam {

// -1 no such operation (or an add-in record with another regenerate entry); 0 record types
// 17, 69 and 139; 2 cycle, 3 surface, 4 calibration, 5 tool-setter probing for records of
// types 0 and 16 bound to the add-in file ("TorvaneProbing.dll" or "QuellorProbing.dll");
// 1 any other operation.
int GetOperationKind(int operation_id);
// "m_regen" 2, "m_regen_surface" 3, "m_regen_calibration" 4, "m_regen_tool_setter" 5, else -1.
int KindFromRegenEntry(const std::wstring& entry);

}  // namespace probing::cam
