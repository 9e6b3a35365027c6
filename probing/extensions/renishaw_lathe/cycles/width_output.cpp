#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cycle_values.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probing_extension/base.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/renishaw_lathe/cycles/width_body.h"
#include "probing/extensions/renishaw_lathe/cycles/evaluation_words.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include "probing/lathe/frame_moves.h"
#include <array>

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::active_value;
using utility::variant;

namespace width_output_local {

variant as_integer(const variant& value)
{
    return value.is_null() ? value : variant(value.to_int());
}

// "(" the leading places, the thirteen row places ")".
void write_hmi_list(probe_nci_writer& writer, const width_tolerance_slots& rows, const measuring_block& block)
{
    std::vector<hmi_place> places = block.leading_places;
    const auto put = [&](const variant& value, int format) { places.push_back({value, format}); };
    // The tolerances, the overtravel and R: plain values in the coordinate format.
    const auto put_value = [&](const variant& value) { places.push_back({value, 2, written_role::value}); };
    put(as_integer(active_value(rows.tool_offset_column)), 1);
    put_value(active_value(rows.experience_value));
    put_value(active_value(rows.tool_adjustment_feedback));
    put_value(active_value(rows.dimension_tolerance));
    put_value(active_value(rows.true_position_tolerance));
    put_value(active_value(rows.overtravel));
    put_value(block.r);
    places.push_back(work_offset_place(writer, rows.work_offset));
    put(as_integer(active_value(rows.tool_adjust_offset_number)), 4);
    put(variant(), 0);
    put_value(active_value(rows.upper_tolerance_limit));
    put(active_value(rows.null_band), 4);
    const variant print = active_value(rows.print_data);
    put(print.is_null() || print.to_int() == 0 ? variant() : as_integer(print), 4);
    write_place_list(writer, places);
}

}  // namespace width_output_local

output_sides width_sides(const probe_cycle& cycle)
{
    if (mill_turn_mode()) {
        const bool horizontal = cycle.is_horizontal();
        return {!horizontal, horizontal};
    }
    return {cycle.category.orientation == 1, cycle.category.orientation == 0};
}

void write_measuring_block(lathe::LatheMacroOutput& out, const width_tolerance_slots& rows, unsigned program,
                           const measuring_block& block)
{
    probe_nci_writer& writer = *out.writer;
    if (out.controller_family != family_siemens) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        block.leading_words(out);
        write_evaluation_words(out, rows, block.r, false);
        writer.end_line();
        return;
    }
    const siemens_form form = current_siemens_form();
    if (form == siemens_form::standard) {
        writer.write_sequence_number();
        block.leading_words(out);
        write_evaluation_words(out, rows, block.r, true);
        out.write_macro_call(program);
        writer.end_line();
    } else if (form == siemens_form::hmi) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        width_output_local::write_hmi_list(writer, rows, block);
        writer.end_line();
    }
}

measuring_block width_measuring_block(output_sides sides, const variant& size, bool axis_y, const variant& h,
                                      const variant& r)
{
    measuring_block block;
    block.leading_words = [=](lathe::LatheMacroOutput& out) {
        if (axis_y)
            out.write_size_y(size);
        else if (sides.vertical)
            out.write_size_z(size);
        else if (sides.horizontal)
            out.write_size_x(size);
        if (sides.vertical)
            out.write_argument_x(h);
        else if (sides.horizontal)
            out.write_argument_z(h);
    };
    if (sides.vertical || sides.horizontal) {
        const variant none;
        // X, Y and Z: the level h, or the size on the word its axis holds, as the macro words write it.
        const written_role x = sides.vertical ? written_role::none : written_role::size_x;
        const written_role z = sides.vertical ? written_role::size_z : written_role::none;
        block.leading_places = {{sides.vertical ? h : axis_y ? none : size, 2, x},
                                {axis_y ? size : none, 2, written_role::size_y},
                                {sides.vertical ? (axis_y ? none : size) : h, 2, z}};
    }
    block.r = r;
    return block;
}

