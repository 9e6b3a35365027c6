// The stored data of the probing operations in a host document file: the chunk records the
// add-in keeps it in (associated records of the operation, record kind 36, a 742-byte payload
// each, joined in index order), read and written in the document's JSON, so that a test can
// change one stored value of a bundled example and post it through torvane-host.
#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>

namespace stored_operations {

// The joined text of each operation's chunks, by operation id.
std::map<int, std::string> texts(const Json::Value& document);
// The operation's chunks hold `text` instead, as the add-in stores it: spread over its chunk
// records in index order, a record for each 742 bytes begun and one more; a record more is made
// (the next entity id) for each its records cannot hold, and the records left over are removed.
void replace(Json::Value& document, int operation_id, const std::string& text);

// The operation's stored data parsed, given to `change` and stored again in its place.
void change(Json::Value& document, int operation_id, const std::function<void(Json::Value& data)>& change);

// The name the host lists the operation under (its record's name; ASCII only), empty when the
// document holds no record of that id.
std::string operation_name(const Json::Value& document, int operation_id);

// The text of a stored document (compact, as the add-in writes it) and back.
Json::Value parsed(const std::string& text);
std::string written(const Json::Value& value);

}  // namespace stored_operations
