#include "cam/operation_kind.h"

#include <torvane/op_list.h>

#include <string>

namespace probing::cam {

namespace {

std::wstring field_text(const char16_t* field, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i < size && field[i] != 0; ++i)
        text += static_cast<wchar_t>(field[i]);
    return text;
}

}  // namespace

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
    const operation* record = Hvn::Globals::Database::MainOpMgr().GetMainOpList().OpByID(operation_id);
    if (record == nullptr)
        return -1;
    switch (record->type) {
    case 0:
    case 16: {
        const std::wstring file = field_text(record->addin_file, std::size(record->addin_file));
        if (file != L"TorvaneProbing.dll" && file != L"QuellorProbing.dll")
            return 1;
        return KindFromRegenEntry(field_text(record->regenerate_entry, std::size(record->regenerate_entry)));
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
