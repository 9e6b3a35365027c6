// The MillPlus controller: its software versions, work offsets and cycle catalogue, the
// parameter catalogue of its G6xx cycles, the probe-on, probe-off and positioning blocks, and
// the writers of the tolerance branch and the labels.
#pragma once

#include "probing/cnc_definition/base.h"

#include <memory>
#include <string>
#include <vector>

struct CycleCategory;

namespace probing {
class probe_cycle;
struct measurement_result;
}  // namespace probing

namespace probing::cnc_definition {

class millplus : public base {
public:
    // The G6xx cycles, each defined in its own files under millplus/. The name hides the
    // base's cycle list, which is `base::cycles` here.
    struct cycles {
        class measure_angle;             // G620
        class measure_point;             // G621
        class measure_corner;            // G622 outside, G623 inside
        class measure_rectangle;         // G626 outside, G627 inside
        class measure_diameter;          // G628 outside, G629 inside
        class measure_3_surface_points;  // G631
        class measure_two_holes;         // G633
        class measure_center_4_holes;    // G634
    };

    // The help-key texts the cycles share.
    struct keys {
        static std::wstring empty();
        static std::wstring generic_offset_linear();
        static std::wstring generic_lower_tolerance();
        static std::wstring generic_upper_tolerance();
    };

    // The output context of one cycle's NC text; the writer is not owned. While
    // rapid_word_written is set, a positioning block leaves "G0" out unless forced.
    struct cycle_writer {
        probe_nci_writer& writer;
        bool rapid_word_written = true;
    };

    // What write_branch_action needs of its branch.
    struct branch_context {
        probe_nci_writer& writer;
        std::wstring continue_label;
        std::wstring end_label;
    };

    millplus();

    bool initialise() override;
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    // MillPlus has no probe-triggered, tool-tolerance, goto-option or work-offset-shift
    // output: these write nothing and answer false.
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;

    // 510, 520, 600 or 610 for the sub-name "V510" ... "V610" in any letter case (whole
    // text); -1 for any other.
    static int version_number(const std::wstring& sub_name);
    // "millplus_" + name + "_" + the category's key.
    static std::wstring cycle_type_key(const std::wstring& name, const CycleCategory& category);
    // 30001 to 30033 for the keys of the eleven cycle names in the three categories (exact,
    // case-sensitive); -1 for any other text.
    static int cycle_type_id(const std::wstring& key);

    // The NC of one validation action of the tolerance branch.
    static void write_branch_action(const branch_context& context, int action, int goto_id,
                                    const std::wstring& comment);

    // The post's probe-on or probe-off lines, one block each, between their marks.
    static void write_probe_on_block(probe_nci_writer& writer);
    static void write_probe_off_block(probe_nci_writer& writer);
    // One block with the X, Y and Z words that are not null, in the coordinate format;
    // "G0" first when forced or while the context's flag is clear. Nothing when all are null.
    static void write_rapid_position(cycle_writer& context, const utility::variant& x, const utility::variant& y,
                                     const utility::variant& z, bool force_rapid_word);

    static std::vector<cycle::parameter_option> options_target_offset();
    static std::vector<cycle::parameter_option> options_target_offset_linear();

    // The parameter catalogue: one factory per key, each call a new parameter with the
    // caller's help keys.
    static cycle::parameter_ptr make_parameter_x_axis(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_y_axis(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_x_axis_1st(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_y_axis_1st(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_z_axis_1st(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_x_axis_2nd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_y_axis_2nd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_z_axis_2nd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_x_axis_3rd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_y_axis_3rd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_z_axis_3rd(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_x_axis_4th(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_y_axis_4th(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_z_axis_4th(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_meas_axis_2d(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_meas_axis_3d(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_meas_direction(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_meas_height(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_safety_distance(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_clearance_height(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_retract_to_clearance(const std::wstring& image,
                                                                    const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measuring_feed(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_offset(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_offset_linear(const std::wstring& image,
                                                                    const std::wstring& text);
    static cycle::parameter_ptr make_parameter_angle_setpoint(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_setpoint(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_setpoint_1(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_setpoint_2(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_target_setpoint_3(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_1(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_2(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_3(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_4(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_5(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_6(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_measured_value_7(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_width(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_height(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_radius(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_start_angle(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_step_angle(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_upper_tolerance(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_lower_tolerance(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_probe_overtravel(const std::wstring& image, const std::wstring& text);
    static cycle::parameter_ptr make_parameter_distance_to_corner(const std::wstring& image,
                                                                  const std::wstring& text);
    static cycle::parameter_ptr make_parameter_corner_number(const std::wstring& image, const std::wstring& text);

    // Results only MillPlus cycles measure; each call a new optional result.
    static std::shared_ptr<measurement_result> make_result_coordinate_setpoint();
    static std::shared_ptr<measurement_result> make_result_width_setpoint();
    static std::shared_ptr<measurement_result> make_result_width_actual();
    static std::shared_ptr<measurement_result> make_result_width_deviation();
};

}  // namespace probing::cnc_definition
