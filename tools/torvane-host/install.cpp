/*
 * Writes the registry values through which the add-in finds its data folder and the per-user
 * shared folder. The paths and the language file are checked before the key is created, so a
 * failure there leaves the registry untouched. The data folder is derived from the executable's
 * place, the shared one from the environment.
 */
#include "install.h"

#include "addin.h"
#include "command.h"
#include "utf8_out.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// Takes the first variable that is not empty; one set to an empty string counts as unset. Only the
// path is worked out here, the folder is created by install_addin_folders.
std::filesystem::path shared_folder()
{
    auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // getenv gives null for an unset variable, which a std::string must not be built from.
        return std::string(value ? value : "");
    };
    if (const std::string chosen = variable("TORVANE_SHARED_DIRECTORY"); !chosen.empty())
        return chosen;
    if (const std::string data = variable("XDG_DATA_HOME"); !data.empty())
        return std::filesystem::path(data) / "torvane-probing";
    if (const std::string home = variable("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "torvane-probing";
    return std::filesystem::temp_directory_path() / "torvane-probing";
}

namespace {

const wchar_t* const addin_key = L"SOFTWARE\\Vandrel\\Torvane Probing 2026";

// A folder as the registry holds it: native, with a final separator.
std::wstring folder_value(const std::filesystem::path& folder)
{
    // A separator is added only where none stands: "/opt/data" becomes "/opt/data/", while
    // "/opt/data/" stays as it is.
    std::wstring text = wide_path(folder);
    if (text.empty() || text.back() != L'/')
        text += L'/';
    return text;
}

void set_value(HKEY key, const wchar_t* name, const std::wstring& value)
{
    // The registry takes its size in bytes and the terminator counts: a value of 9 characters is
    // passed as 20.
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * 2));  // UTF-16 bytes with the terminator
}

}  // namespace

void install_addin_folders()
{
    // The add-in's log and the commands' scratch folders lie in the temp folder.
    if (const char* temp = std::getenv("TMPDIR"); temp && *temp)
        wide_path(temp);
    // Uses the same folder as the default add-in path, so the data folder goes along when the
    // build's output is moved.
    const std::filesystem::path data_folder = default_addin_path().parent_path() / "data";
    const std::wstring data = folder_value(data_folder);
    // Without its language file the add-in shows "Failed to load language en" at every command.
    std::error_code ignored;
    if (const std::filesystem::path language = data_folder / "translation" / "en.json";
        !std::filesystem::is_regular_file(language, ignored))
        throw command_failure{"the add-in's data file '" + language.string() +
                              "' is missing: copy the build's bin/data folder (made from data/) beside torvane-host"};
    const std::filesystem::path shared = shared_folder();
    // Converted before create_directories, so a path that is refused creates no folder.
    const std::wstring shared_value = folder_value(shared);
    // An existing folder is no error here, and a failure to create one does not stop the
    // registration.
    std::filesystem::create_directories(shared, ignored);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, addin_key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    set_value(key, L"Directory", data);
    set_value(key, L"SharedDirectory", shared_value);
    RegCloseKey(key);
}
