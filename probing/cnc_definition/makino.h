// The Makino controller: a Fanuc-style macro control whose seven measuring cycles are G65
// calls of its own macro programs. Its branch, label and work-offset blocks are the ISO ones.
#pragma once

#include "probing/cnc_definition/base.h"

#include <memory>
#include <string>
#include <vector>

struct CycleCategory;

namespace probing {
struct measurement_result;
}

namespace probing::cnc_definition {

class makino : public base {
public:
    struct cycles {
        class measure_angle;
        class measure_4th_axis;
        class measure_width;
        class measure_rectangle;
        class measure_diameter;
        class measure_circle_segment;
        class measure_point;
    };

    using result_ptr = std::shared_ptr<measurement_result>;
    using options = std::vector<cycle::parameter_option>;

    makino();

    // The Fanuc-style set-up (range 600 to 699), then the one surface prototype and the 22
    // cycle prototypes of the catalogue; true.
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
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    bool output_operation_end_label(probe_nci_writer& writer) override;

    // "makino_" + feature + "_" + the category's key.
    static std::wstring cycle_type_key(const std::wstring& feature, const CycleCategory& category);
    // The id of a key of the catalogue (exact, case-sensitive); -1 for any other key.
    static int cycle_type_id(const std::wstring& key);

    static result_ptr make_result_coordinate_setpoint();  // 0
    static result_ptr make_result_coordinate_machine();   // 3
    static result_ptr make_result_center_x_setpoint();    // 4
    static result_ptr make_result_center_x_actual();      // 5
    static result_ptr make_result_center_x_deviation();   // 6
    static result_ptr make_result_center_x_machine();     // 7
    static result_ptr make_result_center_y_setpoint();    // 8
    static result_ptr make_result_center_y_actual();      // 9
    static result_ptr make_result_center_y_deviation();   // 10
    static result_ptr make_result_center_y_machine();     // 11
    static result_ptr make_result_width_setpoint();       // 18
    static result_ptr make_result_width_actual();         // 19
    static result_ptr make_result_angle_actual();         // 25
    static result_ptr make_result_dir_x_plus();           // 29
    static result_ptr make_result_dir_x_minus();          // 30
    static result_ptr make_result_dir_y_plus();           // 31
    static result_ptr make_result_dir_y_minus();          // 32
    static result_ptr make_result_diameter_x_actual();    // 33
    static result_ptr make_result_diameter_y_actual();    // 34
    static result_ptr make_result_diameter_x_deviation(); // 35
    static result_ptr make_result_diameter_y_deviation(); // 36

    // Shared NC writers. Values are null when not written; numbers go through the writer's
    // formats (1 integer, 2 coordinate, 3 angle, 4 real).
    // Records 9750 and 9751 about the custom probe-on lines or G65 P9738; nothing at all for
    // custom lines that are empty.
    static void write_probe_on(probe_nci_writer& writer);
    // The same with 9752, 9753, the probe-off lines and G65 P9739.
    static void write_probe_off(probe_nci_writer& writer);
    // "G0" and the axis words that are not null; nothing when all three are null.
    static void write_rapid_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                                 const utility::variant& z);
    // "G1", the axis words, "F" when given; nothing when no axis is given.
    static void write_feed_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                                const utility::variant& z, const utility::variant& feed);
    // The words "G65" and "P" + the number; no sequence number, no line end.
    static void write_macro_call(probe_nci_writer& writer, int program);
    // "G90 G10 L2 P" (0 to 6) or "G90 G10 L20 P" (7 to 306) with the axis words against
    // #124 to #126, then the datum and work-offset records; false, writing nothing, for a null
    // or any other number.
    static bool write_work_offset_update(probe_nci_writer& writer, const utility::variant& work_offset,
                                         const utility::variant& x, const utility::variant& y,
                                         const utility::variant& z);
    // The IF test of kind 0 to 5 around nominal -/+ tolerance, the P8500 alarm and the label;
    // a label is drawn first, so kind 6 and above use one up, write nothing and answer false.
    static bool write_tolerance_check(probe_nci_writer& writer, int kind, const utility::variant& nominal,
                                      const utility::variant& tolerance);
    // The P9760 tool offset update of axis 0 X, 1 Y or 2 Z; another axis writes a bare line end.
    static void write_tool_offset_update(probe_nci_writer& writer, int axis, const utility::variant& a,
                                         const utility::variant& b, const std::wstring& variable,
                                         const utility::variant& nominal, const utility::variant& tool);
    // The P9730 call: D, H, the axis word and S when given; false, writing nothing, when the D
    // code measures along the axis word's axis or the axis word is not 1 to 3.
    static bool write_angle_measure_call(probe_nci_writer& writer, int d_code, double h, int axis_word,
                                         double axis_value, const utility::variant& s);
    // The P9750 call for the work offset with the T word of update type 1 to 3 and the axis
    // words given; false, writing nothing, for a null value or an offset outside 1 to 306.
    static bool write_angle_offset_update(probe_nci_writer& writer, const utility::variant& work_offset,
                                          int update_type, const utility::variant& x, const utility::variant& y,
                                          const utility::variant& z);

    static std::wstring variable_120();
    static std::wstring variable_121();
    static std::wstring variable_122();
    static std::wstring variable_123();
    static std::wstring variable_124();
    static std::wstring variable_125();
    static std::wstring variable_128();
    static std::wstring variable_129();
    static std::wstring variable_130();
    static std::wstring variable_131();

    // The parameter catalogue: each factory takes the help image key and help text key.
    using parameter_ptr = cycle::parameter_ptr;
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
    static parameter_ptr make_parameter_safety_distance(const std::wstring& image, const std::wstring& text,
                                                        double default_value);
    static parameter_ptr make_parameter_keep_down(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_clearance_height(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                                    const options& choices, const utility::variant& default_value);
    static parameter_ptr make_parameter_datum_setpoint(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_datum_setpoint_x(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_datum_setpoint_y(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_width(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_height(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_diameter(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_angle_1st(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_angle_2nd(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_angle_3rd(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_upper_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_lower_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_position_x_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_position_y_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_position_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_width_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_height_tolerance(const std::wstring& image, const std::wstring& text);
    static parameter_ptr make_parameter_overtravel(const std::wstring& image, const std::wstring& text,
                                                   double default_value);
    static parameter_ptr make_parameter_tool_adjust_offset_number(const std::wstring& image,
                                                                  const std::wstring& text);

    // Help keys that several cycles share.
    static const wchar_t* const datum_setpoint_x_image;
    static const wchar_t* const datum_setpoint_y_image;
    static const wchar_t* const datum_setpoint_image;
    static const wchar_t* const workoffset_image;
    static const wchar_t* const tolerance_image;
    static const wchar_t* const datum_setpoint_text;
    static const wchar_t* const workoffset_text;
    static const wchar_t* const tolerance_text;
    static const wchar_t* const angle_setpoint_x_text;
    static const wchar_t* const angle_setpoint_y_text;
    static const wchar_t* const position_tolerance_text;
};

}  // namespace probing::cnc_definition
