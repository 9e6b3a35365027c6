/*
 * Checks the generic parameter entries and the built-in templates against JSON written out by
 * hand. The expected value is built in layers: the keys common to all kinds, then those of the
 * float or dropdown kind, then the members a row of the table sets, and last what follows from the
 * arguments and the name. One table of cases drives both template tests, so a new row is checked
 * for its exact content and for what its second argument changes. The entry tests call the generic
 * maker directly and also check that calls share no arrays.
 */
#include "json_literal.h"

#include "probing/cnc_definition/custom_cycles/parameter_templates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace cc = probing::cnc_definition::custom_cycles;
using cc::parameter_entry_kind;
using custom_cycles_test::json;

namespace {

// These 14 keys are the whole entry of an unknown kind. A dropdown adds three to them (17) and a
// float four (18), the sizes the tests expect, so a key added here moves all three counts.
const char* const common_keys = R"({"num_id": -1, "required": true, "only_when_formatted": false,
    "all_conditions_must_be_valid": false, "always_outputted": false, "conditions": [], "name_id": "",
    "comment": "", "formatting": "", "custom_value_formatting": "", "state": "default", "img": "", "info": "",
    "options": []})";

// The entry of a built-in template: the generic entry of its kind with the members it sets.
Json::Value expected_entry(bool dropdown, const std::string& members)
{
    Json::Value entry = json(common_keys);
    entry["valueType"] = dropdown ? "dropdown" : "float";
    entry["valueFormatting"] = "float";
    // The number type matters as well as the value: a dropdown's default is an integer 0, a
    // float's a real 0.0, and jsoncpp holds the two as different types.
    entry["defaultValue"] = dropdown ? Json::Value(0) : Json::Value(0.0);
    // Only a float entry has a "limit"; a dropdown has no such key at all, not an empty one.
    if (!dropdown)
        entry["limit"] = json(R"({"min": -99999.9999, "max": 99999.9999})");
    // A member given by the case replaces the generic one whole and is not merged into it. For
    // "angle_1" the limit of 0.0 to 360.0 takes the place of both generic bounds, so a case must
    // give "min" and "max" together.
    const Json::Value own = json(members);
    for (const std::string& key : own.getMemberNames())
        entry[key] = own[key];
    return entry;
}

// What a template does with its bool: puts it in "always_outputted", picks the default value by
// it, or takes no such argument. The tests read from this which member may differ between true and
// false.
enum class second_argument { always_outputted, outside, none };

// One row of the table. The name serves as the expected "name_id", as part of the expected
// "formatting" and as the key by which dropdown_members and address_letter find their answers, so
// it must match the template's own name exactly.
struct template_case {
    const char* name_id;
    std::function<Json::Value(int, bool)> make;
    second_argument second;
    // Selects the generic entry the expectation starts from, and with it the expected size of 17
    // or 18 members.
    bool dropdown;
    // The members beside "num_id", "name_id", "formatting" and "always_outputted" that differ
    // from the generic entry of the kind, with the second argument true.
    const char* members;
};

// Gives a template that takes only a number the two-argument form the table stores, dropping the
// bool. The function is a template argument, so each use is a plain function of its own.
template <Json::Value (*make)(int)>
Json::Value num_id_alone(int num_id, bool)
{
    return make(num_id);
}

// A bare "key": value fragment without outer braces, to be set into the object dropdown_int
// builds. A default names an option's value and not its "num_id": 0 means "No", whose "num_id" is
// 2.
const char* const yes_no = R"("options": [{"num_id": 1, "name": "Yes", "value": 1}, {"num_id": 2, "name": "No", "value": 0}])";

// Joins the pieces into the text of one JSON object, for example {"comment": "Corners",
// "valueFormatting": "int", "defaultValue": 1, "options": [...], "state": "default"}. Nothing is
// escaped, so a comment or state holding a quote or a backslash would spoil the JSON, and the
// options must be a complete fragment with its key.
std::string dropdown_int(const char* comment, int default_value, const std::string& options,
                         const char* state = "default")
{
    return std::string(R"({"comment": ")") + comment + R"(", "valueFormatting": "int", "defaultValue": )" +
           std::to_string(default_value) + ", " + options + R"(, "state": ")" + state + "\"}";
}

const auto flag = second_argument::always_outputted;
const auto outside = second_argument::outside;
const auto none = second_argument::none;

