/*
 * Measures the centre and the angle of a rectangle, inside or outside, with five touches, and
 * writes the macro call for it. The rectangle base supplies the shared handles and the answer
 * whether the variant is outside, and build_parameters adds the measuring face and the three touch
 * positions. The toolpath and the output both read these handles, so a change to how one uses them
 * usually concerns the other. The variants differ mainly in how the probe gets down to the
 * measuring height and how far off the walls it starts.
 */
#include "probing/extensions/renishaw/cycles/measure_5_point_rectangle.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/milling_results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/parameter_catalogue.h"
#include "probing/extensions/renishaw/program_numbers.h"
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw::cycles {

namespace measure_5_point_rectangle_local {

// The side of the two touches: 11 +X, 12 +Y, 13 -X, 14 -Y; any other value +X.
int face_code(int face)
{
    // Turns the parameter's values into a count from 0: 12 gives 1 and 14 gives 3, while 10 or 15
    // falls back to 0.
    return face >= 11 && face <= 14 ? face - 11 : 0;
}

}  // namespace measure_5_point_rectangle_local

measure_5_point_rectangle::measure_5_point_rectangle(const CycleCategory& category, bool outside)
    : rectangle_cycle(family_5_point_rectangle)
{
    set_cycle_identity(*this, category,
                       outside ? cycle_identity{L"rectangle_5_point_outside", L"Rectangle 5 Point Outside", L"", 2014,
                                                L"", L"", measure_type::rectangle_od}
                               : cycle_identity{L"rectangle_5_point_inside", L"Rectangle 5 Point Inside", L"", 2013,
                                                L"", L"", measure_type::rectangle_id});
}

std::shared_ptr<probe_cycle> measure_5_point_rectangle::create_instance() const
{
    // Hands the variant on, so the new cycle is of the same kind; its rows still have to be built.
    return std::make_shared<measure_5_point_rectangle>(category, outside());
}

std::shared_ptr<probe_cycle> measure_5_point_rectangle::copy_instance() const { return std::make_shared<measure_5_point_rectangle>(*this); }

bool measure_5_point_rectangle::build_parameters(const cnc_definition_ptr& definition, const extension_ptr&, int)
{
    make_base_settings(*this, roles_);
    const bool inspection = in_category(*this, CycleCategory::inspection());
    tool_list_shown = false;
    validation_shown = false;

    using namespace probing::cycle;
    // Assigns the whole list, which drops the results of an earlier build before the
    // feature-to-feature ones are appended.
    measurement_results = {make_result_center_x_setpoint(),
                           make_result_center_y_setpoint(),
                           make_measurement_result(29, L"angle_actual", L"Component Angle", true),
                           make_result_center_x_actual(),
                           make_result_center_y_actual(),
                           make_result_center_x_deviation(),
                           make_result_center_y_deviation(),
                           renishaw::make_result_position_error(),
                           renishaw::make_result_out_of_tolerance(),
                           renishaw::make_result_probe_error()};
    append_feature_to_feature_results(*this, roles_);

    auto& self = *this;
    parameters.clear();
    add_rectangle_rows(self, handles(), outside(), true);
    // These three are not part of bind, and they are copies of handles, so they can only be set
    // once add_rectangle_rows has created the rows.
    roles_.x = x_axis;
    roles_.y = y_axis;
    roles_.z = meas_height;
    add_row(self, measuring_face, make_parameter_measuring_face(L"", L""));
    add_row(self, position_p2_p4, make_parameter_position_p2_p4(L"", L""));
    add_row(self, position_p1_p3, make_parameter_position_p1_p3(L"", L""));
    // Needs the rows to exist, as the handles are dereferenced. The position of P4 and P5 keeps
    // its own setting.
    position_p2_p4->saved_as_default = false;
    position_p1_p3->saved_as_default = false;
    add_row(self, position_p4_p5, make_parameter_position_p4_p5(L"", L""));
    add_overtravel_and_print_rows(self, probe_overtravel, print_data);
    add_row(self, angle_tolerance,
            make_parameter_angle_tolerance(L"IDB_TCH_angle_tolerance_generic", L"angle-tolerance-generic", false));
    // Both branches need the same two rows but at different places in the list and with a
    // different flag, so the rows are written once and added where the branch wants them.
    const auto add_tolerances = [&](bool additional) {
        add_row(self, upper_tolerance,
                make_parameter_upper_tolerance(upper_tolerance_image(), upper_tolerance_text(), additional));
        add_row(self, center_tolerance,
                make_parameter_center_tolerance(L"IDB_TCH_true_position_tolerance_generic",
                                                L"true-position-tolerance-generic", additional));
    };
    // Inspection starts with the tolerances and ends with the custom tool number, without a work
    // offset or datum rows. The other categories put the offset and the setpoints first and add
    // the tolerances as additional ones.
    if (inspection) {
        add_tolerances(false);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_row(self, custom_tool_number, make_parameter_custom_tool_number(L"", L""));
    } else {
        add_row(self, work_offset, make_work_offset(definition));
        add_datum_setpoint_rows(self, datum_setpoint_x, datum_setpoint_y);
        add_feature_to_feature_mode_row(self, feature_to_feature_mode);
        add_tolerances(true);
    }
    add_feature_to_feature_rows(self, definition, f2f_angle_tolerance, f2f_tolerances, f2f_print_data);
    // Bound last, when the mode row of either branch and the feature-to-feature rows are there.
    // The cycle has no tool offset of its own, hence the null handle.
    roles_.bind(feature_to_feature_mode, f2f_angle_tolerance, f2f_tolerances, f2f_print_data, nullptr);
    return true;
}

void measure_5_point_rectangle::on_tool_list_tool_selected(int)
{
    // Only the feature-to-feature T is filled, since no tool offset of the cycle is bound; this
    // needs mode 8, 9 or 10 to have an effect.
    transfer_feature_tool_offset(*this, roles_);
}

// Nothing to follow up: the validation section is switched off in build_parameters, and there is
// no tool offset of the cycle to mark as automatic.
void measure_5_point_rectangle::on_validation_changed(int, int) {}

bool measure_5_point_rectangle::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(meas_height, clearance_height))
        return false;
    const bool out = outside();
    const double r = operation_tool.effective_radius();
    // Outside always uses the safety distance. Inside does so only when it is active and otherwise
    // starts 1.5 radii off: with a radius of 3 that is 4.5, while an active distance of 5 gives 8.
    const double approach =
        out || cycle::is_active(*safety_distance) ? cycle::real(safety_distance) + r : 1.5 * r;
    // The outcome of these two checks is not used here, so the path is still built after them.
    cycle::note_size_not_above_zero(width);
    cycle::note_size_not_above_zero(height);
    // The three positions are passed together with their active flags, so that an entered 0 can be
    // told from a position that is not in use.
    return path.measure_rectangle_5_point(
        utility::vector_3d(cycle::real(x_axis), cycle::real(y_axis), cycle::real(meas_height)), {0, 1, 2, 3},
        cycle::real(width), cycle::real(height),
        measure_5_point_rectangle_local::face_code(cycle::integer(measuring_face)),
        cycle::real(position_p2_p4), cycle::real(position_p1_p3), cycle::real(position_p4_p5),
        cycle::is_active(*position_p2_p4), cycle::is_active(*position_p1_p3), cycle::is_active(*position_p4_p5),
        approach, cycle::real(clearance_height) + r, !out, out);
}

