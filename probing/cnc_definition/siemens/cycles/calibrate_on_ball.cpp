/*
 * Sets up and writes the probe radius and length calibration on a sphere. build_parameters fills
 * the fields, the update hooks keep them in step with a circle made of the sphere's centre,
 * diameter and start angle, and the output hooks register the shift and write the call. The
 * measuring height is kept apart from the centre's Z: geometry changes leave it alone, yet it is
 * shifted and written with the rest. The output dereferences parameters directly, so
 * build_parameters must have run before it.
 */
#include "probing/cnc_definition/siemens/cycles/calibrate_on_ball.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/calibration_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"

namespace probing::cnc_definition {

namespace calibrate_on_ball_local {

// Shares 976 with the length and ring calibrations. The measure type is the outside circle, where
// the ring uses the inside one.
constexpr siemens_detail::cycle_identity identity{
    976,
    L"radius_and_length_on_sphere",
    {L"Radius and Length on Sphere", 1989, L"generic_boss_4_points_display_image",
     L"generic_calibration_sphere_display_text", measure_type::circle_od}};

}  // namespace calibrate_on_ball_local

siemens::cycles::calibrate_on_ball::calibrate_on_ball(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, calibrate_on_ball_local::identity, category);
}

// Ignores its three arguments and returns true each time, as the parameter set does not vary.
bool siemens::cycles::calibrate_on_ball::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    x_axis = make_parameter_x_axis(L"generic_boss_4_points_x1_image", L"generic_point_x_text");
    y_axis = make_parameter_y_axis(L"generic_boss_4_points_y1_image", L"generic_point_y_text");
    // The Z of the sphere's centre, used for the circle and the written position. meas_height
    // below is a separate value that ends up in p6.
    z_axis = make_parameter_z_axis(L"generic_boss_4_points_display_image", L"generic_point_z_text");
    calibration_positioning_type = make_parameter_calibration_positioning_type(L"generic_boss_4_points_display_image",
                                                                               L"generic_positioning_type_text");
    calibration_determine_position_deviation = make_parameter_calibration_determine_position_deviation(
        L"generic_boss_4_points_display_image", L"generic_determine_pos_deviation_text");
    // Has no output value of its own: on_output_after_coordinates merges it with
    // adapt_probe_length into code_a.
    calibration_infeed_type = make_parameter_calibration_infeed_type(L"generic_boss_4_points_display_image",
                                                                     L"generic_calibration_in_axis_text");
    adapt_probe_length =
        make_parameter_adapt_probe_length(L"generic_boss_4_points_display_image", L"generic_adapt_probe_length_text");
    meas_height =
        make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    sphere_diameter = make_parameter_sphere_diameter(L"generic_boss_4_points_diameter_image", L"generic_diameter_text");
    start_angle = make_parameter_start_angle(L"generic_boss_starting_angle_image", L"generic_starting_angle_text");
    meas_path = make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_measurement_path_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    parameters_field_number =
        make_parameter_parameters_field_number(L"generic_probe_number_image", L"generic_field_number_text");
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 1);
    // The 23 results are listed in the order of the 23 numbers passed to calibration_result_texts
    // at output. Here the actual trigger points of all three axes come first and their deviations
    // after them, while the ring cycle alternates the two, so the lists cannot be swapped between
    // the cycles.
    siemens_detail::build_calibration(
        *this,
        {make_result_diameter_actual(),
         heidenhain::make_result_diameter_deviation(),
         make_result_trigger_point_minus_1st_axis_actual(),
         make_result_trigger_point_plus_1st_axis_actual(),
         make_result_trigger_point_minus_2nd_axis_actual(),
         make_result_trigger_point_plus_2nd_axis_actual(),
         make_result_trigger_point_minus_3rd_axis_actual(),
         make_result_trigger_point_plus_3rd_axis_actual(),
         make_result_trigger_point_minus_1st_axis_deviation(),
         make_result_trigger_point_plus_1st_axis_deviation(),
         make_result_trigger_point_minus_2nd_axis_deviation(),
         make_result_trigger_point_plus_2nd_axis_deviation(),
         make_result_trigger_point_minus_3rd_axis_deviation(),
         make_result_trigger_point_plus_3rd_axis_deviation(),
         cycle::make_result_center_x_deviation(),
         cycle::make_result_center_y_deviation(),
         make_result_probe_length(),
         make_result_trigger_angle(),
         make_result_wo_range(),
         make_result_safe_area(),
         make_result_measuring_cycle_number(),
         make_result_probe_number(),
         make_result_alarm_number()},
        {x_axis, y_axis, z_axis, calibration_positioning_type, calibration_determine_position_deviation,
         calibration_infeed_type, adapt_probe_length, meas_height, sphere_diameter, start_angle, meas_path, safe_area,
         parameters_field_number, number_of_measurements_at_location});
    return true;
}

