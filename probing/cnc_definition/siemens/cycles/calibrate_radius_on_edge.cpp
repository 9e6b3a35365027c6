/*
 * Runs the probe calibration that touches an edge in one axis. Building creates the parameters and
 * hands them, with the results, to the calibration frame. From then on the update hooks carry x, y
 * and z between the parameters and the cycle's point geometry, in either direction. The toolpath
 * hook adds one touch, and the output hook fills the call arguments and leaves the writing to the
 * frame. The hooks read the parameter members directly, so build_parameters has to run before
 * them.
 */
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_on_edge.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/calibration_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"

namespace probing::cnc_definition {

namespace calibrate_radius_on_edge_local {

constexpr siemens_detail::cycle_identity identity{
    976,
    L"radius_on_edge",
    {L"Radius on Edge", 1972, L"generic_point_display_image", L"generic_calibration_edge_display_text",
     measure_type::point_one_axis}};

}  // namespace calibrate_radius_on_edge_local

siemens::cycles::calibrate_radius_on_edge::calibrate_radius_on_edge(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, calibrate_radius_on_edge_local::identity, category);
}

// Creates the parameter members first, because the list passed to build_calibration copies these
// pointers. A member and its list entry are therefore the same object, and an edit through the
// list is seen by the hooks. None of the three arguments is used, and the build has no failing
// path.
bool siemens::cycles::calibrate_radius_on_edge::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    x_axis = make_parameter_x_axis(L"generic_point_display_image", L"generic_point_x_text");
    y_axis = make_parameter_y_axis(L"generic_point_display_image", L"generic_point_y_text");
    z_axis = make_parameter_z_axis(L"generic_point_display_image", L"generic_point_z_text");
    calibration_edge_direction =
        make_parameter_calibration_edge_direction(L"generic_point_display_image", L"generic_measurement_points_text");
    calibration_determine_position_deviation = make_parameter_calibration_determine_position_deviation(
        L"generic_point_display_image", L"generic_determine_pos_deviation_text");
    meas_axis_2d = make_parameter_meas_axis_2d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    calibration_edge_2nd_position =
        make_parameter_calibration_edge_2nd_position(L"generic_point_display_image", L"generic_measuring_height_text");
    meas_path = make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_measurement_path_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    parameters_field_number =
        make_parameter_parameters_field_number(L"generic_point_display_image", L"generic_field_number_text");
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 1);
    // These 18 results stand in the same order as the 18 ids given to calibration_result_texts in
    // on_output_after_coordinates. A result added or removed here needs the same change there.
    siemens_detail::build_calibration(
        *this,
        {make_result_diameter_actual(), heidenhain::make_result_diameter_deviation(),
         make_result_trigger_point_minus_1st_axis_actual(), make_result_trigger_point_minus_1st_axis_deviation(),
         make_result_trigger_point_plus_1st_axis_actual(), make_result_trigger_point_plus_1st_axis_deviation(),
         make_result_trigger_point_minus_2nd_axis_actual(), make_result_trigger_point_minus_2nd_axis_deviation(),
         make_result_trigger_point_plus_2nd_axis_actual(), make_result_trigger_point_plus_2nd_axis_deviation(),
         cycle::make_result_center_x_deviation(), cycle::make_result_center_y_deviation(), make_result_trigger_angle(),
         make_result_zero_offset_area(), make_result_safe_area(), make_result_measuring_cycle_number(),
         make_result_probe_number(), make_result_alarm_number()},
        {x_axis, y_axis, z_axis, calibration_edge_direction, calibration_determine_position_deviation, meas_axis_2d,
         meas_direction, calibration_edge_2nd_position, meas_path, safe_area, parameters_field_number,
         number_of_measurements_at_location});
    return true;
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_on_edge::create_instance() const
{
    // Only the category is passed on, so the new cycle has its identity but no parameters until
    // build_parameters runs on it; copy_instance copies the present state instead.
    return std::make_shared<calibrate_radius_on_edge>(category);
}

std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_on_edge::copy_instance() const { return std::make_shared<siemens::cycles::calibrate_radius_on_edge>(*this); }

void siemens::cycles::calibrate_radius_on_edge::on_parameters_updated()
{
    // x and y go by the ids 0 and 1, while z goes by 66 in this cycle. The roles hold references
    // to the members, so the braced value is good for the length of the call and must not be
    // stored.
    siemens_detail::parameters_to_point(*this, {x_axis, y_axis, z_axis, 66});
}

void siemens::cycles::calibrate_radius_on_edge::on_parameter_input(int id, const std::wstring&)
{
    // Moves just the coordinate whose id was entered. Any id other than 0, 1 or 66, such as that
    // of the measurement path, leaves the point as it is.
    siemens_detail::parameter_to_point(*this, {x_axis, y_axis, z_axis, 66}, id);
}

void siemens::cycles::calibrate_radius_on_edge::on_geometry_updated(bool)
{
    // The flag for new geometry is ignored, since the three coordinates are copied the same way in
    // both cases and nothing else is derived from the point.
    siemens_detail::point_to_parameters(*this, {x_axis, y_axis, z_axis, 66});
}

bool siemens::cycles::calibrate_radius_on_edge::on_generate_toolpath(toolpath& path)
{
    // Fails when the measurement path is not above 0, so the cycle then has no toolpath.
    return siemens_detail::calibration_point_toolpath(*this, path, {x_axis, y_axis, z_axis, 66}, meas_axis_2d,
                                                      meas_direction, meas_path);
}

bool siemens::cycles::calibrate_radius_on_edge::on_prepare_output()
{
    // Pairs each coordinate parameter with its axis index, 0 to 2 for x to z.
    heidenhain_detail::add_output_shift(*this, {{x_axis, 0}, {y_axis, 1}, {z_axis, 2}});
    return true;
}

bool siemens::cycles::calibrate_radius_on_edge::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    using siemens_detail::real;
    const utility::variant directions = calibration_edge_direction->value;
    // Variant 4 with the four shared arguments. Of the others, those not assigned below (code_a,
    // code_b, p7, p12, p13, p16 and p17) stay null and are handed on that way.
    auto a = siemens_detail::calibration_call(4, parameters_field_number, meas_path, safe_area,
                                              number_of_measurements_at_location);
    a.code_c = active_value(calibration_determine_position_deviation);
    a.p6 = active_value(z_axis);
    a.p8 = active_value(meas_axis_2d);
    // A null value counts like 1: the call then carries the measuring direction. With another
    // value, for example 2, p9 stays null, although the toolpath still uses meas_direction for its
    // one touch.
    if (directions.is_null() || directions.to_int() == 1)
        a.p9 = active_value(meas_direction);
    a.p15 = active_value(calibration_edge_2nd_position);
    // The plain coordinates serve the pre-position move, and false leaves out the "_RF=" block.
    // The ids pick this calibration's own texts, for example 65 and not 56 for _OVR[27].
    siemens_detail::write_calibration_output(
        *this, writer, real(x_axis), real(y_axis), real(z_axis), false, a,
        siemens_detail::calibration_result_texts(
            {18, 19, 46, 50, 47, 51, 48, 52, 49, 53, 5, 8, 64, 65, 39, 43, 57, 58}));
    return true;
}

}  // namespace probing::cnc_definition
