/*
 * Builds the parameter list, the toolpath and the NC of a web or pocket found by turning the C
 * axis. The list decides which slots are filled, and the other two functions follow the same
 * outside flag, so a change to the rows of one shape has to be matched in its path and its call.
 * The NC is framed by the width cycles' opening and closing steps, with one call between them in
 * the form of the controller family.
 */
#include "probing/extensions/renishaw_lathe/cycles/c_find_body.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/support.h"

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::active_value;
using cycle::parameter_ptr;
using utility::variant;

namespace c_find_body_local {

// "(" width, "", overtravel, C angle, work offset, "", print data, h ")".
void write_hmi_list(probe_nci_writer& writer, const c_find_slots& slots, output_sides sides, const variant& width,
                    const variant& c_angle, const variant& h)
{
    const auto& rows = slots.rows;
    const variant print = active_value(rows.print_data);
    const hmi_place offset = work_offset_place(writer, rows.work_offset);
    // Meaning goes by position here, so an unused value still takes an empty place. Print data of
    // null or 0 leaves its place empty, and h is given only if the cycle has a vertical or
    // horizontal side.
    write_place_list(writer, {{width, 2, written_role::value},
                              {variant(), 0},
                              {active_value(rows.overtravel), 2, written_role::value},
                              {c_angle, 2, written_role::angle},
                              offset,
                              {variant(), 0},
                              {print.is_null() || print.to_int() == 0 ? variant() : variant(print.to_int()), 4},
                              {sides.vertical || sides.horizontal ? h : variant(), 2}});
}

}  // namespace c_find_body_local