void write_size_tolerance_branch(probe_cycle& cycle, const cycle::parameter_ptr& tolerance,
                                 const lathe::LatheMacroOutput& out, bool lower_is_scrap)
{
    const auto controller = cycle.cnc_definition();
    if (!controller || !tolerance || !cnc_definition::writes_branch(cycle.validation))
        return;
    probe_nci_writer& writer = *out.writer;
    const double t = cycle::real(tolerance);
    const std::wstring s = out.size_error_variable();
    const std::wstring above = L"[" + s + L" GT " + writer.format_value(t, 4) + L"]";
    const std::wstring below = L"[" + s + L" LT " + writer.format_value(-t, 4) + L"]";
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                        lower_is_scrap ? below : above, lower_is_scrap ? above : below);
}

void begin_width_output(lathe::LatheMacroOutput& out, const probe_cycle& cycle, output_sides sides, double x,
                        double y, const variant& c, const variant& h, bool plunge, bool probe_on)
{
    const variant feed = cycle.operation_tool.feedrate_transitioning;
    const variant none;
    out.write_tool_calibration_call(cycle.operation_tool.tool_number);
    out.write_probe_on(probe_on);
    if (sides.horizontal)
        out.write_protected_move(true, x, y, c, feed);
    else
        out.write_protected_move(false, c, -y, x, feed);
    if (plunge)
        out.write_protected_move(sides.horizontal, sides.horizontal ? none : h, none, sides.horizontal ? h : none,
                                 feed);
}

void finish_width_output(lathe::LatheMacroOutput& out, probe_cycle& cycle, const width_tolerance_slots& rows,
                         output_sides sides, const variant& c, bool axis_y, bool lower_is_scrap, bool probe_off)
{
    const variant feed = cycle.operation_tool.feedrate_transitioning;
    const variant none;
    out.write_protected_move(sides.horizontal, sides.horizontal ? none : c, none, sides.horizontal ? c : none, feed);
    out.write_probe_off(probe_off);
    marposs::write_work_offset_shift(cycle, rows.work_offset, rows.datum_setpoint, *out.writer, axis_y ? 'Y' : 'X');
    write_size_tolerance_branch(cycle, rows.tool_tolerance_zone_value, out, lower_is_scrap);
    out.write_result_assignments(sides.horizontal, cycle.measurement_results, variant(axis_y ? 2 : 1));
}

bool width_output(probe_cycle& cycle, const width_slots& slots, bool outside, int program,
                  probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const output_sides sides = width_sides(cycle);
    const auto extension = cycle.extension();
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const auto& r = slots.ridge;
    const variant clearance = r.clearance_height->value;
    const variant h = probing::lathe::off_face(cycle.output_frame(), cycle::real(r.meas_height),
                                               -cycle.operation_tool.effective_radius());
    const bool safety_on = outside || r.safety_distance->enabled;
    const bool axis_y = cycle::integer(r.meas_axis_2d) == 2;
    const variant none;

    begin_width_output(out, cycle, sides, cycle::real(r.x_axis_1st), cycle::real(r.y_axis_1st), clearance, h,
                       !safety_on, probe_on);
    const double safety = cycle::real(r.safety_distance);
    const variant r_word = outside ? variant(safety) : safety_on ? variant(-safety) : none;
    // The HMI list carries h for a pocket without safety distance too.
    measuring_block block = width_measuring_block(sides, r.width->value, axis_y, safety_on ? h : none, r_word);
    if (!block.leading_places.empty())
        block.leading_places[sides.vertical ? 0 : 2].value = h;
    write_measuring_block(out, slots.rows, static_cast<unsigned>(program), block);
    finish_width_output(out, cycle, slots.rows, sides, clearance, axis_y, outside, probe_off);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
