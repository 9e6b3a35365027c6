// JSON text in byte buffers, as operation data holds it: UTF-8, up to the first zero byte.
#pragma once

#include <vector>

namespace Json {
class Value;
}

namespace probing {

// Parses the text up to the first zero byte (or the whole buffer) with utility::parse_json;
// false when it does not parse or text follows the value.
bool parse_json_text(const std::vector<char>& buffer, Json::Value& root);
// The same, answering also holds_only_sane_reals(root) in `sane_reals` (when it parses).
bool parse_json_text(const std::vector<char>& buffer, Json::Value& root, bool& sane_reals);
// The compact form: no indentation, one line feed at the end; reals always with a point or
// an exponent.
std::vector<char> compact_json_text(const Json::Value& root);
// False when the compact text of the value would not parse again: it holds an infinite real
// (written as 1e+9999) or a value nested 1000 deep, the reader's limit. A NaN writes as null,
// which reads back.
bool json_text_reads_back(const Json::Value& root);
// The compact text in `text` when the value reads back; else false, `text` left alone.
bool compact_json_text_if_reads_back(const Json::Value& root, std::vector<char>& text);
// No real value anywhere in the tree is non-finite or above 1e9 in magnitude
// (probing/stored_real_bound.h).
bool holds_only_sane_reals(const Json::Value& value);

}  // namespace probing