// Only the category is passed on; the parameters have to be built anew.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_on_ball::create_instance() const
{
    return std::make_shared<calibrate_on_ball>(category);
}

// Keeps the state of this cycle, where create_instance starts without parameters.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_on_ball::copy_instance() const { return std::make_shared<siemens::cycles::calibrate_on_ball>(*this); }

void siemens::cycles::calibrate_on_ball::on_parameters_updated()
{
    // The same six values appear in all three update hooks and must stay alike. The last one is 66
    // here and 30 in the ring cycle.
    siemens_detail::parameters_to_circle(*this, {x_axis, y_axis, z_axis, sphere_diameter, start_angle, 66});
}

void siemens::cycles::calibrate_on_ball::on_parameter_input(int id, const std::wstring&)
{
    // The measuring height is the cycle's own: the sphere's centre follows its Z-Axis alone.
    siemens_detail::parameter_to_circle(*this, {x_axis, y_axis, z_axis, sphere_diameter, start_angle, 66}, id);
}

void siemens::cycles::calibrate_on_ball::on_geometry_updated(bool)
{
    // Writes the circle back into the fields. meas_height is not in the set, so moving the
    // sphere's geometry does not overwrite the height that was entered.
    siemens_detail::circle_to_parameters(*this, {x_axis, y_axis, z_axis, sphere_diameter, start_angle, 66});
}

// Declines every time and leaves the path untouched, so this cycle adds no moves of its own; the
// ring cycle does build some.
bool siemens::cycles::calibrate_on_ball::on_generate_toolpath(toolpath&) { return false; }

// Index 2 is used twice, for the centre's Z and for the measuring height, so that both get the
// shift of the same axis and the distance between them is kept.
bool siemens::cycles::calibrate_on_ball::on_prepare_output()
{
    // The measuring height moves with the sphere, as the ring's does.
    heidenhain_detail::add_output_shift(*this, {{x_axis, 0}, {y_axis, 1}, {z_axis, 2}, {meas_height, 2}});
    return true;
}

bool siemens::cycles::calibrate_on_ball::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    using siemens_detail::real;
    // Both values are fetched first because either may be null, and each is tested for that before
    // it is converted to an integer.
    const utility::variant adapt = adapt_probe_length->value;
    const utility::variant infeed = calibration_infeed_type->value;
    // The leading 3 marks the sphere; the length calibration passes 0 and the ring 1 or 2.
    auto a = siemens_detail::calibration_call(3, parameters_field_number, meas_path, safe_area,
                                              number_of_measurements_at_location);
    a.code_c = active_value(calibration_determine_position_deviation);
    a.code_b = active_value(calibration_positioning_type);
    // Two parameters share one digit, and adapting the probe length wins. Adapt 1 with infeed 2
    // gives 1; adapt 0 or null with infeed 2 gives 2; adapt 0 with infeed 1 or null gives 0.
    a.code_a = !adapt.is_null() && adapt.to_int() == 1 ? 1 : !infeed.is_null() && infeed.to_int() == 2 ? 2 : 0;
    // The height is written as entered, independent of the centre's Z that goes into the position
    // below.
    a.p6 = active_value(meas_height);
    a.p13 = active_value(start_angle);
    a.p15 = active_value(sphere_diameter);
    // The position is the sphere's centre with its own Z, free of any probe radius correction. The
    // numbers follow the result order of build_parameters, starting with 18 for the actual
    // diameter and 19 for its deviation.
    siemens_detail::write_calibration_output(
        *this, writer, real(x_axis), real(y_axis), real(z_axis), true, a,
        siemens_detail::calibration_result_texts(
            {18, 19, 46, 47, 48, 49, 59, 60, 50, 51, 52, 53, 61, 62, 5, 8, 63, 64, 56, 39, 43, 57, 58}));
    return true;
}

}  // namespace probing::cnc_definition
