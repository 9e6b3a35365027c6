// The arguments of the Siemens call writers as records with null defaults, so that a test row
// names only what it sets.
#pragma once

#include "probing/cnc_definition/siemens/cycle_writer.h"

namespace siemens_test {

using value = utility::variant;
using writer_t = probing::cnc_definition::siemens::cycle_writer;

// A default record already describes an accepted call: variant 5 at corner 1 with both flags off.
// With just the probe set to 1, a positional writer gives CYCLE961(10005,,1 and nineteen more
// commas. The corner number becomes the ten-thousands digit of the first argument, so corner 3
// with variant 6 and a work offset reads 30106.
struct args961 {
    int measuring_variant = 5;
    bool correct_work_offset = false;
    bool protection_zone = false;
    int corner = 1;
    value work_offset, correction_type, probe_number;
    // The entries go out one by one in index order, and a null entry keeps its place: with entries
    // 0 and 2 set to 1.5 and 2.5, the positional call reads 1.5,,2.5.
    value set_values[8];
    value nominal_x, nominal_y, start_angle, increment_angle, infeed_depth, meas_path, safe_area,
        measurements_at_location;

    // The list has to follow the parameter order of write_cycle961. Most arguments share the type
    // value, so two swapped names would still compile and show up as wrong output at run time.
    // Being const, the call leaves the record ready for another writer.
    void write(writer_t& w) const
    {
        w.write_cycle961(measuring_variant, correct_work_offset, protection_zone, corner, work_offset, correction_type,
                         probe_number, set_values[0], set_values[1], set_values[2], set_values[3], set_values[4],
                         set_values[5], set_values[6], set_values[7], nominal_x, nominal_y, start_angle,
                         increment_angle, infeed_depth, meas_path, safe_area, measurements_at_location);
    }
};

// Variant 0 is a real variant here, not a mark for "unset": the untouched record writes CYCLE973(0
// with empty fields after it.
struct args_calibration {
    int calibration_variant = 0;
    value position_deviation, positioning_type, adapt_length, parameters_field_number, set_value, set_value_0,
        measuring_axis, measuring_direction, meas_path, safe_area, vms, start_angle, measurements_at_location,
        set_value_1, extra_value_1, extra_value_2;

    // set_value_1 travels apart from set_value and set_value_0: it follows
    // measurements_at_location, both in this list and in the positional output.
    void write(writer_t& w) const
    {
        w.write_calibration_cycle(calibration_variant, position_deviation, positioning_type, adapt_length,
                                  parameters_field_number, set_value, set_value_0, measuring_axis, measuring_direction,
                                  meas_path, safe_area, vms, start_angle, measurements_at_location, set_value_1,
                                  extra_value_1, extra_value_2);
    }
};

// set_value and the pair set_value_first and set_value_second are alternatives that depend on the
// variant. The named form writes the first as _SETVAL, but for variant 6 it writes the pair as
// _SETV[0] and _SETV[1].
struct args977 {
    int measuring_variant = 1;
    bool correct_work_offset = false;
    bool with_protection_zone = false;
    int spindle_reversal = 0;
    value work_offset, correction_type, tool_d_number, tool_offset, tool_type, tool_inverted, probe_number, set_value,
        set_value_first, set_value_second, meas_path, safe_area, start_angle, infeed_depth, protection_zone_abscissa,
        protection_zone_ordinate, measuring_axis, measurements_at_location, correction_tool, work_offset_range,
        dimension_difference, upper_tolerance, lower_tolerance;

    // The leading bool and int arguments convert to each other silently, so the compiler does not
    // catch a swap among them.
    void write(writer_t& w) const
    {
        w.write_cycle977(measuring_variant, correct_work_offset, with_protection_zone, spindle_reversal, work_offset,
                         correction_type, tool_d_number, tool_offset, tool_type, tool_inverted, probe_number, set_value,
                         set_value_first, set_value_second, meas_path, safe_area, start_angle, infeed_depth,
                         protection_zone_abscissa, protection_zone_ordinate, measuring_axis, measurements_at_location,
                         correction_tool, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance);
    }
};

struct args998 {
    int measuring_variant = 5;
    bool correct_work_offset = false;
    bool with_protection_zone = false;
    int spindle_reversal = 0;
    // The default is 1, not 0, and the value matters: positional variant 6 gives 100006 with
    // positioning 0, while with 1, a work offset and a protection zone it gives 1106.
    int positioning = 1;
    value work_offset, correction_type, correction_target, probe_number, distance_from_start, angle_setpoint_1,
        angle_setpoint_2, meas_path, safe_area, measuring_axis, offset_axis, measuring_direction, point_distance,
        spacing_x_p2, position_14_value, spacing_x_p3, spacing_y_p3, measurements_at_location;

    void write(writer_t& w) const
    {
        w.write_cycle998(measuring_variant, correct_work_offset, with_protection_zone, spindle_reversal, positioning,
                         work_offset, correction_type, correction_target, probe_number, distance_from_start,
                         angle_setpoint_1, angle_setpoint_2, meas_path, safe_area, measuring_axis, offset_axis,
                         measuring_direction, point_distance, spacing_x_p2, position_14_value, spacing_x_p3,
                         spacing_y_p3, measurements_at_location);
    }
};

struct args979 {
    int measuring_variant = 1;
    bool correct_work_offset = false;
    // The two output forms put this flag in different places. The named form adds 1000 to the
    // probe number, so probe 3 becomes _PRNUM=1003; the positional form adds 1000 to the first
    // argument.
    bool four_points = false;
    int spindle_reversal = 0;
    value work_offset, correction_type, tool_d_number, tool_offset, tool_type, tool_inverted, probe_number,
        set_diameter, meas_path, safe_area, center_x, center_y, start_angle, increment_angle, measurements_at_location,
        correction_tool, extra_integer, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance,
        tolerance_for_tool_offset;

    void write(writer_t& w) const
    {
        w.write_cycle979(measuring_variant, correct_work_offset, four_points, spindle_reversal, work_offset,
                         correction_type, tool_d_number, tool_offset, tool_type, tool_inverted, probe_number,
                         set_diameter, meas_path, safe_area, center_x, center_y, start_angle, increment_angle,
                         measurements_at_location, correction_tool, extra_integer, work_offset_range,
                         dimension_difference, upper_tolerance, lower_tolerance, tolerance_for_tool_offset);
    }
};

// There is no measuring variant, so the first argument starts at 0. A work offset adds 100, and a
// tool without a work offset adds 200 in the positional form.
struct args978 {
    bool correct_work_offset = false;
    int spindle_reversal = 0;
    // position_12_value and position_22_value are named after their places among the 22 positional
    // arguments, counted from one.
    value work_offset, correction_type, tool_d_number, tool_offset, tool_type, tool_inverted, probe_number, set_value,
        meas_path, safe_area, measuring_axis, measuring_direction, measurements_at_location, correction_tool,
        position_12_value, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance, position_22_value;

    void write(writer_t& w) const
    {
        w.write_cycle978(correct_work_offset, spindle_reversal, work_offset, correction_type, tool_d_number,
                         tool_offset, tool_type, tool_inverted, probe_number, set_value, meas_path, safe_area,
                         measuring_axis, measuring_direction, measurements_at_location, correction_tool,
                         position_12_value, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance,
                         position_22_value);
    }
};

}  // namespace siemens_test
