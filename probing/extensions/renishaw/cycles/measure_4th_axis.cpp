/*
 * Touches two points in Z that lie apart along X or along Y and writes the macro call that
 * measures the angle of a rotary axis from them. The parameters are created by build_parameters,
 * and the other methods read them through the handles it fills. The cycle's line and these
 * parameters are kept in step in both directions, by the parameter hooks one way and the geometry
 * hook the other. Before output the positions are moved into the output frame, so the output
 * method reads values that are already shifted.
 */
#include "probing/extensions/renishaw/cycles/measure_4th_axis.h"

#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/controller_codes.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/angle_rows.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/work_offset_check.h"

#include <cmath>

namespace probing::third_party::renishaw::cycles {

measure_4th_axis::measure_4th_axis(const CycleCategory& category, bool x_axis)
{
    set_cycle_identity(
        *this, category,
        x_axis ? cycle_identity{L"4th_axis_x", L"4th axis X measurement", L"", 2009, L"IDB_TCH_O9817_display_image",
                                L"Cycle 4th Axis X Measurement (O9817)", measure_type::edge_one_axis}
               : cycle_identity{L"4th_axis_y", L"4th axis Y measurement", L"", 2010, L"IDB_TCH_O9818_display_image",
                                L"Cycle 4th Axis Y Measurement (O9818)", measure_type::edge_one_axis});
}

std::wstring measure_4th_axis::display_name() const
{
    return display_name_with_program(display_name_, program_number_9818(controller_kind(*this), is_x_axis()));
}

bool measure_4th_axis::titled_x() const
{
    // Compares with the name text set in the constructor. The two strings have to stay equal, or
    // the X variant would be built with the rows of the Y variant.
    return display_name_ == L"4th axis X measurement";
}

bool measure_4th_axis::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    // Comes first because it sets the availability that append_feature_to_feature_results checks
    // below.
    make_base_settings(*this, roles_);
    const bool x = titled_x();
    const bool alignment = in_category(*this, CycleCategory::alignment());
    // Both lists are emptied before they are filled, so building again does not double the
    // entries.
    measurement_results.clear();
    add_angle_results(*this);
    append_feature_to_feature_results(*this, roles_);

    parameters.clear();
    auto& self = *this;
    // Each variant creates a second position only for the axis its touches are spread along:
    // second_x here, second_y in the other branch. Code that dereferences one of them has to
    // choose by variant first.
    if (x) {
        add_row(self, first_y, make_parameter_y_axis(L"IDB_TCH_O9817_y_axis", L"O9817-y-axis"));
        add_row(self, first_x, make_parameter_x_axis_1st(L"IDB_TCH_O9817_1st_x", L"O9817-1st-x"));
        add_row(self, second_x, make_parameter_x_axis_2nd(L"IDB_TCH_O9817_2nd_x", L"O9817-2nd-x"));
    } else {
        add_row(self, first_x, make_parameter_x_axis(L"IDB_TCH_O9818_x_axis", L"O9818-x-axis"));
        add_row(self, first_y, make_parameter_y_axis_1st(L"IDB_TCH_O9818_1st_y", L"O9818-1st-y"));
        add_row(self, second_y, make_parameter_y_axis_2nd(L"IDB_TCH_O9818_2nd_y", L"O9818-2nd-y"));
    }
    add_row(self, rotary_axis_name,
            make_parameter_rotary_axis_name(L"IDB_TCH_rotary_axis_name_generic", L"rotary-name-generic", x ? 1 : 0));
    const std::wstring program = x ? L"O9817" : L"O9818";
    add_row(self, rotary_axis_position,
            make_parameter_rotary_axis_position(L"IDB_TCH_" + program + L"_rotary_axis_position",
                                                program + L"-rotary-axis-position"));
    add_height_rows(self, meas_height, safety_distance, clearance_height, false);
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    if (alignment)
        add_row(self, work_offset, make_work_offset(definition));
    add_angle_tolerance_rows(self, angle_tolerance, dimension_tolerance, center_tolerance, alignment);
    // Outside inspection no mode row is created. With an empty mode handle the option check
    // accepts every id, and the output leaves out the feature-to-feature call.
    if (in_category(*this, CycleCategory::inspection())) {
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    }
    // Has to follow the rows, since bind copies the handles as they are now. The null handle says
    // that this cycle has no tool offset of its own, so the rules for it have nothing to act on.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    return true;
}

