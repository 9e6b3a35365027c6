/*
 * Finds a custom control or extension by id, reads and checks its JSON definition file, and builds
 * the object from it. Both loaders go through find_definition_guarded and find_definition to
 * read_definition_file, which keeps parsed files in one map shared by the whole process.
 * definitions_unchanged later goes through the same map and compares addresses: while a file's
 * bytes stay the same, the map returns the same Json::Value. It also relies on the folder that the
 * loaders record on the object after constructing it.
 */
#include "probing/cnc_definition/custom_cycles/store.h"

#include "app/folders.h"
#include "probing/cnc_definition/custom_cycles/custom_control.h"
#include "probing/cnc_definition/custom_cycles/definition_folders.h"
#include "probing/cnc_definition/custom_cycles/definition_form.h"
#include "probing/cnc_definition/custom_cycles/definition_problems.h"
#include "probing/cnc_definition/custom_cycles/extension.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/registry.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"
#include "utility/text_file.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace probing::cnc_definition::custom_cycles {

namespace {

struct found_definition {
    std::shared_ptr<const Json::Value> definition;
    std::wstring name;
    std::wstring folder;
};

// Creates the user's custom_cycles folder with its parents; nothing without a shared folder.
void make_custom_cycles_folder(const wchar_t* caller)
{
    if (shared_directory().empty()) {
        utility::write_log(std::wstring(caller) + L" - No shared directory, only delivered definitions searched\n");
        return;
    }
    // create_directories returns false when the folder already stands, hence the two texts. A
    // failure throws filesystem_error, which find_definition_guarded turns into a false answer.
    const bool created = std::filesystem::create_directories(utility::file_system_path(custom_cycles_folder()));
    utility::write_log(created ? L"Created custom_cycle directory if not existing" : L"Already added");
}

// A definition file as last parsed, with the bytes it was parsed from and the file's size and
// time when those bytes were last read. `settled`: that time was already well past then, so a
// later write shows in the time and the same size and time mean the same bytes.
struct parsed_file {
    std::string text;
    std::shared_ptr<const Json::Value> definition;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool settled = false;
};

// Coarser than any file system's time stamps.
constexpr std::chrono::seconds stamp_margin{2};

struct file_stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    bool known = false;
};

// Size and time count only together: the time is asked for only when file_size succeeded, and one
// error code covers both, so `known` stays false when either fails, for example for a missing
// file.
file_stamp stamp_of(const std::filesystem::path& path)
{
    std::error_code error;
    file_stamp stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (!error)
        stamp.written = std::filesystem::last_write_time(path, error);
    stamp.known = !error;
    return stamp;
}

void remember_stamp(parsed_file& entry, const file_stamp& stamp)
{
    entry.size = stamp.size;
    entry.written = stamp.written;
    // A file written at 12:00:00 and read at 12:00:01 is not settled, so the next call reads it
    // again and compares the bytes. If that call comes at 12:00:03 the entry becomes settled, and
    // later calls skip the read.
    entry.settled = stamp.known && stamp.written + stamp_margin < std::filesystem::file_time_type::clock::now();
}

std::map<std::wstring, parsed_file>& parsed_files()
{
    static std::map<std::wstring, parsed_file> files;
    return files;
}

// The parsed form of `file`: the one kept while the file has the settled size and time or
// holds the same bytes, else the file read (utility::read_text_file) and parsed again (and
// kept); null, with the reason in `refusal`, when it is refused or does not parse.
std::shared_ptr<const Json::Value> read_definition_file(const std::wstring& file, std::wstring& refusal)
{
    auto& files = parsed_files();
    const std::filesystem::path path = utility::file_system_path(file);
    // The stamp is taken before the read. A write that lands between the two leaves an older stamp
    // with newer bytes, so the next call sees another time and reads again; the opposite order
    // could tie old bytes to the new time.
    const file_stamp stamp = stamp_of(path);
    const auto kept = files.find(file);
    if (kept != files.end() && kept->second.settled && stamp.known && kept->second.size == stamp.size &&
        kept->second.written == stamp.written)
        return kept->second.definition;
    std::string text;
    refusal = utility::read_text_file(file, text);
    // Equal bytes under a new time, such as a file saved again unedited, keep the old object and
    // only refresh the stamp. Parsing here would give a new address and make definition_unchanged
    // report a change.
    if (refusal.empty() && kept != files.end() && kept->second.text == text) {
        remember_stamp(kept->second, stamp);
        return kept->second.definition;
    }
    auto parsed = std::make_shared<Json::Value>();
    if (refusal.empty() && !utility::parse_json(text, *parsed))
        refusal = L"it is not JSON";
    if (!refusal.empty()) {
        // A refused file loses its entry, so the next good read makes a new object even if the
        // former bytes come back.
        files.erase(file);
        return nullptr;
    }
    parsed_file& entry = files[file];
    entry.text = std::move(text);
    entry.definition = std::move(parsed);
    remember_stamp(entry, stamp);
    return entry.definition;
}

