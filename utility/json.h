// JSON files and values. Files are UTF-8 and written in the styled form (three blanks of
// indentation, lines broken at 74 columns, a final line feed).
#pragma once

#include "utility/variant.h"

#include <json/value.h>

#include <string>
#include <string_view>

namespace utility {

// Parses `text` as one JSON value followed by nothing but white space; every reader of
// outside JSON calls it. False, with the reader's reason in `errors` when given, for text that
// does not parse, text after the value, or nesting deeper than the reader's limit of 1000
// levels (a parse failure, never an exception).
bool parse_json(std::string_view text, Json::Value& value, std::string* errors = nullptr);

// Typed reading of the members of stored and loaded JSON: the member `key` of `object` when
// it has that JSON type (an integer within 32 bits, any number for a real), else `fallback`;
// absent, null or another type, and an `object` that is no object, read as `fallback`. They
// never throw.
int json_int(const Json::Value& object, const char* key, int fallback = 0);
double json_real(const Json::Value& object, const char* key, double fallback = 0.0);
std::string json_text(const Json::Value& object, const char* key, const std::string& fallback = {});
bool json_bool(const Json::Value& object, const char* key, bool fallback = false);
// The member itself; a null value when absent or when `object` is no object.
const Json::Value& json_member(const Json::Value& object, const char* key);

// Parses the whole file (read_text_file, utility/text_file.h) into `value` with parse_json.
// Empty when it parsed; otherwise why not: the reader's refusal or "it is not JSON" (the value
// then holds what the reader left). The caller names the file with the reason.
std::wstring read_json_file(const std::wstring& path, Json::Value& value);
// The whole file as one JSON object in `value`: empty when it reads so, or when there is no
// file (`value` left alone); otherwise why not (read_json_file's reasons, "it is not an
// object"), so that a caller neither takes part of it nor saves over it.
std::wstring read_whole_json_object(const std::wstring& path, Json::Value& value);
// Replaces the file whole with the styled text of `value` (write_whole_file, forced to the
// disk: the JSON files the add-in stores are a user's documents, settings and definitions);
// false, with the old file kept, when it cannot be written.
bool write_json_file(const std::wstring& path, const Json::Value& value);
// Replaces the file whole with the stream writer's text of `value` (four blanks of
// indentation, UTF-8 output; forced to the disk as write_json_file); false, with the old file
// kept, when it cannot be written.
bool write_json_file_utf8(const std::wstring& path, const Json::Value& value);
// Doubles, ints and texts are stored (true); null, unsigned and vector values store null (false).
bool variant_to_json(Json::Value& target, const variant& value);
// Parses the resource "JSON" 6405 of MFC's current resource module and traces the outcome;
// a missing resource is a failed parse.
bool load_json_resource(Json::Value& value);

}  // namespace utility
