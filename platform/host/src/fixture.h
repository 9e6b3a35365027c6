// Reading and writing the document fixture (the JSON form of a host document).
// Private to the stand-in: each section's loader and saver lives in its own file.
#pragma once

#include <torvane/p3d.h>
#include <torvane/whole_file.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace host {

// Where a fixture is read from, and how a fault in it is reported.
struct fixture_context {
    std::filesystem::path file;    // the document file, named in every refusal
    std::filesystem::path folder;  // relative paths resolve against it

    // Refuses the document: throws document_error with "FILE: JSON_PATH: message".
    [[noreturn]] void fail(const std::string& json_path, const std::string& message) const;
    // Reads `file` as JSON with no trailing text and no repeated keys; refuses a file it cannot
    // read or parse.
    Json::Value read_file() const;

    // `value` must be an object whose keys are all among `keys`; `required` keys must be present.
    void object(const Json::Value& value, const std::string& json_path, std::initializer_list<const char*> keys,
                std::initializer_list<const char*> required = {}) const;
    void array(const Json::Value& value, const std::string& json_path) const;
    int integer(const Json::Value& value, const std::string& json_path) const;
    double number(const Json::Value& value, const std::string& json_path) const;
    bool boolean(const Json::Value& value, const std::string& json_path) const;
    std::wstring text(const Json::Value& value, const std::string& json_path) const;
    // A text naming a file, as written; refused when its bytes are not UTF-8.
    std::wstring path_text(const Json::Value& value, const std::string& json_path) const;
    // A text naming a file; a relative one is joined to the document's folder.
    std::wstring path(const Json::Value& value, const std::string& json_path) const;
    // Base64 bytes; `size` (when not 0) is the exact size the bytes must have.
    std::vector<unsigned char> bytes(const Json::Value& value, const std::string& json_path,
                                     std::size_t size = 0) const;
};

// JSON paths of members and elements: "$.groups[2].name".
std::string member_path(const std::string& json_path, const char* key);
std::string element_path(const std::string& json_path, std::size_t index);

// A point as three numbers, [x, y, z].
P3D read_point(const Json::Value& value, const std::string& json_path, const fixture_context& context);
Json::Value point_value(const P3D& p);

std::string to_utf8(const std::wstring& text);
std::wstring from_utf8(const std::string& text);
// Wide paths and file system paths through UTF-8: the C locale converts no wide text outside
// ASCII (std::filesystem would throw).
std::filesystem::path file_system_path(const std::wstring& path);
std::wstring wide_path(const std::filesystem::path& path);
std::string to_base64(const void* data, std::size_t size);
// Writes `document` whole (write_whole_file) as indented UTF-8 JSON ending in a newline; what
// the write left (a failure: the old file kept, unless the write cut it). A document that
// read_file would refuse is not written (`refused_by_reader`, `refused` naming the place).
whole_file_write write_json_file(const std::filesystem::path& file, const Json::Value& document);

// The sections of the document, loaded in this order (each may refer to what the ones before
// it loaded) and saved into one object.
void load_geometry_sections(const Json::Value& document, fixture_context& context);
void save_geometry_sections(Json::Value& document);
void load_group_sections(const Json::Value& document, fixture_context& context);  // groups, active group
void save_group_sections(Json::Value& document);
void load_operation_sections(const Json::Value& document, fixture_context& context);  // operations, NCI
void save_operation_sections(Json::Value& document);
void load_store_sections(const Json::Value& document, fixture_context& context);  // data store, script
void save_store_sections(Json::Value& document);
void load_tool_sections(const Json::Value& document, fixture_context& context);  // tools, holder libraries
void save_tool_sections(Json::Value& document);

}  // namespace host
