/*
 * Keeps a set of parameter rows and a pitch-circle pattern in step, then turns them into a probe
 * path and a macro call for a ring of bores or bosses. build_parameters creates the rows and fills
 * roles_, so it has to run before the handlers that read those rows directly. Row edits reach the
 * pattern through on_parameters_updated and on_parameter_input, while on_geometry_updated carries
 * a picked pattern back into the rows. At output, on_prepare_output moves the position rows into
 * the output frame, and on_output_after_coordinates then writes them.
 */
#include "probing/extensions/renishaw/cycles/measure_pcd.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/pcd_circles.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <torvane/machine_groups.h>

#include <algorithm>

namespace probing::third_party::renishaw::cycles {

namespace {

// The pattern when its start circle was picked from an entity.
std::shared_ptr<geometry::pcd_circles> picked_pattern(const geometry_ptr& geometry)
{
    // Null stands both for geometry of another kind and for a pattern whose start circle has a
    // cam_id of 0 or less, so callers need a single test.
    const auto pattern = geometry::as_pcd_circles(geometry);
    return pattern && pattern->start_circle.entity.cam_id > 0 ? pattern : nullptr;
}

}  // namespace

// The side is not stored in a field of its own. It lives in the identity chosen here, and boss()
// works it out again from there, so the two measure types must stay distinct.
measure_pcd::measure_pcd(const CycleCategory& category, bool outside)
{
    set_cycle_identity(*this, category,
                       outside
                           ? cycle_identity{L"pcd_outside", L"PCD Boss", L"", 1983, L"IDB_TCH_O9819_boss_display_image",
                                            L"Cycle PCD Boss (O9819)", measure_type::pcd_od}
                           : cycle_identity{L"pcd_inside", L"PCD Bore", L"", 1983, L"IDB_TCH_O9819_bore_display_image",
                                            L"Cycle PCD Bore (O9819)", measure_type::pcd_id});
}

std::wstring measure_pcd::display_name() const
{
    return display_name_with_program(display_name_, program_number_9819(controller_kind(*this)));
}

std::shared_ptr<probe_cycle> measure_pcd::create_instance() const
{
    // Only the category and the side carry over to the new cycle. copy_instance goes through the
    // copy constructor instead, so it starts from this cycle's state.
    return std::make_shared<measure_pcd>(category, boss());
}

std::shared_ptr<probe_cycle> measure_pcd::copy_instance() const { return std::make_shared<measure_pcd>(*this); }

bool measure_pcd::boss() const
{
    return is_outside(*this, measure_type::pcd_id);
}

bool measure_pcd::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    tool_list_shown = inspection;

