/*
 * Measures the corner of a block or a pocket by touching both faces near it, and writes the
 * controller call, datum shift and result lines. The corner choice, 1 to 4, holds the directions
 * of the two faces, while the spacings hold only lengths; x_sign and y_sign join them again for
 * the geometry, the toolpath and the start point. Edits go from parameters to the picked corner,
 * and picks go the other way. Before output, on_prepare_output turns point, choice and spacings
 * into the output frame, and on_output_after_coordinates relies on those turned values.
 */
#include "probing/cnc_definition/kinetic_control/measure_corner.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/cycle_values.h"
#include "probing/geometry/corner.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace kinetic_control;

KineticControl::cycles::measure_corner::measure_corner(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"corner_outside", L"Corner Outside", 2001, L"IDB_TCH_O9816_outside_display_image",
                                      L"Cycle Corner Outside (O9816)"}
                           : identity{L"corner_inside", L"Corner Inside", 1999, L"IDB_TCH_O9815_inside_display_image",
                                      L"Cycle Corner Inside (O9815)"});
    strategy_ = outside ? measure_type_entry{measure_type::corner_od, L"corner_od"}
                        : measure_type_entry{measure_type::corner_id, L"corner_id"};
}

std::wstring KineticControl::cycles::measure_corner::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_corner::outside() const
{
    return strategy().first == measure_type::corner_od;
}

// With y_sign this decodes the corner choice: 1 is (+1, +1), 2 is (-1, +1), 3 is (-1, -1) and 4 is
// (+1, -1). Any other value counts as 1. on_geometry_updated encodes the same table in reverse, so
// the two must be changed together.
int KineticControl::cycles::measure_corner::x_sign() const
{
    const int choice = integer(corner);
    return choice == 2 || choice == 3 ? -1 : 1;
}

int KineticControl::cycles::measure_corner::y_sign() const
{
    const int choice = integer(corner);
    return choice == 3 || choice == 4 ? -1 : 1;
}

