// The add-in's registry values, its folders and the help pages.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace probing {

// The add-in's key under HKEY_LOCAL_MACHINE.
inline constexpr wchar_t app_registry_key[] = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";

// Registry values under HKEY_LOCAL_MACHINE, each traced; empty when missing.
std::wstring read_app_language();   // "Language" of the add-in's key
std::wstring app_directory();       // "Directory": the installation folder
std::wstring shared_directory();    // "SharedDirectory": preferences, defaults, custom definitions
std::wstring legacy_shared_directory();  // "SharedDirectory" of the earlier product
// Writes "Language" into the existing add-in key; false when the key cannot be opened or written.
bool write_app_language(const std::wstring& language);

// `folder` followed by `parts`, one separator ("/", the native one) between each; a folder
// with or without a final separator gives the same path, an empty folder a relative one.
std::wstring join_path(const std::wstring& folder, std::initializer_list<std::wstring_view> parts);

// Copies the legacy shared folder into the current one when the legacy one holds something
// and the current one is missing, empty or not a folder.
void migrate_shared_directory();

// The help page of `topic` under the installation folder; empty for an unknown topic.
std::wstring help_topic_path(int topic);

}  // namespace probing
