/*
 * Looks up the add-in's folders and language in the registry, fills the shared folder from a
 * legacy one and turns help topic numbers into page paths. The registry readers share one helper
 * that traces the outcome and returns empty text when there is no value. The migration takes an
 * empty folder name as nothing to do, and it inspects both folders before it writes, so one that
 * cannot be read ends it without a copy. Help paths are joined onto the application folder, which
 * is read again for each topic found.
 */
#include "app/folders.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/registry.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace probing {

namespace {

constexpr wchar_t legacy_registry_key[] = L"SOFTWARE\\Quellor Zt\\Quellor Probing for Torvane";

// `found` is a format that receives the value, `missing` a finished line. An empty value is
// treated like an absent one.
std::wstring traced_value(const wchar_t* key, const wchar_t* name, const wchar_t* found, const wchar_t* missing)
{
    std::wstring value = utility::registry_string(key, name);
    utility::write_log(value.empty() ? std::wstring(missing) : utility::format(found, value));
    return value;
}

bool is_separator(wchar_t c) { return c == L'/' || c == L'\\'; }

// Type of the entry at `path`; false, with a trace, when it cannot be determined.
bool entry_status(const std::wstring& path, std::filesystem::file_type& type)
{
    std::error_code error;
    type = std::filesystem::status(utility::file_system_path(path), error).type();
    // A missing entry is a valid answer here, and the status call may report it together with an
    // error code, so it is tested before the error.
    if (type == std::filesystem::file_type::not_found)
        return true;
    if (error || type == std::filesystem::file_type::none) {
        utility::write_log(utility::format(L"migrate_shared_directory() - Cannot read the status of '%s' (error %d)\n",
                                           path, error.value()));
        return false;
    }
    return true;
}

// Whether the folder has at least one entry; false, with a trace, when it cannot be listed.
bool folder_has_entries(const std::wstring& path, bool& has_entries)
{
    std::error_code error;
    std::filesystem::directory_iterator listing(utility::file_system_path(path), error);
    if (error) {
        utility::write_log(utility::format(L"migrate_shared_directory() - Cannot list '%s'\n", path));
        return false;
    }
    // An iterator equal to the default-constructed end has nothing to list. The output is written
    // only on success, so callers must check the return value first.
    has_entries = listing != std::filesystem::directory_iterator();
    return true;
}

}  // namespace

std::wstring read_app_language()
{
    return traced_value(app_registry_key, L"Language", L"App language '%s'\n",
                        L"Failed to get app language from registry\n");
}

std::wstring app_directory()
{
    return traced_value(app_registry_key, L"Directory", L"App directory '%s'\n",
                        L"Failed to get app directory from registry\n");
}

std::wstring shared_directory()
{
    return traced_value(app_registry_key, L"SharedDirectory", L"Shared directory '%s'\n",
                        L"Failed to get shared directory from registry\n");
}

std::wstring legacy_shared_directory()
{
    // The trace texts equal those of shared_directory(), so only the order of the calls tells the
    // two apart in the log.
    return traced_value(legacy_registry_key, L"SharedDirectory", L"Shared directory '%s'\n",
                        L"Failed to get shared directory from registry\n");
}

bool write_app_language(const std::wstring& language)
{
    bool written = false;
    HKEY key = nullptr;
    // Opening does not create the key: a key that is absent, or that the user may not write, gives
    // false.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, app_registry_key, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        // The text with its terminator, counted in UTF-16 bytes.
        const unsigned long long bytes = (language.size() + 1) * 2ull;
        // The size must fit a DWORD, and the limit is the largest even number that does. "en"
        // takes (2 + 1) × 2 = 6 bytes.
        if (bytes <= 4294967294ull)
            written = RegSetValueExW(key, L"Language", 0, REG_SZ, reinterpret_cast<const BYTE*>(language.c_str()),
                                     static_cast<DWORD>(bytes)) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    utility::write_log(written ? utility::format(L"App language '%s'\n", language)
                               : std::wstring(L"Failed to get app language from registry\n"));
    return written;
}

std::wstring join_path(const std::wstring& folder, std::initializer_list<std::wstring_view> parts)
{
    std::wstring path = folder;
    for (std::wstring_view part : parts) {
        // A separator of either kind is kept and none is doubled: "C:\Data\" with "a" and "b"
        // gives "C:\Data\a/b". An empty folder gives a relative path without a leading slash.
        if (!path.empty() && !is_separator(path.back()))
            path += L'/';
        path += part;
    }
    return path;
}

