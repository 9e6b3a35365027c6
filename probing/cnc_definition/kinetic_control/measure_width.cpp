/*
 * Measures the distance between two parallel walls and the position of their middle, along X or Y
 * or at an angle in a turned plane. The strategy fixes the side, while approaches() adds the
 * safety distance to decide how the probe gets to depth, for the simulated path and the posted
 * call alike. The ridge geometry stores its picked width and a correction separately, and the
 * update handlers convert between that pair and the single width parameter. on_prepare_output must
 * run before the output, which treats the axis as already turned whenever the frame keeps the
 * machine's axes.
 */
#include "probing/cnc_definition/kinetic_control/measure_width.h"

#include "probing/cnc_definition/kinetic_control/catalogue.h"
#include "probing/cnc_definition/kinetic_control/cycle_support.h"
#include "probing/cnc_definition/kinetic_control/parameters.h"
#include "probing/cnc_definition/kinetic_control/writers.h"
#include "probing/cycle/height_checks.h"
#include "probing/geometry/ridge.h"
#include "probing/cycle_values.h"
#include "probing/milling_results.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/plane_adaptation.h"

#include <cmath>

namespace probing::cnc_definition {

using namespace kinetic_control;

namespace {

// Turns the frame's degrees into the radians that std::cos and std::sin expect.
constexpr double degree = 0.017453292519943295;

}  // namespace

KineticControl::cycles::measure_width::measure_width(const CycleCategory& category, bool outside)
{
    apply_identity(*this, category,
                   outside ? identity{L"width_outside", L"Width Outside", 2025, L"IDB_TCH_O9812_outside_display_image",
                                      L"Cycle Width Outside (O9812)"}
                           : identity{L"width_inside", L"Width Inside", 2024, L"IDB_TCH_O9812_inside_display_image",
                                      L"Cycle Width Inside (O9812)"});
    // Set before build_parameters runs, because outside() reads it there to choose the names and
    // the motion parameters.
    strategy_ = outside ? measure_type_entry{measure_type::ridge_od, L"ridge_od"}
                        : measure_type_entry{measure_type::ridge_id, L"ridge_id"};
}

std::wstring KineticControl::cycles::measure_width::display_name() const
{
    return translated_text(display_name_);
}

bool KineticControl::cycles::measure_width::outside() const
{
    return strategy().first == measure_type::ridge_od;
}

bool KineticControl::cycles::measure_width::approaches() const
{
    // The namespace has to be spelled out: inside this class the plain name finds this member,
    // which takes no arguments, and the call would not compile.
    return kinetic_control::approaches(outside(), safety_distance);
}

bool KineticControl::cycles::measure_width::build_parameters(const cnc_definition_ptr& definition,
                                                             const extension_ptr&, int)
{
    const std::wstring side = outside() ? L"outside" : L"inside";
    set_sections(*this);
    measurement_results = {
        cycle::make_result_coordinate_setpoint(), cycle::make_result_width_setpoint(),
        cycle::make_result_coordinate_actual(),   cycle::make_result_width_actual(),
        cycle::make_result_coordinate_deviation(), cycle::make_result_width_deviation(),
        cycle::make_result_position_error(),      cycle::make_result_metal_condition(),
        cycle::make_result_out_of_tolerance(),    cycle::make_result_probe_error(),
    };
    x_axis = make_parameter_x_axis(L"IDB_TCH_O9812_" + side + L"_x_axis", L"O9812-" + side + L"-x-axis");
    y_axis = make_parameter_y_axis(L"IDB_TCH_O9812_" + side + L"_y_axis", L"O9812-" + side + L"-y-axis");
    meas_axis_2d = make_parameter_meas_axis_2d(L"IDB_TCH_measuring_axis_xy_generic", L"measuring-axis-generic");
    width = make_parameter_width(L"IDB_TCH_O9812_" + side + L"_width", L"O9812-" + side + L"-width");
    parameters = {x_axis, y_axis, meas_axis_2d, width};
    // Assigns the members passed to it, among them the safety_distance that approaches() reads, so
    // that method is usable only after this point.
    append_motion_parameters(*this, !outside(), meas_height, safety_distance, clearance_height, probe_overtravel,
                             print_data);
    append_datum_parameters(*this, definition, L"IDB_TCH_datum_setpoint_XY_axis_generic", work_offset, datum_setpoint);
    tool_tolerance_zone_value = make_parameter_tool_tolerance_zone_value(L"", L"");
    // Separate from the zone value above: this one limits the size, the other the position of the
    // middle.
    width_tolerance = make_parameter_width_tolerance(L"", L"");
    parameters.push_back(tool_tolerance_zone_value);
    parameters.push_back(width_tolerance);
    return true;
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_width::create_instance() const
{
    return std::make_shared<measure_width>(category, strategy().first != measure_type::ridge_id);
}

std::shared_ptr<probe_cycle> KineticControl::cycles::measure_width::copy_instance() const { return std::make_shared<KineticControl::cycles::measure_width>(*this); }

void KineticControl::cycles::measure_width::on_parameters_updated()
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    ridge->center.set_mid_x(x_axis->value);
    ridge->compute_width();
    ridge->center.set_mid_y(y_axis->value);
    ridge->compute_width();
    // Has to come after both compute_width calls, since it is the difference between the wanted
    // width and the computed one. A wanted 30 on walls 28 apart stores 2, and on_geometry_updated
    // reads back 28 + 2 = 30.
    ridge->width_relative = real(width) - ridge->width_actual;
    ridge->center.set_mid_z(meas_height->value);
}

void KineticControl::cycles::measure_width::on_parameter_input(int id, const std::wstring&)
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    switch (id) {
    case 10: ridge->center.set_mid_z(meas_height->value); break;
    case 18:
        ridge->center.set_mid_x(x_axis->value);
        ridge->compute_width();
        break;
    case 19:
        ridge->center.set_mid_y(y_axis->value);
        ridge->compute_width();
        break;
    // The picked walls are not moved by a new width; only the correction on top of their computed
    // distance changes.
    case 25: ridge->width_relative = real(width) - ridge->width_actual; break;
    default: break;
    }
}