// The definition of the first folder of the index named exactly `id`, the user's before the
// delivered ones; false when none is or its definition file is missing.
bool find_definition(definition_kind kind, const std::wstring& id, const wchar_t* caller, found_definition& found)
{
    make_custom_cycles_folder(caller);
    const Json::Value index = list_definitions();
    const bool control = kind == definition_kind::control;
    // Pairs each index member with the function that gives its folder. The order of the rows is
    // the order of precedence and has to agree with the one in resolved_folder.
    const std::pair<const char*, std::wstring (*)()> places[] = {
        {control ? "controls" : "extensions", control ? custom_controls_folder : custom_extensions_folder},
        {control ? "default_controls" : "default_extensions",
         control ? default_custom_controls_folder : default_custom_extensions_folder}};
    for (const auto& [member_name, kind_folder] : places) {
        for (const Json::Value& entry : index[member_name]) {
            if (utility::to_wstring(entry["id"].asString(), CP_UTF8) != id)
                continue;
            found.folder = definition_folder_in(kind_folder(), entry["id"].asString());
            const std::wstring file = join_path(found.folder, {definition_file_name(kind)});
            // What stands in the file's place is read, and refused by name when it is no file.
            std::error_code error;
            // Returning here instead of going on to the next place is what lets a user's entry
            // hide the delivered one. With the error-code form of exists(), an access error counts
            // as missing and does not throw.
            if (found.folder.empty() || !std::filesystem::exists(utility::file_system_path(file), error))
                return false;
            std::wstring refusal;
            found.definition = read_definition_file(file, refusal);
            if (!found.definition) {
                utility::write_log(utility::format(L"%s - '%s' is not read: %s\n", std::wstring(caller), file, refusal));
                // A refused file still counts as found: the caller gets an empty value and the
                // problem is reported. This value never enters the map, so definition_unchanged
                // answers false for an object made from it.
                found.definition = std::make_shared<const Json::Value>();
                report_broken_definition(file, refusal);
            } else if (const std::optional<std::wstring> wrong = definition_file_problem(*found.definition)) {
                utility::write_log(utility::format(L"%s - '%s': %s\n", std::wstring(caller), file, *wrong));
                report_broken_definition(file, *wrong);
            }
            found.name = member_wide_text(*found.definition, "name");
            return true;
        }
    }
    return false;
}

bool find_definition_guarded(definition_kind kind, const std::wstring& id, const wchar_t* caller,
                             found_definition& found)
{
    try {
        return find_definition(kind, id, caller, found);
    } catch (const std::filesystem::filesystem_error& error) {
        utility::write_log(utility::format(L"%s - %s\n", std::wstring(caller),
                                           utility::to_wstring(error.what(), CP_UTF8)));
        return false;
    }
}

// The folder find_definition takes for `id`: the first place listing a folder of that name.
std::wstring resolved_folder(definition_kind kind, const std::wstring& id)
{
    const bool control = kind == definition_kind::control;
    const std::pair<std::wstring (*)(), std::wstring (*)()> places[] = {
        {shared_directory, control ? custom_controls_folder : custom_extensions_folder},
        {app_directory, control ? default_custom_controls_folder : default_custom_extensions_folder}};
    for (const auto& [place, kind_folder] : places) {
        // The place is asked first, so without a shared folder the user's row gives an empty path
        // and the delivered row decides.
        const std::wstring folder =
            place().empty() ? std::wstring() : definition_folder_in(kind_folder(), utility::to_utf8(id));
        if (!folder.empty() && std::filesystem::is_directory(utility::file_system_path(folder)))
            return folder;
    }
    return {};
}

// The id must first still resolve to the recorded folder, which fails when, say, a user folder has
// since appeared over a delivered one. Then the object kept for the file must be the very one in
// use, so `definition` has to refer to the loaded value itself; a copy would never match. A
// refused file gives null and therefore false.
bool definition_unchanged(definition_kind kind, const std::wstring& id, const std::wstring& folder,
                          const Json::Value& definition)
{
    if (folder.empty() || resolved_folder(kind, id) != folder)
        return false;
    std::wstring refusal;
    const auto read = read_definition_file(join_path(folder, {definition_file_name(kind)}), refusal);
    return read.get() == &definition && !definition_file_problem(definition);
}

}  // namespace

bool definitions_unchanged(const base& controller, const std::vector<std::wstring>& extension_ids)
{
    try {
        if (const auto* control = dynamic_cast<const custom_control*>(&controller);
            control && !definition_unchanged(definition_kind::control, control->id, control->definition_folder,
                                             control->definition))
            return false;
        // Walks the ids alongside the custom extensions; other extensions are skipped without
        // using up an id. With ids A, B and attached A, a different kind, B, both match and `id`
        // reaches the end; with only A attached it stops at B and the answer is false.
        auto id = extension_ids.begin();
        for (const auto& attached : controller.extensions) {
            const auto* made = dynamic_cast<const extension*>(attached.get());
            if (!made)
                continue;
            if (id == extension_ids.end() || made->id() != *id++ ||
                !definition_unchanged(definition_kind::extension, made->id(), made->definition_folder,
                                      made->definition))
                return false;
        }
        return id == extension_ids.end();
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
}

bool load_custom_control(std::shared_ptr<base>& output, const std::wstring& name)
{
    found_definition found;
    if (!find_definition_guarded(definition_kind::control, name, L"load_custom_control()", found))
        return false;
    auto control = std::make_shared<custom_control>(name, found.name, std::move(found.definition));
    // Recorded before the control is handed out: with an empty folder, definitions_unchanged would
    // answer false.
    control->definition_folder = found.folder;
    output = std::move(control);
    return true;
}

// The unnamed first parameter is not used; the extension is attached through controller_ptr, after
// its folder is recorded.
bool load_custom_extension(base&, const std::shared_ptr<base>& controller_ptr, const std::wstring& id)
{
    found_definition found;
    if (!find_definition_guarded(definition_kind::extension, id, L"load_custom_extension()", found))
        return false;
    auto made = std::make_shared<extension>(id, found.name, std::move(found.definition));
    made->definition_folder = found.folder;
    attach_extension(controller_ptr, made);
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles
