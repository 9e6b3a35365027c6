/*
 * Builds the JSON of a new cycle from its name, strategy and category. A static table maps each
 * strategy to an ordered list of parameter makers, and make_strategy_params runs the matching row,
 * numbers the results from 0 and adds the parameters that depend on the category.
 * make_cycle_from_template fills in the remaining members and takes the cycle number and two
 * settings from the definition. The definition is only read, so adding the finished cycle to it is
 * left to the caller.
 */
#include "probing/cnc_definition/custom_cycles/cycle_templates.h"

#include "probing/cnc_definition/custom_cycles/cycle_operations.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/parameter_templates.h"
#include "utility/text.h"

#include <json/value.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace probing::cnc_definition::custom_cycles {

namespace {

// A template as the strategy table calls it: with the num_id, the always-outputted flag and
// the outside flag of a circle pair, each template taking what it needs.
using param_maker = Json::Value (*)(int num_id, bool always_outputted, bool outside);

// The wrapped function is a template argument, so each wrapper is an ordinary function whose
// address fits param_maker, with nothing to capture.
template <Json::Value (*make)(int, bool)>
Json::Value with_flag(int num_id, bool always_outputted, bool)
{
    return make(num_id, always_outputted);
}

// For templates that take the number alone; both flags are dropped.
template <Json::Value (*make)(int)>
Json::Value alone(int num_id, bool, bool)
{
    return make(num_id);
}

// Hands over the outside flag where with_flag hands over the always-outputted one. Both wrappers
// accept functions of the same signature, so the compiler does not notice if a table row uses the
// wrong one.
template <Json::Value (*make)(int, bool)>
Json::Value with_outside(int num_id, bool, bool outside)
{
    return make(num_id, outside);
}

// Strategies listed together in `keys` get the same parameters. The order in `params` is both the
// order in the cycle and the order of numbering, so inserting a maker in the middle shifts the
// numbers of those after it.
struct strategy_row {
    std::vector<std::string_view> keys;
    std::vector<param_maker> params;
};

const std::vector<strategy_row>& strategy_table()
{
    const param_maker x1 = with_flag<parameter_template_x1_axis>, y1 = with_flag<parameter_template_y1_axis>,
                      z1 = with_flag<parameter_template_z1_axis>, x2 = with_flag<parameter_template_x2_axis>,
                      y2 = with_flag<parameter_template_y2_axis>, z2 = with_flag<parameter_template_z2_axis>,
                      x3 = with_flag<parameter_template_x3_axis>, y3 = with_flag<parameter_template_y3_axis>,
                      z3 = with_flag<parameter_template_z3_axis>,
                      safety = with_flag<parameter_template_safety_distance>,
                      clearance = with_flag<parameter_template_clearance_height>,
                      axis_3d = with_flag<parameter_template_meas_axis_3d>,
                      direction = with_flag<parameter_template_meas_direction>,
                      angle = with_flag<parameter_template_angle>, width = with_flag<parameter_template_width>;
    // Built once, on the first call, and kept until the program ends, which is why a reference to
    // it can be returned.
    static const std::vector<strategy_row> table = {
        {{"point_one_axis"}, {x1, y1, axis_3d, direction, z1, safety, clearance}},
        {{"point_at_angle"}, {x1, y1, angle, with_flag<parameter_template_angle_offset>, z1, safety, clearance}},
        {{"edge_one_axis"},
         {x1, y1, z1, x2, y2, z2, axis_3d, direction, safety, clearance,
          alone<parameter_template_toolpath_option_keepdown>, alone<parameter_template_toolpath_option_through_center>,
          alone<parameter_template_toolpath_option_axial_transitioning>}},
        {{"ridge_id", "ridge_od"}, {x1, y1, with_flag<parameter_template_meas_axis_2d>, width, z1, safety, clearance}},
        {{"ridge_id_at_angle", "ridge_od_at_angle"}, {x1, y1, angle, width, z1, safety, clearance}},
        {{"corner_id", "corner_od"},
         {x1, y1, with_flag<parameter_template_corner_x_spacing>, with_flag<parameter_template_corner_y_spacing>,
          with_flag<parameter_template_corners>, z1, safety, clearance}},
        {{"rectangle_id", "rectangle_od"}, {x1, y1, width, with_flag<parameter_template_height>, z1, safety, clearance}},
        {{"circle_id", "circle_od"},
         {x1, y1, with_flag<parameter_template_angle_1>, with_flag<parameter_template_angle_2>,
          with_flag<parameter_template_angle_3>, with_flag<parameter_template_use_custom_angles>,
          with_flag<parameter_template_diameter>, z1, safety, clearance}},
        {{"circle_pair_id", "circle_pair_od"},
         {x1, y1, z1, with_flag<parameter_template_c1_diameter>, x2, y2, z2, with_flag<parameter_template_c2_diameter>,
          safety, clearance, with_outside<parameter_template_t1_outside>, with_outside<parameter_template_t2_outside>}},
        {{"plane_3_points"}, {x1, y1, z1, x2, y2, z2, x3, y3, z3, safety, clearance}},
        {{"point_3d"}, {x1, y1, z1, x2, y2, z2, safety, clearance}},
    };
    return table;
}

Json::Value texts_object(std::initializer_list<std::pair<const char*, const char*>> members)
{
    // Made an object from the start, so that an empty member list would give an empty object and
    // not null.
    Json::Value object(Json::objectValue);
    for (const auto& [key, text] : members)
        object[key] = text;
    return object;
}

}  // namespace

