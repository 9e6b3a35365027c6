/*
 * Creates, copies, checks, loads and saves definitions as JSON files, each in a folder of its own
 * below the folder of its kind. Creating and copying end in write_new_definition, which makes the
 * folders, tests where they lie and cleans up after a failed write; save_definition writes only
 * into a folder that already exists. Creating, copying and loading take the kind from the caller,
 * while saving and the path functions read it from "type", so the two must agree for a created
 * definition to be found again. Failures come back as null, false or an empty path, but a folder
 * that cannot be created throws.
 */
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"

#include "app/folders.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/picture_path.h"
#include "probing/measure_type.h"
#include "probing/registry.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/json.h"
#include "utility/text.h"

#include <windows.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

namespace fs = std::filesystem;

namespace {

// Asked before type_of, which answers "extension" for whatever is not a control: without this test
// a third kind would be stamped as an extension.
bool is_kind(definition_kind kind)
{
    return kind == definition_kind::control || kind == definition_kind::extension;
}

const char* type_of(definition_kind kind)
{
    return kind == definition_kind::control ? "control" : "extension";
}

// The kind named by "type", exactly; false for any other text.
bool kind_of(const Json::Value& definition, definition_kind& kind)
{
    // Case counts: "Control" gives false. `kind` is then left as it was, so a caller may read it
    // only after true.
    const std::string type = member_text(definition, "type");
    if (type == "control")
        kind = definition_kind::control;
    else if (type == "extension")
        kind = definition_kind::extension;
    else
        return false;
    return true;
}

// "id" when it is a JSON text, else the empty text (which builds no path).
std::string id_of(const Json::Value& definition)
{
    // A number is not turned into text: an "id" of 12 gives "", folder_of then finds no folder and
    // save_definition writes nothing.
    return member_is_text(definition, "id") ? member_text(definition, "id") : std::string();
}

// The definition folder of the object's "type" and "id"; empty when either builds no path.
std::wstring folder_of(const Json::Value& definition, const wchar_t* caller)
{
    // Holds no value until kind_of succeeds, so the early return has to stay ahead of its use.
    definition_kind kind;
    if (!kind_of(definition, kind))
        return {};
    return definition_folder_in(user_kind_folder(kind, caller), id_of(definition));
}

Json::Value object_of(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members)
        object[key] = value;
    return object;
}

// Replaces "variable", "settings" and "cycles" whole; what the caller put there is lost, not
// merged. A copy must therefore not pass through here, or it would lose the cycles of its source.
void set_defaults(Json::Value& definition)
{
    definition["variable"] = object_of({{"prefix", ""}, {"min", 10000}, {"max", 11000}});
    Json::Value settings(Json::objectValue);
    settings["nc_output"] = object_of({{"marcoCall", ""},
                                       {"probeOn", ""},
                                       {"probeOff", ""},
                                       {"multiLine", false},
                                       {"spacing", true},
                                       {"remove_multiple_spaces", true}});
    settings["validation"] = object_of({{"validation_goto", "N"},
                                        {"validation_goto_use_sequence_number", false},
                                        {"validation_stop", "M00"},
                                        {"action_continue", "GOTO"},
                                        {"action_continue_comment", "(Continue)"},
                                        {"action_stop", "GOTO"},
                                        {"action_stop_comment", "(Stop)"},
                                        {"action_to_operation", "GOTO"},
                                        {"action_to_operation_comment", "(Operation or Group)"},
                                        {"action_to_end", "GOTO"},
                                        {"action_to_end_comment", "(EndLabel)"},
                                        {"scrap", "(Scrap)"},
                                        {"re_maching", "(Remachining)"},
                                        {"with_in_tolerance", "(Within tolerance)"},
                                        {"continue", "(Continue)"},
                                        {"end_label", "(EndLabel)"},
                                        {"restart_label", "(RestartLabel)"}});
    settings["cycle_generation"] = object_of({{"always_outputted", false},
                                              {"only_when_formatted", false},
                                              {"use_generic_tooltips", false},
                                              {"use_generic_images", false},
                                              {"machine_type_preset", ""}});
    definition["settings"] = settings;
    definition["cycles"] = Json::Value(Json::arrayValue);
}