bool KineticControl::cycles::measure_corner::build_parameters(const cnc_definition_ptr& definition,
                                                              const extension_ptr&, int)
{
    const std::wstring image = outside() ? L"IDB_TCH_O9816_outside_" : L"IDB_TCH_O9815_inside_";
    const std::wstring text = outside() ? L"O9816-outside-" : L"O9815-inside-";
    set_sections(*this);
    // The same list is passed to write_result_variables at the end of the output, so an entry
    // added or removed here also changes what is handed over there.
    measurement_results = {
        make_measurement_result(10, L"corner_x_actual", L"Actual: Corner X-Axis", true),
        make_measurement_result(13, L"corner_y_actual", L"Actual: Corner Y-Axis", true),
        cycle::make_result_angle_actual(),
        cycle::make_result_center_x_deviation(),
        cycle::make_result_center_y_deviation(),
        make_measurement_result(31, L"y_axis_surface_angle", L"Y surface angle", true),
        cycle::make_result_size_error(),
        cycle::make_result_position_error(),
        cycle::make_result_metal_condition(),
        cycle::make_result_out_of_tolerance(),
        cycle::make_result_probe_error(),
    };
    x_axis = make_parameter_x_axis(image + L"x_axis", text + L"x-axis");
    y_axis = make_parameter_y_axis(image + L"y_axis", text + L"y-axis");
    x_axis_offset = make_parameter_x_axis_offset(image + L"spacing_x_axis_i", text + L"spacing-x-axis-i");
    y_axis_offset = make_parameter_y_axis_offset(image + L"spacing_y_axis_j", text + L"spacing-y-axis-j");
    corner = make_parameter_corner(image + L"corner", text + L"corner");
    parameters = {x_axis, y_axis, x_axis_offset, y_axis_offset, corner};
    // The false makes the safety distance a required parameter, which fits the use made of it:
    // both the toolpath and the start point of the output are computed from it.
    append_motion_parameters(*this, false, meas_height, safety_distance, clearance_height, probe_overtravel,
                             print_data);
    // The work offset and setpoints stay empty outside the datum category, so later code must not
    // dereference them directly; the output passes them through argument_value and
    // write_setpoint_shift instead.
    append_datum_xy_parameters(*this, definition, work_offset, datum_setpoint_x, datum_setpoint_y);
    center_tolerance = make_parameter_center_tolerance(L"", L"");
    angle_tolerance = make_parameter_angle_tolerance(L"", L"");
    parameters.push_back(center_tolerance);
    parameters.push_back(angle_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_corner::create_instance() const
{
    // Any strategy other than corner_id yields an outside cycle. The new object has no parameters
    // until build_parameters is called on it.
    return std::make_shared<measure_corner>(category, strategy().first != measure_type::corner_id);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_corner::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_corner>(*this); }

void KineticControl::cycles::measure_corner::on_parameters_updated()
{
    const auto picked = geometry::as_corner(geometry());
    if (!picked)
        return;
    picked->intersection.set_x(x_axis->value);
    picked->intersection.set_y(y_axis->value);
    // The end of each face is rebuilt from corner, direction and length: with x 50, corner choice
    // 2 and spacing 20, the X face ends at 50 - 20 = 30.
    picked->set_edge_x(real(x_axis) + x_sign() * real(x_axis_offset));
    picked->set_edge_y(real(y_axis) + y_sign() * real(y_axis_offset));
    picked->intersection.set_z(meas_height->value);
}

void KineticControl::cycles::measure_corner::on_parameter_input(int id, const std::wstring&)
{
    const auto picked = geometry::as_corner(geometry());
    if (!picked)
        return;
    // Id 20 is in both conditions because a new corner choice can flip either direction, while 23
    // and 24 each change the length along one axis only.
    const bool moves_x = id == 20 || id == 23;
    const bool moves_y = id == 20 || id == 24;
    switch (id) {
    case 10: picked->intersection.set_z(meas_height->value); break;
    case 18: picked->intersection.set_x(x_axis->value); break;
    case 19: picked->intersection.set_y(y_axis->value); break;
    default: break;
    }
    if (moves_x)
        picked->set_edge_x(real(x_axis) + x_sign() * real(x_axis_offset));
    if (moves_y)
        picked->set_edge_y(real(y_axis) + y_sign() * real(y_axis_offset));
}

void KineticControl::cycles::measure_corner::on_geometry_updated(bool new_pick)
{
    const auto picked = geometry::as_corner(geometry());
    if (!picked)
        return;
    const double x = picked->x();
    const double y = picked->y();
    const double end_x = picked->edge_x();
    const double end_y = picked->edge_y();
    // A face end at or below the corner coordinate counts as the negative direction. With the
    // corner at (0, 0) and ends at x -30 and y 20, the choice is 2 and the spacings become 30 and
    // 20; x_sign then restores the -30. On other updates the choice stays as the user left it.
    if (new_pick)
        set(corner, end_x > x ? (end_y > y ? 1 : 4) : (end_y > y ? 2 : 3));
    set(x_axis, x);
    set(y_axis, y);
    set(x_axis_offset, std::fabs(end_x - x));
    set(y_axis_offset, std::fabs(end_y - y));
    move_heights(meas_height, clearance_height, picked->z());
}

bool KineticControl::cycles::measure_corner::on_generate_toolpath(toolpath& path)
{
    // Without this height check passing, no path is built and the caller gets false.
    if (!clearance_above(meas_height, clearance_height))
        return false;
    // Safety distance plus probe radius, used both as the distance off the faces and as an
    // addition to the spacings. With 10 and 3 it is 13, so a spacing of 20 gives the pair 13 and
    // 33.
    const double e = real(safety_distance) + operation_tool.effective_radius();
    // The signs become directions in degrees: corner choice 3 gives 180 for the X face and -90 for
    // the Y face, and choice 1 gives 0 and 90.
    const double primary = x_sign() < 0 ? 180.0 : 0.0;
    const double secondary = y_sign() < 0 ? -90.0 : 90.0;
    return path.measure_corner_by_offsets({real(x_axis), real(y_axis), real(meas_height)}, primary, secondary,
                                          {e, real(x_axis_offset) + e}, {e, real(y_axis_offset) + e}, e,
                                          real(clearance_height) + operation_tool.effective_radius(), true,
                                          outside(), true, true, x_axis_offset->enabled, y_axis_offset->enabled);
}

bool KineticControl::cycles::measure_corner::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    // Choice and spacings must be turned with the point, since a start point derived from an
    // unturned choice would lie off the wrong side of the corner. The plane alignment check only
    // warns, so output goes on in any case.
    cycle::turn_corner(frame, corner);
    cycle::turn_sizes(frame, x_axis_offset, y_axis_offset);
    cycle::warn_plane_alignment(frame);
    return true;
}

bool KineticControl::cycles::measure_corner::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                          bool probe_off)
{
    const double r = operation_tool.effective_radius();
    // The sign puts the start on the free side. The faces leave the corner along x_sign and
    // y_sign, so a block's start lies against them and a pocket's lies along them. For corner
    // choice 1 at (50, 40) with safety 10 and radius 3, w is -13 outside, giving (37, 27), and 13
    // inside, giving (63, 53).
    const double w = (real(safety_distance) + r) * (outside() ? -1.0 : 1.0);
    const double x0 = real(x_axis) + x_sign() * w;
    const double y0 = real(y_axis) + y_sign() * w;
    // Depth and safety are left unset and so write no words; the start point already contains the
    // safety distance. The other values go through argument_value, so a parameter that is missing
    // or switched off does not reach the call as a number.
    call_tail tail;
    tail.overtravel = argument_value(probe_overtravel);
    tail.second_tolerance = argument_value(center_tolerance);
    tail.tolerance = argument_value(angle_tolerance);
    tail.work_offset = argument_value(work_offset);
    tail.print_data = argument_value(print_data);
    tail.feed = operation_tool.feedrate_transitioning;
    // The lowered height is the measuring height less the probe radius: -5 with a radius of 3
    // becomes -8.
    write_measuring_moves(*this, writer, probe_on, probe_off, {x0, y0, real(clearance_height), real(meas_height) - r},
                          [&] {
                              writer.write_sequence_number();
                              write_subroutine_call(writer, outside() ? L"probing-xy-outer-corner"
                                                                      : L"probing-xy-inner-corner");
                              write_first_coordinate_argument(writer, x_axis->value);
                              write_second_coordinate_argument(writer, y_axis->value);
                              write_x_spacing_argument(writer, x_axis_offset->value);
                              write_y_spacing_argument(writer, y_axis_offset->value);
                              // Has to come last in the callback, because it also ends the line.
                              write_call_tail(writer, tail);
                          });
    // Placed after the measuring moves, so the shift follows the retract and probe off; the result
    // lines come after it.
    write_setpoint_shift(*this, writer, work_offset, datum_setpoint_x, datum_setpoint_y);
    write_result_variables(writer, measurement_results, utility::variant(), false);
    return true;
}

bool KineticControl::cycles::measure_corner::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(x_axis, y_axis, meas_height, position);
}

}  // namespace probing::cnc_definition