bool measure_5_point_rectangle::on_prepare_output()
{
    // Works on the handles themselves, so the output method below reads positions that are already
    // in the output plane.
    return move_rectangle_into_output_plane(*this, handles(), true);
}

bool measure_5_point_rectangle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const macro_call_writer out = cycle_writer(*this, writer);
    const variant none;
    const bool outer = outside();
    const double zc = cycle::real(clearance_height);
    const double r = operation_tool.effective_radius();
    // The measuring height lowered by the effective radius: a height of -10 with a radius of 3
    // gives -13.
    const double zm = cycle::real(meas_height) - r;
    open_output(out, *this, roles_, probe_on);
    out.write_protected_move(x_axis->value, y_axis->value, zc, operation_tool.feedrate_transitioning);
    // Inside, the probe is taken down into the rectangle before the macro call, which then gets no
    // Z word. Outside, it stays at the clearance height over the part, and the depth goes into the
    // call as Z instead. The two tests on the variant belong together.
    if (!outer)
        out.write_protected_move(none, none, zm, none);
    using cycle::active_value;
    out.writer.write_sequence_number();
    out.write_macro_call(program_number(out.controller_kind, family_5_point_rectangle));
    out.write_d_width(width->value);
    out.write_e_height(height->value);
    if (outer)
        out.write_z(zm);
    out.write_a_measuring_face(active_value(measuring_face));
    out.write_b_angle_tolerance(active_value(angle_tolerance));
    out.write_h_position_p2_p4(active_value(position_p2_p4));
    out.write_m_position_tolerance(active_value(center_tolerance));
    out.write_q_overtravel(active_value(probe_overtravel));
    // From control version 2018 on, the word holds the bare safety distance; before that the
    // radius is added. A distance of 5 with a radius of 3 gives 5 or 8. Without an active distance
    // the word is left out.
    if (cycle::is_active(*safety_distance))
        out.write_r_radial_clearance(cycle::real(safety_distance) + (out.control_version >= 2018 ? 0.0 : r));
    out.write_s_work_offset(active_value(work_offset));
    out.write_t_point_distance(active_value(position_p4_p5));
    out.write_u_upper_tolerance(active_value(upper_tolerance));
    out.write_v_position_p1_p3(active_value(position_p1_p3));
    out.write_w_print_data(active_value(print_data));
    out.writer.end_line();
    // The probe goes back up to the clearance height before it is switched off and before the
    // datum shift and the results are written.
    out.write_protected_move(none, none, zc, none);
    out.write_probe_off(probe_off);
    write_datum_shift(out, *this, work_offset, datum_setpoint_x, datum_setpoint_y);
    out.assign_result_variables(measurement_results, none, false);
    // The custom tool number row is created for inspection only; in the other categories an empty
    // handle is passed on.
    close_output(out, *this, roles_, custom_tool_number);
    return true;
}

}  // namespace probing::third_party::renishaw::cycles
