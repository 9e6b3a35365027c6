// The folders of user-defined and delivered controls and extensions, and their index.
#pragma once

#include <json/value.h>

#include <string>

namespace probing {

// Each reads the registry anew and ends in a separator; with the registry value missing,
// the fixed parts alone (a relative path).
std::wstring custom_cycles_folder();               // <SharedDirectory>/custom_cycles/
std::wstring custom_controls_folder();             // .../custom_cycles/custom_controls/
std::wstring custom_extensions_folder();           // .../custom_cycles/custom_extensions/
std::wstring default_custom_controls_folder();     // <Directory>/content/custom_cycles/custom_controls/
std::wstring default_custom_extensions_folder();   // <Directory>/content/custom_cycles/custom_extensions/

}  // namespace probing

namespace probing::cnc_definition::custom_cycles {

enum class definition_kind : int { control = 0, extension = 1 };

// The index {"controls", "extensions", "default_controls", "default_extensions"}: one {"id"}
// per sub-folder (UTF-8), in the file system's order. A place whose registry value is empty
// is not listed (a trace line). File-system errors other than a missing folder are thrown.
Json::Value list_definitions();

// Not empty, not only points, and no backslash, slash, colon or zero byte: one folder below its parent.
bool is_plain_folder_name(const std::string& id);

// The user's folder of the kind; empty for another kind, and empty with a trace line naming
// `caller` when "SharedDirectory" is empty.
std::wstring user_kind_folder(definition_kind kind, const wchar_t* caller);
// The kind folder joined with the id and a final separator; empty when the kind folder is
// empty or the id is no plain folder name.
std::wstring definition_folder_in(const std::wstring& kind_folder, const std::string& id);
// "control_config.json" or "extension_config.json".
const wchar_t* definition_file_name(definition_kind kind);

}  // namespace probing::cnc_definition::custom_cycles
