/*
 * Finds the centre and both sizes of a rectangular boss or pocket and posts them as one macro
 * call. The strategy set in the constructor decides between the two, and texts, path and macro
 * name all derive from it through outside(). Parameters and the picked rectangle are synchronised
 * in both directions by the update handlers. The path and the output put the same question to
 * approaches(), so the simulated moves and the chosen macro agree on whether the probe comes down
 * beside each wall. on_prepare_output has to succeed before writing, because the writer takes
 * width as the size along posted X.
 */
#include "probing/cnc_definition/kinetic_control/measure_rectangle.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/rectangle.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

namespace probing::cnc_definition {

using namespace kinetic_control;

KineticControl::cycles::measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"rectangle_outside", L"Rectangle Outside", 2014,
                                      L"IDB_TCH_O9812_outside_display_image", L"Cycle Rectangle Outside (O9812)"}
                           : identity{L"rectangle_inside", L"Rectangle Inside", 2013,
                                      L"IDB_TCH_O9812_inside_display_image", L"Cycle Rectangle Inside (O9812)"});
    // Must be set here and not in build_parameters, which already asks outside() for the names it
    // builds.
    strategy_ = outside ? measure_type_entry{measure_type::rectangle_od, L"rectangle_od"}
                        : measure_type_entry{measure_type::rectangle_id, L"rectangle_id"};
}

std::wstring KineticControl::cycles::measure_rectangle::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_rectangle::outside() const
{
    return strategy().first == measure_type::rectangle_od;
}

bool KineticControl::cycles::measure_rectangle::build_parameters(const cnc_definition_ptr& definition,
                                                                 const extension_ptr&, int)
{
    // Becomes part of the image and help keys; an outside cycle asks for
    // "IDB_TCH_O9812_outside_width" and "O9812-outside-width", for example. Changing the word
    // breaks the lookup of both.
    const std::wstring side = outside() ? L"outside" : L"inside";
    set_sections(*this);
    // Position error, metal condition, tolerance flag and probe error are listed once for width
    // and once for height, since the two sizes are judged separately.
    measurement_results = {
        cycle::make_result_center_x_setpoint(),
        cycle::make_result_center_y_setpoint(),
        cycle::make_result_width_setpoint(),
        make_measurement_result(25, L"height_setpoint", L"Nominal: Height", true),
        cycle::make_result_center_x_actual(),
        cycle::make_result_center_y_actual(),
        cycle::make_result_width_actual(),
        make_measurement_result(26, L"height_actual", L"Actual: Height", true),
        cycle::make_result_center_x_deviation(),
        cycle::make_result_center_y_deviation(),
        cycle::make_result_width_deviation(),
        make_measurement_result(27, L"height_deviation", L"Deviation: Height", true),
        make_measurement_result(41, L"width_position_error", L"Width true pos. error", true),
        make_measurement_result(42, L"width_metal_condition", L"Width metal condition", true),
        make_measurement_result(43, L"width_out_of_tolerance", L"Width out of tolerance flag", true),
        make_measurement_result(44, L"width_probe_error", L"Width probe error flag", true),
        make_measurement_result(45, L"height_position_error", L"Height true pos. error", true),
        make_measurement_result(46, L"height_metal_condition", L"Height metal condition", true),
        make_measurement_result(47, L"height_out_of_tolerance", L"Height out of tolerance flag", true),
        make_measurement_result(48, L"height_probe_error", L"Height probe error flag", true),
    };
    x_axis = make_parameter_x_axis(L"IDB_TCH_O9812_" + side + L"_x_axis", L"O9812-" + side + L"-x-axis");
    y_axis = make_parameter_y_axis(L"IDB_TCH_O9812_" + side + L"_y_axis", L"O9812-" + side + L"-y-axis");
    width = make_parameter_width(L"IDB_TCH_O9812_" + side + L"_width", L"O9812-" + side + L"-width");
    height = make_parameter_height(L"IDB_TCH_O9812_" + side + L"_height", L"O9812-" + side + L"-height");
    parameters = {x_axis, y_axis, width, height};
    // Creates the remaining motion members as well as listing them; meas_height, safety_distance
    // and clearance_height are read later without a null check.
    append_motion_parameters(*this, !outside(), meas_height, safety_distance, clearance_height, probe_overtravel,
                             print_data);
    append_datum_xy_parameters(*this, definition, work_offset, datum_setpoint_x, datum_setpoint_y);
    height_tolerance = make_parameter_height_tolerance(L"", L"");
    width_tolerance = make_parameter_width_tolerance(L"", L"");
    parameters.push_back(height_tolerance);
    parameters.push_back(width_tolerance);
    return true;
}

// Carries over only the category and the side. Parameter values are not passed on, so the new
// cycle has to go through build_parameters.
std::shared_ptr<probe_cycle> KineticControl::cycles::measure_rectangle::create_instance() const
{
    return std::make_shared<measure_rectangle>(category, strategy().first != measure_type::rectangle_id);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_rectangle::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_rectangle>(*this); }

