// The Siemens controller: its software versions and work offsets, the cycle keys and ids, the
// parameter catalogue with its option lists, the measurement results, the help keys of its
// cycles, and its branch and label writers.
#pragma once

#include "probing/cnc_definition/base.h"

#include <memory>
#include <string>
#include <vector>

// Declared at global scope because it does not belong to `probing`. `cycle_type_key` takes it by
// reference only, so the incomplete type is enough here. Moved inside the namespace, this line
// would declare a different type, and callers holding the global one could no longer pass it.
struct CycleCategory;

namespace probing {
// The incomplete type is enough for the `std::shared_ptr` returns of the result functions below.
// Code that reads the members of a result needs the full definition.
struct measurement_result;
}

namespace probing::cnc_definition {

// Joins NC output that works on an object with a static catalogue that needs none. A new object
// has no version yet; `initialise` finds it and sets `version_index`. The output methods write to
// the `probe_nci_writer` they are given. The `make_`, `options_`, `text_key_` and `image_key_`
// functions are static and cannot read `version_index`, so a caller passes the index to those that
// depend on it.
class siemens : public base {
public:
    // The cycle classes, each defined in its own file. Inside this class the base's cycle list
    // is `base::cycles`.
    struct cycles {
        // These are bare names until a defining file is included; creating a cycle or calling into
        // it before that does not compile. A definition outside is spelled `class
        // siemens::cycles::measure_contour`. A new cycle class must be declared in this list
        // first, since a nested class cannot be added from outside.
        class measure_contour;
        class measure_angle;
        class measure_plane;
        class measure_ridge;
        class measure_rectangle;
        class measure_circle;
        class measure_circle_segment;
        class measure_point;
        class measure_corner;
        class measure_corner_4_points;
        // The calibration cycles stand in the same scope as the measuring ones, so code that names
        // them uses the same `siemens::cycles::` prefix.
        class calibrate_length;
        class calibrate_radius_in_ring;
        class calibrate_radius_on_edge;
        class calibrate_on_ball;
    };
    // The output context of one cycle's NC text (cycle_writer.h).
    class cycle_writer;

    // Construction does not select a version. Until `initialise` has run, `version_index` is -1,
    // which lies below both version thresholds of the option lists, so an index passed on too
    // early selects the shorter lists instead of failing.
    siemens();
    // The `override` compiles only while the base destructor is virtual, which is also what makes
    // deleting a controller through a `base` pointer run this destructor.
    ~siemens() override;

