/*
 * Builds the JSON objects that describe cycle parameters. make_parameter_entry lays down the keys
 * and defaults of a kind, template_entry fills in what the templates share, and float_template or
 * dropdown_template adds the value keys. The public template functions only supply names,
 * defaults, limits and options to these helpers. Nothing is shared between calls, so a caller may
 * change a returned entry freely. The C++ type of a literal decides the JSON type: 0.0 is stored
 * as a real and 0 as an integer.
 */
#include "probing/cnc_definition/custom_cycles/parameter_templates.h"

#include <json/value.h>

#include <initializer_list>
#include <string>

namespace probing::cnc_definition::custom_cycles {

namespace {

// The default range of a float entry, used by the generic entry and by each template that gives no
// limits of its own.
const double lowest = -99999.9999;
const double highest = 99999.9999;

// Takes JSON values rather than doubles, so integer limits stay integers in the result.
Json::Value limits(const Json::Value& min, const Json::Value& max)
{
    Json::Value limit(Json::objectValue);
    limit["min"] = min;
    limit["max"] = max;
    return limit;
}

// One dropdown choice: the shown name and the value it stands for. The value is a JSON value, so a
// list may hold integers or reals.
struct option_row {
    const char* name;
    Json::Value value;
};

// The generic entry of the kind with the members every template sets.
Json::Value template_entry(parameter_entry_kind kind, int num_id, bool always_outputted, const char* name_id,
                           const char* comment, const char* address, const char* state)
{
    // Starting from the generic entry supplies the keys not set below, such as "valueType",
    // "custom_value_formatting" and the empty "options" array.
    Json::Value entry = make_parameter_entry(kind);
    entry["num_id"] = num_id;
    entry["required"] = true;
    entry["only_when_formatted"] = false;
    entry["all_conditions_must_be_valid"] = false;
    entry["always_outputted"] = always_outputted;
    entry["conditions"] = Json::Value(Json::arrayValue);
    entry["name_id"] = name_id;
    entry["comment"] = comment;
    // The address goes before a placeholder holding the name: "X" and "x1_axis" give
    // "X[{x1_axis}]", and an empty address with "angle" gives "[{angle}]". A changed name_id
    // therefore changes the placeholder too.
    entry["formatting"] = std::string(address) + "[{" + name_id + "}]";
    entry["state"] = state;
    entry["img"] = "";
    entry["info"] = "";
    return entry;
}

// The trailing arguments are positional, so a template that changes only the state must still
// spell out both limits. "valueType" stays "float" whatever value_formatting says.
Json::Value float_template(int num_id, bool always_outputted, const char* name_id, const char* comment,
                           const char* address, const Json::Value& default_value, const Json::Value& min = lowest,
                           const Json::Value& max = highest, const char* state = "default",
                           const char* value_formatting = "float")
{
    Json::Value entry = template_entry(parameter_entry_kind::float_entry, num_id, always_outputted, name_id, comment,
                                       address, state);
    entry["valueFormatting"] = value_formatting;
    entry["defaultValue"] = default_value;
    entry["limit"] = limits(min, max);
    return entry;
}

// The default is one of the option values, not the position of an option. No address is taken, so
// the formatting is the bare placeholder, and no "limit" is written.
Json::Value dropdown_template(int num_id, bool always_outputted, const char* name_id, const char* comment,
                              const char* value_formatting, const Json::Value& default_value,
                              std::initializer_list<option_row> options, const char* state = "default")
{
    Json::Value entry = template_entry(parameter_entry_kind::dropdown_entry, num_id, always_outputted, name_id,
                                       comment, "", state);
    entry["valueFormatting"] = value_formatting;
    entry["defaultValue"] = default_value;
    int position = 0;
    for (const option_row& row : options) {
        Json::Value option(Json::objectValue);
        // Options are numbered from 1 in list order, apart from their values: in the measuring
        // direction list "Negative" has num_id 1 and value -1, "Positive" num_id 2 and value 1.
        // Reordering a list thus renumbers its options.
        option["num_id"] = ++position;
        option["name"] = row.name;
        option["value"] = row.value;
        // Relies on "options" already being an array, which the generic entry ensures.
        entry["options"].append(option);
    }
    return entry;
}

// A hidden "Yes" 1 / "No" 0 choice.
Json::Value yes_no_template(int num_id, bool always_outputted, const char* name_id, const char* comment,
                            int default_value)
{
    // The default must be 1 or 0 to match an option. "Yes" comes first and gets num_id 1, "No"
    // gets num_id 2 with value 0.
    return dropdown_template(num_id, always_outputted, name_id, comment, "int", default_value, {{"Yes", 1}, {"No", 0}},
                             "hidden");
}

}  // namespace

// Sets the keys common to all kinds first, then the value keys of the kind. A kind outside the
// enumeration gets no value keys but is still a usable object.
Json::Value make_parameter_entry(parameter_entry_kind kind)
{
    Json::Value entry(Json::objectValue);
    // A placeholder number; the templates replace it with the caller's.
    entry["num_id"] = -1;
    entry["required"] = true;
    entry["only_when_formatted"] = false;
    entry["all_conditions_must_be_valid"] = false;
    entry["always_outputted"] = false;
    entry["conditions"] = Json::Value(Json::arrayValue);
    // These keys are present as empty texts rather than left out.
    for (const char* key : {"name_id", "comment", "formatting", "custom_value_formatting", "img", "info"})
        entry[key] = "";
    entry["state"] = "default";
    entry["options"] = Json::Value(Json::arrayValue);
    if (kind == parameter_entry_kind::float_entry) {
        entry["valueType"] = "float";
        entry["valueFormatting"] = "float";
        entry["defaultValue"] = 0.0;
        entry["limit"] = limits(lowest, highest);
    } else if (kind == parameter_entry_kind::dropdown_entry) {
        // The generic dropdown formats its value as "float" although its default is the integer 0;
        // the dropdown templates replace both members.
        entry["valueFormatting"] = "float";
        entry["valueType"] = "dropdown";
        entry["defaultValue"] = 0;
    }
    return entry;
}

Json::Value parameter_template_x1_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "x1_axis", "X1-Axis", "X", 0.0);
}

