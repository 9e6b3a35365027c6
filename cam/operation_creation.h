// New host records bound to the add-in: probing operations (type 16) and their mill-turn
// companions (type 19).
#pragma once

struct operation;

namespace probing::cam {

inline constexpr wchar_t addin_file_name[] = L"TorvaneProbing.dll";
inline constexpr wchar_t legacy_addin_file_name[] = L"QuellorProbing.dll";
inline constexpr wchar_t addin_title[] = L"Torvane Probing";

// A record of the type with the host's defaults (operation_manager code 11), the add-in areas
// and entry fields cleared, the add-in file name and title written, stored (code 2) and copied
// into cur_op. A probing record is also selected and carries the new mark. The new id, or -1
// when the store failed.
int CreateProbingHostOperation();
int CreateCompanionHostOperation();

// operation_manager with the record and `code`, then cur_op becomes the record; true when the
// host answered ok 1.
bool CallOperationManager(::operation& record, int code);

}  // namespace probing::cam
