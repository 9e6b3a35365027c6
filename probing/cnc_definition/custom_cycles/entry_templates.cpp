#include "probing/cnc_definition/custom_cycles/entry_templates.h"

#include <json/value.h>

#include <initializer_list>

namespace probing::cnc_definition::custom_cycles {

namespace {

Json::Value empty_texts(std::initializer_list<const char*> keys)
{
    Json::Value object(Json::objectValue);
    for (const char* key : keys)
        object[key] = "";
    return object;
}

}  // namespace

Json::Value make_condition_template()
{
    Json::Value condition = empty_texts({"expression1", "expression2"});
    condition["num_id"] = -1;
    condition["equality"] = "=";
    return condition;
}

Json::Value make_option_template()
{
    Json::Value option(Json::objectValue);
    option["num_id"] = -1;
    option["name"] = "";
    option["value"] = 0;
    option["linked_value_options"] = Json::Value(Json::arrayValue);
    return option;
}

Json::Value make_toolpath_group_template()
{
    Json::Value group = empty_texts({"name", "loop_type", "constant", "initialization"});
    group["num_id"] = -1;
    for (const char* key : {"conditions", "values", "moves"})
        group[key] = Json::Value(Json::arrayValue);
    group["condition"] = empty_texts({"expression1", "expression2", "operator"});
    group["increment"] = empty_texts({"operator", "value"});
    return group;
}

}  // namespace probing::cnc_definition::custom_cycles