std::shared_ptr<probe_cycle> measure_4th_axis::create_instance() const
{
    // Passes on the category and the variant only, so build_parameters has to run on the new cycle
    // before its handles can be used; copy_instance goes through the copy constructor instead.
    return std::make_shared<measure_4th_axis>(category, is_x_axis());
}

std::shared_ptr<probe_cycle> measure_4th_axis::copy_instance() const { return std::make_shared<measure_4th_axis>(*this); }

bool measure_4th_axis::is_x_axis() const
{
    return number == 20003 || number == 20026;
}

utility::vector_3d measure_4th_axis::first_point() const
{
    return {cycle::real(first_x), cycle::real(first_y), cycle::real(meas_height)};
}

utility::vector_3d measure_4th_axis::second_point() const
{
    // The coordinate the touches share comes from the first point. In the X variant, first_x -50,
    // first_y 10 and second_x 50 give the points (-50, 10) and (50, 10), both at the measuring
    // height.
    return is_x_axis() ? utility::vector_3d(cycle::real(second_x), cycle::real(first_y), cycle::real(meas_height))
                       : utility::vector_3d(cycle::real(first_x), cycle::real(second_y), cycle::real(meas_height));
}

void measure_4th_axis::on_parameters_updated()
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    line->set_start_x(first_x->value);
    line->set_start_y(first_y->value);
    // The test also keeps the second position of the other variant from being dereferenced, as
    // build_parameters does not create it.
    if (is_x_axis())
        line->set_end_x(second_x->value);
    else
        line->set_end_y(second_y->value);
    line->set_mid_z(meas_height->value);
}

void measure_4th_axis::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    switch (id) {
    case 0: line->set_start_x(first_x->value); break;
    case 1: line->set_start_y(first_y->value); break;
    case 3: line->set_end_x(second_x->value); break;
    case 4: line->set_end_y(second_y->value); break;
    case 12: line->set_mid_z(meas_height->value); break;
    // Ids 30 and 31 stand for a position both touches share, so one value goes to both ends and
    // the line stays parallel to its axis.
    case 30:
        line->set_start_x(first_x->value);
        line->set_end_x(first_x->value);
        break;
    case 31:
        line->set_start_y(first_y->value);
        line->set_end_y(first_y->value);
        break;
    default: break;
    }
}

bool measure_4th_axis::on_parameter_enabled(int id, const std::wstring&, bool)
{
    return check_feature_to_feature_option(roles_, id);
}

void measure_4th_axis::on_geometry_updated(bool picked)
{
    // Runs before the line is looked for, so the work offset is checked even when the cycle has no
    // line.
    check_automatic_work_offset(work_offset, plane_id());
    const auto line = geometry::as_line(geometry_);
    if (!line)
        return;
    cycle::set(first_x, line->start_x());
    cycle::set(first_y, line->start_y());
    if (is_x_axis())
        cycle::set(second_x, line->end_x());
    else
        cycle::set(second_y, line->end_y());
    cycle::move_heights(meas_height, clearance_height, line->height_at_lower_end(picked));
}

bool measure_4th_axis::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    // The effective radius is added to the clearance height and also to the approach distance
    // below: a clearance height of 50 with a radius of 3 gives a level of 53.
    const double level = cycle::real(clearance_height) + r;
    const utility::vector_3d p1 = first_point();
    const utility::vector_3d p2 = second_point();
    // The path starts and ends over the middle between the touches, the same X and Y that the
    // output method moves to before the macro call.
    const utility::vector_3d above((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2, level);
    path.add_rapid(above);
    for (const utility::vector_3d& p : {p1, p2}) {
        utility::vector_3d down(0.0, 0.0, -1.0);
        path.measure_point(p, down, cycle::real(safety_distance) + r, level);
    }
    path.add_rapid(above);
    return true;
}

