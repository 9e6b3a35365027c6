/*
 * Provides the parts of an angled width cycle: its parameter rows, the exchange between parameters
 * and ridge geometry, the toolpath and the program output. build_angle fills the slots that the
 * other functions read, so it has to run first. Edits flow from the parameters to the ridge
 * through angle_parameters_updated and angle_parameter_input, and back through
 * angle_geometry_updated. The toolpath and the output both derive the safety setting from the same
 * slots and must treat it alike.
 */
#include "probing/extensions/renishaw_lathe/cycles/angle_body.h"

#include "probing/cnc_definition/base.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/macro_argument.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/post_frame.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <cmath>
#include <numbers>

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::parameter_ptr;
using utility::variant;

namespace angle_body_local {

// The controller's incremental update by the setpoint along the (unfolded) angle.
void write_angled_shift(const probe_cycle& cycle, const angle_slots& slots, probe_nci_writer& writer)
{
    const variant offset = cycle::active_value(slots.rows.work_offset);
    const variant setpoint = cycle::active_value(slots.rows.datum_setpoint);
    const auto controller = cycle.cnc_definition();
    // Without a controller, an offset or a setpoint there is nothing to shift. The negated
    // comparison also rejects a setpoint that is not a number, besides one that is practically
    // zero.
    if (!controller || offset.is_null() || setpoint.is_null() || !(std::fabs(setpoint.to_double()) > 1e-9))
        return;
    const double s = setpoint.to_double();
    // The angle is taken as entered, not through normalize_angle as for the A word, because
    // folding it could reverse the direction of the shift.
    const double radians = cycle::real(slots.meas_angle) * std::numbers::pi / 180.0;
    cycle::macro_arguments axes;
    // A setpoint of 10 at 30 degrees gives about 8.66 in X and 5 in Y.
    cycle::add_macro_argument(axes, 'X', writer.format_value(s * std::cos(radians), 2));
    cycle::add_macro_argument(axes, 'Y', writer.format_value(s * std::sin(radians), 2));
    controller->output_work_offset_shift(writer, true, slots.rows.work_offset->value, axes);
}

}  // namespace angle_body_local

