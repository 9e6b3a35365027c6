// The control catalogue of the "Post" page: the built-in makes with their controls, sub
// controls, versions and switches, the custom controls and extensions of the definition
// folders, the field help and the output languages. Window-free.
#pragma once

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

namespace probing {

using extension_entry = std::pair<std::wstring, std::wstring>;  // display name, id

struct control_catalogue_lists {
    std::vector<std::wstring> custom_control_ids;      // emptied first
    std::vector<extension_entry> available_extensions;  // appended to
};

// The catalogue; user definitions before delivered ones, a delivered id already listed left
// out. A definition file that cannot be read, or is no object, or whose "name" or "id" is no
// text, gives an entry of empty texts and a trace line; so does a custom index that cannot be
// listed, which adds no custom entry.
Json::Value build_control_catalogue(control_catalogue_lists& lists);

}  // namespace probing
