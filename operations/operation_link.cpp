/*
 * Writes, reads and checks the JSON link between a probing record and its companion. Writing
 * changes a record in memory, while reading looks the record up by id and reports failure as a
 * null value, which OperationLinkId turns into -1.
 */
#include "operations/operation_link.h"

#include "cam/operation_groups.h"
#include "probing/json_text.h"

#include <torvane/op_list.h>

#include <json/value.h>

#include <algorithm>
#include <cstring>

namespace probing::cam {

std::vector<char> OperationLinkText(int companion_id, int probing_id)
{
    Json::Value link(Json::objectValue);
    link["dummy_id"] = companion_id;
    link["probing_id"] = probing_id;
    return compact_json_text(link);
}

void WriteOperationLinkJson(::operation& record, int companion_id, int probing_id)
{
    const std::vector<char> text = OperationLinkText(companion_id, probing_id);
    // Cleared first, because a shorter text would leave the tail of the old one behind it.
    std::memset(record.link_json, 0, sizeof record.link_json);
    std::memcpy(record.link_json, text.data(), std::min(text.size(), sizeof record.link_json));
}

Json::Value ReadOperationLinkJson(int operation_id)
{
    const ::operation* record = FindHostOperation(operation_id);
    if (record == nullptr)
        return Json::Value();
    const std::vector<char> text(std::begin(record->link_json), std::end(record->link_json));
    Json::Value link;
    if (!parse_json_text(text, link))
        return Json::Value();
    return link;
}

int OperationLinkId(const Json::Value& link, const char* key)
{
    // The object test comes first, since jsoncpp's member lookup is meant for objects or null.
    if (!link.isObject() || !link.isMember(key) || !link[key].isInt())
        return -1;
    return link[key].asInt();
}

// Checks the link from the companion's side; regenerate_companion checks the probing side itself.
bool IsCompanionOf(int companion_id, int probing_id)
{
    const ::operation* record = FindHostOperation(companion_id);
    return record != nullptr && record->type == 19 &&
           OperationLinkId(ReadOperationLinkJson(companion_id), "probing_id") == probing_id;
}

}  // namespace probing::cam
