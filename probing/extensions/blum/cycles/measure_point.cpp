/*
 * Runs a single touch along X, Y or Z from parameter setup to macro output. build_parameters
 * creates one of two parameter groups, inspection or datum, and the other group's pointers stay
 * null, so later methods test them before use. Edits and geometry changes pass through the shared
 * makino_detail point helpers, which all work on the bundle from point_bodies.
 * on_output_after_coordinates then writes the moves, the touch, the tolerance branch and the
 * results, in that order. build_parameters has to run before the other steps, because they read
 * the parameters it creates.
 */
#include "probing/extensions/blum/cycles/measure_point.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/makino/point_bodies.h"
#include "probing/geometry/point.h"
#include "probing/geometry/surface_point.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/blum/cycles/cycle_support.h"
#include "probing/extensions/blum/parameter_catalogue.h"

namespace probing::third_party::blum::cycles {

using namespace detail;

namespace {

constexpr int real_format = 4;

// The feature-to-feature results, in the order the cycle lists them.
std::vector<std::shared_ptr<measurement_result>> feature_to_feature_results()
{
    // Each actual value is followed by its deviation, so the ids run 24, 27, 25, 28 and so on;
    // sorting by id would break up the pairs.
    const std::tuple<int, const wchar_t*, const wchar_t*> rows[] = {
        {24, L"ftf_x_incremental", L"Feature-to-feature Actual: Incremental X"},
        {27, L"ftf_x_error", L"Feature-to-feature Deviation: X"},
        {25, L"ftf_y_incremental", L"Feature-to-feature Actual: Incremental Y"},
        {28, L"ftf_y_error", L"Feature-to-feature Deviation: Y"},
        {26, L"ftf_z_incremental", L"Feature-to-feature Actual: Incremental Z"},
        {29, L"ftf_z_error", L"Feature-to-feature Deviation: Z"},
        {30, L"ftf_angle_incremental", L"Feature-to-feature Actual: Incremental Angle"},
        {31, L"ftf_angle_error", L"Feature-to-feature Deviation: Angle"},
    };
    std::vector<std::shared_ptr<measurement_result>> results;
    for (const auto& [id, key, label] : rows)
        results.push_back(make_measurement_result(id, key, label, true));
    return results;
}

}  // namespace

measure_point::measure_point(const CycleCategory& category)
{
    apply_identity(*this, category,
                   {L"point", L"Point One Axis", L"Point One Axis", 1972, L"generic_point_display_image",
                    L"generic_point_display_text"});
}

bool measure_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    strategy_ = app_type == 1 ? measure_type_entry{measure_type::surface_point, L"surface_point"}
                              : measure_type_entry{measure_type::point_one_axis, L"point_one_axis"};
    // The category decides the parameter set: inspection gets tolerances, a tool offset and shown
    // results, while other categories get a work offset and a datum setpoint.
    const bool inspection = is_category(*this, CycleCategory::inspection());
    feature_to_feature_capable = !is_category(*this, CycleCategory::alignment());
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = inspection;
    validation_shown = inspection;

