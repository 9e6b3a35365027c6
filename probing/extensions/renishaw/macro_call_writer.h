// The NC output of one Renishaw cycle: how each of the ten controls spells a macro call, an
// address word and a result variable. A cycle's output hook makes one and writes all of its
// NC text through it; the record owns nothing.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/measurement_result.h"
#include "probing/output/written_observer.h"
#include "utility/variant.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing
namespace probing::cnc_definition {
class base;
}

namespace probing::third_party::renishaw {

using result_list = std::vector<std::shared_ptr<measurement_result>>;
using utility::variant;

class macro_call_writer {
public:
    macro_call_writer(probe_nci_writer& writer, int controller_kind, int dialect, int control_version, int plane_id);

    // Calls, blocks and moves. A null value is not set: its word is left out.
    // The call words of program n on the current line; nothing for a kind outside 0 to 9.
    void write_macro_call(int program) const;
    void write_probe_on(bool wanted) const;
    void write_probe_off(bool wanted) const;
    // Nothing when x, y, z and feed are all null.
    void write_protected_move(const variant& x, const variant& y, const variant& z, const variant& feed) const;
    void write_protected_move_with_m(const variant& x, const variant& y, const variant& z, const variant& feed,
                                     const variant& m) const;
    // The web or pocket call, angled for axis 3 or an angle off the multiples of 90 degrees.
    void write_width_call(int axis, double angle, double width, bool keep_r_sign, const variant& r, const variant& z,
                          const variant& h, const variant& m, const variant& q, const variant& s, const variant& t,
                          const variant& custom_tool_number, const variant& f, const variant& w, const variant& u,
                          const variant& v) const;

    // Address words: the letter and the formatted value, on okuma "P<letter>=".
    void write_x(const variant& value) const;
    void write_y(const variant& value) const;
    void write_z(const variant& value) const;
    // The distance between two touches along the axis, a size (written_observer.h): as a real,
    // and (span) as a coordinate.
    void write_x_distance(const variant& value) const;
    void write_y_distance(const variant& value) const;
    void write_x_span(const variant& value) const;
    void write_y_span(const variant& value) const;
    // A displacement along the axis, as a coordinate.
    void write_x_displacement(const variant& value) const;
    void write_y_displacement(const variant& value) const;
    void write_z_displacement(const variant& value) const;
    // A direction in the plane, as write_b_angle and write_c_angle.
    void write_a(const variant& value) const;
    void write_a_measuring_face(const variant& value) const;
    void write_b_angle(const variant& value) const;
    void write_b_angle_tolerance(const variant& value) const;
    void write_b_calibration(const variant& value) const;
    void write_b_feature_count(const variant& value) const;
    void write_b_tool_setter_options(const variant& value) const;
    void write_c_angle(const variant& value) const;
    void write_c_pitch_diameter(const variant& value) const;
    // "CK=" on okuma; none on haas and doosan.
    void write_c_correction(const variant& value) const;
    void write_d(const variant& value) const;
    void write_d_width(const variant& value) const;
    void write_e_height(const variant& value) const;
    void write_e_experience_value(const variant& value) const;
    // The percentage divided by 100.
    void write_f_feedback_percent(const variant& value) const;
    void write_h_tolerance(const variant& value) const;
    void write_h_position_p2_p4(const variant& value) const;
    void write_i_spacing(const variant& value) const;
    void write_i_size_adjustment(const variant& value) const;
    void write_j_spacing(const variant& value) const;
    void write_j_experience_value(const variant& value) const;
    // None on haas and doosan.
    void write_k(const variant& value) const;
    void write_k_experience_value(const variant& value) const;
    // The bore PCD's measuring height: a position on Z.
    void write_k_height(const variant& value) const;
    void write_m_position_tolerance(const variant& value) const;
    void write_m_spare_tool(const variant& value) const;
    // Nothing for 0.
    void write_m_out_of_tolerance(const variant& value) const;
    void write_q_overtravel(const variant& value) const;
    void write_r_radial_clearance(const variant& value) const;
    // The work offset number as the control counts it, the automatic one (-1) from the plane;
    // then the datum and work-offset records.
    void write_s_work_offset(const variant& value) const;
    void write_t_tool_offset(const variant& value) const;
    void write_t_point_distance(const variant& value) const;
    void write_u_upper_tolerance(const variant& value) const;
    void write_u_radial_distance(const variant& value) const;
    void write_v_tolerance_zone(const variant& value) const;
    void write_v_position_p1_p3(const variant& value) const;
    // Nothing for 0; the reporter choices 3 and 4 as "W1.1" and "W2.1".
    void write_w_print_data(const variant& value) const;
    void write_w_spindle_clearance(const variant& value) const;
    // "D" on haas, else "E".
    void write_tool_radius_offset(const variant& value) const;
    // "S" on haas, else "D"; "PR=" on okuma.
    void write_cutter_diameter(const variant& value) const;
    // The text as it stands, without a letter.
    void write_custom_value(const variant& value) const;
    void write_width_x(const variant& value) const;
    void write_width_y(const variant& value) const;
    void write_width_z(const variant& value) const;
    // Negated unless keep_r_sign.
    void write_width_r(const variant& value, bool keep_r_sign) const;
    void write_width_h(const variant& value) const;
    void write_width_m(const variant& value) const;
    void write_width_q(const variant& value) const;
    void write_width_t(const variant& value) const;
    // Nothing for 0; no fixed words.
    void write_width_w(const variant& value) const;
    void write_width_u(const variant& value) const;
    void write_width_v(const variant& value) const;

