// A custom cycle of one strategy whose parameters come from hand-written "params" entries,
// on an application object with the default number formats.
#pragma once

#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/output/nci_writer_fixture.h"

#include <json/value.h>
#include <win32_standin.h>

#include <json/reader.h>

#include <initializer_list>
#include <sstream>
#include <memory>
#include <string>

namespace custom_cycles_test {

using probing::cnc_definition::custom_cycles::cycles::custom_cycle;

// A parse failure is a non-fatal expectation that prints the reader's message, so the test goes on
// with whatever the value then holds.
inline Json::Value parsed(const char* text)
{
    Json::Value value;
    std::istringstream in(text);
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << errors;
    return value;
}

// A "float" or "int" entry with its limits.
inline Json::Value limits_entry(const std::string& key, const char* type, const Json::Value& value,
                                const Json::Value& min, const Json::Value& max)
{
    // The value and limits arrive as JSON values, so the caller's C++ type decides the JSON type
    // stored: an int 0 stays an integer and a double 0 becomes a real.
    Json::Value entry;
    entry["name_id"] = key;
    entry["valueType"] = type;
    entry["defaultValue"] = value;
    entry["limit"]["min"] = min;
    entry["limit"]["max"] = max;
    return entry;
}

// An argument such as 0 is converted to double first, so the entry holds the real 0.0 that goes
// with its "float" type.
inline Json::Value real_entry(const std::string& key, double value, double min = -99999.9999,
                              double max = 99999.9999)
{
    return limits_entry(key, "float", value, min, max);
}

inline Json::Value int_entry(const std::string& key, int value, int min = 0, int max = 99)
{
    return limits_entry(key, "int", value, min, max);
}

// A dropdown of "int" values 1, 2, ... or of "vector" values along x, y, z.
inline Json::Value dropdown_entry(const std::string& key, const std::string& formatting, int options,
                                  int default_value)
{
    Json::Value entry;
    entry["name_id"] = key;
    entry["valueType"] = "dropdown";
    entry["valueFormatting"] = formatting;
    entry["defaultValue"] = default_value;
    // With three options, "vector" gives {"x": 1.0}, {"y": 1.0}, {"z": 1.0} and any other
    // formatting gives 1, 2, 3. From the third option on, a vector option is always "z".
    for (int i = 0; i < options; ++i) {
        Json::Value option;
        option["name"] = std::to_string(i + 1);
        if (formatting == "vector")
            option["value"][i == 0 ? "x" : i == 1 ? "y" : "z"] = 1.0;
        else
            option["value"] = i + 1;
        entry["options"].append(option);
    }
    return entry;
}

inline Json::Value text_entry(const std::string& key, const std::string& value)
{
    Json::Value entry;
    entry["name_id"] = key;
    entry["valueType"] = "string";
    entry["defaultValue"] = value;
    return entry;
}

// Appends {"parameter", "geometry_value", "geometry_id"} to the object's list.
inline void add_link(Json::Value& object, const char* list, const std::string& parameter, const std::string& value_name,
                     const std::string& geometry_id)
{
    Json::Value link;
    link["parameter"] = parameter;
    link["geometry_value"] = value_name;
    link["geometry_id"] = geometry_id;
    // The first link creates the list, because a missing member starts as null and append turns
    // null into an array. Later links keep their order.
    object[list].append(link);
}

inline void add_selection(Json::Value& object, const Json::Value& type, const Json::Value& geometry_id)
{
    Json::Value selection;
    selection["geometry_type"] = type;
    selection["geometry_id"] = geometry_id;
    object["geometry_selection"].append(selection);
}

class HookFixture : public NciWriterFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the debug output is cleared, so a test does not
        // see text written during the set-up.
        NciWriterFixture::SetUp();
        win32::clear_debug_output();
    }

    // A cycle of the strategy with the entries as its parameters (ids from 1 in order).
    std::shared_ptr<custom_cycle> make_cycle(const std::string& strategy, std::initializer_list<Json::Value> entries,
                                             Json::Value object = Json::Value(Json::objectValue))
    {
        // The object is a copy, so the caller's value stays as it was. These four members replace
        // any the caller gave, while others, such as link lists, reach the cycle.
        object["name"] = "Cycle";
        object["id"] = "cycle";
        object["description"] = "";
        object["strategy"] = strategy;
        auto cycle = custom_cycle::create(L"defs", object, Json::Value());
        int id = 1;
        // Each entry is copied because the elements of an initializer list are const and the id
        // still has to be added.
        for (Json::Value entry : entries) {
            entry["num_id"] = id++;
            auto p = custom_cycle::make_parameter(entry);
            EXPECT_TRUE(p) << entry.toStyledString();
            // Parameters are pushed directly, without build_parameters, so the object needs no
            // "params" list.
            cycle->parameters.push_back(p);
        }
        return cycle;
    }

    static double value(const probing::probe_cycle& cycle, const wchar_t* key)
    {
        // The key must name a parameter of the cycle, since the lookup result is dereferenced
        // without a check.
        return cycle.find_parameter(key)->value.to_double();
    }
};

}  // namespace custom_cycles_test
