/*
 * Sets up and writes the probe length calibration at a single point on a surface. build_parameters
 * creates the parameters and keeps them in the fields; the update hooks then carry values between
 * those fields and the point in both directions, and the output hooks register the shift and write
 * the cycle call. The hooks work on the fields, so build_parameters has to come first. The point
 * is described by the same four values wherever it is used, with the measuring height as its third
 * coordinate.
 */
#include "probing/cnc_definition/siemens/cycles/calibrate_length.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/cnc_definition/siemens/cycles/calibration_frame.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/cycles/cycle_frame.h"
#include "probing/measurement_result.h"

namespace probing::cnc_definition {

namespace calibrate_length_local {

// The sphere and ring calibrations carry the same number 976, so the key, the texts and the
// measure type are what tell the three identities apart.
constexpr siemens_detail::cycle_identity identity{
    976,
    L"length_on_surface",
    {L"Length on Surface", 1972, L"generic_point_display_image", L"generic_calibration_length_display_text",
     measure_type::point_one_axis}};

}  // namespace calibrate_length_local

// Sets the identity only; the parameter fields are filled later by build_parameters.
siemens::cycles::calibrate_length::calibrate_length(const CycleCategory& category)
{
    siemens_detail::apply_identity(*this, calibrate_length_local::identity, category);
}

// The definition, the extension and the application type are ignored: the cycle has one fixed set
// of parameters and reports success each time.
bool siemens::cycles::calibrate_length::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    x_axis = make_parameter_x_axis(L"generic_point_display_image", L"generic_point_x_text");
    y_axis = make_parameter_y_axis(L"generic_point_display_image", L"generic_point_y_text");
    meas_axis_3d = make_parameter_meas_axis_3d(L"generic_measuring_axis_generic_image", L"generic_measuring_axis_text");
    meas_direction = make_parameter_meas_direction(L"generic_measuring_direction_generic_image",
                                                   L"generic_measuring_direction_text");
    meas_height =
        make_parameter_meas_height(L"generic_measuring_height_generic_image", L"generic_measuring_height_text");
    meas_path = make_parameter_meas_path(L"generic_measuring_height_generic_image", L"generic_measurement_path_text");
    safe_area = make_parameter_safe_area(L"generic_probe_overtravel_generic_image", L"generic_probe_overtravel_text");
    parameters_field_number =
        make_parameter_parameters_field_number(L"generic_point_display_image", L"generic_field_number_text");
    adapt_probe_length =
        make_parameter_adapt_probe_length(L"generic_point_display_image", L"generic_adapt_probe_length_text");
    number_of_measurements_at_location = make_parameter_number_of_measurements_at_location(
        L"generic_measurements_at_position_image", L"generic_measurements_at_position_text", 1);
    // Results go in first, parameters second. The twelve results stand in the same order as the
    // twelve numbers in on_output_after_coordinates, so a result added, removed or moved here
    // needs the same change there.
    siemens_detail::build_calibration(
        *this,
        {make_result_diameter_actual(), heidenhain::make_result_diameter_deviation(),
         make_result_trigger_point_minus_3rd_axis_actual(), make_result_trigger_point_plus_3rd_axis_actual(),
         make_result_trigger_point_minus_3rd_axis_deviation(), make_result_trigger_point_plus_3rd_axis_deviation(),
         make_result_probe_length(), make_result_wo_range(), make_result_safe_area(),
         make_result_measuring_cycle_number(), make_result_probe_number(), make_result_alarm_number()},
        {x_axis, y_axis, meas_axis_3d, meas_direction, meas_height, meas_path, safe_area, parameters_field_number,
         adapt_probe_length, number_of_measurements_at_location});
    return true;
}

// Hands on the category alone, so the new cycle still needs its own build_parameters.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_length::create_instance() const
{
    return std::make_shared<calibrate_length>(category);
}

// Copy-constructs from this cycle, so the result starts with its state instead of the bare
// identity that create_instance gives.
std::shared_ptr<probe_cycle> siemens::cycles::calibrate_length::copy_instance() const { return std::make_shared<siemens::cycles::calibrate_length>(*this); }

void siemens::cycles::calibrate_length::on_parameters_updated()
{
    siemens_detail::parameters_to_point(*this, {x_axis, y_axis, meas_height, 30});
}

// The id tells the helper which parameter was entered; the key is not used.
void siemens::cycles::calibrate_length::on_parameter_input(int id, const std::wstring&)
{
    siemens_detail::parameter_to_point(*this, {x_axis, y_axis, meas_height, 30}, id);
}

// The opposite direction to on_parameters_updated: the point is the source and the fields are
// written. Both must name the same parameters, or a value would not survive the round trip.
void siemens::cycles::calibrate_length::on_geometry_updated(bool)
{
    siemens_detail::point_to_parameters(*this, {x_axis, y_axis, meas_height, 30});
}

bool siemens::cycles::calibrate_length::on_generate_toolpath(toolpath& path)
{
    return siemens_detail::calibration_point_toolpath(*this, path, {x_axis, y_axis, meas_height, 30}, meas_axis_3d,
                                                      meas_direction, meas_path);
}

bool siemens::cycles::calibrate_length::on_prepare_output()
{
    // Each parameter is paired with an axis index: 0 for X, 1 for Y and 2 for the height, which is
    // this cycle's only value along the third axis.
    heidenhain_detail::add_output_shift(*this, {{x_axis, 0}, {y_axis, 1}, {meas_height, 2}});
    return true;
}

bool siemens::cycles::calibrate_length::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    using cycle::active_value;
    // The leading 0 sets this call apart from the ring, which passes 1 or 2, and the sphere, which
    // passes 3. Values common to the three calibrations go through this helper; the lines below
    // add this cycle's own.
    auto a = siemens_detail::calibration_call(0, parameters_field_number, meas_path, safe_area,
                                              number_of_measurements_at_location);
    a.code_a = active_value(adapt_probe_length);
    a.p6 = active_value(meas_height);
    a.p8 = active_value(meas_axis_3d);
    a.p9 = active_value(meas_direction);
    // The measuring height is written as the third coordinate without a probe radius correction,
    // unlike in the ring calibration, and it also went into p6 above.
    siemens_detail::write_calibration_output(
        *this, writer, siemens_detail::real(x_axis), siemens_detail::real(y_axis), siemens_detail::real(meas_height),
        false, a, siemens_detail::calibration_result_texts({18, 19, 59, 60, 61, 62, 63, 56, 39, 43, 57, 58}));
    return true;
}

}  // namespace probing::cnc_definition
