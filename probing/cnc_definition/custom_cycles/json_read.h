// Members of user-defined cycle JSON read leniently: a value of an unexpected type reads as
// the empty text and never throws.
#pragma once

#include <string>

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

}  // namespace probing::cnc_definition::custom_cycles
