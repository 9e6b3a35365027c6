/*
 * Measures a C-axis angle from two touches that share one X and lie at two Y positions. The
 * parameters and the picked line are kept in step, on_prepare_output carries the rows into the
 * output frame, and the NC is then written from those changed rows. The toolpath and the NC both
 * start from the midpoint between the touches. Two touches at one Y position give no angle: the
 * path notes this, while the output step refuses it.
 */
#include "probing/extensions/renishaw_lathe/cycles/caxis.h"

#include "app/translator.h"
#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/macro_output.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/help_keys.h"
#include "probing/extensions/renishaw_lathe/options.h"
#include "probing/extensions/renishaw_lathe/output_settings.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/results.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <cmath>

namespace probing::third_party::renishaw_lathe {

namespace cycles {

using utility::variant;

namespace caxis_local {

const cycle_constants constants{
    .identity = {L"caxis", L"C-Axis Measurement", L"C-Axis Measurement", {measure_type::edge_one_axis, L"edge_one_axis"}, 2009, L"caxis", L"caxis"},
    .common = {9618, 9818},
    .haas = {9418, 9518}};

// Why a line along X gives no C-axis measurement: its toolpath and its post refuse it alike.
const wchar_t* const one_y_position = L"its two touches lie at one Y position, so it measures over no distance";

// Returns the pointer it has just added, so the member and the cycle's own list refer to the same
// parameter.
cycle::parameter_ptr added(probe_cycle& cycle, cycle::parameter_ptr parameter)
{
    cycle.add_parameter(parameter);
    return parameter;
}

}  // namespace caxis_local

CAxis::CAxis(const CycleCategory& category) : lathe_cycle(category, caxis_local::constants)
{
}

bool CAxis::build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension, int)
{
    // The flags and the results come before the rows; on_output_after_coordinates later hands this
    // same results list to the writer.
    offers_suppress_probe = true;
    uses_plane = true;
    output_after_coordinates = true;
    results_shown = true;
    measurement_results.push_back(make_measurement_result(28, L"angle_setpoint", L"Nominal: Angle", true));
    measurement_results.push_back(cycle::make_result_angle_actual());
    measurement_results.push_back(make_result_angle_deviation());
    measurement_results.push_back(make_measurement_result(32, L"height_error", L"Height error", true));
    measurement_results.push_back(make_measurement_result(33, L"angle_error", L"Angle error", true));
    measurement_results.push_back(lathe::make_result_out_of_tolerance());
    measurement_results.push_back(lathe::make_result_probe_error());

    // Help keys are put together from the orientation, the row and the kind: x1 with _image gives
    // caxis_vertical_x1_image in orientation 1 and caxis_horizontal_x1_image otherwise.
    const bool vertical = category.orientation == 1;
    const auto key = [&](const wchar_t* what, const wchar_t* kind) {
        return std::wstring(vertical ? L"caxis_vertical_" : L"caxis_horizontal_") + what + kind;
    };
    x_axis_1st = caxis_local::added(*this, lathe::make_parameter_x_axis_1st(key(L"x1", L"_image"), key(L"x1", L"_text")));
    y_axis_1st = caxis_local::added(*this, lathe::make_parameter_y_axis_1st(key(L"y1", L"_image"), key(L"y1", L"_text")));
    y_axis_2nd = caxis_local::added(*this, make_parameter_y_axis_2nd(key(L"y2", L"_image"), key(L"y2", L"_text")));
    // The horizontal image of this row and the horizontal text of the clearance come from named
    // keys instead of the composed ones.
    meas_height = caxis_local::added(*this, lathe::make_parameter_meas_height(
                                   vertical ? key(L"z1", L"_image") : keys::caxis_horizontal_z1_image(),
                                   key(L"z1", L"_text")));
    clearance_height = caxis_local::added(*this, make_parameter_clearance_height(
                                        key(L"clearance", L"_image"),
                                        vertical ? key(L"clearance", L"_text") : keys::caxis_horizontal_clearance_text()));
    work_offset = caxis_local::added(*this, make_parameter_work_offset(L"workoffset_generic_image", L"workoffset_generic_text",
                                                          make_work_offset_options(definition, extension),
                                                          default_work_offset(definition, extension)));
    overtravel = caxis_local::added(*this, make_parameter_overtravel(L"probe_overtravel_distance_generic_image",
                                                        L"probe_overtravel_distance_generic_text"));
    print_data = caxis_local::added(*this, make_parameter_print_data(L"print_data_generic_image", L"print_data_generic_text"));
    angle_tolerance =
        caxis_local::added(*this, make_parameter_angle_tolerance(L"angle_tolerance_generic_image", L"angle_tolerance_generic_text"));
    return true;
}

std::shared_ptr<probe_cycle> CAxis::create_instance() const
{
    return make_CAxis(category);
}

std::shared_ptr<probe_cycle> CAxis::copy_instance() const { return std::make_shared<CAxis>(*this); }

void CAxis::on_parameters_updated()
{
    // Without a line as geometry there is nothing to keep in step, and the parameters stay as they
    // are.
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    line->set_start_x(x_axis_1st->value);
    line->set_start_y(y_axis_1st->value);
    // Only Y is set at the end point, because both touches use the X of the first.
    line->set_end_y(y_axis_2nd->value);
    line->set_mid_z(meas_height->value);
}

void CAxis::on_parameter_input(int id, const std::wstring&)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    // Each id moves just its own coordinate of the line: 0 the shared X, 1 the first Y, 2 the
    // height and 4 the second Y. Other ids, such as the one of the clearance, leave the line
    // alone.
    if (id == 0)
        line->set_start_x(x_axis_1st->value);
    else if (id == 1)
        line->set_start_y(y_axis_1st->value);
    else if (id == 2)
        line->set_mid_z(meas_height->value);
    else if (id == 4)
        line->set_end_y(y_axis_2nd->value);
}

