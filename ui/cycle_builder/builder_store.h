// The builder's calls of the definition store: the index, the builder definition written to
// its file, and the error box shown when the store refuses a file or a folder.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace cycle_builder {

// Saves a copy of the application's builder definition; when nothing was written, the error box
// naming its file. True when written.
bool save_builder_definition();
// The store's index of definitions; nothing, with the error box naming the folder, when the
// file system refuses it.
std::optional<Json::Value> definition_index();
// The error box of a definition file or folder the store could not read, write or make.
void show_store_error(const std::wstring& message_key, const std::wstring& path);

}  // namespace cycle_builder