// Numbers run without gaps across the row and the extras. "point_one_axis" has seven makers,
// numbered 0 to 6; with category "inspection" the remachining tolerance becomes 7 and the tool
// offset 8, and with "datum" the work offset takes 7 instead. A strategy not in the table gets
// only the extras, so the numbering then starts with them at 0.
Json::Value make_strategy_params(const std::string& strategy, const std::string& category, bool always_outputted)
{
    Json::Value params(Json::arrayValue);
    int n = 0;
    // Both circle pair strategies share one table row, and this flag is what sets their parameters
    // apart; it is false for every other strategy.
    const bool outside = strategy == "circle_pair_od";
    for (const strategy_row& row : strategy_table()) {
        bool matches = false;
        for (const std::string_view key : row.keys)
            matches = matches || key == strategy;
        if (!matches)
            continue;
        for (const param_maker make : row.params)
            params.append(make(n++, always_outputted, outside));
    }
    if (category == "inspection")
        params.append(parameter_template_remachining_tolerance(n++));
    if (category == "datum" || category == "alignment")
        params.append(parameter_template_work_offset(n++, always_outputted));
    // Added for every strategy and category. Being last it does not advance `n`, so a parameter
    // appended after it would need the increment here.
    params.append(parameter_template_tool_offset(n));
    return params;
}

Json::Value make_cycle_from_template(const std::string& name, const std::string& description,
                                     const std::string& strategy, const std::string& category,
                                     const Json::Value& definition)
{
    const Json::Value& generation = member(member(definition, "settings"), "cycle_generation");
    const bool inspection = category == "inspection";
    Json::Value cycle(Json::objectValue);
    // The id is derived from the name and not compared with those in the definition;
    // check_new_cycle_id does that comparison.
    cycle["id"] = utility::to_snake_key(name);
    cycle["name"] = name;
    cycle["description"] = description;
    cycle["type"] = category;
    cycle["image"] = "";
    cycle["outputStart"] = "";
    cycle["outputEnd"] = "";
    // The number is computed from the definition as passed, and the cycle is not added to it here.
    // Two calls with the same definition therefore give the same number, so one cycle must be
    // stored before the next is made.
    cycle["num_id"] = next_cycle_num_id(definition);
    cycle["validation"] =
        texts_object({{"validation_scrap", ""}, {"validation_remachining", ""}, {"validation_within", ""}});
    cycle["feature"] = false;
    cycle["active"] = true;
    cycle["show_meas_results_"] = true;
    cycle["show_probe_on_off"] = true;
    cycle["auto_tool_offset"] = false;
    // Validation and the tool list start switched on for inspection cycles only.
    cycle["use_validation"] = inspection;
    cycle["use_toollist"] = inspection;
    cycle["strategy"] = strategy;
    // A default Json::Value would be null; giving each list an array value makes it an empty list
    // from the start.
    for (const char* key : {"meas_results", "manualEntries", "cycleMoves", "toolpath", "geometry_link_geo_to_param",
                            "geometry_link_param_to_geo", "geometry_selection", "on_selection"})
        cycle[key] = Json::Value(Json::arrayValue);
    // The always-outputted setting is read once here and baked into the parameters, so changing it
    // in the definition later does not alter a cycle already made.
    cycle["params"] = make_strategy_params(strategy, category, member_bool(generation, "always_outputted"));
    cycle["machineType"] = member_text(generation, "machine_type_preset");
    cycle["tool_plane"] = texts_object({{"alignment", "none"}, {"plane_policy", "match_geometry"}});
    cycle["open"] = false;
    return cycle;
}

}  // namespace probing::cnc_definition::custom_cycles
