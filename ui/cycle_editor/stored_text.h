// A text member of a stored entry as the list pages and editors show it: a JSON string as it is
// (UTF-8), anything else, or nothing, as the empty text.
#pragma once

#include <string>

namespace Json {
class Value;
}

std::string stored_text(const Json::Value& entry, const char* key);
std::wstring stored_wide_text(const Json::Value& entry, const char* key);
// The member `key` of `entry` to write into: an object. Any other value there is replaced by an
// empty object (nothing could read it as one); `entry` becomes an object first when it is none.
Json::Value& object_member(Json::Value& entry, const char* key);
