// Writing the builder definition to its file, and the boxes the builder shows when the store
// refuses a file or a folder.
#pragma once

#include <string>

namespace cycle_builder {

// Saves a copy of the application's builder definition; when nothing was written, the error box
// naming its file. True when written.
bool save_builder_definition();
// The error box of a definition file or folder the store could not read, write or make.
void show_store_error(const std::wstring& message_key, const std::wstring& path);

}  // namespace cycle_builder
