/*
 * Sets up, draws and writes the probe radius calibration in a ring. build_parameters fills the
 * fields, the update hooks carry values between them and a circle, and on_generate_toolpath
 * spreads the touches evenly around that circle. At output the shift is registered first, then the
 * call is written, and several of its values depend on how many directions are measured. The
 * measuring height doubles as the Z of the circle's centre, since there is no separate Z
 * parameter.
 */
#include "probing/cnc_definition/siemens/cycles/calibrate_radius_in_ring.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/calibration_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/measurement_result.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

namespace calibrate_radius_in_ring_local {

// The number 976 is common to the three calibrations; the key and the inside circle measure type
// single out the ring.
constexpr siemens_detail::cycle_identity identity{976,
                                                  L"radius_in_ring",
                                                  {L"Radius in Ring", 2007, L"generic_bore_4_points_display_image",
                                                   L"generic_calibration_ring_display_text", measure_type::circle_id}};

}  // namespace calibrate_radius_in_ring_local

// Gives the cycle its identity and category but no parameters.
siemens::cycles::calibrate_radius_in_ring::calibrate_radius_in_ring(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, calibrate_radius_in_ring_local::identity, category);
}

// None of the three arguments is used and the result is true each time.
bool siemens::cycles::calibrate_radius_in_ring::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    x_axis_center = make_parameter_x_axis_center(L"generic_bore_4_points_x1_image", L"generic_center_x_text");
    y_axis_center = make_parameter_y_axis_center(L"generic_bore_4_points_y1_image", L"generic_center_y_text");
    meas_axis_2d = make_parameter_meas_axis_2d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    meas_height =
        make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    meas_path = make_parameter_meas_path(L"generic_safety_distance_generic_image", L"generic_measurement_path_text");
    ring_diameter = make_parameter_ring_diameter(L"generic_bore_4_points_diameter_image", L"generic_diameter_text");
    start_angle = make_parameter_start_angle(L"generic_bore_starting_angle_image", L"generic_starting_angle_text");
    // Its value is a number of touches: the toolpath uses it as the point count, and the output
    // uses it to decide whether p8 and p9 are set.
    calibration_ring_direction = make_parameter_calibration_ring_direction(L"generic_bore_measurement_points_image",
                                                                           L"generic_measurement_points_text");
    // Does not become a value of the call itself but picks the calibration variant passed to
    // calibration_call.
    calibration_ring_start_at_center = make_parameter_calibration_ring_start_at_center(
        L"generic_bore_4_points_display_image", L"generic_start_at_center_text");
    calibration_determine_position_deviation = make_parameter_calibration_determine_position_deviation(
        L"generic_bore_4_points_display_image", L"generic_determine_pos_deviation_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    parameters_field_number =
        make_parameter_parameters_field_number(L"generic_probe_number_image", L"generic_field_number_text");
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 1);
    // The 20 results are in the order of the 20 numbers used at output. Each actual trigger point
    // is followed by its deviation, which is why the numbers there alternate as 46, 50, 47, 51.
    // Changing one list alone would attach numbers to the wrong results.
    siemens_detail::build_calibration(
        *this,
        {make_result_diameter_actual(),
         heidenhain::make_result_diameter_deviation(),
         cycle::make_result_center_x_actual(),
         cycle::make_result_center_y_actual(),
         make_result_trigger_point_minus_1st_axis_actual(),
         make_result_trigger_point_minus_1st_axis_deviation(),
         make_result_trigger_point_plus_1st_axis_actual(),
         make_result_trigger_point_plus_1st_axis_deviation(),
         make_result_trigger_point_minus_2nd_axis_actual(),
         make_result_trigger_point_minus_2nd_axis_deviation(),
         make_result_trigger_point_plus_2nd_axis_actual(),
         make_result_trigger_point_plus_2nd_axis_deviation(),
         cycle::make_result_center_x_deviation(),
         cycle::make_result_center_y_deviation(),
         make_result_trigger_angle(),
         make_result_zero_offset_area(),
         make_result_safe_area(),
         make_result_measuring_cycle_number(),
         make_result_probe_number(),
         make_result_alarm_number()},
        {x_axis_center, y_axis_center, meas_axis_2d, meas_direction, meas_height, meas_path, ring_diameter, start_angle,
         calibration_ring_direction, calibration_ring_start_at_center, calibration_determine_position_deviation,
         safe_area, parameters_field_number, number_of_measurements_at_location});
    return true;
}

// The new cycle gets the category only, so its fields are empty until build_parameters runs.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_in_ring::create_instance() const
{
    return std::make_shared<calibrate_radius_in_ring>(category);
}

// Takes over the state of this cycle by copy construction.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_radius_in_ring::copy_instance() const { return std::make_shared<siemens::cycles::calibrate_radius_in_ring>(*this); }