// The definition folder resolves (links followed) to a direct child of the kind folder.
bool stays_in_kind_folder(const std::wstring& folder, const wchar_t* caller)
{
    // `folder` has to end in a separator, which the first parent_path drops: "K/my_id/" gives
    // "K/my_id", whose parent is the kind folder K. Without the separator each step would land one
    // level too high.
    const fs::path own = utility::file_system_path(folder).parent_path();
    std::error_code error;
    // canonical fails on a path that does not exist, so the kind folder must be there before this
    // runs. It is resolved too, so that a kind folder reached through a link still compares equal
    // below.
    const fs::path kind = fs::canonical(own.parent_path(), error);
    fs::path resolved;
    if (!error) {
        // Looks at the entry itself without following it. This tells a folder not made yet,
        // accepted under its plain name, from a link whose target is gone: for that one canonical
        // fails and the answer is false.
        const fs::file_status link = fs::symlink_status(own, error);
        if (link.type() == fs::file_type::not_found) {
            // The absence may have been reported as an error as well; left standing, it would make
            // the test below refuse a new folder.
            error.clear();
            resolved = kind / own.filename();
        } else if (!error) {
            resolved = fs::canonical(own, error);
        }
    }
    // With kind folder K, a link from K/my_id to K/other passes, as its parent is K; one to K/a/b
    // or to another drive does not.
    if (!error && resolved.parent_path() == kind)
        return true;
    utility::write_log(utility::format(L"%s - '%s' does not lie in its kind folder, nothing written\n",
                                       std::wstring(caller), folder));
    return false;
}

// Writes the definition and an empty translation table into a new folder; null, with a
// trace line, when either cannot be written: what was made of the definition is then removed,
// so that its name stays free.
Json::Value write_new_definition(definition_kind kind, const std::wstring& folder, Json::Value definition,
                                 const wchar_t* caller)
{
    // Only the kind folder is made ahead of the check, which needs it to exist. The definition
    // folder follows once the check has passed, so a refused one is never created.
    fs::create_directories(utility::file_system_path(folder).parent_path().parent_path());
    if (!stays_in_kind_folder(folder, caller))
        return Json::Value();
    const fs::path place = utility::file_system_path(folder);
    std::error_code error;
    // Has to be asked before the folder is made. A lookup that fails counts as "not made here", so
    // the cleanup does not delete a whole folder that may have held other files.
    const bool made_here = !fs::exists(place, error) && !error;
    fs::create_directories(place);
    fs::create_directories(utility::file_system_path(join_path(folder, {L"images"})));
    std::vector<std::wstring> written;
    for (const auto& [file, value] : {std::pair{join_path(folder, {definition_file_name(kind)}), definition},
                                      std::pair{join_path(folder, {L"custom_translations.json"}),
                                                Json::Value(Json::objectValue)}}) {
        if (!utility::write_json_file(file, value)) {
            utility::write_log(
                utility::format(L"%s - Cannot write '%s'\n", std::wstring(caller), file));
            // If the translation table fails, `written` holds the definition file, which is
            // removed here. In a folder that was there before, nothing but the files listed is
            // deleted; a folder made by this call goes entirely, with "images" and any
            // half-written file. Errors of the cleanup itself are ignored, and the result is null
            // either way.
            for (const std::wstring& made : written)
                fs::remove(utility::file_system_path(made), error);
            if (made_here)
                fs::remove_all(place, error);
            return Json::Value();
        }
        written.push_back(file);
    }
    return definition;
}

}  // namespace

Json::Value new_definition(definition_kind kind, std::string name)
{
    Json::Value definition(Json::objectValue);
    definition["id"] = utility::to_snake_key(name);
    definition["name"] = name;
    definition["version"] = definition_version;
    // For another kind "type" stays unset, and create_definition_files then returns null before
    // anything is written.
    if (is_kind(kind))
        definition["type"] = type_of(kind);
    return create_definition_files(kind, std::move(definition));
}

// The folder comes from `kind` and the "id" in `definition`. "type" is not set here: the caller
// supplies it, matching `kind`, because save_definition later finds the folder by it.
Json::Value create_definition_files(definition_kind kind, Json::Value definition)
{
    const wchar_t* caller = L"create_definition_files()";
    if (!is_kind(kind) || !definition.isObject())
        return Json::Value();
    const std::wstring folder = definition_folder_in(user_kind_folder(kind, caller), id_of(definition));
    if (folder.empty())
        return Json::Value();
    if (kind == definition_kind::extension)
        definition["corresponding_control"] = "";
    set_defaults(definition);
    return write_new_definition(kind, folder, std::move(definition), caller);
}

Json::Value copy_definition(definition_kind kind, std::string new_name, std::string source_id)
{
    const wchar_t* caller = L"copy_definition()";
    if (!is_kind(kind))
        return Json::Value();
    // Loaded before the new id is worked out, so an unreadable source leaves the disk untouched.
    Json::Value copy = load_definition(kind, source_id);
    if (copy.isNull()) {
        utility::write_log(utility::format(L"%s - Cannot read the definition '%s', nothing copied\n",
                                           std::wstring(caller), utility::to_wstring(source_id, CP_UTF8)));
        return Json::Value();
    }
    const std::string id = utility::to_snake_key(new_name);
    const std::wstring folder = definition_folder_in(user_kind_folder(kind, caller), id);
    if (folder.empty())
        return Json::Value();
    // These four members are overwritten; everything else, cycles and settings included, carries
    // over from the source. Setting "type" from `kind` makes the copy resolve to the folder it is
    // written to, whatever the source said.
    copy["id"] = id;
    copy["name"] = new_name;
    copy["version"] = definition_version;
    copy["type"] = type_of(kind);
    return write_new_definition(kind, folder, std::move(copy), caller);
}

