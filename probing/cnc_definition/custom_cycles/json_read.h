// Members of user-defined cycle JSON read leniently: a value of an unexpected type reads as
// the empty text and never throws.
#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles {

// A string as it is, a number or a boolean in its JSON text form ("5", "2.5", "true"); null,
// an array or an object as the empty text.
std::string json_text(const Json::Value& value);
// json_text of the member `key` of an object; the empty text when `object` is no object or
// has no such member.
std::string member_text(const Json::Value& object, const char* key);
// member_text as wide text (UTF-8).
std::wstring member_wide_text(const Json::Value& object, const char* key);
// The member, or null when `object` is no object or has no such member.
const Json::Value& member(const Json::Value& object, const char* key);
// The member is a JSON string.
bool member_is_text(const Json::Value& object, const char* key);
// The member is neither an array nor an object, so it has a text form (null and missing
// members read as the empty text).
bool member_has_text_form(const Json::Value& object, const char* key);
// A number as an int (a real truncated toward zero, 0 outside the int range); 0 for
// anything else.
int member_int(const Json::Value& object, const char* key);
// A number as a double; 0.0 for anything else.
double member_real(const Json::Value& object, const char* key);
// A boolean; false for anything else.
bool member_bool(const Json::Value& object, const char* key);
// The elements of an array, or the member values of an object in key order; nothing for
// any other value.
std::vector<const Json::Value*> elements(const Json::Value& list);

}  // namespace probing::cnc_definition::custom_cycles