    x = make_parameter_x_axis(L"generic_point_x1_image", L"generic_point_x_text");
    y = make_parameter_y_axis(L"generic_point_y1_image", L"generic_point_y_text");
    measuring_axis = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    measuring_direction = make_meas_direction();
    measuring_height = make_meas_height();
    safety_distance = make_safety_distance();
    clearance_height = make_clearance_height();
    parameters = {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height};
    // Outside inspection nothing assigns this list, and the feature-to-feature results are
    // appended to it below, so a second build without the clearing would list them twice.
    measurement_results.clear();
    if (inspection) {
        position_tolerance = make_parameter_position_tolerance(L"generic_tolerance_image", L"generic_tolerance_text");
        tool_offset = make_parameter_tool_adjust_offset_number(L"generic_tool_number_image", L"generic_tool_number_text");
        upper_tolerance =
            make_parameter_validation_upper_tolerance(L"generic_tolerance_upper_image", L"generic_tolerance_upper_text");
        lower_tolerance =
            make_parameter_validation_lower_tolerance(L"generic_tolerance_lower_image", L"generic_tolerance_lower_text");
        for (const auto& p : {position_tolerance, tool_offset, upper_tolerance, lower_tolerance})
            parameters.push_back(p);
        measurement_results = {cycle::make_result_coordinate_setpoint(), cycle::make_result_coordinate_actual(),
                               cycle::make_result_coordinate_deviation()};
    } else {
        work_offset = make_work_offset(*this);
        datum_setpoint = make_parameter_datum_setpoint(L"generic_datum_setpoint_generic_image",
                                                       L"generic_datum_setpoint_text");
        parameters.push_back(work_offset);
        parameters.push_back(datum_setpoint);
    }
    if (feature_to_feature_capable) {
        feature_to_feature_mode = make_parameter_feature_to_feature_mode();
        parameters.push_back(feature_to_feature_mode);
        for (const auto& result : feature_to_feature_results())
            measurement_results.push_back(result);
    }
    return true;
}

std::shared_ptr<probe_cycle> measure_point::create_instance() const
{
    return std::make_shared<measure_point>(category);
}

std::shared_ptr<probe_cycle> measure_point::copy_instance() const { return std::make_shared<measure_point>(*this); }

void measure_point::on_tool_list_tool_selected(int)
{
    // The tool offset exists for inspection only, so a tool picked in another category changes
    // nothing here.
    if (tool_offset)
        set(tool_offset, tool_list_tool.tool_number);
}

void measure_point::on_validation_changed(int condition, int)
{
    // The limits can be edited only while validation is in use. Both pointers are null outside
    // inspection, and then only the rework action below is followed.
    if (upper_tolerance && lower_tolerance) {
        const bool in_use = validation_in_use(*this);
        upper_tolerance->enabled = in_use;
        lower_tolerance->enabled = in_use;
    }
    follow_rework_action(condition, validation, tool_offset);
}

void measure_point::on_parameters_updated()
{
    makino_detail::point_follows_parameters(*this, point_bodies());
}

void measure_point::on_parameter_input(int id, const std::wstring&)
{
    // This id only drops the tool picked from the tool list and returns, so the geometry is left
    // alone.
    if (id == 36) {
        clear_tool_list_tool(*this);
        return;
    }
    // Ids 4, 5 and 14 are the ones measure_width also ties to X, Y and the measuring height; the
    // braced ids are positional, so their order matters.
    makino_detail::point_follows_input(*this, point_bodies(), {4, 5, 14, 12, 13}, id);
}

void measure_point::on_geometry_updated(bool)
{
    makino_detail::parameters_follow_point(*this, point_bodies());
}

bool measure_point::on_generate_toolpath(toolpath& path)
{
    return makino_detail::point_toolpath(*this, point_bodies(), path);
}

bool measure_point::on_prepare_output()
{
    // Depending on the category, either the datum setpoint or the limits and tool offset are null
    // in this call.
    return makino_detail::prepare_point(*this, point_bodies(), datum_setpoint, upper_tolerance, lower_tolerance,
                                        tool_offset);
}

bool measure_point::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    // The position is filled even when the mode is off, so a caller has to go by the return value
    // and not by the filled vector. The three parameters must already exist.
    if (position)
        *position = {real(x), real(y), real(measuring_height)};
    return feature_to_feature_mode && integer(feature_to_feature_mode) != 0;
}

