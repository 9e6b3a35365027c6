// The link text that names a probing record and its mill-turn companion to each other:
// {"dummy_id":<companion id>,"probing_id":<probing id>} and a line feed, in the record's
// 215-byte text area, without terminator.
#pragma once

#include <vector>

struct operation;
namespace Json {
class Value;
}

namespace probing::cam {

// The compact text with its line feed.
std::vector<char> OperationLinkText(int companion_id, int probing_id);
// Replaces the record's text area by the link text (the rest of the area zero); the record is
// changed in place, not stored.
void WriteOperationLinkJson(::operation& record, int companion_id, int probing_id);
// The parsed text area of the record up to its first zero byte; null when the record is
// missing or the text does not parse.
Json::Value ReadOperationLinkJson(int operation_id);
// The int member `key` ("dummy_id" or "probing_id") of a link; -1 when it has none.
int OperationLinkId(const Json::Value& link, const char* key);
// Whether `companion_id` is a companion record (type 19) whose own link names `probing_id`.
bool IsCompanionOf(int companion_id, int probing_id);

}  // namespace probing::cam