Json::Value parameter_template_y1_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "y1_axis", "Y1-Axis", "Y", 0.0);
}

Json::Value parameter_template_z1_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "z1_axis", "Z1-Axis", "Z", 0.0);
}

Json::Value parameter_template_x2_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "x2_axis", "X2-Axis", "X", 0.0);
}

Json::Value parameter_template_y2_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "y2_axis", "Y2-Axis", "Y", 0.0);
}

Json::Value parameter_template_z2_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "z2_axis", "Z2-Axis", "Z", 0.0);
}

Json::Value parameter_template_x3_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "x3_axis", "X3-Axis", "X", 0.0);
}

Json::Value parameter_template_y3_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "y3_axis", "Y3-Axis", "Y", 0.0);
}

Json::Value parameter_template_z3_axis(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "z3_axis", "Z3-Axis", "Z", 0.0);
}

// The default 3 selects "Z" by its value.
Json::Value parameter_template_meas_axis_3d(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "meas_axis_3d", "Measuring axis", "int", 3,
                             {{"X", 1}, {"Y", 2}, {"Z", 3}});
}

// Offers no Z, so the default is 1, "X", unlike the list with three axes.
Json::Value parameter_template_meas_axis_2d(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "meas_axis_2d", "Measuring axis", "int", 1,
                             {{"X", 1}, {"Y", 2}});
}

// The values are signs rather than positions, and the default 1 is "Positive".
Json::Value parameter_template_meas_direction(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "meas_direction", "Measuring direction", "int", 1,
                             {{"Negative", -1}, {"Positive", 1}});
}

// Without an address the value's placeholder stands alone in the formatting, as
// "[{safety_distance}]".
Json::Value parameter_template_safety_distance(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "safety_distance", "Safety distance", "", 0.0);
}

// Shares the address "Z" with the Z axis templates and differs from them by its placeholder:
// "Z[{clearance_height}]".
Json::Value parameter_template_clearance_height(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "clearance_height", "Clearance height", "Z", 0.0);
}

Json::Value parameter_template_angle(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "angle", "Angle", "", 0.0);
}

// The values are angles in degrees, written as reals to go with the "float" formatting. The list
// runs by axis and not by angle, so num_id 2 is 180.0 and num_id 3 is 90.0.
Json::Value parameter_template_angle_offset(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "angle_offset", "Angle Offset", "float", 0.0,
                             {{"Positive X", 0.0}, {"Negative X", 180.0}, {"Positive Y", 90.0}, {"Negative Y", 270.0}});
}