// A row whose members are nullptr takes them from dropdown_members by its name; such a row needs a
// branch there as well.
const template_case templates[] = {
    {"x1_axis", cc::parameter_template_x1_axis, flag, false, R"({"comment": "X1-Axis"})"},
    {"y1_axis", cc::parameter_template_y1_axis, flag, false, R"({"comment": "Y1-Axis"})"},
    {"z1_axis", cc::parameter_template_z1_axis, flag, false, R"({"comment": "Z1-Axis"})"},
    {"x2_axis", cc::parameter_template_x2_axis, flag, false, R"({"comment": "X2-Axis"})"},
    {"y2_axis", cc::parameter_template_y2_axis, flag, false, R"({"comment": "Y2-Axis"})"},
    {"z2_axis", cc::parameter_template_z2_axis, flag, false, R"({"comment": "Z2-Axis"})"},
    {"x3_axis", cc::parameter_template_x3_axis, flag, false, R"({"comment": "X3-Axis"})"},
    {"y3_axis", cc::parameter_template_y3_axis, flag, false, R"({"comment": "Y3-Axis"})"},
    {"z3_axis", cc::parameter_template_z3_axis, flag, false, R"({"comment": "Z3-Axis"})"},
    {"meas_axis_3d", cc::parameter_template_meas_axis_3d, flag, true, nullptr},
    {"meas_axis_2d", cc::parameter_template_meas_axis_2d, flag, true, nullptr},
    {"meas_direction", cc::parameter_template_meas_direction, flag, true, nullptr},
    {"safety_distance", cc::parameter_template_safety_distance, flag, false, R"({"comment": "Safety distance"})"},
    {"clearance_height", cc::parameter_template_clearance_height, flag, false, R"({"comment": "Clearance height"})"},
    {"angle", cc::parameter_template_angle, flag, false, R"({"comment": "Angle"})"},
    {"angle_offset", cc::parameter_template_angle_offset, flag, true,
     R"({"comment": "Angle Offset", "valueFormatting": "float", "defaultValue": 0.0, "options": [
        {"num_id": 1, "name": "Positive X", "value": 0.0}, {"num_id": 2, "name": "Negative X", "value": 180.0},
        {"num_id": 3, "name": "Positive Y", "value": 90.0}, {"num_id": 4, "name": "Negative Y", "value": 270.0}]})"},
    {"angle_1", cc::parameter_template_angle_1, flag, false,
     R"({"comment": "Angle 1", "limit": {"min": 0.0, "max": 360.0}})"},
    {"angle_2", cc::parameter_template_angle_2, flag, false,
     R"({"comment": "Angle 2", "defaultValue": 120.0, "limit": {"min": 0.0, "max": 360.0}})"},
    {"angle_3", cc::parameter_template_angle_3, flag, false,
     R"({"comment": "Angle 3", "defaultValue": 240.0, "limit": {"min": 0.0, "max": 360.0}})"},
    {"use_custom_angles", cc::parameter_template_use_custom_angles, flag, true, nullptr},
    {"width", cc::parameter_template_width, flag, false, R"({"comment": "Width"})"},
    {"height", cc::parameter_template_height, flag, false, R"({"comment": "Height"})"},
    {"corner_x_spacing", cc::parameter_template_corner_x_spacing, flag, false,
     R"({"comment": "X Spacing", "state": "optional"})"},
    {"corner_y_spacing", cc::parameter_template_corner_y_spacing, flag, false,
     R"({"comment": "Y Spacing", "state": "optional"})"},
    {"corners", cc::parameter_template_corners, flag, true, nullptr},
    {"diameter", cc::parameter_template_diameter, flag, false, R"({"comment": "Diameter"})"},
    {"c1_diameter", cc::parameter_template_c1_diameter, flag, false, R"({"comment": "Diameter 1"})"},
    {"c2_diameter", cc::parameter_template_c2_diameter, flag, false, R"({"comment": "Diameter 2"})"},
    {"work_offset", cc::parameter_template_work_offset, flag, true,
     R"({"comment": "Work offset", "valueFormatting": "float", "defaultValue": 1.0, "options": [
        {"num_id": 1, "name": "G54", "value": 1.0}, {"num_id": 2, "name": "G55", "value": 2.0},
        {"num_id": 3, "name": "G56", "value": 3.0}, {"num_id": 4, "name": "G57", "value": 4.0},
        {"num_id": 5, "name": "G58", "value": 5.0}, {"num_id": 6, "name": "G59", "value": 6.0}]})"},
    {"remachining_tolerance", num_id_alone<cc::parameter_template_remachining_tolerance>, none, false,
     R"({"comment": "Remachining tolerance"})"},
    {"tool_offset", num_id_alone<cc::parameter_template_tool_offset>, none, false,
     R"({"comment": "Tool Offset", "valueFormatting": "int", "defaultValue": 0, "limit": {"min": -99999, "max": 99999}})"},
    {"toolpath_option_keepdown", num_id_alone<cc::parameter_template_toolpath_option_keepdown>, none, true, nullptr},
    {"toolpath_option_through_center", num_id_alone<cc::parameter_template_toolpath_option_through_center>, none,
     true, nullptr},
    {"toolpath_option_axial_transitioning",
     num_id_alone<cc::parameter_template_toolpath_option_axial_transitioning>, none, true, nullptr},
    {"t1_outside", cc::parameter_template_t1_outside, outside, true, nullptr},
    {"t2_outside", cc::parameter_template_t2_outside, outside, true, nullptr},
};

