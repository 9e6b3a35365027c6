/*
 * Builds an operation's display name from its record type, except for type 17, which shows its own
 * text.
 */
#include "cam/operation_type_name.h"

#include "cam/operation_groups.h"

#include <torvane/op_list.h>
#include <torvane/record_fields.h>

namespace probing::cam {

namespace {

// Null leaves the choice of a general name to the caller.
const wchar_t* fixed_type_name(int type)
{
    switch (type) {
    case 1: return L"Contour";
    case 2: return L"Drill";
    case 3: return L"Pocket";
    case 18: return L"Circle Mill";
    case 28: return L"5ax Drill";
    case 29: return L"5ax Curve";
    case 102: return L"Face";
    case 105: return L"Slot Mill";
    case 106: return L"Helix Bore";
    case 134: return L"Dynamic";
    default: return nullptr;
    }
}

}  // namespace

std::wstring GetOperationTypeName(int operation_id)
{
    const ::operation* record = FindHostOperation(operation_id);
    if (record == nullptr)
        return L"Torvane Operation";
    if (record->type == 17) {
        const std::wstring name = host::get_text(record->name);
        // "Stop\r\nCheck" is cut at 4 and gives "Manual Entry (Stop)"; without a line break find
        // returns npos and substr keeps the whole name.
        return L"Manual Entry (" + name.substr(0, name.find(L"\r\n")) + L")";
    }
    const wchar_t* text = fixed_type_name(record->type);
    return text ? text : L"Torvane Operation";
}

}  // namespace probing::cam