bool check_new_definition_id(const std::string& id, definition_kind kind, std::wstring& message)
{
    // The first two tests hold for either kind, the third for controls only. For a key "abc", the
    // search anywhere in the id restricts "my_abc_2"; the prefix test restricts "abc_2" but not
    // "my_abc".
    bool restricted = !is_plain_folder_name(id);
    for (const std::string& key : builtin_control_names())
        restricted = restricted || id.find(key) != std::string::npos;
    // A control whose id begins with a built-in key is made as that control when it is posted.
    if (kind == definition_kind::control)
        for (const std::wstring& key : builtin_controller_keys())
            restricted = restricted || utility::to_wstring(id, CP_UTF8).rfind(key, 0) == 0;
    if (restricted) {
        message = L"Name is restricted";
        return false;
    }
    if (!is_kind(kind))
        return true;
    // Reached only by an id that is not restricted, so "Name is restricted" takes precedence over
    // "Already added". `message` is left untouched when the answer is true.
    const Json::Value index = list_definitions();
    for (const Json::Value& entry : index[kind == definition_kind::control ? "controls" : "extensions"])
        if (entry["id"].asString() == id) {
            message = L"Already added";
            return false;
        }
    return true;
}

Json::Value load_definition(definition_kind kind, const std::string& id)
{
    const std::wstring folder = definition_folder_in(user_kind_folder(kind, L"load_definition()"), id);
    if (folder.empty())
        return Json::Value();
    const std::wstring file = join_path(folder, {definition_file_name(kind)});
    Json::Value definition;
    // A file that is not there gives null without a trace line; one that is there but does not
    // read, or holds something other than an object, leaves one.
    if (!utility::file_exists(file))
        return Json::Value();
    if (const std::wstring refusal = utility::read_json_file(file, definition); !refusal.empty() || !definition.isObject()) {
        utility::write_log(utility::format(L"load_definition() - '%s' holds no definition%s\n", file,
                                           refusal.empty() ? std::wstring() : L": " + refusal));
        return Json::Value();
    }
    return definition;
}

Json::Value fill_missing_entry_names(Json::Value definition)
{
    if (!definition.isObject() || !definition.isMember("cycles"))
        return definition;
    for (Json::Value& cycle : definition["cycles"]) {
        if (!cycle.isObject())
            continue;
        for (const char* list : {"cycleMoves", "manualEntries"}) {
            // isMember comes first because operator[] on a value that is not const would add the
            // missing list as null. The lists may be arrays or objects; the loop below walks the
            // values of both.
            if (!cycle.isMember(list) || !(cycle[list].isArray() || cycle[list].isObject()))
                continue;
            // An entry that is no object is skipped, since it cannot be indexed by a key. A "name"
            // of any type but null stays as it is.
            for (Json::Value& entry : cycle[list])
                if (entry.isObject() && entry["name"].isNull())
                    entry["name"] = "";
        }
    }
    return definition;
}

bool save_definition(Json::Value definition)
{
    const wchar_t* caller = L"save_definition()";
    definition_kind kind;
    const std::wstring folder = folder_of(definition, caller);
    // folder_of has already judged the kind but does not hand it out; kind_of runs again to fill
    // `kind`, which picks the file name below.
    if (folder.empty() || !kind_of(definition, kind)) {
        utility::write_log(L"save_definition() - The definition names no folder, nothing written\n");
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(utility::file_system_path(folder), error)) {
        utility::write_log(utility::format(L"save_definition() - No folder '%s', nothing written\n", folder));
        return false;
    }
    if (!stays_in_kind_folder(folder, caller))
        return false;
    // Stamps this function's own copy; the caller's object keeps its old version.
    definition["version"] = definition_version;
    const std::wstring file = join_path(folder, {definition_file_name(kind)});
    if (!utility::write_json_file(file, definition)) {
        utility::write_log(utility::format(L"save_definition() - Cannot write '%s'\n", file));
        return false;
    }
    return true;
}

std::wstring image_path(const Json::Value& definition, const std::wstring& picture_name)
{
    const std::wstring folder = folder_of(definition, L"image_path()");
    // The empty folder is caught first, so that a picture name is never joined to nothing and
    // taken for a relative path.
    return folder.empty() ? std::wstring() : picture_path(folder, picture_name);
}

std::wstring images_folder(const Json::Value& definition)
{
    const std::wstring folder = folder_of(definition, L"images_folder()");
    return folder.empty() ? std::wstring() : join_path(folder, {L"images", L""});
}

std::wstring translations_path(const Json::Value& definition)
{
    const std::wstring folder = folder_of(definition, L"translations_path()");
    return folder.empty() ? std::wstring() : join_path(folder, {L"custom_translations.json"});
}

}  // namespace probing::cnc_definition::custom_cycles
