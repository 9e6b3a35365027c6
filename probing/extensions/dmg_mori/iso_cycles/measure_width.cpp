/*
 * Measures the distance between two parallel sides, a web or a pocket, along X or Y, and writes
 * the measuring line with its evaluation. The strategy holds inside or outside, and the measuring
 * axis selects the words, roles and controller variable in the output. A ridge geometry and the
 * parameters are kept in step by the update handlers. on_prepare_output moves the values, axis and
 * setpoint included, into the posting frame, so the output method can use them without turning
 * anything. Unlike the point and rectangle cycles it also offers results, which are assigned at
 * the very end of the output.
 */
#include "probing/extensions/dmg_mori/iso_cycles/measure_width.h"

#include "probing/cnc_definition/makino/web_family.h"
#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/ridge.h"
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

measure_width::measure_width(const CycleCategory& category, bool outside)
{
    if (outside)
        apply_identity(*this, category,
                       {L"width_outside", L"Width Outside", 2025, L"generic_web_display_image",
                        L"generic_web_display_text", {measure_type::ridge_od, L"ridge_od"}});
    else
        apply_identity(*this, category,
                       {L"width_inside", L"Width Inside", 2024, L"generic_pocket_display_image",
                        L"generic_pocket_display_text", {measure_type::ridge_id, L"ridge_id"}});
}

bool measure_width::outside() const
{
    return strategy().first == measure_type::ridge_od;
}

bool measure_width::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Results are asked for here, so the list below has to be filled; the output method hands it
    // to assign_result_variables.
    set_sections(*this, true);
    // Setpoint, actual and deviation come in pairs of coordinate and width, with ids 0 to 2 for
    // the coordinate and 22 to 24 for the width.
    measurement_results = {
        make_measurement_result(0, L"coordinate_setpoint", L"Nominal: Measured coordinate", true),
        make_measurement_result(22, L"width_setpoint", L"Nominal: Width", true),
        make_measurement_result(1, L"coordinate_actual", L"Actual: Measured coordinate", true),
        make_measurement_result(23, L"width_actual", L"Actual: Width", true),
        make_measurement_result(2, L"coordinate_deviation", L"Deviation: Measured coordinate", true),
        make_measurement_result(24, L"width_deviation", L"Deviation: Width", true),
    };
    x = make_parameter_x_axis();
    y = make_parameter_y_axis();
    measuring_axis = make_parameter_meas_axis_2d();
    width = make_parameter_width();
    measuring_height = make_parameter_meas_height();
    safety_distance = make_parameter_safety_distance(false);
    clearance_height = make_parameter_clearance_height();
    measurement_strategy = make_parameter_measurement_strategy();
    measurements = make_parameter_measurements_no_r();
    parameters = {x, y, measuring_axis, width, measuring_height, safety_distance, clearance_height,
                  measurement_strategy, measurements};
    // Either group is appended after the common rows. The pointers of the other group stay null in
    // a fresh instance, and the output tests them or leaves their words out.
    if (is_inspection(*this)) {
        add_inspection_rows(*this, position_tolerance, upper_tolerance, lower_tolerance, tool_offset, feedback);
    } else {
        work_offset = make_work_offset(*this);
        datum_setpoint = make_parameter_datum_setpoint();
        parameters.push_back(work_offset);
        parameters.push_back(datum_setpoint);
    }
    return true;
}

std::shared_ptr<probe_cycle> measure_width::create_instance() const
{
    return std::make_shared<measure_width>(category, strategy().first != measure_type::ridge_id);
}

std::shared_ptr<probe_cycle> measure_width::copy_instance() const { return std::make_shared<measure_width>(*this); }

// The measuring axis is X or Y, so the diameter offset number fits whichever is chosen, and the
// update always uses L12.
void measure_width::on_tool_list_tool_selected(int)
{
    set(tool_offset, tool_list_tool.diameter_offset_number);
}

void measure_width::on_validation_changed(int condition, int)
{
    follow_validation(*this, condition, upper_tolerance, lower_tolerance, tool_offset);
}

void measure_width::on_parameters_updated()
{
    makino_detail::ridge_follows_parameters(*this, x, y, width, measuring_height);
}

// Only the edited value is copied to the ridge. The measuring axis has no case here, so changing
// it doesn't alter the geometry through this method.
void measure_width::on_parameter_input(int parameter_id, const std::wstring&)
{
    if (parameter_id == 32) {
        probing::clear_tool_list_tool(*this);
        return;
    }
    const auto ridge = geometry::as_ridge(geometry());
    if (!ridge)
        return;
    switch (parameter_id) {
    case 0: ridge->set_center_x(x->value); break;
    case 1: ridge->set_center_y(y->value); break;
    case 11: ridge->center.set_mid_z(measuring_height->value); break;
    case 16: ridge->set_width(width->value); break;
    default: break;
    }
}

bool measure_width::on_parameter_enabled(int parameter_id, const std::wstring&, bool enabled)
{
    follow_tool_offset_switch(parameter_id, enabled, feedback);
    return true;
}

