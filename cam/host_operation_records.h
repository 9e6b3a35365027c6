// The add-in's names on the host's operation records, and the host call that stores a record.
#pragma once

struct operation;

namespace probing::cam {

inline constexpr wchar_t addin_file_name[] = L"TorvaneProbing.dll";
inline constexpr wchar_t legacy_addin_file_name[] = L"QuellorProbing.dll";
inline constexpr wchar_t addin_title[] = L"Torvane Probing";

// operation_manager with the record and `code`, then cur_op becomes the record; true when the
// host answered ok 1.
bool CallOperationManager(::operation& record, int code);

}  // namespace probing::cam