void KineticControl::cycles::measure_width::on_geometry_updated(bool new_pick)
{
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    set(x_axis, ridge->center.mid_x());
    set(y_axis, ridge->center.mid_y());
    // Passes both heights so that the clearance can be moved with the measuring height.
    move_heights(meas_height, clearance_height, ridge->center.mid_z());
    set(width, ridge->width_actual + ridge->width_relative);
    // Only a new pick sets the axis, so later geometry updates do not undo a changed choice. Walls
    // running along Y are measured across X, hence 1.
    if (new_pick)
        set(meas_axis_2d, ridge->runs_along_y() ? 1 : 2);
}

bool KineticControl::cycles::measure_width::on_generate_toolpath(toolpath& path)
{
    // Without enough clearance no path is produced.
    if (!clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    const bool stay_down = !approaches();
    // Between open walls the probe remains at depth and needs one and a half radii, for instance 3
    // for a radius of 2; otherwise it keeps the safety distance plus the radius from the wall.
    const double approach = stay_down ? 1.5 * r : real(safety_distance) + r;
    cycle::note_size_not_above_zero(width);
    // The path takes the measuring axis as an angle: 90 degrees for Y and 0 for anything else.
    return path.measure_ridge({real(x_axis), real(y_axis), real(meas_height)}, integer(meas_axis_2d) == 2 ? 90.0 : 0.0,
                              real(width), 0.0, approach, real(clearance_height) + r, stay_down, outside(), true);
}

bool KineticControl::cycles::measure_width::on_prepare_output()
{
    // Off the machine's axes the line keeps the axis it was measured along and is angled.
    const post_frame frame = output_frame();
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    cycle::warn_plane_alignment(frame);
    if (frame.keeps_axes()) {
        // The setpoint is turned first because it needs the axis as entered, and the next call
        // rewrites meas_axis_2d. Off the machine's axes neither is touched, as the output step
        // then applies the frame to both.
        cycle::turn_along_axis(frame, integer(meas_axis_2d), datum_setpoint);
        cycle::turn_axis(frame, meas_axis_2d);
    }
    return true;
}

bool KineticControl::cycles::measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                         bool probe_off)
{
    const int axis = integer(meas_axis_2d);
    const bool along_x = axis == 1;
    const post_frame frame = output_frame();
    const bool angled = !frame.keeps_axes();
    // The measuring direction in the posted plane.
    const double direction = angled ? frame.angle(along_x ? 0.0 : 90.0) : along_x ? 0.0 : 90.0;
    const double r = operation_tool.effective_radius();
    const double lowered = real(meas_height) - r;
    const double e = real(safety_distance) + r;
    const bool approach = approaches();
    const utility::variant feed = operation_tool.feedrate_transitioning;

    wall_call call;
    call.axis_kind = axis;
    call.angle = direction;
    call.size = real(width);
    call.wall = outside();
    // Island distance and depth are filled in only when the probe comes down beside the walls.
    // With a safety distance of 5, a radius of 3 and a measuring height of -10 they are 8 and -13.
    if (approach) {
        call.island = e;
        call.depth = lowered;
    }
    call.size_tolerance = argument_value(width_tolerance);
    call.position_tolerance = argument_value(tool_tolerance_zone_value);
    call.overtravel = argument_value(probe_overtravel);
    call.work_offset = argument_value(work_offset);
    call.print_data = argument_value(print_data);
    call.feed = feed;
    // Starts over the middle. Without an approach the probe is lowered there before the call; with
    // one the height stays empty, because the middle may be solid and the call carries the depth
    // instead.
    write_measuring_moves(*this, writer, probe_on, probe_off,
                          {real(x_axis), real(y_axis), real(clearance_height),
                           approach ? utility::variant() : utility::variant(lowered)},
                          [&] { write_wall_call(writer, call); });

    const utility::variant setpoint = argument_value(datum_setpoint);
    // A null setpoint, or one within 1e-9 of zero, writes no shift at all, which also keeps
    // rounding residue out of the program.
    if (!setpoint.is_null() && std::fabs(setpoint.to_double()) > 1e-9) {
        const double s = setpoint.to_double();
        cycle::macro_arguments words;
        // An angled shift is split over both axes: 2 along a direction of 30 degrees gives X1.732
        // and Y1. On a machine axis one word is enough.
        if (angled)
            words = {{L'X', s * std::cos(direction * degree)}, {L'Y', s * std::sin(direction * degree)}};
        else
            words = {{along_x ? L'X' : L'Y', s}};
        write_datum_shift(*this, writer, call.work_offset, words);
    }
    // Branches on the position tolerance; the width tolerance is used only as an argument of the
    // wall call.
    write_tolerance_branch(*this, writer, L"#143", tool_tolerance_zone_value, outside());
    write_result_variables(writer, measurement_results, along_x ? 1 : 2, false);
    return true;
}

bool KineticControl::cycles::measure_width::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(x_axis, y_axis, meas_height, position);
}

}  // namespace probing::cnc_definition
