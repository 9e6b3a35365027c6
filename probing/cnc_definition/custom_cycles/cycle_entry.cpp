/*
 * Builds the blank JSON object for a cycle move or a manual entry; both come from one helper and
 * differ only in the key of their text member.
 */
#include "probing/cnc_definition/custom_cycles/cycle_entry.h"

namespace probing::cnc_definition::custom_cycles {

namespace {

Json::Value entry_template(const char* text_key)
{
    Json::Value entry(Json::objectValue);
    entry["name"] = "";
    entry["num_id"] = -1;
    entry[text_key] = "";
    entry["conditions"] = Json::Value(Json::arrayValue);
    entry["type"] = "";
    return entry;
}

}  // namespace

Json::Value make_cycle_move_template()
{
    return entry_template("move");
}

Json::Value make_manual_entry_template()
{
    return entry_template("entry");
}

}  // namespace probing::cnc_definition::custom_cycles
