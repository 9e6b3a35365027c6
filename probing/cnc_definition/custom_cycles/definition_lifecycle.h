// Creating, copying, checking, opening and saving user-defined definitions, and the paths
// of their pictures and translation files. Values are taken by value and returned anew;
// names and ids are UTF-8.
#pragma once

#include "probing/cnc_definition/custom_cycles/definition_folders.h"

#include <json/value.h>

#include <string>

namespace probing::cnc_definition::custom_cycles {

// The writer's version stamped on every create, copy and save.
inline constexpr char definition_version[] = "25.7.3.2018";

// A definition named `name` with the id of its snake key, created as create_definition_files
// does; null for another kind.
Json::Value new_definition(definition_kind kind, std::string name);
// The definition folder (with its parents) and its "images" folder, every default set, the
// definition file and an empty translation table written; "corresponding_control" "" for
// an extension. Null, creating nothing, for another kind, an id that is no plain folder name,
// an empty "SharedDirectory" or a definition folder that does not resolve directly below its
// kind folder; null with a trace line when a file cannot be written. A folder that cannot be
// created throws std::filesystem::filesystem_error.
Json::Value create_definition_files(definition_kind kind, Json::Value definition);
// The user definition `source_id` under the new name and id, with empty translations and
// images, written as create_definition_files writes; null when the source cannot be read.
Json::Value copy_definition(definition_kind kind, std::string new_name, std::string source_id);
// False with "Name is restricted" for an id holding a built-in controller key, a control's id
// beginning with a key posting would make a built-in control of, or an id being no plain
// folder name; with "Already added" for an id of the user's definitions of the kind.
bool check_new_definition_id(const std::string& id, definition_kind kind, std::wstring& message);
// The user's definition file of the id; null when it cannot be read, does not parse or holds
// no object.
Json::Value load_definition(definition_kind kind, const std::string& id);
// Every "cycleMoves" and "manualEntries" entry whose "name" is missing or null named "".
Json::Value fill_missing_entry_names(Json::Value definition);
// Writes the definition, version stamped, into its existing folder (chosen by "type" and
// "id"); false, with a trace line, when nothing was written.
bool save_definition(Json::Value definition);
// Paths below the definition's folder; empty for a "type" other than "control" or
// "extension", an id that is no plain folder name or an empty "SharedDirectory". A picture
// name that is absolute or climbs with ".." gives an empty path.
std::wstring image_path(const Json::Value& definition, const std::wstring& picture_name);
std::wstring images_folder(const Json::Value& definition);
std::wstring translations_path(const Json::Value& definition);

}  // namespace probing::cnc_definition::custom_cycles