bool measure_point::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = integer(measuring_axis);
    const int direction = integer(measuring_direction);
    const double r = stylus_radius(*this);
    // For an X or Y touch the stylus radius is added, so that the ball's edge and not its centre
    // keeps the safety distance from the face. A Z touch uses the plain distance.
    const double safety = real(safety_distance) + (axis == 3 ? 0.0 : r);
    // When heights refer to the stylus tip, a side touch goes lower by the radius to bring the
    // ball's centre to the measuring height: height -5 with radius 3 gives -8. A Z touch keeps the
    // height as entered.
    const double height = real(measuring_height) - (tip_reference(*this) && axis != 3 ? r : 0.0);
    const double clearance = real(clearance_height);
    // Direction 1 starts on the minus side of the face, any other direction on the plus side. With
    // X 50, safety distance 5 and radius 3, an X touch in direction 1 starts at 42 and has 50 as
    // its target.
    const double before = direction == 1 ? -safety : safety;
    const double start_x = real(x) + (axis == 1 ? before : 0.0);
    const double start_y = real(y) + (axis == 2 ? before : 0.0);
    const double target = axis == 1 ? real(x) : axis == 2 ? real(y) : height;

    const BlumMacroOutput output = output_of(*this, writer);
    write_probe_on(writer);
    // X and Y are reached at clearance height before the probe goes down, and it is raised again
    // before it is switched off. Changing this order would move the stylus sideways at measuring
    // depth.
    output.write_positioning_call(start_x, start_y, clearance, 0);
    // A Z touch stops the safety distance above the target, whatever the direction; a side touch
    // goes straight down to the measuring height.
    output.write_positioning_call({}, {}, axis == 3 ? height + safety : height, 2);
    output.write_point_call(*this, axis, target, cycle::active_value(work_offset), cycle::active_value(position_tolerance),
                            cycle::active_value(tool_offset), cycle::active_value(datum_setpoint),
                            cycle::active_value(feature_to_feature_mode));
    output.write_positioning_call({}, {}, clearance, 1);
    write_probe_off(writer);

    if (validation_in_use(*this) && upper_tolerance && lower_tolerance)
        write_tolerance_branch(writer, output.kind, axis, direction);
    output.write_result_assignments(measurement_results, axis);

    if (feature_to_feature_mode && on_enabled_feature_to_feature()) {
        // The reference is held weakly, so it may be gone by now, and then no assignments are
        // written. They are also left out when the reference has its own feature-to-feature mode
        // on: it has to be a plain point.
        const auto reference = reference_cycle.lock();
        utility::vector_3d ignored;
        if (reference && !reference->on_enabled_feature_to_feature(&ignored))
            output.write_feature_to_feature_assignments(measurement_results);
    }
    return true;
}

void measure_point::write_tolerance_branch(probe_nci_writer& writer, int kind, int axis, int direction)
{
    const auto controller = cnc_definition();
    if (!controller)
        return;
    const std::wstring upper = writer.format_value(upper_tolerance->value, real_format);
    const std::wstring lower = writer.format_value(lower_tolerance->value, real_format);
    std::wstring variable;
    // The slot is the axis plus 2, so X, Y and Z read slots 3, 4 and 5. For X that gives
    // VC[VC111+3] for kind 4 and #[#111+3] for the other kinds.
    if (axis >= 1 && axis <= 3) {
        const std::wstring slot = std::to_wstring(axis + 2);
        variable = kind == 4 ? L"VC[VC111+" + slot + L"]" : L"#[#111+" + slot + L"]";
    }
    const std::wstring above = L"[" + variable + L"GT" + upper + L"]";
    const std::wstring below = L"[" + variable + L"LT" + lower + L"]";
    // The two conditions change places with the touch direction: direction 1 passes the
    // upper-limit test first, any other direction the lower-limit test.
    controller->output_tolerance_branch(writer, operation_id(), cut_number, validation, direction == 1 ? above : below,
                                        direction == 1 ? below : above);
}

makino_detail::point_slots measure_point::point_bodies() const
{
    // The struct is filled by position, so this order has to match the fields of point_slots.
    return {x, y, measuring_axis, measuring_direction, measuring_height, safety_distance, clearance_height};
}

}  // namespace probing::third_party::blum::cycles
