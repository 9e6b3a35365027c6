// A custom control's definition as the cycle builder writes it: cycles of the three
// categories and several strategies, with parameter, option and result entries.
#pragma once

#include <json/reader.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace custom_cycles_test {

// The cycles differ in shape, and a reader has to cope with each: "params" is an array, an object,
// the string "none" or an empty array; "custom_value_formatting" is a string, the number 5 or
// absent; "hidden" and "Hidden" both occur, as do "datum" and "Datum". Names also refer to each
// other: a condition of "remachining_tolerance" reads "diameter", and an option of "direction"
// links to "label", so rename them together. The delimiter of the raw string is needed because the
// formatting of "label" ends in a parenthesis and a quote.
inline const char* const fixture_definition_text = R"json({
  "id": "my_control",
  "type": "control",
  "settings": {"nc_output": {}, "validation": {}},
  "cycles": [
    {
      "type": "inspection", "active": true, "id": "bore_1", "num_id": 4, "name": "Bore",
      "description": "Measures a bore", "strategy": "circle_id", "image": "sub\\bore.png",
      "use_toollist": true, "show_probe_on_off": false, "show_meas_results_": true, "use_validation": true,
      "meas_results": [
        {"num_id": 11, "name_id": "diameter_actual", "name": "Actual diameter", "output": "#135"},
        {"num_id": 12, "name_id": "x_actual", "name": "Actual X", "output": "[#100+1]"}
      ],
      "params": [
        {"num_id": 1, "name_id": "work_offset", "comment": "Work offset", "formatting": "G[{work_offset}]",
         "custom_value_formatting": "", "valueType": "dropdown", "valueFormatting": "int", "defaultValue": 54,
         "options": [{"num_id": 1, "name": "G54", "value": 54}, {"num_id": 2, "name": "G55", "value": 55}],
         "state": "default", "img": "", "info": "", "required": true, "always_outputted": true,
         "only_when_formatted": false, "all_conditions_must_be_valid": false, "conditions": []},
        {"num_id": 2, "name_id": "remachining_tolerance", "comment": "Remachining Tolerance",
         "formatting": "R[{remachining_tolerance}]", "custom_value_formatting": 5, "valueType": "float",
         "valueFormatting": "float", "defaultValue": 0.05, "limit": {"min": 0.0, "max": 10.0},
         "state": "optional_disabled", "img": "tol.png", "info": "Tolerance help", "required": true,
         "always_outputted": false, "only_when_formatted": true, "all_conditions_must_be_valid": true,
         "conditions": [{"num_id": 1, "expression1": "[{diameter}]", "equality": ">", "expression2": "0"}],
         "options": []},
        {"num_id": 3, "name_id": "x1_axis", "comment": "X1-Axis", "formatting": "X[{x1_axis}]",
         "custom_value_formatting": "", "valueType": "float", "valueFormatting": "float", "defaultValue": 0.0,
         "limit": {"min": -99999.9999, "max": 99999.9999}, "state": "default", "img": "", "info": "",
         "required": true, "always_outputted": true, "only_when_formatted": false,
         "all_conditions_must_be_valid": false, "conditions": [], "options": []},
        {"num_id": 4, "name_id": "y1_axis", "comment": "Y1-Axis", "formatting": "Y[{y1_axis}]",
         "valueType": "float", "defaultValue": 0.0, "limit": {"min": -99999.9999, "max": 99999.9999},
         "state": "default", "img": "", "info": ""},
        {"num_id": 5, "name_id": "z1_axis", "comment": "Z1-Axis", "formatting": "Z[{z1_axis}]",
         "valueType": "float", "defaultValue": 0.0, "limit": {"min": -99999.9999, "max": 99999.9999},
         "state": "default", "img": "", "info": ""},
        {"num_id": 6, "name_id": "clearance_height", "comment": "Clearance height",
         "formatting": "Z[{clearance_height}]", "valueType": "float", "defaultValue": 50.0,
         "limit": {"min": -99999.9999, "max": 99999.9999}, "state": "default", "img": "", "info": ""},
        {"num_id": 7, "name_id": "safety_distance", "comment": "Safety distance",
         "formatting": "[{safety_distance}]", "valueType": "float", "defaultValue": 5.0,
         "limit": {"min": 0.0, "max": 99999.9999}, "state": "hidden", "img": "", "info": ""},
        {"num_id": 8, "name_id": "tool_offset", "comment": "Tool offset", "formatting": "T[{tool_offset}]",
         "valueType": "int", "defaultValue": 1, "limit": {"min": 0, "max": 99}, "state": "Hidden",
         "img": "", "info": ""},
        {"num_id": 9, "name_id": "diameter", "comment": "Diameter", "formatting": "D[{diameter}]",
         "valueType": "float", "defaultValue": 20.0, "limit": {"min": 0.0, "max": 99999.9999},
         "state": "default", "img": "", "info": ""},
        {"num_id": 10, "name_id": "label", "comment": "Label", "formatting": "([{label}])",
         "valueType": "string", "defaultValue": "BORE", "limit": {"min": 5, "max": 6},
         "state": "hidden_disabled", "img": "", "info": ""},
        {"num_id": 11, "name_id": "direction", "comment": "Direction", "formatting": "",
         "valueType": "dropdown", "valueFormatting": "vector", "defaultValue": 1,
         "options": [{"num_id": 1, "name": "X+", "value": {"x": 1.0, "y": 0.0, "z": 0.0}},
                     {"num_id": 2, "name": "Y+", "value": {"x": 0.0, "y": 1.0, "z": 0.0},
                      "linked_value_options": [{"id": "label", "optional": true, "visible": true}]},
                     {"num_id": 3, "name": "Z-", "value": {"x": 0.0, "y": 0.0, "z": -1.0}}],
         "state": "disabled", "img": "", "info": ""},
        {"num_id": 12, "name_id": "mode", "comment": "Mode", "formatting": "", "valueType": "dropdown",
         "valueFormatting": "string", "defaultValue": "fast",
         "options": [{"name": "Fast", "value": "fast"}, {"name": "Slow", "value": "slow"}],
         "state": "optional", "img": "", "info": ""},
        {"num_id": 13, "name_id": "unknown", "comment": "Unknown", "formatting": "", "valueType": "bool",
         "img": "", "info": ""}
      ]
    },
    {
      "type": "alignment", "active": true, "id": "edge", "name": "Edge", "description": "",
      "strategy": "rectangle_id_at_angle", "icon": "point_3d",
      "params": {
        "b": {"num_id": 2, "name_id": "x1_axis", "comment": "X", "formatting": "", "valueType": "float",
              "img": "", "info": ""},
        "a": {"num_id": 1, "name_id": "work_offset", "comment": "Work offset", "formatting": "",
              "valueType": "dropdown", "valueFormatting": "int", "defaultValue": 1,
              "options": [{"name": "1", "value": 1}, {"name": "2", "value": 2}], "img": "", "info": ""}
      }
    },
    {
      "type": "Datum", "active": true, "id": "any", "name": "Anything", "description": "",
      "strategy": "custom_geometry", "params": "none"
    },
    {
      "type": "datum", "active": true, "id": "corner", "name": "Corner", "description": "",
      "strategy": "corner_od", "params": []
    }
  ]
})json";

// Parses the text anew on each call and returns the tree by value, so a test may change its
// definition without touching that of another. In the "params" object of the cycle "edge", "b" is
// written before "a", but JsonCpp keeps members sorted by key: a loop over them meets "a" with
// num_id 1 first and then "b" with num_id 2. The arrays keep the order in which they are written.
// Backslashes are unescaped here too: the image is written with two and reads back as
// sub\bore.png.
inline Json::Value fixture_definition()
{
    // Starts as a null value, which is what a caller would hold if the parser stored nothing.
    Json::Value root;
    // The stream needs a name because parseFromStream takes it by non-const reference, which a
    // temporary cannot bind to.
    std::istringstream in(fixture_definition_text);
    // Filled by the parser with the place and the reason of a syntax error, and printed with the
    // failed expectation. After an edit of the text above, this message is the quickest way to the
    // broken spot.
    std::string errors;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one. A syntax error thus marks the running test as failed but does
    // not stop it, and the caller goes on with whatever was parsed, so read this failure before
    // those that follow it. The builder keeps its default settings.
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) << errors;
    return root;
}

}  // namespace custom_cycles_test