    using namespace probing::cycle;
    // Setpoint, actual and deviation repeat the same five values in the same order: centre X,
    // centre Y, PCD, diameter, angle. The assignment replaces the whole list, so a rebuild adds no
    // duplicates, and the feature-to-feature results must be appended after it or they would be
    // lost.
    measurement_results = {make_result_center_x_setpoint(),
                           make_result_center_y_setpoint(),
                           make_measurement_result(18, L"pcd_setpoint", L"Nominal: PCD", true),
                           make_result_diameter_setpoint(),
                           renishaw::make_result_angle_setpoint(),
                           make_result_center_x_actual(),
                           make_result_center_y_actual(),
                           make_measurement_result(19, L"pcd_actual", L"Actual: PCD", true),
                           make_result_diameter_actual(),
                           make_result_angle_actual(),
                           make_result_center_x_deviation(),
                           make_result_center_y_deviation(),
                           make_measurement_result(20, L"pcd_deviation", L"Deviation: PCD", true),
                           make_result_diameter_deviation(),
                           renishaw::make_result_angle_deviation(),
                           renishaw::make_result_position_error(),
                           renishaw::make_result_metal_condition(),
                           make_measurement_result(21, L"hole_number", L"Hole number", true),
                           renishaw::make_result_out_of_tolerance(),
                           renishaw::make_result_probe_error()};
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    parameters.clear();
    // The side is spliced into the image and help names: a bore's X row uses
    // IDB_TCH_O9819_bore_x_axis, a boss's IDB_TCH_O9819_boss_x_axis. A renamed resource has to
    // keep this pattern for both sides.
    const std::wstring kind = boss() ? L"boss" : L"bore";
    const auto image = [&](const wchar_t* what) { return L"IDB_TCH_O9819_" + kind + L"_" + what; };
    add_row(self, x_axis, make_parameter_x_axis(image(L"x_axis"), L"O9819-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis(image(L"y_axis"), L"O9819-y-axis"));
    add_row(self, pcdiameter, make_parameter_pcdiameter(image(L"pcd_diameter"), L"O9819-pcd-diameter"));
    add_row(self, diameter, make_parameter_diameter(image(L"diameter"), L"O9819-diameter"));
    add_row(self, angle_1st, make_parameter_angle_1st(image(L"1st_angle"), L"O9819-1st-angle", true));
    add_row(self, n_features,
            make_parameter_n_features(image(L"number_of_bore_boss"), L"O9819-number-of-" + kind));
    // The last argument is true for bores only. on_generate_toolpath gives an inactive row in a
    // bore a meaning of its own: the probe stays down between touches.
    add_row(self, safety_distance,
            make_parameter_safety_distance(L"IDB_TCH_safety_distance_generic", L"safety-distance-generic", !boss()));
    add_row(self, meas_height,
            make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic"));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    // The overtravel follows the unit system; the two figures are close but not equal, as 0.16
    // inch is 4.064 mm.
    add_row(self, probe_overtravel,
            make_parameter_probe_overtravel(L"IDB_TCH_probe_overtravel_distance_generic",
                                            L"probe-overtravel-distance-generic", IsMetric() ? 4.0 : 0.16));
    add_row(self, print_data, make_parameter_print_data(L"IDB_TCH_print_data_generic", L"print-data-generic"));
    // The roles share the row objects made above, so they are assigned after the rows exist;
    // assigned earlier on a new cycle they would hold empty pointers.
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    // Kept as a lambda because the same four rows come before the feature-to-feature mode row in
    // an inspection cycle and after it in the others.
    const auto add_tolerances = [&] {
        add_row(self, center_tolerance,
                make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                                L"true-position-tolerance-generic", false));
        add_row(self, angle_tolerance,
                make_parameter_angle_tolerance(L"IDB_TCH_angle_tolerance_generic", L"angle-tolerance-generic", false));
        add_row(self, dimension_tolerance,
                make_parameter_dimension_tolerance(dimension_tolerance_image(), dimension_tolerance_text(), false));
        add_row(self, width_upper_tolerance,
                make_parameter_width_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), false));
    };
    // An inspection cycle gets no work offset or datum setpoint rows, so on a new cycle those
    // pointers stay empty. They are still handed to check_automatic_work_offset and
    // write_datum_shift, which therefore have to cope with them.
    if (inspection) {
        add_tolerances();
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerances();
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    // Binding comes last, once the rows it shares are built. The final argument is the tool offset
    // row, which this cycle does not have.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    return true;
}

void measure_pcd::on_parameters_updated()
{
    // Takes a pattern whether or not its start circle was picked, unlike on_geometry_updated and
    // on_generate_toolpath, which go through picked_pattern.
    const auto pattern = geometry::as_pcd_circles(geometry_);
    if (!pattern)
        return;
    pattern->pitch_circle.center.set_x(x_axis->value);
    pattern->pitch_circle.center.set_y(y_axis->value);
    pattern->pitch_circle.center.set_z(meas_height->value);
    pattern->pitch_circle.set_diameter(pcdiameter->value);
    pattern->start_circle.set_diameter(diameter->value);
    // The pattern stores the first angle as a difference from its actual start angle: a row of 30
    // with an actual angle of 10 gives a relative angle of 20.
    pattern->pitch_circle.start_angle_relative = cycle::real(angle_1st) - pattern->pitch_circle.start_angle_actual;
    // Negative counts are raised to 0 before the cast, since -1 converted to an unsigned size
    // would ask for an enormous number of circles.
    pattern->set_circle_count(static_cast<std::size_t>(std::max(cycle::integer(n_features), 0)));
    // Placing comes last because the circles depend on the centre, diameters, angle and count set
    // above.
    pattern->place_circles();
}

void measure_pcd::on_parameter_input(int id, const std::wstring&)
{
    const auto pattern = geometry::as_pcd_circles(geometry_);
    // Handled ahead of the pattern test, so the feature-to-feature mode still takes effect when
    // there is no pattern.
    if (id == 90) {
        apply_feature_to_feature_mode(roles_);
        return;
    }
    if (!pattern)
        return;
    // Each id updates the one pattern value its row feeds, with the same conversions as
    // on_parameters_updated; a change to one has to be made in both. Ids outside the list return
    // at once and leave the circles where they are.
    switch (id) {
    case 12: pattern->pitch_circle.center.set_z(meas_height->value); break;
    case 30: pattern->pitch_circle.center.set_x(x_axis->value); break;
    case 31: pattern->pitch_circle.center.set_y(y_axis->value); break;
    case 47: pattern->start_circle.set_diameter(diameter->value); break;
    case 48:
        pattern->pitch_circle.start_angle_relative = cycle::real(angle_1st) - pattern->pitch_circle.start_angle_actual;
        break;
    case 86: pattern->pitch_circle.set_diameter(pcdiameter->value); break;
    case 87: pattern->set_circle_count(static_cast<std::size_t>(std::max(cycle::integer(n_features), 0))); break;
    default: return;
    }
    pattern->place_circles();
}

bool measure_pcd::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void measure_pcd::on_geometry_updated(bool)
{
    // Runs before the pattern test, so the work offset is checked on every geometry change, even
    // without a picked pattern. The feature count is the one pattern row not read back below.
    check_automatic_work_offset(work_offset, plane_id());
    const auto pattern = picked_pattern(geometry_);
    if (!pattern)
        return;
    const geometry::circle& pitch = pattern->pitch_circle;
    cycle::set(x_axis, pitch.center_x());
    cycle::set(y_axis, pitch.center_y());
    cycle::set(pcdiameter, pitch.diameter());
    cycle::set(diameter, pattern->start_circle.diameter());
    cycle::set(angle_1st, pitch.start_angle());
    // The gap is taken before meas_height changes. With heights 5 and 25 and a pattern at Z 40,
    // the gap of 20 gives 40 and 60; read after the next line it would be -15 and leave the
    // clearance at 25, below the measuring height.
    const double gap = cycle::real(clearance_height) - cycle::real(meas_height);
    cycle::set(meas_height, pitch.center_z());
    cycle::set(clearance_height, pitch.center_z() + gap);
}

bool measure_pcd::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const auto pattern = picked_pattern(geometry_);
    if (!pattern)
        return false;
    const double r = operation_tool.effective_radius();
    const bool stay_down = !boss() && !cycle::is_active(*safety_distance);
    // When staying down, the approach is just short of the bore radius: 9.8 for a diameter of 20.
    // Otherwise it is the safety distance plus the probe radius, for example 5 + 3 = 8.
    const double approach = stay_down ? 0.49 * cycle::real(diameter) : cycle::real(safety_distance) + r;
    // The toolpath adds the effective radius to the clearance height, while the NC output writes
    // that height as it stands.
    const double up = cycle::real(clearance_height) + r;
    const utility::vector_3d above(cycle::real(x_axis), cycle::real(y_axis), up);
    path.add_rapid(above);
    const int count = cycle::integer(n_features);
    const auto& circles = pattern->circles;
    // The count is tested for being above 0 first, which also protects the cast and the division
    // by count below. The null check lets the loop dereference each circle without testing it.
    const bool matches = count > 0 && static_cast<std::size_t>(count) == circles.size() &&
                         std::all_of(circles.begin(), circles.end(), [](const auto& c) { return c != nullptr; });
    if (!matches)
        return true;
    // A bore of diameter 0 leaves its touches no room: its row names the refusal.
    cycle::note_size_not_above_zero(diameter);
    // Six features give steps of 60 degrees, or -60 on a flipped pitch circle.
    const double step = (pattern->pitch_circle.flipped ? -360.0 : 360.0) / count;
    for (int i = 0; i < count; ++i) {
        // The angle only turns the touches; the position comes from the circle itself. With a
        // first angle of 30 and six features, the second has g = 90 and is touched at 90, 270, 180
        // and 0: one pair of opposite sides, then the pair across it.
        const double g = cycle::real(angle_1st) + i * step;
        const geometry::circle& feature = *circles[static_cast<std::size_t>(i)];
        if (!path.measure_circle(utility::vector_3d(feature.center_x(), feature.center_y(), cycle::real(meas_height)),
                                 cycle::real(diameter), {g, g + 180.0, g + 90.0, g - 90.0}, approach, up, stay_down,
                                 boss(), true, false))
            return false;
    }
    // Ends where the path began, above the pattern centre. A failed feature returns before this
    // move.
    path.add_rapid(above);
    return true;
}