void siemens::cycles::calibrate_radius_in_ring::on_parameters_updated()
{
    // The measuring height stands where the sphere cycle passes its Z. The set of six must be the
    // same in all three update hooks so that a value read from the circle returns to the field it
    // came from.
    siemens_detail::parameters_to_circle(*this,
                                         {x_axis_center, y_axis_center, meas_height, ring_diameter, start_angle, 30});
}

void siemens::cycles::calibrate_radius_in_ring::on_parameter_input(int id, const std::wstring&)
{
    siemens_detail::parameter_to_circle(
        *this, {x_axis_center, y_axis_center, meas_height, ring_diameter, start_angle, 30}, id);
}

// Runs against the direction of the two hooks above: the circle is the source. The flag for a
// change by the user makes no difference.
void siemens::cycles::calibrate_radius_in_ring::on_geometry_updated(bool)
{
    siemens_detail::circle_to_parameters(*this,
                                         {x_axis_center, y_axis_center, meas_height, ring_diameter, start_angle, 30});
}

bool siemens::cycles::calibrate_radius_in_ring::on_generate_toolpath(toolpath& path)
{
    using siemens_detail::real;
    // Written as a negated comparison so that NaN is refused as well as zero and negative paths.
    if (!(real(meas_path) > 0.0))
        return false;
    const int count = siemens_detail::integer(calibration_ring_direction);
    std::vector<double> angles;
    // Divides the full turn evenly from the start angle. Start 30 with 4 touches gives 30, 120,
    // 210 and 300; with 1 touch it gives just 30. A count of 0 skips the loop, so there is no
    // division by zero and the list stays empty. 360.0 keeps the division in floating point, so
    // counts such as 7 lose nothing.
    for (int i = 0; i < count; ++i)
        angles.push_back(real(start_angle) + i * 360.0 / count);
    // The probe radius is added to the measurement path, so a path of 5 and a radius of 3 give 8.
    // The measuring height is passed twice, as the centre's Z and again as a height of its own.
    return path.measure_circle({real(x_axis_center), real(y_axis_center), real(meas_height)}, real(ring_diameter),
                               angles, real(meas_path) + siemens_detail::probe_radius(*this), real(meas_height), true,
                               false, false, true);
}

bool siemens::cycles::calibrate_radius_in_ring::on_prepare_output()
{
    // The centre moves with X and Y, and the height takes index 2 for the third axis.
    heidenhain_detail::add_output_shift(*this, {{x_axis_center, 0}, {y_axis_center, 1}, {meas_height, 2}});
    return true;
}

bool siemens::cycles::calibrate_radius_in_ring::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    using siemens_detail::real;
    // Taken out first because the variant, p8 and p9 below all depend on them and either may be
    // null.
    const utility::variant directions = calibration_ring_direction->value;
    const utility::variant at_center = calibration_ring_start_at_center->value;
    // Null counts as starting at the centre: null and 1 give variant 1, any other value such as 0
    // gives 2. The null test has to stay first, as it keeps to_int from being called on an empty
    // value.
    const int calibration_variant = at_center.is_null() || at_center.to_int() == 1 ? 1 : 2;
    auto a = siemens_detail::calibration_call(calibration_variant, parameters_field_number, meas_path, safe_area,
                                              number_of_measurements_at_location);
    a.code_c = active_value(calibration_determine_position_deviation);
    // Flags a start angle in use: 45 gives 1, while 0 or an unset angle gives 0. p13 below is
    // filled from the angle in either case.
    a.code_b = !start_angle->value.is_null() && start_angle->value.to_double() != 0.0 ? 1 : 0;
    a.p6 = active_value(meas_height);
    // The axis matters only when fewer than all four directions are touched, and the direction
    // only for a single touch. So 4 sets neither p8 nor p9, 2 sets p8 alone and 1 sets both; an
    // unset value sets neither.
    if (!directions.is_null() && directions.to_int() != 4)
        a.p8 = active_value(meas_axis_2d);
    if (!directions.is_null() && directions.to_int() == 1)
        a.p9 = active_value(meas_direction);
    a.p13 = active_value(start_angle);
    a.p15 = active_value(ring_diameter);
    // The third coordinate is lowered by the probe radius while p6 keeps the entered height: a
    // height of 10 with a radius of 3 writes 7 here and 10 in p6. The other two calibrations pass
    // their height or Z uncorrected.
    siemens_detail::write_calibration_output(
        *this, writer, real(x_axis_center), real(y_axis_center),
        real(meas_height) - siemens_detail::probe_radius(*this), true, a,
        siemens_detail::calibration_result_texts(
            {18, 19, 4, 7, 46, 50, 47, 51, 48, 52, 49, 53, 5, 8, 64, 65, 39, 43, 57, 58}));
    return true;
}

}  // namespace probing::cnc_definition
