/*
 * Derives an operation's kind from its record type and, for types 0 and 16, from the add-in file
 * and regenerate entry kept in the record.
 */
#include "cam/operation_kind.h"

#include "cam/host_operation_records.h"
#include "cam/operation_groups.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

#include <string>

namespace probing::cam {

int KindFromRegenEntry(const std::wstring& entry)
{
    if (entry == L"m_regen")
        return 2;
    if (entry == L"m_regen_surface")
        return 3;
    if (entry == L"m_regen_calibration")
        return 4;
    if (entry == L"m_regen_tool_setter")
        return 5;
    return -1;
}

int GetOperationKind(int operation_id)
{
    const ::operation* record = FindHostOperation(operation_id);
    if (record == nullptr)
        return -1;
    switch (record->type) {
    case 0:
    case 16: {
        const std::wstring file = host::get_text(record->addin_file);
        // Either name marks the record as the add-in's own. The comparison is exact, and a type 16
        // record bound to another file counts as an ordinary operation, 1.
        if (file != addin_file_name && file != legacy_addin_file_name)
            return 1;
        return KindFromRegenEntry(host::get_text(record->regenerate_entry));
    }
    case 17:
    case 69:
    case 139:
        return 0;
    default:
        return 1;
    }
}

}  // namespace probing::cam
