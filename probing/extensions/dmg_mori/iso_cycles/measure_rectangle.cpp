/*
 * Measures a rectangular pocket or boss on its two sizes and writes one measuring line for both.
 * The strategy set in the constructor is the only record of inside or outside, and it decides the
 * toolpath, the signs of the sizes and the order of the subtractions. Parameters and rectangle
 * geometry are kept equal in both directions by the update handlers, which do nothing without a
 * rectangle. on_prepare_output brings center, heights and sizes into the posting frame, and
 * on_output_after_coordinates then uses them directly, turning only the datum setpoints itself.
 */
#include "probing/extensions/dmg_mori/iso_cycles/measure_rectangle.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "utility/format.h"
#include "utility/vector_2d.h"
#include "probing/cnc_definition/makino/cycle_support.h"
#include "probing/geometry/rectangle.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/remachining_tool_offset.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/dmg_mori/iso_cycles/cycle_support.h"
#include "probing/extensions/dmg_mori/parameters.h"

#include <cmath>

namespace probing::third_party::dmg_mori::iso_cycles {

using namespace detail;

measure_rectangle::measure_rectangle(const CycleCategory& category, bool outside)
{
    if (outside)
        apply_identity(*this, category,
                       {L"rectangle_outside", L"Rectangle Outside", 2014, L"generic_web_rectangle_display_image",
                        L"generic_web_rectangle_display_text", {measure_type::rectangle_od, L"rectangle_od"}});
    else
        apply_identity(*this, category,
                       {L"rectangle_inside", L"Rectangle Inside", 2013, L"generic_pocket_rectangle_display_image",
                        L"generic_pocket_rectangle_display_text", {measure_type::rectangle_id, L"rectangle_id"}});
}

// Must stay in step with the strategies given in the constructor, as no separate flag exists.
bool measure_rectangle::outside() const
{
    return strategy().first == measure_type::rectangle_od;
}

bool measure_rectangle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    set_sections(*this, false);
    measurement_results.clear();
    x = make_parameter_x_axis();
    y = make_parameter_y_axis();
    width = make_parameter_width();
    height = make_parameter_height();
    measuring_height = make_parameter_meas_height();
    safety_distance = make_parameter_safety_distance(false);
    clearance_height = make_parameter_clearance_height();
    measurement_strategy = make_parameter_measurement_strategy();
    parameters = {x, y, width, height, measuring_height, safety_distance, clearance_height, measurement_strategy};
    // Inspection makes no measurements row here, so that pointer stays null in a fresh instance
    // and the measuring line gets no word for it. Datum cycles have two setpoints, one for each
    // direction measured.
    if (is_inspection(*this)) {
        add_inspection_rows(*this, position_tolerance, upper_tolerance, lower_tolerance, tool_offset, feedback);
    } else {
        measurements = make_parameter_measurements_no_r();
        work_offset = make_work_offset(*this);
        datum_setpoint_x = make_parameter_datum_setpoint_x();
        datum_setpoint_y = make_parameter_datum_setpoint_y();
        parameters.insert(parameters.end(), {measurements, work_offset, datum_setpoint_x, datum_setpoint_y});
    }
    return true;
}

std::shared_ptr<probe_cycle> measure_rectangle::create_instance() const
{
    return std::make_shared<measure_rectangle>(category, strategy().first != measure_type::rectangle_id);
}

std::shared_ptr<probe_cycle> measure_rectangle::copy_instance() const { return std::make_shared<measure_rectangle>(*this); }

void measure_rectangle::on_tool_list_tool_selected(int)
{
    set(tool_offset, tool_list_tool.diameter_offset_number);
}

void measure_rectangle::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, upper_tolerance, lower_tolerance, tool_offset);
}

// Copies all five values at once, while on_parameter_input copies just the one that was edited.
// Center Z carries the measuring height.
void measure_rectangle::on_parameters_updated()
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    rectangle->center.set_x(x->value);
    rectangle->center.set_y(y->value);
    rectangle->set_width(width->value);
    rectangle->set_height(height->value);
    rectangle->center.set_z(measuring_height->value);
}

void measure_rectangle::on_parameter_input(int parameter_id, const std::wstring&)
{
    if (parameter_id == 32) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    // The ids are those of the parameters and not their places in the list. An id without a case
    // has no counterpart in the rectangle and changes nothing.
    switch (parameter_id) {
    case 0: rectangle->center.set_x(x->value); break;
    case 1: rectangle->center.set_y(y->value); break;
    case 11: rectangle->center.set_z(measuring_height->value); break;
    case 16: rectangle->set_width(width->value); break;
    case 17: rectangle->set_height(height->value); break;
    default: break;
    }
}

bool measure_rectangle::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, feedback);
    return true;
}

void measure_rectangle::on_geometry_updated(bool)
{
    const auto rectangle = geometry::as_rectangle(geometry());
    if (!rectangle)
        return;
    set(x, rectangle->center.x());
    set(y, rectangle->center.y());
    // Both heights are handed over together, because on_generate_toolpath refuses a clearance that
    // isn't above the measuring height.
    move_heights(measuring_height, clearance_height, rectangle->center.z());
    set(width, rectangle->width());
    set(height, rectangle->height());
}