// The three numbered angles are limited to one full turn, 0 to 360, instead of the wide default
// range.
Json::Value parameter_template_angle_1(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "angle_1", "Angle 1", "", 0.0, 0.0, 360.0);
}

// The defaults 0, 120 and 240 of the three angles are a third of a turn apart, so they spread
// evenly over the circle.
Json::Value parameter_template_angle_2(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "angle_2", "Angle 2", "", 120.0, 0.0, 360.0);
}

Json::Value parameter_template_angle_3(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "angle_3", "Angle 3", "", 240.0, 0.0, 360.0);
}

// A hidden choice that starts as "Yes".
Json::Value parameter_template_use_custom_angles(int num_id, bool always_outputted)
{
    return yes_no_template(num_id, always_outputted, "use_custom_angles", "Use Custom Angles", 1);
}

Json::Value parameter_template_width(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "width", "Width", "", 0.0);
}

Json::Value parameter_template_height(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "height", "Height", "", 0.0);
}

// The usual limits are repeated here only to reach the state argument after them. "optional"
// changes the "state" text; the "required" member is still true.
Json::Value parameter_template_corner_x_spacing(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "corner_x_spacing", "X Spacing", "", 0.0, lowest, highest,
                          "optional");
}

Json::Value parameter_template_corner_y_spacing(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "corner_y_spacing", "Y Spacing", "", 0.0, lowest, highest,
                          "optional");
}

// The corners are numbered in turn around the rectangle, starting at the lower left, which is also
// the default.
Json::Value parameter_template_corners(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "corners", "Corners", "int", 1,
                             {{"Lower Left", 1}, {"Lower Right", 2}, {"Upper Right", 3}, {"Upper Left", 4}});
}

Json::Value parameter_template_diameter(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "diameter", "Diameter", "", 0.0);
}

Json::Value parameter_template_c1_diameter(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "c1_diameter", "Diameter 1", "", 0.0);
}

Json::Value parameter_template_c2_diameter(int num_id, bool always_outputted)
{
    return float_template(num_id, always_outputted, "c2_diameter", "Diameter 2", "", 0.0);
}

// The values count up from 1.0 for G54 to 6.0 for G59, so the stored value is not the G number
// itself. Values and default are reals, in keeping with the "float" formatting.
Json::Value parameter_template_work_offset(int num_id, bool always_outputted)
{
    return dropdown_template(num_id, always_outputted, "work_offset", "Work offset", "float", 1.0,
                             {{"G54", 1.0}, {"G55", 2.0}, {"G56", 3.0}, {"G57", 4.0}, {"G58", 5.0}, {"G59", 6.0}});
}

// The flag selects the default option, 1 for "Yes" and 0 for "No"; unlike in most templates here,
// the second argument does not set "always_outputted".
Json::Value parameter_template_t1_outside(int num_id, bool outside)
{
    return yes_no_template(num_id, false, "t1_outside", "First Outside", outside ? 1 : 0);
}

Json::Value parameter_template_t2_outside(int num_id, bool outside)
{
    return yes_no_template(num_id, false, "t2_outside", "Second Outside", outside ? 1 : 0);
}

Json::Value parameter_template_remachining_tolerance(int num_id)
{
    return float_template(num_id, false, "remachining_tolerance", "Remachining tolerance", "", 0.0);
}

// The one float entry with integer literals throughout: default and limits are stored as integers
// and the value is formatted as "int". The limits are therefore -99999 and 99999, without the
// decimals of the usual range.
Json::Value parameter_template_tool_offset(int num_id)
{
    return float_template(num_id, false, "tool_offset", "Tool Offset", "", 0, -99999, 99999, "default", "int");
}

// The three toolpath options are hidden choices that start as "Yes" and are not always output.
Json::Value parameter_template_toolpath_option_keepdown(int num_id)
{
    return yes_no_template(num_id, false, "toolpath_option_keepdown", "Keepdown", 1);
}

Json::Value parameter_template_toolpath_option_through_center(int num_id)
{
    return yes_no_template(num_id, false, "toolpath_option_through_center", "Through Center", 1);
}

Json::Value parameter_template_toolpath_option_axial_transitioning(int num_id)
{
    return yes_no_template(num_id, false, "toolpath_option_axial_transitioning", "Axial Transitioning", 1);
}

}  // namespace probing::cnc_definition::custom_cycles