    // Result variables 135 to 149 as the control spells them; "ERROR" for an unknown kind.
    std::wstring result_variable(int number) const;
    // "[" + actual + "-" + deviation + "]".
    std::wstring setpoint_expression(int actual, int deviation) const;
    std::wstring x_setpoint_expression() const;
    std::wstring x_actual_variable() const;
    std::wstring x_deviation_variable() const;
    std::wstring y_setpoint_expression() const;
    std::wstring y_actual_variable() const;
    std::wstring y_deviation_variable() const;
    std::wstring z_setpoint_expression() const;
    std::wstring z_actual_variable() const;
    std::wstring z_deviation_variable() const;
    std::wstring size_setpoint_expression() const;
    std::wstring size_actual_variable() const;
    std::wstring size_deviation_variable() const;
    std::wstring size_error_variable() const;
    std::wstring height_error_variable() const;
    std::wstring angle_setpoint_expression() const;
    std::wstring x_surface_angle_setpoint_expression() const;
    std::wstring angle_actual_variable() const;
    std::wstring x_surface_angle_actual_variable() const;
    std::wstring angle_deviation_variable() const;
    std::wstring x_surface_angle_deviation_variable() const;
    std::wstring angle_error_variable() const;
    std::wstring y_surface_angle_setpoint_expression() const;
    std::wstring y_surface_angle_actual_variable() const;
    std::wstring y_surface_angle_deviation_variable() const;
    std::wstring direction_indicator_variable() const;
    std::wstring pcd_hole_number_variable() const;

    // Result lines. Every bound result gets its output text; an enabled one also its line.
    // The measuring axis (1 to 3, or null) binds the coordinate results 0 to 2; with
    // skip_first_call_results the results of a first call (coordinate and width) stay.
    void assign_result_variables(const result_list& results, const variant& measuring_axis,
                                 bool skip_first_call_results) const;
    // The enabled results of a first call only.
    void output_first_call_results(const result_list& results, const variant& measuring_axis) const;
    void assign_feature_to_feature_results(const result_list& results) const;
    // Sequence number, value, "=", output text, the translated label upper-cased in
    // parentheses. An empty output text gives a trace line and no line.
    void write_result_line(measurement_result& result) const;

    // Probe status and stylus calibration.
    std::wstring probe_status_variable() const;
    std::wstring probe_triggered_value() const;
    std::wstring probe_not_triggered_value() const;
    std::wstring tool_check_value() const;
    std::wstring calibration_x_radius_variable() const;
    std::wstring calibration_y_radius_variable() const;
    std::wstring calibration_x_offset_variable() const;
    std::wstring calibration_y_offset_variable() const;
    std::wstring calibration_x_setpoint_expression() const;
    std::wstring calibration_y_setpoint_expression() const;
    // Binds the results 70 to 75; a line for each enabled one.
    void write_calibration_results(const result_list& results) const;

    // The controller's incremental work-offset shift of the rotary axis (0 A, 1 B, 2 C) by the
    // angle error, then the post records; nothing for a missing parameter or another axis.
    void write_rotary_axis_offset_update(cnc_definition::base& controller, const cycle::parameter_ptr& work_offset,
                                         const cycle::parameter_ptr& rotary_axis_name) const;

    // Feature to feature: only when the cycle measures relative to the cycle posted before it,
    // which does not itself, and that cycle reports its position.
    void write_bare_feature_to_feature_call(probe_cycle& cycle) const;
    void write_feature_to_feature_call(unsigned mode, probe_cycle& cycle, const cycle::parameter_ptr& b,
                                       const cycle::parameter_ptr& e, const cycle::parameter_ptr& f,
                                       const cycle::parameter_ptr& h, const cycle::parameter_ptr& m,
                                       const cycle::parameter_ptr& s, const cycle::parameter_ptr& t,
                                       const cycle::parameter_ptr& u, const cycle::parameter_ptr& v,
                                       const cycle::parameter_ptr& w, const cycle::parameter_ptr& custom_tool_number,
                                       const result_list& results) const;

    // A custom tool number or If/Then variable counts when it holds a value that is not an empty
    // text.
    static bool is_custom_value_set(const variant& value);

    probe_nci_writer& writer;
    int controller_kind;
    int dialect;
    int control_version;
    int plane_id;

private:
    bool is_known_kind() const;
    // The common word writer: the letter (or the okuma prefix, "P" + letter + "=" when
    // empty) joined to the value in the format; the okuma format when given.
    void write_address(const variant& value, const std::wstring& letter, int format_id,
                       const std::wstring& okuma_prefix = {}, int okuma_format_id = 0,
                       written_role role = written_role::none) const;
    void write_probe_block(bool wanted, bool configured, const std::vector<std::wstring>& lines, int begin_code,
                           int end_code, int family) const;
    void write_feature_to_feature_program() const;
};

}  // namespace probing::third_party::renishaw