bool measure_rectangle::on_generate_toolpath(toolpath& path)
{
    // Checked before anything is added to the path, so a refused cycle leaves it unchanged.
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    const double r = probe_radius(*this);
    const bool boss = outside();
    // A boss needs the safety distance to get outside its sides, so it is used even when switched
    // off. In a pocket a disabled distance is replaced by 1.5 radii: with radius 3 and distance 5,
    // the approach is 8 when enabled and 4.5 when not.
    const double approach = boss || safety_distance->enabled ? real(safety_distance) + r : 1.5 * r;
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    // Clearance is raised by the probe radius here, while the measuring height goes in as entered.
    // The NC output instead keeps the clearance and lowers the measuring height, so with radius 3,
    // height -10 and clearance 50 the path has -10 and 53 and the program -13 and 50.
    return path.measure_rectangle({real(x), real(y), real(measuring_height)}, {0, 2, 1, 3}, real(width), real(height),
                                  approach, real(clearance_height) + r, !boss, boss);
}

bool measure_rectangle::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_offset, true);
    const post_frame frame = output_frame();
    // U and V can only describe sides parallel to X and Y, so a frame that takes them off the axes
    // ends the output here, before any value is changed by it.
    if (!frame.keeps_axes())
        return cycle::refuse_frame(*this, frame, L"its sides off the machine's axes");
    // The center and the sizes must go through the same frame, or the measuring line would pair a
    // turned position with unturned sizes.
    cycle::move_point(frame, x, y, {measuring_height, clearance_height});
    cycle::turn_sizes(frame, width, height);
    return true;
}

bool measure_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool boss = outside();
    const double r = probe_radius(*this);
    const double f = feed(*this);
    const double clearance = real(clearance_height);
    const double z = real(measuring_height);

    const output_context context = context_of(*this, writer);
    write_probe_on(context, probe_on);
    write_linear_move(context, real(x), real(y), clearance, f);

    writer.write_sequence_number();
    writer.write_string(is_inspection(*this) ? L"G321" : L"G320", false);
    // One setpoint is enough, the missing one counting as 0. They are combined into a vector
    // because a turned frame can move a value from one axis to the other; on_prepare_output hasn't
    // turned them. The zero test follows the rotation, so A or B is written only where something
    // remains on that axis.
    if (is_set(work_offset) && (is_set(datum_setpoint_x) || is_set(datum_setpoint_y))) {
        const utility::vector_2d setpoint =
            output_frame().vector({is_set(datum_setpoint_x) ? real(datum_setpoint_x) : 0.0,
                                   is_set(datum_setpoint_y) ? real(datum_setpoint_y) : 0.0});
        if (std::fabs(setpoint.x()) > 1e-9)
            writer.write_word(L"A", setpoint.x(), format_coordinate, false, written_role::displacement_x);
        if (std::fabs(setpoint.y()) > 1e-9)
            writer.write_word(L"B", setpoint.y(), format_coordinate, false, written_role::displacement_y);
    }
    // The sign tells a boss from a pocket: a width of 40 is written as U-40 for a boss and U40 for
    // a pocket.
    writer.write_word(L"U", boss ? -real(width) : real(width), format_real, false, written_role::size_x);
    writer.write_word(L"V", boss ? -real(height) : real(height), format_real, false, written_role::size_y);
    // Z is absolute, K is the distance down from the clearance. With height -10, radius 3 and
    // clearance 50 they are -13 and -63.
    if (integer(measurement_strategy) == 0)
        writer.write_word(L"Z", z - r, format_coordinate);
    else
        writer.write_word(L"K", z - r - clearance, format_coordinate);
    writer.write_word(L"E", real(safety_distance) + r, format_real);
    write_measuring_line_end(writer, context, work_offset, position_tolerance, measurements, clearance, f, probe_off);

    const std::wstring nominal_width = format(writer, real(width), format_real);
    const std::wstring nominal_height = format(writer, real(height), format_real);
    if (is_set(tool_offset)) {
        const std::wstring factor = format(writer, real(feedback) / 100.0, format_real);
        // The line is put together here because write_tool_offset_update takes one pair of values,
        // and this update averages two.
        writer.write_sequence_number();
        for (const wchar_t* word : {L"G10", L"G91", L"L12"})
            writer.write_string(word, false);
        writer.write_word(L"P", tool_offset->value, format_integer);
        // Which variable is paired with which size doesn't matter, as only the sum counts. For a
        // 40 by 30 boss with #107 at 40.02, #108 at 30.04 and factor 1, [40-30.04]+[30-40.02] is
        // -0.06 and R is -0.03. A pocket subtracts the other way round, so an oversize raises the
        // offset.
        const wchar_t* const update = L"R[[[%s-%s]+[%s-%s]]/2.0*%s]";
        writer.write_string(boss ? utility::format(update, nominal_width, L"#108", nominal_height, L"#107", factor)
                                 : utility::format(update, L"#107", nominal_height, L"#108", nominal_width, factor),
                            false);
        writer.end_line();
        // Ends the incremental mode that G91 switched on in the line before, so later positions
        // are read as absolute.
        writer.write_line(L"G90");
    }

    // Here the pairing does matter, since each size is judged alone: #107 belongs to the width and
    // #108 to the height.
    const std::wstring dx = L"[" + nominal_width + L"-#107]";
    const std::wstring dy = L"[" + nominal_height + L"-#108]";
    const auto bound = [&writer](const cycle::parameter_ptr& p) {
        return p ? format(writer, real(p), format_real) : std::wstring();
    };
    // One size beyond the bound is enough, hence the OR. A missing tolerance gives an empty bound,
    // which stays out of the program because the branch needs both tolerances.
    const auto both = [&](const wchar_t* op, const std::wstring& tolerance) {
        return L"[" + dx + op + tolerance + L"] OR [" + dy + op + tolerance + L"]";
    };
    const std::wstring below = both(L"LT", bound(lower_tolerance));
    const std::wstring above = both(L"GT", bound(upper_tolerance));
    write_tolerance_branch(*this, writer, upper_tolerance, lower_tolerance, boss ? below : above, boss ? above : below);
    return true;
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
