// Pictures of user-defined definitions: files below the definition folder's "images".
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// The folder, "images" and the name's parts (split at "\" and "/"), joined by components.
// Empty for an empty folder or name, and for a name that is absolute, starts with a drive
// letter or has a ".." part, so that a definition file names no file outside its folder.
std::wstring picture_path(const std::wstring& folder, const std::wstring& name);

}  // namespace probing::cnc_definition::custom_cycles