void CAxis::on_geometry_updated(bool picked)
{
    const auto line = geometry::as_line(geometry());
    if (!line)
        return;
    const bool vertical = category.orientation == 1;
    // Taken before the height is overwritten, so that the clearance can keep its distance from it.
    // With a clearance of 50 over a height of 10 the distance is 40, and a line at height 25 moves
    // the clearance to 65. In other orientations the clearance runs along X and does not follow
    // the height.
    const variant distance = vertical ? clearance_height->value - meas_height->value : variant();
    cycle::set(y_axis_1st, line->start_y());
    cycle::set(x_axis_1st, line->start_x());
    cycle::set(y_axis_2nd, line->end_y());
    cycle::set(meas_height, line->height_at_lower_end(picked));
    if (vertical)
        cycle::set(clearance_height, meas_height->value + distance);
}

// Moves the rows into the output frame and checks that the cycle can still be expressed there. The
// rows are changed in place, so the path and the NC see different values if they are read before
// and after this step.
bool CAxis::on_prepare_output()
{
    const post_frame frame = output_frame();
    // The shift comes first, since the two touches below are read from the shifted rows.
    cycle::shift(frame, {x_axis_1st}, {y_axis_1st, y_axis_2nd}, {meas_height, clearance_height});
    const utility::vector_2d first = frame.vector({cycle::real(x_axis_1st), cycle::real(y_axis_1st)});
    const utility::vector_2d second = frame.vector({cycle::real(x_axis_1st), cycle::real(y_axis_2nd)});
    // The call has one X for both touches. A frame turned by 90 degrees takes touches at (40, -10)
    // and (40, 10) to (10, 40) and (-10, 40), which no longer share X, and is refused.
    if (std::fabs(first.x() - second.x()) > 1e-9)
        return cycle::refuse_frame(*this, frame, L"its two touches off one X position");
    // The angle needs a distance in Y. The same text is used by the toolpath, so both give one
    // reason.
    if (std::fabs(first.y() - second.y()) <= 1e-9) {
        frame_refusal = caxis_local::one_y_position;
        return false;
    }
    // Written only after both touches have been turned, because each of them needs the X from
    // before the turn. The first X stands for both, having just been found equal within 1e-9.
    cycle::set(x_axis_1st, first.x());
    cycle::set(y_axis_1st, first.y());
    cycle::set(y_axis_2nd, second.y());
    cycle::scale_height(frame, meas_height);
    cycle::scale_height(frame, clearance_height);
    return true;
}

// Builds the two touches for orientation 1 from above and for orientation 0 from outside along X.
// Another orientation, or a clearance not above the touched face, answers false with no moves
// added.
bool CAxis::on_generate_toolpath(toolpath& path)
{
    const double r = operation_tool.effective_radius();
    const double x1 = cycle::real(x_axis_1st);
    const double y1 = cycle::real(y_axis_1st);
    const double y2 = cycle::real(y_axis_2nd);
    const double h = cycle::real(meas_height);
    // The clearance level is raised by the effective radius: 50 with a radius of 3 gives 53.
    const double e = cycle::real(clearance_height) + r;
    const double m = (y1 + y2) / 2.0;
    const utility::vector_3d p1(x1, y1, h), p2(x1, y2, h);
    // Noted, not refused: its post names it in the frame it is given.
    if (!(std::fabs(y1 - y2) > 1e-9))
        note_rows_refusal(*y_axis_1st, *y_axis_2nd, translate(caxis_local::one_y_position));
    if (category.orientation == 1) {
        if (!cycle::clearance_above(meas_height, clearance_height))
            return false;
        // In orientation 1 both touches go down in Z. With y1 at -10 and y2 at 10 the probe starts
        // over Y 0 at level e, touches at -10 and at 10, and ends over Y 0 again.
        utility::vector_3d down(0.0, 0.0, -1.0);
        path.add_rapid({x1, m, e});
        path.measure_point(p1, down, r, e);
        path.measure_point(p2, down, r, e);
        path.add_rapid({x1, m, e});
        return true;
    }
    // In orientation 0 the clearance lies along X, so it is compared with the X of the touches and
    // not with the measuring height.
    if (category.orientation != 0 || !cycle::clearance_above(x_axis_1st, clearance_height))
        return false;
    utility::vector_3d inward(-1.0, 0.0, 0.0);
    path.add_rapid({e, m, h});
    path.add_rapid({e, y1, h});
    path.measure_point(p1, inward, r, h);
    // Back out to e before crossing to the second Y; a direct move between the touches would run
    // along the face at the measured X.
    path.add_rapid({e, y1, h});
    path.add_rapid({e, y2, h});
    path.measure_point(p2, inward, r, h);
    path.add_rapid({e, y2, h});
    path.add_rapid({e, m, h});
    return true;
}

