// The Okuma controller: G15 H work offsets, "VC" variables, the catalogue of its measuring
// cycles, which post CALL OO subprogram calls, and the ISO branches with "NL" labels.
#pragma once

#include "probing/cnc_definition/base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CycleCategory;

namespace probing {
struct measurement_result;
}

namespace probing::cnc_definition {

struct branch_writer;

class okuma : public base {
public:
    struct cycles {
        class measure_angle;
        class measure_width;
        class measure_rectangle;
        class measure_diameter;
        class measure_point;
    };

    using parameter_ptr = cycle::parameter_ptr;
    using result_ptr = std::shared_ptr<measurement_result>;
    using result_list = std::vector<result_ptr>;
    using options = std::vector<cycle::parameter_option>;
    using value = utility::variant;

    okuma();

    // Tool-tip flag, G15 H1 to H400 (H10 with mill-turn), default 1, "VC", the settings'
    // ranges or 50 to 99; then, unless the sub-name is "Lathe", the one surface prototype
    // and the fifteen cycle prototypes. True.
    bool initialise() override;
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;
    // Writes nothing; false.
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;

    // "okuma_" + name + "_" + the category's key.
    static std::wstring cycle_type_key(const std::wstring& name, const CycleCategory& category);
    // 80001 to 80015 for the fifteen keys (exact, case-sensitive); -1 for any other key.
    static int cycle_type_id(const std::wstring& key);
    // "NL" and three characters coding n div 1225, (n mod 1225) div 35 and n mod 35.
    static std::wstring label_text(std::uint64_t number);
    // One validation action of a branch, with Okuma labels.
    static void write_branch_action(const branch_writer& context, int action, int goto_id, std::wstring comment);

    // The parameter catalogue: each factory takes the help image key and help text key.
    static parameter_ptr make_parameter_x_axis(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_y_axis(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_x_axis_1st(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_y_axis_1st(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_x_axis_2nd(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_y_axis_2nd(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_meas_axis_2d(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_meas_axis_3d(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_meas_direction(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_meas_height(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_safety_distance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_clearance_height(const std::wstring& image, const std::wstring& text);
    // Optional and switched off.
    static parameter_ptr make_parameter_probe_overtravel(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                                    const options& choices, const value& default_value);
    static parameter_ptr make_parameter_diameter(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_width(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_height(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_x_axis_setpoint(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_y_axis_setpoint(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_angle_setpoint(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_meas_axis_setpoint(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_permissible_center_error(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_permissible_distance_error(const std::wstring& image,
                                                                   const std::wstring& text);
    static parameter_ptr make_parameter_permissible_error(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_ignore_excessive_error(const std::wstring& image, const std::wstring& text);
    // The framework's -45 to 45 pair.
    static cycle::limits angle_limits_45();

    static result_ptr make_result_center_x_actual();  // 10
    static result_ptr make_result_center_y_actual();  // 13
    static result_ptr make_result_width_actual();     // 22

    // NC blocks. A null value is not given: its word is left out.
    // "G0" and the given X, Y, Z (coordinate format); nothing when none is given.
    static void write_rapid_position(probe_nci_writer& writer, const value& x, const value& y, const value& z);
    // "G31", the given X, Y, Z and F (real format); nothing when none is given.
    static void write_skip_move(probe_nci_writer& writer, const value& x, const value& y, const value& z,
                                const value& feed);
    // The words "CALL" and "OO" + the number of at least two digits; no block of its own.
    static void write_macro_call(probe_nci_writer& writer, int macro);
    // "POVT=" (real format) when given.
    static void write_overtravel_word(probe_nci_writer& writer, const value& overtravel);
    // Records 9750 and 9751 about "M130" and CALL OO18, or about the post's probe-on lines;
    // nothing at all when the post switches its lines on and gives none.
    static void write_probe_on_block(probe_nci_writer& writer);
    // Records 9752 and 9753 about CALL OO19 and "M131", or about the post's probe-off lines.
    static void write_probe_off_block(probe_nci_writer& writer);
    // CALL OO10 along axis 1 X, 2 Y or 3 Z; CALL OO20 with the setpoint (0 when empty) when
    // a work offset is given.
    static void write_point_call(probe_nci_writer& writer, int axis, double position, double approach,
                                 const value& overtravel, const value& permissible_error,
                                 const value& ignore_excessive_error, const value& work_offset,
                                 const value& setpoint);
    // CALL OO10 with PMOD=11 (X) or 12 (Y); CALL OO20 when a work offset is given.
    static void write_width_call(probe_nci_writer& writer, int axis, double width, const value& depth,
                                 const value& approach, const value& overtravel, const value& center_error,
                                 const value& distance_error, const value& ignore_excessive_error,
                                 const value& work_offset, const value& setpoint);
    // CALL OO10 with PMOD=6 (boss) or 7 (bore); CALL OO20 with both setpoints when a work
    // offset is given.
    static void write_diameter_call(probe_nci_writer& writer, double diameter, bool outside, const value& depth,
                                    const value& approach, const value& overtravel, const value& center_error,
                                    const value& distance_error, const value& ignore_excessive_error,
                                    const value& work_offset, const value& x_setpoint, const value& y_setpoint);
    // The controller variable of a result: by the axis for ids 0 to 8, fixed for 10, 13, 19,
    // 22 and 25; empty for any other.
    static std::wstring result_variable(int result_id, const value& axis);
    // For each result the filter takes (all for an empty filter; else those in it when
    // `take_listed`, the others when not): its variable, or "ERROR", as its output, and for a
    // chosen one "target = variable (LABEL)".
    static void write_result_assignments(probe_nci_writer& writer, const result_list& results, const value& axis,
                                         const std::vector<int>& filter, bool take_listed);
};

}  // namespace probing::cnc_definition