void build_angle(probe_cycle& cycle, angle_slots& slots, const wchar_t* stem, bool outside,
                 const cnc_definition_ptr& definition, const extension_ptr& extension)
{
    start_width_list(cycle);
    const std::wstring side = position_help_side(cycle, stem);
    // Without a help side the position rows are left out and only the common width rows are added.
    if (!side.empty()) {
        // The help names are made from the side and a short word: x1 gives the side followed by
        // x1_image or x1_text.
        const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
        const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
        auto& r = slots.ridge;
        add(cycle, r.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
        add(cycle, r.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
        add(cycle, slots.meas_angle, make_parameter_meas_angle(image(L"angle"), text(L"angle")));
        add(cycle, r.width, make_parameter_width(image(L"width"), text(L"width")));
        add(cycle, r.meas_height, lathe::make_parameter_meas_height(image(L"z1"), text(L"z1")));
        // Outside, the safety distance is a required parameter. Inside it is optional, and its
        // enabled flag later decides how the toolpath and the macro call approach.
        add(cycle, r.safety_distance,
            outside ? lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety"))
                    : lathe::make_parameter_safety_distance_optional(image(L"safety"), text(L"safety")));
        add(cycle, r.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    }
    build_width_rows(cycle, slots.rows, definition, extension);
}

void angle_parameters_updated(const probe_cycle& cycle, const angle_slots& slots, bool with_angle)
{
    marposs::ridge_follows_parameters(cycle, slots.ridge);
    const auto ridge = geometry::as_ridge(cycle.geometry());
    // The caller can hold the ridge's angle back with with_angle; a geometry that is not a ridge
    // is left alone.
    if (with_angle && ridge && slots.meas_angle)
        ridge->set_angle(slots.meas_angle->value);
}

void angle_parameter_input(probe_cycle& cycle, const angle_slots& slots, int id)
{
    width_parameter_input(cycle, slots.ridge, id);
    const auto ridge = geometry::as_ridge(cycle.geometry());
    // The common width handling runs for each id, but the angle is copied only for id 16, so
    // editing another parameter does not touch it.
    if (id == 16 && ridge && slots.meas_angle)
        ridge->set_angle(slots.meas_angle->value);
}

void angle_geometry_updated(const probe_cycle& cycle, const angle_slots& slots, bool fresh_pick)
{
    marposs::parameters_follow_ridge(cycle, slots.ridge, fresh_pick);
    const auto ridge = geometry::as_ridge(cycle.geometry());
    // The angle is taken over only on a fresh pick, so other geometry changes keep the value
    // already entered. It is the sum of both parts: 30 actual and 15 relative give 45.
    if (fresh_pick && ridge)
        cycle::set(slots.meas_angle, ridge->angle_actual + ridge->angle_relative);
}

bool angle_toolpath(const probe_cycle& cycle, const angle_slots& slots, bool outside, toolpath& path)
{
    const auto& r = slots.ridge;
    // When this check fails, no path is added and the caller gets false.
    if (!cycle::clearance_above(r.meas_height, r.clearance_height))
        return false;
    const double radius = cycle.operation_tool.effective_radius();
    // Outside always uses the safety distance; inside uses it only when the parameter is enabled.
    const bool safety_on = outside || r.safety_distance->enabled;
    // The result is not used here, so the path is still requested afterwards.
    cycle::note_size_not_above_zero(r.width);
    // The measuring direction is at right angles to the entered angle: 30 becomes 120. With the
    // safety distance the approach is that distance plus the tool radius; without it, 1.5 times
    // the radius, so a radius of 3 gives 4.5. The clearance height is raised by the radius as
    // well.
    return path.measure_ridge({cycle::real(r.x_axis_1st), cycle::real(r.y_axis_1st), cycle::real(r.meas_height)},
                              cycle::real(slots.meas_angle) + 90.0, cycle::real(r.width), 0.0,
                              safety_on ? cycle::real(r.safety_distance) + radius : 1.5 * radius,
                              cycle::real(r.clearance_height) + radius, !safety_on, outside, true);
}

bool angle_output(probe_cycle& cycle, const angle_slots& slots, bool outside, int program,
                  probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const output_sides sides = width_sides(cycle);
    const auto extension = cycle.extension();
    // A cycle without an extension still gets an output object, with the unsupported family.
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const auto& r = slots.ridge;
    const double radius = cycle.operation_tool.effective_radius();
    const double safety = cycle::real(r.safety_distance);
    const bool safety_on = outside || r.safety_distance->enabled;
    const variant none;
    const post_frame frame = cycle.output_frame();
    // Outside, the clearance is moved off the face by the tool radius; inside, the parameter's
    // value is passed as it is.
    const variant clearance =
        outside ? variant(probing::lathe::off_face(frame, cycle::real(r.clearance_height), radius))
                : r.clearance_height->value;
    // The height works the other way round: outside it is taken as entered, inside it is moved by
    // the radius in the opposite direction.
    const variant h =
        outside ? cycle::real(r.meas_height) : probing::lathe::off_face(frame, cycle::real(r.meas_height), -radius);
    // Inside without a safety distance the macro call gets no height word, while
    // begin_width_output still receives the height together with the flag that safety is off.
    const variant h_word = safety_on ? h : none;
    // Only the A word gets the normalized angle; write_angled_shift reads the entered one from the
    // slots.
    const variant a = normalize_angle(cycle::real(slots.meas_angle));
    const variant width = cycle::real(r.width);

    begin_width_output(out, cycle, sides, cycle::real(r.x_axis_1st), cycle::real(r.y_axis_1st), clearance, h,
                       !safety_on, probe_on);
    measuring_block block;
    // The function captures local values by reference, so the block must be used before
    // angle_output returns. The height goes out as X on a vertical side and as Z on a horizontal
    // one.
    block.leading_words = [&](lathe::LatheMacroOutput& o) {
        o.write_argument_a(a);
        o.write_argument_d(width);
        if (sides.vertical)
            o.write_argument_x(h_word);
        else if (sides.horizontal)
            o.write_argument_z(h_word);
    };
    // These places describe the same words as leading_words above, in the same order, so a change
    // to one needs the same change in the other. An unused place holds none and keeps the later
    // ones in position.
    block.leading_places = {{a, 2, written_role::angle},
                            {width, 2, written_role::value},
                            {sides.vertical ? h_word : none, 2},
                            {none, 2},
                            {sides.horizontal ? h_word : none, 2}};
    // The sign of R separates the two cases: a safety distance of 5 and a radius of 3 give 8
    // outside and -5 inside. Inside without safety there is no R word.
    block.r = outside ? variant(safety + radius) : safety_on ? variant(-safety) : none;
    write_measuring_block(out, slots.rows, static_cast<unsigned>(program), block);

    const variant feed = cycle.operation_tool.feedrate_transitioning;
    // The tool returns to the clearance before the probe is switched off, along Z on a horizontal
    // side and along X otherwise.
    out.write_protected_move(sides.horizontal, sides.horizontal ? none : clearance, none,
                             sides.horizontal ? clearance : none, feed);
    out.write_probe_off(probe_off);
    // The shift by the setpoint is written after the measuring block, because it is incremental
    // and adds to the offset that is there by then.
    angle_body_local::write_angled_shift(cycle, slots, writer);
    write_size_tolerance_branch(cycle, slots.rows.tool_tolerance_zone_value, out, outside);
    // The result assignments come last, after the tolerance branch.
    out.write_result_assignments(sides.horizontal, cycle.measurement_results, variant(1));
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