bool measure_pcd::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The first angle is not among the rows moved here; first_angle_word turns it when the word is
    // written.
    cycle::move_point(frame, x_axis, y_axis, {meas_height, clearance_height});
    warn_plane_alignment(frame);
    return true;
}

variant measure_pcd::first_angle_word() const
{
    // Without a first angle the macro starts on the X axis, which the frame turns too. The
    // toolpath starts at the first angle even with its row switched off, so the NC names any
    // other start all the same.
    variant angle = cycle::active_value(angle_1st);
    // A switched-off row holding 30 still yields 30, while one holding 0 stays null.
    if (angle.is_null() && cycle::real(angle_1st) != 0.0)
        angle = variant(cycle::real(angle_1st));
    const post_frame frame = output_frame();
    // A frame that does not turn passes the angle on as it is, null included. In a turned frame
    // null counts as 0, so the start on the X axis is written out as an angle.
    if (!frame.turns())
        return angle;
    return frame.angle(angle.is_null() ? 0.0 : angle.to_double());
}

bool measure_pcd::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const variant none;
    const double zc = cycle::real(clearance_height);
    // The depth is lowered by the probe radius: a measuring height of 12 with a radius of 3 is
    // written as 9.
    const double zm = cycle::real(meas_height) - operation_tool.effective_radius();
    using cycle::active_value;
    open_output(out, *this, roles_, probe_on);
    // The first move carries the feedrate and all three coordinates. The retract after the macro
    // call passes nulls for everything but Z, so it names only the height.
    out.write_protected_move(x_axis->value, y_axis->value, zc, operation_tool.feedrate_transitioning);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number_9819(out.controller_kind));
    out.write_c_pitch_diameter(pcdiameter->value);
    out.write_d(diameter->value);
    // The depth goes out under a different word for each side: Z for a boss, K for a bore.
    if (boss())
        out.write_z(zm);
    else
        out.write_k_height(zm);
    out.write_a(first_angle_word());
    // From here on the words go through active_value, which gives null for a switched-off row,
    // whereas both diameters above are passed whatever their row's state.
    out.write_b_feature_count(active_value(n_features));
    out.write_h_tolerance(active_value(dimension_tolerance));
    out.write_m_position_tolerance(active_value(center_tolerance));
    out.write_q_overtravel(active_value(probe_overtravel));
    out.write_r_radial_clearance(active_value(safety_distance));
    out.write_u_upper_tolerance(active_value(width_upper_tolerance));
    out.write_w_print_data(active_value(print_data));
    out.writer.end_line();
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    // The shift, the result variables and the tolerance branch all use what the macro measured, so
    // they follow the call and the retract.
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    out.assign_result_variables(measurement_results, none, false);
    // This cycle has no custom variable row, hence the null, and it compares the size deviation
    // because a ring has no single measured axis.
    write_tolerance_branch(out, *this, dimension_tolerance, nullptr, out.size_deviation_variable(), !boss());
    close_output(out, *this, roles_, nullptr);
    return true;
}

bool measure_pcd::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    return feature_position(roles_, position);
}

}  // namespace probing::third_party::renishaw::cycles
