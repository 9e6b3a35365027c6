// Add-ins known to the host by file name, so that operation_manager can call their
// regenerate entries by name.
#pragma once

#include <functional>
#include <string>

namespace host {

using addin_entry = int (*)();
// Gives the add-in's entry of a name, or null when it has none.
using addin_lookup = std::function<addin_entry(const std::string& name)>;

// Registers (or replaces) the add-in known as `file_name`, e.g. "TorvaneProbing.dll". Names
// compare exactly. A host registers the module it loaded; tests that link an add-in register
// a lookup of their own.
void register_addin(const std::wstring& file_name, addin_lookup lookup);
void unregister_addin(const std::wstring& file_name);
// The registered add-in's entry `name`; null when the add-in or the entry is missing.
addin_entry find_addin_entry(const std::wstring& file_name, const std::string& name);

}  // namespace host