void KineticControl::cycles::measure_rectangle::on_parameters_updated()
{
    const auto rectangle = geometry::as_rectangle(geometry());
    // Other geometry, or none, is left alone and the parameters keep their values.
    if (!rectangle)
        return;
    rectangle->center.set_x(x_axis->value);
    rectangle->center.set_y(y_axis->value);
    rectangle->set_width(width->value);
    rectangle->set_height(height->value);
    // The measuring height is the Z of the rectangle's centre, so on_geometry_updated can read it
    // back from there.
    rectangle->center.set_z(meas_height->value);
}

void KineticControl::cycles::measure_rectangle::on_parameter_input(int id, const std::wstring&)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    // Handles a single edited value, so an edit of the width, for instance, does not rewrite the
    // centre.
    switch (id) {
    case 10: rectangle->center.set_z(meas_height->value); break;
    case 18: rectangle->center.set_x(x_axis->value); break;
    case 19: rectangle->center.set_y(y_axis->value); break;
    case 25: rectangle->set_width(width->value); break;
    case 26: rectangle->set_height(height->value); break;
    default: break;
    }
}

void KineticControl::cycles::measure_rectangle::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    set(x_axis, rectangle->center.x());
    set(y_axis, rectangle->center.y());
    // Both heights go in together, because a new measuring height alone would change the gap to
    // the clearance height.
    move_heights(meas_height, clearance_height, rectangle->center.z());
    set(width, rectangle->width());
    set(height, rectangle->height());
}

bool KineticControl::cycles::measure_rectangle::on_generate_toolpath(toolpath& path)
{
    if (!clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    // The probe stays at depth between touches when no approach from above is called for.
    const bool stay_down = !approaches(outside(), safety_distance);
    // Staying down needs just a short run to the wall: a radius of 3 gives 4.5. Coming down beside
    // a wall takes the full safety distance plus radius, so 5 and 3 give 8.
    const double approach = stay_down ? 1.5 * r : real(safety_distance) + r;
    // A size of zero or less is noted, yet the path is still requested with it.
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    return path.measure_rectangle({real(x_axis), real(y_axis), real(meas_height)}, {0, 2, 1, 3}, real(width),
                                  real(height), approach, real(clearance_height) + r, stay_down, outside());
}

bool KineticControl::cycles::measure_rectangle::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The macro call passes sizes along X and Y and has no angle argument, so a frame turned by 30
    // degrees, say, cannot be expressed. The refusal comes before any parameter is moved, which
    // leaves the cycle as it was entered.
    if (!frame.keeps_axes())
        return cycle::refuse_frame(*this, frame, L"its sides off the machine's axes");
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    // At an odd quarter turn a 40 by 20 rectangle is posted as 20 by 40. The tolerances have to
    // change places along with the sizes, or the width would be checked against the height's
    // tolerance.
    cycle::turn_sizes(frame, width, height);
    cycle::turn_sizes(frame, width_tolerance, height_tolerance);
    return true;
}

bool KineticControl::cycles::measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                             bool probe_off)
{
    const double r = operation_tool.effective_radius();
    // Posted depth for touches made from the centre, one radius under the measuring height: 10
    // with a radius of 3 gives 7.
    const double lowered = real(meas_height) - r;
    const bool approach = approaches(outside(), safety_distance);
    call_tail tail;
    tail.overtravel = argument_value(probe_overtravel);
    // The height goes out as the second coordinate argument below, so its tolerance belongs in the
    // second slot and the width's in the first.
    tail.second_tolerance = argument_value(height_tolerance);
    tail.tolerance = argument_value(width_tolerance);
    tail.work_offset = argument_value(work_offset);
    tail.print_data = argument_value(print_data);
    // Receives safety distance plus radius, the same approach the simulated path uses when it does
    // not stay down.
    tail = with_approach(*this, tail, outside(), safety_distance, meas_height, real(safety_distance) + r);
    // A boss has one macro whatever the approach; the approach only separates a plain pocket from
    // one with an island.
    const wchar_t* name = outside()  ? L"probing-xy-rectangular-boss"
                          : approach ? L"probing-xy-rectangular-hole-with-island"
                                     : L"probing-xy-rectangular-hole";
    // The start position is the centre. An open pocket is entered there down to the lowered height
    // before the call. A boss or island has material at that spot, so with an approach the height
    // is left empty and the macro has to handle the depth.
    write_measuring_moves(*this, writer, probe_on, probe_off,
                          {real(x_axis), real(y_axis), real(clearance_height),
                           approach ? utility::variant() : utility::variant(lowered)},
                          [&] {
                              writer.write_sequence_number();
                              write_subroutine_call(writer, name);
                              write_first_coordinate_argument(writer, width->value, written_role::size_x);
                              write_second_coordinate_argument(writer, height->value, written_role::size_y);
                              write_call_tail(writer, tail);
                          });
    // Follows the call, which was given the same work offset, so the setpoints adjust the offset
    // after the measurement.
    write_setpoint_shift(*this, writer, work_offset, datum_setpoint_x, datum_setpoint_y);
    write_result_variables(writer, measurement_results, 2, true);
    return true;
}

bool KineticControl::cycles::measure_rectangle::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(x_axis, y_axis, meas_height, position);
}

}  // namespace probing::cnc_definition