// Writes the tool calibration call, probe on, the approach, the measuring call, the retract, probe
// off and the results, in that order.
bool CAxis::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool horizontal = output_horizontal(*this);
    const auto package = extension();
    // A cycle without an extension counts as family_unsupported and takes the first of the call
    // forms below.
    lathe::LatheMacroOutput out(&writer, package ? controller_family(*package) : family_unsupported,
                                macro_variable_dialect(), category);
    const double r = operation_tool.effective_radius();
    const double x1 = cycle::real(x_axis_1st);
    const double y1 = cycle::real(y_axis_1st);
    const double y2 = cycle::real(y_axis_2nd);
    const variant c = clearance_height->value;
    const variant feed = operation_tool.feedrate_transitioning;
    const double m = (y1 + y2) / 2.0;
    // The size is the distance between the touches without a sign, so -10 and 10 give 20 in either
    // order.
    const variant w = std::fabs(y1 - y2);
    // r into the material from the face: along the touch's direction (-X in the plane) as the frame
    // turns or mirrors it.
    const int inward = output_frame().nearest_axis({1, -1}).direction;
    // The target lies one effective radius beyond the face. In the horizontal case, x1 at 40, a
    // radius of 3 and an inward direction of -1 give 37; otherwise the measuring height is moved
    // by off_face.
    const variant p = horizontal ? x1 + inward * r
                                 : probing::lathe::off_face(output_frame(), cycle::real(meas_height), -r);
    const variant none;

    out.write_tool_calibration_call(operation_tool.tool_number);
    out.write_probe_on(probe_on);
    if (horizontal)
        out.write_protected_move(horizontal, x1, m, c, feed);
    else
        out.write_protected_move(horizontal, c, -m, x1, feed);

    const auto program = static_cast<unsigned>(program_number(horizontal));
    // Overtravel, work offset and print data close the argument list in two of the three forms,
    // and sharing them here keeps their order the same.
    const auto tail = [&] {
        out.write_argument_q(cycle::active_value(overtravel));
        out.write_argument_s(cycle::active_value(work_offset));
        out.write_argument_w(cycle::active_value(print_data));
    };
    // The call stands before its arguments here and after them in the standard siemens form; the
    // order of size and X is swapped between the two as well.
    if (out.controller_family != family_siemens) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        out.write_size_y(w);
        out.write_argument_x(p);
        tail();
        writer.end_line();
    } else if (const siemens_form form = current_siemens_form(); form == siemens_form::standard) {
        writer.write_sequence_number();
        out.write_argument_x(p);
        out.write_size_y(w);
        tail();
        out.write_macro_call(program);
        writer.end_line();
    } else if (form == siemens_form::hmi) {
        writer.write_sequence_number();
        out.write_macro_call(program);
        const variant q = cycle::active_value(overtravel);
        const variant print = cycle::active_value(print_data);
        const hmi_place offset = work_offset_place(writer, work_offset);
        // The places are read by position, so the unused ones are written empty. Print data of
        // null or 0 is left empty too, and any other number is written as a whole number.
        write_place_list(writer, {{p, 2},
                                  {w, 2, written_role::size_y},
                                  {none, 0},
                                  {q, 2, written_role::value},
                                  offset,
                                  {none, 0},
                                  {print.is_null() || print.to_int() == 0 ? none : variant(print.to_int()), 4}});
        writer.end_line();
    }

    // Only the clearance is passed, in the same argument place it had in the approach; the other
    // two are null. The probe is switched off after this retract.
    out.write_protected_move(horizontal, horizontal ? none : c, none, horizontal ? c : none, feed);
    out.write_probe_off(probe_off);
    out.write_result_assignments(horizontal, measurement_results, none);
    return true;
}

bool CAxis::on_enabled_feature_to_feature(utility::vector_3d*)
{
    // False whatever the argument, which is neither read nor written.
    return false;
}

}  // namespace cycles

std::shared_ptr<cycles::CAxis> make_CAxis(const CycleCategory& category)
{
    return std::make_shared<cycles::CAxis>(category);
}

}  // namespace probing::third_party::renishaw_lathe