// The dropdown members of the integer choices, written apart for their length.
std::string dropdown_members(const std::string& name_id)
{
    if (name_id == "meas_axis_3d")
        return dropdown_int("Measuring axis", 3, R"("options": [{"num_id": 1, "name": "X", "value": 1},
            {"num_id": 2, "name": "Y", "value": 2}, {"num_id": 3, "name": "Z", "value": 3}])");
    // Without a Z option the default is 1 (X), where the 3D choice starts at 3 (Z).
    if (name_id == "meas_axis_2d")
        return dropdown_int("Measuring axis", 1, R"("options": [{"num_id": 1, "name": "X", "value": 1},
            {"num_id": 2, "name": "Y", "value": 2}])");
    if (name_id == "meas_direction")
        return dropdown_int("Measuring direction", 1, R"("options": [{"num_id": 1, "name": "Negative", "value": -1},
            {"num_id": 2, "name": "Positive", "value": 1}])");
    if (name_id == "corners")
        return dropdown_int("Corners", 1, R"("options": [{"num_id": 1, "name": "Lower Left", "value": 1},
            {"num_id": 2, "name": "Lower Right", "value": 2}, {"num_id": 3, "name": "Upper Right", "value": 3},
            {"num_id": 4, "name": "Upper Left", "value": 4}])");
    if (name_id == "use_custom_angles")
        return dropdown_int("Use Custom Angles", 1, yes_no, "hidden");
    if (name_id == "toolpath_option_keepdown")
        return dropdown_int("Keepdown", 1, yes_no, "hidden");
    if (name_id == "toolpath_option_through_center")
        return dropdown_int("Through Center", 1, yes_no, "hidden");
    if (name_id == "toolpath_option_axial_transitioning")
        return dropdown_int("Axial Transitioning", 1, yes_no, "hidden");
    // The default of 1 holds only because the exact comparison calls the templates with true; with
    // false the default is 0, which the second template test checks.
    if (name_id == "t1_outside")
        return dropdown_int("First Outside", 1, yes_no, "hidden");
    // Meant for "t2_outside", but any name without a branch above ends here too, so a forgotten
    // branch shows up as a mismatch with "Second Outside".
    return dropdown_int("Second Outside", 1, yes_no, "hidden");
}

// The letter written before the placeholder in "formatting", empty for names that have none.
const char* address_letter(const std::string& name_id)
{
    if (name_id == "clearance_height")
        return "Z";
    // "x1_axis" has exactly seven characters, and its first one gives the letter. "meas_axis_3d"
    // holds "_axis" but does not end with it, so it gets no letter. A first character other than x
    // or y counts as Z.
    if (name_id.size() == 7 && name_id.ends_with("_axis"))
        return name_id[0] == 'x' ? "X" : name_id[0] == 'y' ? "Y" : "Z";
    return "";
}

}  // namespace

