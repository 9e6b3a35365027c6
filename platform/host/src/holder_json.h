// Tool ids and holders in JSON, for the document's tool library and the holder-library files.
#pragma once

#include "fixture.h"

#include <torvane/tool_library.h>

#include <json/json.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace host {

// A GUID text other than the empty id.
Hvn::Tool::TlID read_tool_id(const Json::Value& value, const std::string& json_path, const fixture_context& context);
std::shared_ptr<Hvn::Tool::TlHolder> read_holder(const Json::Value& value, const std::string& json_path,
                                                 const fixture_context& context);
Json::Value holder_value(const Hvn::Tool::TlHolder& holder);

// The holders of a holder-library file; throws document_error ("FILE: JSON_PATH: message")
// for a file that is not a holder library.
std::vector<std::shared_ptr<Hvn::Tool::TlHolder>> read_holder_library(const std::filesystem::path& file);
// False when the file cannot be written.
bool write_holder_library(const std::filesystem::path& file,
                          const std::vector<std::shared_ptr<Hvn::Tool::TlHolder>>& holders);

}  // namespace host
