/*
 * Keeps a process-wide table from add-in file names to lookup functions and resolves an entry name
 * through the function stored for its file.
 */
#include <torvane/addin_registry.h>

#include <map>

namespace host {
namespace {
std::map<std::wstring, addin_lookup>& registry()
{
    static std::map<std::wstring, addin_lookup> addins;
    return addins;
}
}  // namespace

void register_addin(const std::wstring& file_name, addin_lookup lookup) { registry()[file_name] = std::move(lookup); }

void unregister_addin(const std::wstring& file_name) { registry().erase(file_name); }

addin_entry find_addin_entry(const std::wstring& file_name, const std::string& name)
{
    // An unlisted file name and an empty lookup both give null.
    const auto found = registry().find(file_name);
    return found != registry().end() && found->second ? found->second(name) : nullptr;
}

}  // namespace host