void migrate_shared_directory()
{
    const std::wstring current = shared_directory();
    const std::wstring legacy = legacy_shared_directory();
    if (current.empty()) {
        utility::write_log(L"migrate_shared_directory() - No shared directory, nothing migrated\n");
        return;
    }
    if (legacy.empty())
        return;
    using std::filesystem::file_type;
    file_type legacy_type;
    file_type current_type;
    bool legacy_has_entries = false;
    // The order matters: the type is valid only after entry_status succeeds, and the folder is
    // listed only when it is a directory. A legacy folder without entries ends the migration.
    if (!entry_status(legacy, legacy_type) || legacy_type != file_type::directory ||
        !folder_has_entries(legacy, legacy_has_entries) || !legacy_has_entries)
        return;
    if (!entry_status(current, current_type))
        return;
    bool current_has_entries = false;
    // A folder that cannot be listed may hold files, and the copy below overwrites, so nothing is
    // copied.
    if (current_type == file_type::directory && !folder_has_entries(current, current_has_entries))
        return;
    // One entry in the current folder is enough to leave it untouched, so the legacy files do not
    // replace newer ones each time initialise runs.
    const bool needs_filling = current_type != file_type::directory || !current_has_entries;
    std::error_code ignored;
    // Creates missing parent folders too; the recursive copy would make only the last level
    // itself.
    if (current_type == file_type::not_found)
        std::filesystem::create_directories(utility::file_system_path(current), ignored);
    // The error code keeps a failed copy from throwing into initialise, which continues with
    // whatever the folder then holds.
    if (needs_filling)
        std::filesystem::copy(utility::file_system_path(legacy), utility::file_system_path(current),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ignored);
}

std::wstring help_topic_path(int topic)
{
    static constexpr const wchar_t* creating_cycles = L"section_creating_cycles_header.html";
    struct page {
        int topic;
        const wchar_t* folder;
        const wchar_t* file;
        const wchar_t* fragment;
    };
    // Several topics may share a page, as 4 and 5 do, or a page and fragment, as 19 and 23 do.
    // Number 11 has no row.
    static constexpr page pages[] = {
        {0, L"introduction", L"index.html", L""},
        {1, L"Primary", L"section_operation_panel_header.html", L""},
        {2, L"Primary", L"section_tool_header.html", L""},
        {3, L"Primary", L"section_mics_values_header.html", L""},
        {4, L"Primary", L"section_bundle_features_header.html", L""},
        {5, L"Primary", L"section_bundle_features_header.html", L""},
        {6, L"Settings", L"section_preference_header.html", L""},
        {7, L"Settings", L"section_lauguage_header.html", L""},
        {8, L"XML Configuration", L"section_using_xml_editor_header.html", L""},
        {9, L"XML Configuration", L"section_additional_settings_header.html", L""},
        {10, L"Mill-Turn", L"section_setup_header.html", L""},
        {12, L"CustomOutput", L"section_create_edit_custom_outputs_header.html", L""},
        {13, L"CustomOutput", L"section_configuration_of_custom_outputs_header.html", L""},
        {14, L"CustomCycleBuilder", L"section_creating_custom_extension_or_control_header.html", L""},
        {15, L"CustomCycleBuilder", creating_cycles, L""},
        {16, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_settings_header"},
        {17, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_parameters_header"},
        {18, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_measurement_result_header"},
        {19, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_moves_header"},
        {20, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_manual_entry_header"},
        {21, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_preview_header"},
        {22, L"CustomCycleBuilder", L"section_cycle_parameters_header.html", L""},
        {23, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_moves_header"},
        {24, L"CustomCycleBuilder", creating_cycles, L"#sub_section_cycle_manual_entry_header"},
        {25, L"Inspect", L"section_getting_started_header.html", L""},
        {26, L"Inspect", L"section_displaying_measurement_header.html", L""},
        {27, L"Inspect", L"section_report_generation_header.html", L""},
        {28, L"Inspect", L"section_report_view_header.html", L""},
    };
    // The fragment is added after joining, so no separator comes before its "#". Topic 16 gives
    // "documentation/CustomCycleBuilder/section_creating_cycles_header.html#sub_section_cycle_settings_header"
    // under the application folder.
    for (const page& entry : pages)
        if (entry.topic == topic)
            return join_path(app_directory(), {L"documentation", entry.folder, entry.file}) + entry.fragment;
    // A topic without a row gives an empty path, and the registry is not read for it.
    return {};
}

}  // namespace probing
