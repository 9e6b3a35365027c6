/*
 * Connects the builder to the definition store and turns its failures into error boxes. Saving and
 * listing both report through show_store_error, so a caller need only test the result and not show
 * a second box.
 */
#include "ui/cycle_builder/builder_store.h"

#include "app/application.h"
#include "app/message_box.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/definition_lifecycle.h"
#include "ui/toolkit/window_text.h"
#include "utility/files.h"
#include "utility/text.h"

#include <json/value.h>

#include <filesystem>

namespace cycle_builder {

namespace custom = probing::cnc_definition::custom_cycles;

namespace {

// The definition file the store writes for the definition's "type" and "id"; the id alone
// when they name no folder.
std::wstring builder_definition_file(const Json::Value& definition)
{
    // Works out a path for the error text only; it writes nothing. A type other than "extension"
    // is looked up as a control, but unless it really is "control" the folder is dropped and the
    // bare id is returned.
    const std::string type =
        definition.isObject() && definition["type"].isString() ? definition["type"].asString() : "";
    const std::string id = definition.isObject() && definition["id"].isString() ? definition["id"].asString() : "";
    const custom::definition_kind kind =
        type == "extension" ? custom::definition_kind::extension : custom::definition_kind::control;
    const std::wstring folder =
        custom::definition_folder_in(custom::user_kind_folder(kind, L"save_builder_definition()"), id);
    if (folder.empty() || (type != "control" && type != "extension"))
        return utility::to_wstring(id, CP_UTF8);
    return folder + custom::definition_file_name(kind);
}

}  // namespace

bool save_builder_definition()
{
    // Without an application object this returns false with no error box.
    ProbingApplication* app = probing_app();
    if (!app)
        return false;
    const Json::Value definition = app->builder_definition();
    if (custom::save_definition(definition))
        return true;
    show_store_error(L"Unable to save the custom definition", builder_definition_file(definition));
    return false;
}

std::optional<Json::Value> definition_index()
{
    // Only file system errors are handled here; any other exception passes to the caller. An empty
    // index is still a value, distinct from the nothing returned on failure.
    try {
        return custom::list_definitions();
    } catch (const std::filesystem::filesystem_error& error) {
        show_store_error(L"Unable to read the folder", utility::path_text(error.path1()));
        return std::nullopt;
    }
}

void show_store_error(const std::wstring& message_key, const std::wstring& path)
{
    // The path is added after translation, so the lookup sees only the fixed key. The box then
    // reads, for example, "Unable to read the folder" followed by the quoted path and whatever
    // cut_file_note returns for it.
    show_error_message(probing::translate(L"Torvane Probing"),
                       probing::translate(message_key) + L" '" + path + L"'" + probing::cut_file_note(path));
}

}  // namespace cycle_builder