bool measure_4th_axis::on_prepare_output()
{
    const post_frame frame = output_frame();
    cycle::shift(frame, {first_x, second_x}, {first_y, second_y}, {meas_height, clearance_height});
    // A shift leaves the distance and direction between the touches as they are, so it is allowed.
    // A turn would lay them along another direction than the one the X or Y macro call is written
    // for, so the output is refused.
    if (frame.turns())
        return cycle::refuse_frame(*this, frame,
                                   L"the touches of its rotary axis alignment out of the plane they were set in");
    return true;
}

bool measure_4th_axis::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const bool x = is_x_axis();
    // Asks whether the row exists, not which mode is chosen; it exists in the inspection category
    // only.
    if (feature_to_feature_mode)
        out.write_bare_feature_to_feature_call(*this);
    const utility::vector_3d p1 = first_point();
    const utility::vector_3d p2 = second_point();
    // Taken without sign, so the order of the two touches does not matter: -50 and 50 give 100,
    // and so do 50 and -50.
    const double distance = x ? std::fabs(p1.x() - p2.x()) : std::fabs(p1.y() - p2.y());
    const double zc = cycle::real(clearance_height);

    // The rotary axis is turned before the probe is switched on and moved over the part, so the
    // touches meet the table in its set position.
    if (rotary_axis_position && rotary_axis_position->enabled) {
        const int name = cycle::integer(rotary_axis_name);
        // The names 0, 1 and 2 pick A, B and C; the range test keeps the index inside the literal.
        const std::wstring letter = name >= 0 && name <= 2 ? std::wstring(1, L"ABC"[name]) : L"-";
        out.writer.write_sequence_number();
        out.writer.write_string(L"G0", false);
        out.writer.write_string(letter + out.writer.format_value(cycle::real(rotary_axis_position), 3), false);
        out.writer.end_line();
    }
    out.write_probe_on(probe_on);
    out.write_protected_move((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2, zc,
                             operation_tool.feedrate_transitioning);
    out.writer.write_sequence_number();
    out.write_macro_call(program_number_9818(out.controller_kind, x));
    if (x)
        out.write_x_distance(distance);
    else
        out.write_y_distance(distance);
    out.write_z(meas_height->value);
    out.write_k(x ? 2 : 1);
    // The work offset row exists in the alignment category only, so in the others an empty handle
    // is passed here.
    out.write_s_work_offset(cycle::active_value(work_offset));
    out.write_h_tolerance(cycle::active_value(angle_tolerance));
    out.write_q_overtravel(cycle::active_value(probe_overtravel));
    out.write_w_print_data(cycle::active_value(print_data));
    out.writer.end_line();
    // An empty value stands for a word that is not given: the retract names only the clearance
    // height and leaves X, Y and the feedrate out.
    const variant none;
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    if (in_category(*this, CycleCategory::alignment()))
        out.assign_result_variables(measurement_results, none, false);
    close_output(out, *this, roles_, nullptr);
    return true;
}

bool measure_4th_axis::on_enabled_feature_to_feature(utility::vector_3d* position)
{
    // Tests the title as build_parameters does, so the second position read here is the one that
    // was created. The position is filled even when no mode is chosen; the return value alone
    // tells about the mode.
    if (position)
        *position = titled_x() ? utility::vector_3d(cycle::real(second_x), cycle::real(first_y), cycle::real(meas_height))
                               : utility::vector_3d(cycle::real(first_x), cycle::real(second_y), cycle::real(meas_height));
    return cycle::integer(feature_to_feature_mode) != 0;
}

}  // namespace probing::third_party::renishaw::cycles