TEST(ParameterEntries, EachKindHasItsKeysAndTypes)
{
    const Json::Value float_entry = cc::make_parameter_entry(parameter_entry_kind::float_entry);
    const Json::Value dropdown_entry = cc::make_parameter_entry(parameter_entry_kind::dropdown_entry);
    // A value that is neither of the two kinds above must still give an entry, with the common
    // keys alone.
    const Json::Value other = cc::make_parameter_entry(static_cast<parameter_entry_kind>(2));
    // Spelled out here without expected_entry, so an error in that helper cannot hide an equal
    // error in the generic entries.
    Json::Value expected_float = json(common_keys);
    expected_float["valueType"] = "float";
    expected_float["valueFormatting"] = "float";
    expected_float["defaultValue"] = 0.0;
    expected_float["limit"] = json(R"({"min": -99999.9999, "max": 99999.9999})");
    EXPECT_JSON_EQ(expected_float, float_entry);
    EXPECT_EQ(float_entry.size(), 18u);
    // Checked apart from the comparison, as 0 and 0.0 are equal as numbers but not as JSON types.
    EXPECT_EQ(float_entry["defaultValue"].type(), Json::realValue);
    EXPECT_EQ(float_entry["limit"]["min"].asDouble(), -99999.9999);

    Json::Value expected_dropdown = json(common_keys);
    expected_dropdown["valueType"] = "dropdown";
    expected_dropdown["valueFormatting"] = "float";
    expected_dropdown["defaultValue"] = 0;
    EXPECT_JSON_EQ(expected_dropdown, dropdown_entry);
    EXPECT_EQ(dropdown_entry.size(), 17u);
    EXPECT_EQ(dropdown_entry["defaultValue"].type(), Json::intValue);

    EXPECT_JSON_EQ(json(common_keys), other);
    EXPECT_EQ(other.size(), 14u);
}

// The first half changes one entry while another is alive, the second changes a result and then
// calls again, so both arrays shared between values and a table kept between calls would be
// noticed.
TEST(ParameterEntries, EveryCallMakesNewArrays)
{
    Json::Value first = cc::make_parameter_entry(parameter_entry_kind::float_entry);
    const Json::Value second = cc::make_parameter_entry(parameter_entry_kind::float_entry);
    first["conditions"].append(1);
    first["options"].append(1);
    EXPECT_TRUE(second["conditions"].empty());
    EXPECT_TRUE(second["options"].empty());
    Json::Value move = cc::parameter_template_meas_direction(1, false);
    move["options"][0]["name"] = "changed";
    EXPECT_EQ(cc::parameter_template_meas_direction(1, false)["options"][0]["name"].asString(), "Negative");
}

TEST(ParameterTemplates, EachGivesItsEntryExactly)
{
    for (const template_case& t : templates) {
        SCOPED_TRACE(t.name_id);
        // Both arguments differ from the generic -1 and false, so a template that ignored one of
        // them would fail.
        const Json::Value made = t.make(7, true);
        Json::Value expected = expected_entry(t.dropdown, t.members ? t.members : dropdown_members(t.name_id));
        expected["num_id"] = 7;
        expected["name_id"] = t.name_id;
        // For "x1_axis" this gives "X[{x1_axis}]", for "clearance_height" "Z[{clearance_height}]"
        // and for "angle" just "[{angle}]".
        expected["formatting"] = std::string(address_letter(t.name_id)) + "[{" + t.name_id + "}]";
        // Stays false for the other two groups although true was passed.
        expected["always_outputted"] = t.second == second_argument::always_outputted;
        EXPECT_JSON_EQ(expected, made);
        EXPECT_EQ(made.size(), t.dropdown ? 17u : 18u);
    }
}

TEST(ParameterTemplates, TheSecondArgumentChangesOnlyItsMember)
{
    for (const template_case& t : templates) {
        SCOPED_TRACE(t.name_id);
        // Zero and a negative number must come through unchanged, with no fallback to the generic
        // -1.
        Json::Value with_false = t.make(0, false);
        Json::Value with_true = t.make(-3, true);
        EXPECT_EQ(with_false["num_id"], Json::Value(0));
        EXPECT_EQ(with_true["num_id"], Json::Value(-3));
        EXPECT_EQ(with_false["always_outputted"], Json::Value(false));
        switch (t.second) {
        case second_argument::always_outputted:
            EXPECT_EQ(with_true["always_outputted"], Json::Value(true));
            // Once checked, the member is set back to its value under false, so that the
            // comparison after the switch covers all the others.
            with_true["always_outputted"] = false;
            break;
        case second_argument::outside:
            EXPECT_EQ(with_false["defaultValue"], Json::Value(0));  // the integer of "No", not a boolean
            EXPECT_EQ(with_true["defaultValue"], Json::Value(1));
            with_true["defaultValue"] = 0;
            break;
        case second_argument::none:
            break;
        }
        // The numbers differ by design and are levelled here; whatever difference is left was
        // caused by the second argument and fails the test.
        with_true["num_id"] = 0;
        EXPECT_JSON_EQ(with_false, with_true);
    }
}
