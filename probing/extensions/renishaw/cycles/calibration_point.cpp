/*
 * Calibrates the probe's length with one touch straight down on a point, using program O9801.
 * `build_parameters` creates the rows that every later hook dereferences, so it must run first.
 * The picked point and the rows then follow each other: a new pick fills the rows, an edit moves
 * the point. The toolpath and the macro call both read the rows, not the point.
 */
#include "probing/extensions/renishaw/cycles/calibration_point.h"

#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/parameter_rotation.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/calibration_body.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/identity_rules.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"

namespace probing::third_party::renishaw::cycles {

calibration_point::calibration_point(const CycleCategory& category)
{
    set_cycle_identity(*this, category,
                       {L"point", L"Calibrating the probe's length", L"", 1972, L"IDB_TCH_O9801_display_image",
                        L"Calibration (O9801)", measure_type::point_one_axis});
    app_type = 2;
}

std::wstring calibration_point::display_name() const
{
    return calibration_display_name(*this, program_number_9801, L"O%d", 1);
}

// The int argument is left unnamed, so `app_type` below is the member and not the parameter of
// that name in the base signature.
bool calibration_point::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    app_type = 2;
    goto_option_shown = true;
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    // A rebuild starts from an empty result list; the list is handed to
    // `write_calibration_results` at output.
    measurement_results.clear();
    auto& self = *this;
    // Rows are appended in call order, so the order of these calls is the order of the cycle's
    // list.
    add_row(self, x_axis, make_parameter_x_axis(L"IDB_TCH_O9811_x_axis", L"O9811-x-axis"));
    add_row(self, y_axis, make_parameter_y_axis(L"IDB_TCH_O9811_y_axis", L"O9811-y-axis"));
    add_row(self, meas_height,
            make_parameter_meas_height(L"IDB_TCH_measuring_height_generic", L"measuring-height-generic"));
    add_row(self, clearance_height,
            make_parameter_clearance_height(L"IDB_TCH_clearance_height_generic", L"clearance-height-generic"));
    add_row(self, tool_adjust_offset_number, make_parameter_tool_adjust_offset_number_choice(L"", L""));
    return true;
}

std::shared_ptr<probe_cycle> calibration_point::create_instance() const
{
    return std::make_shared<calibration_point>(category);
}

std::shared_ptr<probe_cycle> calibration_point::copy_instance() const { return std::make_shared<calibration_point>(*this); }

// Carries the clearance along with the measuring height. With heights 5 and 15 and a picked Z of
// 20, the gap of 10 is kept and the clearance becomes 30.
void calibration_point::on_geometry_updated(bool)
{
    // Must be taken before `meas_height` is overwritten below, or the old gap is lost. Without a
    // point the height stays, and the sum gives back the same clearance.
    const variant keep = clearance_height->value - meas_height->value;
    if (const auto point = geometry::as_point(geometry_)) {
        cycle::set(x_axis, point->x());
        cycle::set(y_axis, point->y());
        cycle::set(meas_height, point->z());
    }
    cycle::set(clearance_height, meas_height->value + keep);
}

// Writes X, Y and height back to the point; the clearance has no counterpart in the geometry.
// Without a point there is nothing to update.
void calibration_point::on_parameters_updated()
{
    if (const auto point = geometry::as_point(geometry_)) {
        point->set_x(x_axis->value);
        point->set_y(y_axis->value);
        point->set_z(meas_height->value);
    }
}

void calibration_point::on_parameter_input(int id, const std::wstring&)
{
    const auto point = geometry::as_point(geometry_);
    if (!point)
        return;
    // Only the edited coordinate is written: 12 is the measuring height, 30 X and 31 Y. Other ids,
    // such as that of the clearance, leave the point alone.
    if (id == 12)
        point->set_z(meas_height->value);
    else if (id == 30)
        point->set_x(x_axis->value);
    else if (id == 31)
        point->set_y(y_axis->value);
}

bool calibration_point::on_generate_toolpath(toolpath& path)
{
    // Refused before anything is added to the path when the clearance does not lie above the
    // measuring height.
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const double r = operation_tool.effective_radius();
    utility::vector_3d down(0.0, 0.0, -1.0);
    // The last argument is raised by the tool radius: a clearance of 10 and a radius of 3 give 13.
    // The written program below uses the clearance as entered, 10.
    return path.measure_point({cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)}, down, r,
                              cycle::real(clearance_height) + r);
}

bool calibration_point::on_prepare_output()
{
    // No box at any angle: the touch goes straight down.
    cycle::move_point(output_frame(), x_axis, y_axis, {meas_height, clearance_height});
    return true;
}

// The order matters on the machine: probe on, protected move to the clearance over the point,
// macro call, retract to the clearance, probe off. The results and the goto option come after the
// probe is off.
bool calibration_point::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const double c = cycle::real(clearance_height);
    const variant none;
    out.write_probe_on(probe_on);
    out.write_protected_move(cycle::real(x_axis), cycle::real(y_axis), c, operation_tool.feedrate_transitioning);
    writer.write_sequence_number();
    out.write_macro_call(program_number_9801(out.controller_kind));
    // Mode 1 is the same one that `display_name` passes. The words from here to `end_line` belong
    // to the block of the macro call.
    write_calibration_mode(out, *this, 1);
    out.write_z(cycle::real(meas_height));
    // Controller kind 7 gets no T word in this call.
    if (out.controller_kind != 7)
        out.write_t_tool_offset(operation_tool.diameter_offset_number);
    writer.end_line();
    // Empty X, Y and feed leave Z as the only value given, so the retract goes straight up.
    out.write_protected_move(none, none, c, none);
    out.write_probe_off(probe_off);
    out.write_calibration_results(measurement_results);
    write_goto_option(out, *this);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