// Adds the rows in stages: position, output, feedrate, datum, then tolerances by category. A
// missing extension counts as family_unsupported and so gets the rows of a family other than
// siemens.
void build_c_find(probe_cycle& cycle, c_find_slots& slots, bool outside, const cnc_definition_ptr& definition,
                  const extension_ptr& extension)
{
    const int family = extension ? controller_family(*extension) : family_unsupported;
    const bool siemens = family == family_siemens;
    start_width_list(cycle);
    const std::wstring side = position_help_side(cycle, outside ? L"web" : L"pocket");
    // With an empty side the position rows, the clearance angle and the clearance height are left
    // out, while the output and datum rows below are still added.
    if (!side.empty()) {
        const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
        const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
        auto& r = slots.ridge;
        add_ridge_position_rows(cycle, r, side, outside);
        if (outside)
            add(cycle, slots.axis_safety_angle, make_parameter_axis_safety_angle(L"", L""));
        add(cycle, r.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    }
    auto& rows = slots.rows;
    add_output_rows(cycle, rows);
    // A pocket gets the C-axis feedrate on each family, a web only off siemens.
    if (!outside || !siemens)
        add(cycle, slots.c_axis_feedrate, make_parameter_c_axis_feedrate(L"", L""));
    add_datum_rows(cycle, rows, definition, extension);
    // A web on siemens ends here, whatever its category, so it has no tolerance rows.
    if (outside && siemens)
        return;
    // Inspection gets the dimension and remachining tolerances, and a pocket on siemens the tool
    // offset column too. Alignment and datum get the dimension tolerance alone; another category
    // adds nothing.
    if (cycle.category.key == CycleCategory::inspection().key) {
        add_dimension_tolerance(cycle, rows, false);
        add_remachining_tolerance(cycle, rows);
        if (!outside && siemens)
            add_tool_offset_column(cycle, rows);
    } else if (cycle.category.key == CycleCategory::alignment().key ||
               cycle.category.key == CycleCategory::datum().key) {
        add_dimension_tolerance(cycle, rows, true);
    }
}

bool c_find_toolpath(const probe_cycle& cycle, const c_find_slots& slots, bool outside, toolpath& path)
{
    const auto& r = slots.ridge;
    // This test comes before anything is added to the path, so a refused cycle leaves it
    // untouched.
    if (!cycle::clearance_above(r.meas_height, r.clearance_height))
        return false;
    const double x = cycle::real(r.x_axis_1st);
    const double y = cycle::real(r.y_axis_1st);
    const double z = cycle::real(r.meas_height);
    const int orientation = cycle.category.orientation;
    // The centre that the touches turn about depends on the orientation. For a feature at x 30, y
    // 10, z -5 it is (0, 10, -5) in orientation 1, (0, 0, -5) in orientation 0, and the origin
    // otherwise.
    const utility::vector_3d centre = orientation == 1   ? utility::vector_3d(0, y, z)
                                      : orientation == 0 ? utility::vector_3d(0, 0, z)
                                                         : utility::vector_3d(0, 0, 0);
    const double radius = cycle.operation_tool.effective_radius();
    // A width of zero or less is noted here, but the path is still requested.
    cycle::note_size_not_above_zero(r.width);
    // The measuring direction is 90 degrees when the second-axis choice is 2, otherwise 0. A
    // pocket has no clearance angle row, so its slot is not read and 0 is passed. The clearance is
    // raised by the tool's effective radius: 50 with a radius of 3 gives 53.
    return path.measure_ridge_rotary({x, y, z}, centre, cycle::integer(r.meas_axis_2d) == 2 ? 90.0 : 0.0,
                                     cycle::real(r.width), 0.0, outside ? cycle::real(slots.axis_safety_angle) : 0.0,
                                     cycle::real(r.clearance_height) + radius, false, outside, false, radius);
}

bool c_find_output(probe_cycle& cycle, const c_find_slots& slots, bool outside, int program,
                   probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const output_sides sides = width_sides(cycle);
    const auto extension = cycle.extension();
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const auto& r = slots.ridge;
    const auto& rows = slots.rows;
    const variant clearance = r.clearance_height->value;
    // h is the measuring height moved off the face by the negative effective radius, in the
    // direction the output frame gives it; the approach and the call both use this one value.
    const variant h = probing::lathe::off_face(cycle.output_frame(), cycle::real(r.meas_height),
                                               -cycle.operation_tool.effective_radius());
    const variant width = cycle::real(r.width);
    const variant c_angle = outside ? variant(cycle::real(slots.axis_safety_angle)) : variant();
    const bool axis_y = cycle::integer(r.meas_axis_2d) == 2;
    // A vertical side puts h in X and is tested first; a horizontal one puts it in Z. With neither
    // side no argument is written.
    const auto write_h = [&] {
        if (sides.vertical)
            out.write_argument_x(h);
        else if (sides.horizontal)
            out.write_argument_z(h);
    };

    // The pocket's approach already goes down to h, which is why the calls below write h for a web
    // only.
    begin_width_output(out, cycle, sides, cycle::real(r.x_axis_1st), cycle::real(r.y_axis_1st), clearance, h,
                       !outside, probe_on);
    const auto call = static_cast<unsigned>(program);
    // Here the macro call opens the block and its arguments follow. The standard siemens form
    // below is the reverse, with the arguments first and the call last, so the order of these
    // lines is part of the format.
    if (out.controller_family != family_siemens) {
        writer.write_sequence_number();
        out.write_macro_call(call);
        if (sides.vertical || sides.horizontal)
            out.write_argument_d2(width);
        if (outside)
            write_h();
        out.write_argument_f_percent_no_siemens(active_value(slots.c_axis_feedrate));
        out.write_argument_h(active_value(rows.dimension_tolerance));
        out.write_argument_q(active_value(rows.overtravel));
        if (outside)
            out.write_argument_r2(c_angle);
        out.write_argument_s(active_value(rows.work_offset));
        out.write_argument_w(active_value(rows.print_data));
        writer.end_line();
    } else if (const siemens_form form = current_siemens_form(); form == siemens_form::standard) {
        writer.write_sequence_number();
        out.write_argument_d2(width);
        out.write_argument_q(active_value(rows.overtravel));
        if (outside)
            out.write_argument_r2(c_angle);
        out.write_argument_s(active_value(rows.work_offset));
        out.write_argument_w(active_value(rows.print_data));
        if (outside)
            write_h();
        out.write_macro_call(call);
        writer.end_line();
    } else if (form == siemens_form::hmi) {
        writer.write_sequence_number();
        out.write_macro_call(call);
        // A pocket passes a null h, and its C angle is null as well, so both places stay empty in
        // the list.
        c_find_body_local::write_hmi_list(writer, slots, sides, width, c_angle, outside ? h : variant());
        writer.end_line();
    }
    finish_width_output(out, cycle, rows, sides, clearance, axis_y, outside, probe_off);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