// The flag is passed on because the helper also sets the measuring axis and may treat a user's
// change differently from others.
void measure_width::on_geometry_updated(bool changed_by_user)
{
    makino_detail::parameters_follow_ridge(*this, x, y, measuring_height, clearance_height, width, measuring_axis,
                                           changed_by_user);
}

bool measure_width::on_generate_toolpath(toolpath& path)
{
    // A clearance that isn't above the measuring height stops the cycle before the path is
    // touched. A width not above zero is noted on the next line without a return here.
    if (!cycle::clearance_above(measuring_height, clearance_height))
        return false;
    cycle::note_size_not_above_zero(width);
    const double r = probe_radius(*this);
    const bool web = outside();
    // The safety distance applies to a web even when switched off, since the probe must get past
    // its sides. A pocket with the distance off uses 1.5 radii, for example 4.5 with radius 3.
    const double approach = web || safety_distance->enabled ? real(safety_distance) + r : 1.5 * r;
    // The axis becomes an angle: 0 degrees for X, 90 for Y.
    return path.measure_ridge({real(x), real(y), real(measuring_height)}, integer(measuring_axis) == 2 ? 90.0 : 0.0,
                              real(width), 0.0, approach, real(clearance_height) + r, !web, web, true);
}

bool measure_width::on_prepare_output()
{
    cycle::set_remachining_tool_offset(validation, tool_offset, true);
    // Axis and setpoint go along with the position because a turned frame can exchange X and Y.
    // The output picks its words by the axis found afterwards.
    return cycle::move_width(*this, x, y, {measuring_height, clearance_height}, measuring_axis, datum_setpoint);
}

bool measure_width::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool web = outside();
    const int axis = integer(measuring_axis);
    const double size = real(width);
    const double r = probe_radius(*this);
    const double f = feed(*this);
    const double clearance = real(clearance_height);
    const double height = real(measuring_height);

    const output_context context = context_of(*this, writer);
    write_probe_on(context, probe_on);
    write_linear_move(context, real(x), real(y), clearance, f);

    writer.write_sequence_number();
    writer.write_string(is_inspection(*this) ? L"G321" : L"G320", false);
    // A needs measuring along X and B along Y. Without a work offset, or with a setpoint within
    // 1e-9 of zero, the word is left out.
    if (is_set(work_offset) && is_set(datum_setpoint) && std::fabs(real(datum_setpoint)) > 1e-9) {
        writer.write_word(axis == 1 ? L"A" : L"B", real(datum_setpoint), format_coordinate, false,
                          axis == 1 ? written_role::displacement_x : written_role::displacement_y);
    }
    // A negative size marks a web: 20 along Y is written as V-20 for a web and V20 for a pocket.
    writer.write_word(axis == 2 ? L"V" : L"U", web ? -size : size, format_real, false,
                      axis == 2 ? written_role::size_y : written_role::size_x);
    // The absolute Z becomes the incremental K by subtracting the clearance the probe stands at:
    // height -5, radius 3 and clearance 20 give Z-8 or K-28.
    if (integer(measurement_strategy) == 0)
        writer.write_word(L"Z", height - r, format_coordinate);
    else
        writer.write_word(L"K", height - r - clearance, format_coordinate);
    writer.write_word(L"E", real(safety_distance) + r, format_real);
    // Closes the measuring line opened above, so further words for it must be written before this
    // call.
    write_measuring_line_end(writer, context, work_offset, position_tolerance, measurements, clearance, f, probe_off);

    const std::wstring nominal = format(writer, size, format_real);
    // The controller variable has to match the axis of the U or V word, or the nominal would be
    // compared with the wrong direction.
    const std::wstring variable = axis == 1 ? L"#107" : L"#108";
    if (is_set(tool_offset)) {
        const std::wstring factor = format(writer, real(feedback) / 100.0, format_real);
        // A web that is too wide must lower the offset, a pocket that is too wide must raise it.
        // With nominal 20, measured 20.04 and feedback 50, a web gives [20-20.04]*0.5 = -0.02 and
        // a pocket 0.02.
        if (web)
            write_tool_offset_update(writer, L"L12", tool_offset, nominal, variable, factor);
        else
            write_tool_offset_update(writer, L"L12", tool_offset, variable, nominal, factor);
    }

    // Nominal minus measured for web and pocket alike, so 20 against 20.04 is -0.04. Only the
    // order in which the two conditions are passed on depends on the side.
    const std::wstring deviation = L"[" + nominal + L"-" + variable + L"]";
    const std::wstring below = L"[" + deviation + L"LT" +
                               (lower_tolerance ? format(writer, real(lower_tolerance), format_real) : L"") + L"]";
    const std::wstring above = L"[" + deviation + L"GT" +
                               (upper_tolerance ? format(writer, real(upper_tolerance), format_real) : L"") + L"]";
    write_tolerance_branch(*this, writer, upper_tolerance, lower_tolerance, web ? below : above, web ? above : below);

    // The axis number tells which direction's variables belong to the results; an axis other than
    // 1 is taken as 2, as in the choice of #108 above.
    assign_result_variables(context, measurement_results, axis == 1 ? 1 : 2);
    return true;
}

}  // namespace probing::third_party::dmg_mori::iso_cycles
