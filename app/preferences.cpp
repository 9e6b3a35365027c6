#include "app/preferences.h"

#include "app/folders.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "utility/debug_log.h"
#include "utility/file_state.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/json.h"

#include "probing/json_text.h"

#include <json/value.h>

#include <map>
#include <set>
#include <string>

namespace probing::preferences {

bool show_only_lollipop_mills = true;
bool automatic_plane_selection = false;
bool use_wcs_origin = true;
bool generate_test_files = false;
bool load_settings_from_op = false;
std::uint8_t inactive = 8;
std::uint8_t measuring = 1;
std::uint8_t transitioning = 14;
std::uint8_t geometry_line = 11;

namespace {

struct flag {
    const char* key;
    bool& value;
};

const flag flags[] = {
    {"show_only_lollipop_mills", show_only_lollipop_mills},
    {"automatic_plane_selection", automatic_plane_selection},
    {"use_wcs_origin", use_wcs_origin},
    {"generate_test_files", generate_test_files},
    {"load_settings_from_op", load_settings_from_op},
};

struct colour {
    const char* group;
    const char* key;
    std::uint8_t& value;
};

const colour colours[] = {
    {"toolpath_colors", "inactive", inactive},
    {"toolpath_colors", "measuring", measuring},
    {"toolpath_colors", "transitioning", transitioning},
    {"probing_inspect_colors", "geometry_line", geometry_line},
};

// The members load took in part or not at all (a colour above 255, a member of the wrong
// kind), as the file holds them, with the value load left their preference at: save writes
// each back as it stands while its preference still holds that value, so that a change of
// another preference leaves it as the user stored it. By the member's name as the box names it.
struct kept_member {
    Json::Value stored;
    int left;
};
std::map<std::wstring, kept_member> kept_members;

// What save writes for a member: the file's own while the preference holds what load left.
Json::Value saved_member(const std::wstring& name, const Json::Value& value, int current)
{
    const auto kept = kept_members.find(name);
    return kept != kept_members.end() && kept->second.left == current ? kept->second.stored : value;
}

// The file's path; empty, with a trace naming `function`, when there is no shared folder.
std::wstring preferences_path(const wchar_t* function)
{
    const std::wstring folder = shared_directory();
    if (folder.empty()) {
        utility::write_log(std::wstring(function) + L"() - No shared directory, preferences.json skipped\n");
        return {};
    }
    return join_path(folder, {L"preferences.json"});
}

std::wstring ascii(const char* key) { return std::wstring(key, key + std::char_traits<char>::length(key)); }

const Json::Value* member(const Json::Value& object, const char* key)
{
    if (!object.isObject())
        return nullptr;
    const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
    return value && !value->isNull() ? value : nullptr;
}

// What a member of the wrong kind holds, for the box.
std::wstring refused_member(const std::wstring& member, const Json::Value& value, const std::wstring& kind)
{
    return utility::format(translate_format(L"\"%s\" holds %s, not %s"), member, held_json_text(value), kind);
}

// The members of the wrong kind, in the order the preferences are read, are named in one box,
// once for each state of the file, their values kept.
void report_refused(const std::wstring& path, const std::wstring& members)
{
    const std::wstring message =
        utility::format(translate_format(L"The preferences file %s is not taken whole: %s"), path, members);
    utility::write_log(L"preferences::load() - " + message + L"\n");
    if (utility::is_new_file_state(path, message))
        message_box(L"Torvane Probing", message);
}

}  // namespace

void load()
{
    kept_members.clear();
    const std::wstring path = preferences_path(L"preferences::load");
    Json::Value root;
    if (path.empty())
        return;
    // A file that does not read whole is named, once for each state of it, and never saved over.
    if (const std::wstring refusal = utility::read_whole_json_object(path, root); !refusal.empty()) {
        const std::wstring message =
            utility::format(translate_format(L"The preferences file %s is not taken: %s"), path, refusal);
        utility::write_log(L"preferences::load() - " + message + L", values kept\n");
        if (utility::is_new_file_state(path, message))
            message_box(L"Torvane Probing", message);
        return;
    }
    if (!root.isObject())
        return;
    // Named: each member of the file it does not take whole, once (a group for each colour of it).
    std::wstring refused;
    std::set<std::wstring> named;
    const auto refuse = [&](const std::wstring& member, const Json::Value& value, const std::wstring& kind) {
        if (named.insert(member).second)
            refused += (refused.empty() ? L"" : L"; ") + refused_member(member, value, kind);
    };
    // Named, and kept as the file holds it for save.
    const auto keep = [&](const std::wstring& member, const Json::Value& value, const std::wstring& kind, int left) {
        kept_members[member] = {value, left};
        refuse(member, value, kind);
    };
    for (const flag& entry : flags)
        if (const Json::Value* value = member(root, entry.key)) {
            if (value->isConvertibleTo(Json::booleanValue))
                entry.value = value->asBool();
            else
                keep(ascii(entry.key), *value, L"a boolean", entry.value);
        }
    for (const colour& entry : colours) {
        const Json::Value* group = member(root, entry.group);
        if (group && !group->isObject()) {
            refuse(ascii(entry.group), *group, L"an object");
            continue;
        }
        const Json::Value* value = group ? member(*group, entry.key) : nullptr;
        if (!value)
            continue;
        const std::wstring name = ascii(entry.group) + L"/" + ascii(entry.key);
        if (!value->isNumeric()) {
            keep(name, *value, L"a number", entry.value);
        } else if (value->isUInt64() && value->asUInt64() <= 255) {
            entry.value = static_cast<std::uint8_t>(value->asUInt64());
        } else if (value->isUInt64()) {
            // A larger stored number leaves its low eight bits.
            entry.value = static_cast<std::uint8_t>(value->asUInt64() & 0xFF);
            utility::write_log(L"preferences::load() - " + name + L" is not a colour number (0 to 255), its low eight bits " +
                               std::to_wstring(static_cast<int>(entry.value)) + L" taken\n");
            keep(name, *value,
                 utility::format(L"a colour number (0 to 255): its low eight bits, %d, are used",
                                 static_cast<int>(entry.value)),
                 entry.value);
        } else {
            utility::write_log(L"preferences::load() - " + name + L" is not a colour number (0 to 255), " +
                               std::to_wstring(static_cast<int>(entry.value)) + L" kept\n");
            keep(name, *value, L"a colour number (0 to 255)", entry.value);
        }
    }
    if (!refused.empty())
        report_refused(path, refused);
}

void save()
{
    const std::wstring path = preferences_path(L"preferences::save");
    if (path.empty())
        return;
    Json::Value root(Json::objectValue);
    if (const std::wstring refusal = utility::read_whole_json_object(path, root); !refusal.empty()) {
        message_box(L"Torvane Probing",
                    utility::format(translate_format(L"The preferences file %s is not saved over: %s"), path, refusal));
        return;
    }
    // Members this version does not know stay as the file holds them.
    for (const flag& entry : flags)
        root[entry.key] = saved_member(ascii(entry.key), entry.value, entry.value);
    for (const colour& entry : colours) {
        if (!root[entry.group].isObject())
            root[entry.group] = Json::Value(Json::objectValue);
        root[entry.group][entry.key] = saved_member(ascii(entry.group) + L"/" + ascii(entry.key),
                                                    static_cast<int>(entry.value), entry.value);
    }
    if (!utility::write_json_file(path, root))
        message_box(L"Torvane Probing",
                    utility::format(translate_format(L"Unable to save the preferences '%s'"), path) + cut_file_note(path));
}

}  // namespace probing::preferences