    // Reads the settings in scope; false (after one trace line) for an unknown version.
    bool initialise() override;
    // The branches always answer true; slots 6 and 7 write nothing and answer false.
    bool output_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                 const cycle::validation_block& block, const std::wstring& condition,
                                 const std::wstring& second_condition) override;
    // Has the same parameter list as the tolerance branch above and the tool tolerance branch
    // below. A call to the wrong one of the three therefore compiles; only the name decides which
    // branch is written. The two condition texts also share a type, so their order matters.
    bool output_probe_triggered_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                       const cycle::validation_block& block, const std::wstring& condition,
                                       const std::wstring& second_condition) override;
    // Kept apart from `output_tolerance_branch` although the arguments match. A change to the
    // shared parameter list must be made in `base` and in each override, or the `override` check
    // stops the build.
    bool output_tool_tolerance_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                      const cycle::validation_block& block, const std::wstring& condition,
                                      const std::wstring& second_condition) override;
    // Takes no condition texts, unlike the three branches above. Whatever decides the jump has to
    // come from the validation block or from the object.
    bool output_goto_option_branch(probe_nci_writer& writer, int operation_id, int cut_number,
                                   const cycle::validation_block& block) override;
    // The offset arrives as a variant, which can hold null as well as a number, so the parameter
    // type alone does not promise an integer.
    bool output_work_offset_shift(probe_nci_writer& writer, bool flag, const utility::variant& work_offset,
                                  const cycle::macro_arguments& axes) override;
    // The id comes before the number and both are `int`, so swapped arguments compile. The label
    // written here has to match what `operation_target` names in a jump: a number from the label
    // pool keyed by the operation id, or "PRB_OP_LABEL_" and the operation position, for example
    // "PRB_OP_LABEL_3". Changing one side alone leaves a GOTO without its target.
    bool output_operation_label(int operation_id, int operation_number, probe_nci_writer& writer) override;
    // The target of jumps to the program end. It has to agree with `end_target`, which names
    // either the end label of the pool or "PRB_PROGRAM_END", depending on the label style.
    bool output_operation_end_label(probe_nci_writer& writer) override;

    // The index of a version text (ASCII letters lower-cased, whole text): 0 "v1_5" to
    // 9 "v4_8_sp2"; -1 when unknown.
    static int software_versions(const std::wstring& version);
    // "siemens_<number>_<feature>_<category key>".
    static std::wstring cycle_type_key(int number, const std::wstring& feature, const CycleCategory& category);
    // The id of a cycle key (exact), 50001 to 50065; -1 when unknown.
    static int cycle_type_id(const std::wstring& key);
    // Not null and reads as the integer 1.
    static bool value_is_one(const utility::variant& value);
    // "$AC_MEA[<n>] <> 0" and "$AC_MEA[<n>] == 0".
    static std::wstring probe_triggered_condition(int probe_number);
    // The exact opposite of the condition above: for probe 2 the pair is "$AC_MEA[2] <> 0" and
    // "$AC_MEA[2] == 0", and for one value of the variable exactly one of them holds. Exchanging
    // the two in a branch inverts its meaning without an error. The probe number goes into the
    // brackets, so both must be given the same one.
    static std::wstring probe_not_triggered_condition(int probe_number);

    // Throughout this catalogue the image key comes first and the text key second. Both are wide
    // strings, so swapped arguments compile and show up only in the resulting parameter. A
    // matching call is `make_parameter_x_axis(image_key_point_x1(), text_key_point_x())`.
    static cycle::parameter_ptr make_parameter_x_axis(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_z_axis(const std::wstring& image_key, const std::wstring& text_key);
    // The disabled form has the same signature as the plain one, so changing between them means
    // calling another function, not passing a flag. The measuring height further down has such a
    // pair too.
    static cycle::parameter_ptr make_parameter_x_axis_disabled(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_disabled(const std::wstring& image_key, const std::wstring& text_key);
    // From here to the setpoints, the X and Y functions repeat for different roles. The keys do
    // not select the axis: an X function given a Y key still compiles, so function, image and text
    // have to be chosen together.
    static cycle::parameter_ptr make_parameter_x_axis_center(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_center(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_x_axis_corner(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_corner(const std::wstring& image_key, const std::wstring& text_key);
    // The first and second positions are separate functions with equal signatures. A cycle that
    // needs both makes two calls, each with its own keys.
    static cycle::parameter_ptr make_parameter_x_axis_1st(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_1st(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_x_axis_2nd(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_2nd(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_x_axis_setpoint(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_setpoint(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_edge_2nd_position(const std::wstring& image_key, const std::wstring& text_key);
    // The spacings are not symmetric between the axes: X has p1, p2 and p3, while Y has only p3
    // and p4. Code that loops over points or derives a Y name from an X name has to allow for
    // that.
    static cycle::parameter_ptr make_parameter_x_axis_spacing_p1(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_x_axis_spacing_p2(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_x_axis_spacing_p3(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_spacing_p3(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_y_axis_spacing_p4(const std::wstring& image_key, const std::wstring& text_key);
    // The set of dimensions depends on the shape. A rib and a pocket each have a width and a
    // height, a groove has only a width, and the hole, ring and sphere functions that follow take
    // a diameter.
    static cycle::parameter_ptr make_parameter_groove_width(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_rib_width(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_rib_height(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_pocket_width(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_pocket_height(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_hole_diameter(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_ring_diameter(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_sphere_diameter(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_meas_height(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_meas_height_disabled(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_meas_path(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_clearance_height(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_distance_from_start_position(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_angle_setpoint(const std::wstring& image_key, const std::wstring& text_key);
    // The two numbered setpoints stand beside the unnumbered `make_parameter_angle_setpoint`. All
    // three take the same arguments, so a cycle with two angles must avoid calling one of them
    // twice.
    static cycle::parameter_ptr make_parameter_angle_1st_setpoint(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_angle_2nd_setpoint(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_angle_tolerance(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_safe_area(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_start_angle_45(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_start_angle(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_increment_angle(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_edge_angle(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_opening_angle(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_corner(const std::wstring& image_key, const std::wstring& text_key);
    // The 2d and 3d forms are separate functions, so the choice is made in the calling cycle and
    // not by an argument.
    static cycle::parameter_ptr make_parameter_meas_axis_2d(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_meas_axis_3d(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_meas_direction(const std::wstring& image_key, const std::wstring& text_key);
    // Lower comes before upper here, while the text and image keys below list upper first. Pair
    // them by name and not by position.
    static cycle::parameter_ptr make_parameter_lower_tolerance(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_upper_tolerance(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_work_offset_range(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_dimension_difference_check(const std::wstring& image_key, const std::wstring& text_key);
    // The list and the default are arguments because a static function cannot read them from a
    // controller object. The caller has to pass the offsets that suit its controller and a default
    // that belongs to them.
    static cycle::parameter_ptr make_parameter_work_offset(const std::wstring& image_key, const std::wstring& text_key, const std::vector<cycle::parameter_option>& work_offsets, const utility::variant& default_value);
    static cycle::parameter_ptr make_parameter_correction_target(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_correction_type(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_correction_tool_inverted(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_correction_tool_type(const std::wstring& image_key, const std::wstring& text_key);
    // The name, number and number-as-name forms are the three results that
    // `make_parameter_correction_tool` chooses between. With a `tool_call_type` of 1 it takes the
    // name form and with 2 the number-as-name form; 0, 3 or -1 all end in the number form, so an
    // unexpected type raises no error.
    static cycle::parameter_ptr make_parameter_correction_tool_name(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_correction_tool_number(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_correction_tool_number_as_name(const std::wstring& image_key, const std::wstring& text_key);
    // Needs the version because its option list, `options_correction_tool_offset`, grows above
    // index 2. Index 2 still gives the shorter list and index 3 the longer one.
    static cycle::parameter_ptr make_parameter_correction_tool_offset(const std::wstring& image_key, const std::wstring& text_key, int version_index);
    static cycle::parameter_ptr make_parameter_correction_tool_d_number(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_use_dimensional_tolerance_for_tool_offset(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_protection_zone(const std::wstring& image_key, const std::wstring& text_key);
    // Takes the version index since the range of probe numbers depends on it; see
    // `options_probe_number`. The index must come from a controller whose `initialise` succeeded,
    // or the smaller range applies.
    static cycle::parameter_ptr make_parameter_probe_number(const std::wstring& image_key, const std::wstring& text_key, int version_index);
    static cycle::parameter_ptr make_parameter_spindle_reversal(const std::wstring& image_key, const std::wstring& text_key);
    // Unlike the plain spindle reversal above, this form depends on the version, so the two cannot
    // share one option list.
    static cycle::parameter_ptr make_parameter_spindle_reversal_align(const std::wstring& image_key, const std::wstring& text_key, int version_index);
    // The default count is an argument, so each calling cycle can start from its own number of
    // repeated measurements.
    static cycle::parameter_ptr make_parameter_number_of_measurements_at_location(const std::wstring& image_key, const std::wstring& text_key, int default_count);
    static cycle::parameter_ptr make_parameter_number_of_measurements_points(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_positioning(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_alarm(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_retracting_mode(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_adapt_probe_length(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_parameters_field_number(const std::wstring& image_key, const std::wstring& text_key);
    // This and the five calibration functions after it each have an options function with the same
    // ending below, such as `options_calibration_ring_direction`. When a choice changes, look at
    // the parameter and its list together. `make_parameter_calibration_edge_2nd_position` has no
    // such list.
    static cycle::parameter_ptr make_parameter_calibration_ring_start_at_center(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_determine_position_deviation(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_ring_direction(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_edge_direction(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_positioning_type(const std::wstring& image_key, const std::wstring& text_key);
    static cycle::parameter_ptr make_parameter_calibration_infeed_type(const std::wstring& image_key, const std::wstring& text_key);
    // 1 the name form, 2 the number-as-name form, any other the number form.
    static cycle::parameter_ptr make_parameter_correction_tool(const std::wstring& image_key,
                                                               const std::wstring& text_key, int tool_call_type);

    // The option functions return their lists by value. A caller may filter or extend its copy
    // without changing what the next caller receives.
    static std::vector<cycle::parameter_option> options_correction_target();
    static std::vector<cycle::parameter_option> options_positioning();
    // Takes no version, in contrast to the align list that follows. An option added here does not
    // reach that list by itself, and the reverse holds too.
    static std::vector<cycle::parameter_option> options_spindle_reversal();
    // One more option above index 2.
    static std::vector<cycle::parameter_option> options_spindle_reversal_align(int version_index);
    // One more option above index 2.
    static std::vector<cycle::parameter_option> options_correction_tool_offset(int version_index);
    // The tool type, inversion and correction type lists take no version index, so each has the
    // same options for index 0 as for index 9.
    static std::vector<cycle::parameter_option> options_correction_tool_type();
    static std::vector<cycle::parameter_option> options_number_of_measurements_points();
    static std::vector<cycle::parameter_option> options_correction_tool_inverted();
    static std::vector<cycle::parameter_option> options_correction_type();
    // 0 to 12, or 0 to 40 above index 4.
    static std::vector<cycle::parameter_option> options_probe_number(int version_index);
    // These last lists do not depend on the version either. The probe number list above does:
    // index 4 or lower, including -1, gives the 13 values 0 to 12, and index 5 or higher gives the
    // 41 values 0 to 40.
    static std::vector<cycle::parameter_option> options_adapt_probe_length();
    static std::vector<cycle::parameter_option> options_calibration_ring_start_at_center();
    static std::vector<cycle::parameter_option> options_calibration_determine_position_deviation();
    static std::vector<cycle::parameter_option> options_calibration_ring_direction();
    static std::vector<cycle::parameter_option> options_calibration_edge_direction();
    static std::vector<cycle::parameter_option> options_calibration_positioning_type();
    static std::vector<cycle::parameter_option> options_calibration_infeed_type();

    // Each result function takes no argument and returns a shared pointer, so the holders of a
    // result keep it alive together. The corner and angle results exist in a plain and an `mcs`
    // form; choosing the wrong form compiles, since the types are equal.
    static std::shared_ptr<measurement_result> make_result_corner_x_actual();
    static std::shared_ptr<measurement_result> make_result_corner_y_actual();
    static std::shared_ptr<measurement_result> make_result_mcs_corner_x_actual();
    static std::shared_ptr<measurement_result> make_result_mcs_corner_y_actual();
    static std::shared_ptr<measurement_result> make_result_mcs_angle_actual();
    // A diameter has a setpoint and an actual value here, while a width has a deviation as well. A
    // cycle cannot assume that each dimension offers all three.
    static std::shared_ptr<measurement_result> make_result_diameter_setpoint();
    static std::shared_ptr<measurement_result> make_result_diameter_actual();
    static std::shared_ptr<measurement_result> make_result_width_setpoint();
    static std::shared_ptr<measurement_result> make_result_width_actual();
    static std::shared_ptr<measurement_result> make_result_width_deviation();
    static std::shared_ptr<measurement_result> make_result_angle_actual();
    static std::shared_ptr<measurement_result> make_result_angle_offset_value();
    static std::shared_ptr<measurement_result> make_result_safe_area();
    static std::shared_ptr<measurement_result> make_result_empirical_value();
    static std::shared_ptr<measurement_result> make_result_d_or_wo_number();
    static std::shared_ptr<measurement_result> make_result_measuring_cycle_number();
    static std::shared_ptr<measurement_result> make_result_measuring_version();
    static std::shared_ptr<measurement_result> make_result_tool_name();
    // The trigger point results cover three axes, two directions and two kinds of value, which
    // makes 3 x 2 x 2 = 12 functions. The eight for the first and second axis stand here; those
    // for the third follow after the alarm number.
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_1st_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_1st_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_2nd_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_2nd_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_1st_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_1st_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_2nd_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_2nd_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_wo_range();
    static std::shared_ptr<measurement_result> make_result_probe_number();
    static std::shared_ptr<measurement_result> make_result_alarm_number();
    // Completes the trigger point set with the third axis. A change to the naming or form of the
    // first two axes has to be carried over to these four as well.
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_3rd_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_3rd_axis_actual();
    static std::shared_ptr<measurement_result> make_result_trigger_point_minus_3rd_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_trigger_point_plus_3rd_axis_deviation();
    static std::shared_ptr<measurement_result> make_result_probe_length();
    static std::shared_ptr<measurement_result> make_result_trigger_angle();
    static std::shared_ptr<measurement_result> make_result_zero_offset_area();

    // The text key functions return keys by value and take no argument, so they can be called
    // before `initialise`. They supply the second argument of the `make_parameter_` functions.
    static std::wstring text_key_point_x();
    static std::wstring text_key_point_y();
    static std::wstring text_key_point_x1();
    static std::wstring text_key_point_y1();
    static std::wstring text_key_center_x();
    static std::wstring text_key_center_y();
    static std::wstring text_key_angle_tolerance();
    static std::wstring text_key_clearance_height();
    static std::wstring text_key_measuring_axis();
    static std::wstring text_key_measuring_axis_xy();
    static std::wstring text_key_measuring_direction();
    static std::wstring text_key_measuring_height();
    static std::wstring text_key_probe_overtravel();
    static std::wstring text_key_safety_distance();
    static std::wstring text_key_datum_setpoint_x();
    static std::wstring text_key_datum_setpoint_y();
    static std::wstring text_key_workoffset();
    static std::wstring text_key_tolerance_upper();
    static std::wstring text_key_tolerance_lower();
    static std::wstring text_key_width();
    static std::wstring text_key_height();
    static std::wstring text_key_diameter();
    static std::wstring text_key_angle_setpoint_x();
    static std::wstring text_key_angle_setpoint_y();
    static std::wstring text_key_starting_angle();
    static std::wstring text_key_incremental_angle();
    static std::wstring text_key_measurement_points();
    // The corner texts exist once, whereas the corner images below are split into inside and
    // outside. Both kinds of corner cycle therefore share these texts and differ in the image key
    // they pair with them.
    static std::wstring text_key_corner_corners();
    static std::wstring text_key_corner_spacing_x1();
    static std::wstring text_key_corner_spacing_x2();
    static std::wstring text_key_corner_spacing_y1();
    static std::wstring text_key_corner_spacing_y2();
    static std::wstring text_key_corner_edge_angle();
    static std::wstring text_key_corner_opening_angle();
    // Names three spacings only: X from P1 to P2, and X and Y from P1 to P3. There is no Y spacing
    // from P1 to P2, and the plane image keys have the same gap.
    static std::wstring text_key_plane_x_p1_p2_spacing();
    static std::wstring text_key_plane_x_p1_p3_spacing();
    static std::wstring text_key_plane_y_p1_p3_spacing();
    static std::wstring text_key_protection_zone();
    static std::wstring text_key_distance_from_start_position();
    static std::wstring text_key_probe_number();
    static std::wstring text_key_spindle_reversal();
    static std::wstring text_key_measurements_at_position();
    static std::wstring text_key_positioning();
    // Several correction texts follow, but the image side has the single `image_key_corrections`,
    // so these parameters have no image key of their own name.
    static std::wstring text_key_correction_name();
    static std::wstring text_key_correction_offset();
    static std::wstring text_key_correction_d_number();
    static std::wstring text_key_correction_inverted();
    static std::wstring text_key_correction_target();
    static std::wstring text_key_correction_type();
    static std::wstring text_key_use_dimensional_tolerance();
    // The image key functions supply the first argument of the `make_parameter_` functions. Not
    // each text key has a counterpart here: positioning, the distance from the start position and
    // the use of dimensional tolerance have none under their own names.
    static std::wstring image_key_angle_tolerance();
    static std::wstring image_key_clearance_height();
    static std::wstring image_key_measuring_axis();
    static std::wstring image_key_measuring_axis_xy();
    static std::wstring image_key_measuring_direction();
    static std::wstring image_key_measuring_height();
    static std::wstring image_key_probe_overtravel();
    static std::wstring image_key_safety_distance();
    static std::wstring image_key_datum_setpoint_x();
    static std::wstring image_key_datum_setpoint_y();
    static std::wstring image_key_workoffset();
    static std::wstring image_key_tolerance_upper();
    static std::wstring image_key_tolerance_lower();
    static std::wstring image_key_corrections();
    static std::wstring image_key_protection_zone();
    static std::wstring image_key_probe_number();
    static std::wstring image_key_spindle_reversal();
    static std::wstring image_key_measurements_at_position();
    static std::wstring image_key_angle_setpoint_x();
    static std::wstring image_key_angle_setpoint_y();
    // The nine inside keys are matched one for one by the nine outside keys after them. A cycle
    // has to take its whole set from one group, because a mixed set compiles and would show images
    // of different corner kinds.
    static std::wstring image_key_corner_inside_x1();
    static std::wstring image_key_corner_inside_y1();
    static std::wstring image_key_corner_inside_corners();
    static std::wstring image_key_corner_inside_spacing_x1();
    static std::wstring image_key_corner_inside_spacing_x2();
    static std::wstring image_key_corner_inside_spacing_y1();
    static std::wstring image_key_corner_inside_spacing_y2();
    static std::wstring image_key_corner_inside_edge_angle();
    static std::wstring image_key_corner_inside_opening_angle();
    static std::wstring image_key_corner_outside_x1();
    static std::wstring image_key_corner_outside_y1();
    static std::wstring image_key_corner_outside_corners();
    static std::wstring image_key_corner_outside_spacing_x1();
    static std::wstring image_key_corner_outside_spacing_x2();
    static std::wstring image_key_corner_outside_spacing_y1();
    static std::wstring image_key_corner_outside_spacing_y2();
    static std::wstring image_key_corner_outside_edge_angle();
    static std::wstring image_key_corner_outside_opening_angle();
    // Web and pocket offer the same five keys: the two positions, width, height and angle. A key
    // added for one usually needs its partner in the other.
    static std::wstring image_key_web_x1();
    static std::wstring image_key_web_y1();
    static std::wstring image_key_web_width();
    static std::wstring image_key_web_height();
    static std::wstring image_key_web_angle_angle();
    static std::wstring image_key_pocket_x1();
    static std::wstring image_key_pocket_y1();
    static std::wstring image_key_pocket_width();
    static std::wstring image_key_pocket_height();
    static std::wstring image_key_pocket_angle_angle();
    // Bore and boss have the same six keys. Only the first three carry `4_points` in their names;
    // the starting angle, incremental angle and measurement point keys do not, so a name cannot be
    // built from one common prefix.
    static std::wstring image_key_bore_4_points_x1();
    static std::wstring image_key_bore_4_points_y1();
    static std::wstring image_key_bore_4_points_diameter();
    static std::wstring image_key_bore_starting_angle();
    static std::wstring image_key_bore_incremental_angle();
    static std::wstring image_key_bore_measurement_points();
    static std::wstring image_key_boss_4_points_x1();
    static std::wstring image_key_boss_4_points_y1();
    static std::wstring image_key_boss_4_points_diameter();
    static std::wstring image_key_boss_starting_angle();
    static std::wstring image_key_boss_incremental_angle();
    static std::wstring image_key_boss_measurement_points();
    static std::wstring image_key_point_x1();
    static std::wstring image_key_point_y1();
    static std::wstring image_key_plane_x1();
    static std::wstring image_key_plane_y1();
    static std::wstring image_key_plane_x_p1_p2_spacing();
    static std::wstring image_key_plane_x_p1_p3_spacing();
    static std::wstring image_key_plane_y_p1_p3_spacing();

    // -1 until `initialise` finds the version.
    int version_index = -1;
};

}  // namespace probing::cnc_definition
