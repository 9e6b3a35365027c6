// The output context of one Siemens cycle's NC text: the controller's version index and the
// posting run's writer. It writes the shared blocks (probe-on and probe-off lines, rotation,
// moves, the cycle word) and the controller calls. At index 2 and below (and -1) a call takes
// the named style, "_MVAR=" words in blocks of their own and a block with the bare cycle word;
// above 2 the positional style, one block "CYCLE<n>(" ... ")" without spaces, where a value
// not given leaves its position empty.
#pragma once

#include "probing/cnc_definition/siemens.h"
#include "utility/variant.h"

namespace probing {
class probe_nci_writer;
}

namespace probing::cnc_definition {

class siemens::cycle_writer {
public:
    using value = utility::variant;

    // The post's probe-on (probe-off) lines between records 9750 and 9751 (9752 and 9753), one
    // block each; nothing at all while the flag is off or no line is given.
    void write_probe_on();
    void write_probe_off();
    // "ROT" and "RPL=" with the angle, for any angle.
    void write_rotation(double angle);
    // "G0" and the axes that are given; nothing when none is.
    void write_rapid(const value& x, const value& y, const value& z);
    // "G1", the axes, "F" and "M" that are given; nothing when no axis is.
    void write_linear(const value& x, const value& y, const value& z, const value& feed, const value& m_code);
    // "CYCLE<n>" into the open block.
    void write_cycle_word(int cycle_number);

    // Corner: variants 5 and 6 (right-angled inside, outside), 17 and 18 (four points).
    void write_cycle961(int measuring_variant, bool correct_work_offset, bool protection_zone, int corner,
                        const value& work_offset, const value& correction_type, const value& probe_number,
                        const value& set_value_0, const value& set_value_1, const value& set_value_2,
                        const value& set_value_3, const value& set_value_4, const value& set_value_5,
                        const value& set_value_6, const value& set_value_7, const value& nominal_x,
                        const value& nominal_y, const value& start_angle, const value& increment_angle,
                        const value& infeed_depth, const value& meas_path, const value& safe_area,
                        const value& measurements_at_location);
    // Probe calibration, variants 0 to 5: "CYCLE973" above index 2, else "CYCLE977".
    void write_calibration_cycle(int calibration_variant, const value& position_deviation,
                                 const value& positioning_type, const value& adapt_length,
                                 const value& parameters_field_number, const value& set_value, const value& set_value_0,
                                 const value& measuring_axis, const value& measuring_direction, const value& meas_path,
                                 const value& safe_area, const value& vms, const value& start_angle,
                                 const value& measurements_at_location, const value& set_value_1,
                                 const value& extra_value_1, const value& extra_value_2);
    // Hole 1, spigot 2, groove 3, rib 4, rectangular pocket 5, rectangular spigot 6.
    void write_cycle977(int measuring_variant, bool correct_work_offset, bool with_protection_zone,
                        int spindle_reversal, const value& work_offset, const value& correction_type,
                        const value& tool_d_number, const value& tool_offset, const value& tool_type,
                        const value& tool_inverted, const value& probe_number, const value& set_value,
                        const value& set_value_first, const value& set_value_second, const value& meas_path,
                        const value& safe_area, const value& start_angle, const value& infeed_depth,
                        const value& protection_zone_abscissa, const value& protection_zone_ordinate,
                        const value& measuring_axis, const value& measurements_at_location,
                        const value& correction_tool, const value& work_offset_range, const value& dimension_difference,
                        const value& upper_tolerance, const value& lower_tolerance);
    // Edge angle 5, plane angles 6.
    void write_cycle998(int measuring_variant, bool correct_work_offset, bool with_protection_zone,
                        int spindle_reversal, int positioning, const value& work_offset, const value& correction_type,
                        const value& correction_target, const value& probe_number, const value& distance_from_start,
                        const value& angle_setpoint_1, const value& angle_setpoint_2, const value& meas_path,
                        const value& safe_area, const value& measuring_axis, const value& offset_axis,
                        const value& measuring_direction, const value& point_distance, const value& spacing_x_p2,
                        const value& position_14_value, const value& spacing_x_p3, const value& spacing_y_p3,
                        const value& measurements_at_location);
    // Circle segment: hole 1, spigot 2.
    void write_cycle979(int measuring_variant, bool correct_work_offset, bool four_points, int spindle_reversal,
                        const value& work_offset, const value& correction_type, const value& tool_d_number,
                        const value& tool_offset, const value& tool_type, const value& tool_inverted,
                        const value& probe_number, const value& set_diameter, const value& meas_path,
                        const value& safe_area, const value& center_x, const value& center_y, const value& start_angle,
                        const value& increment_angle, const value& measurements_at_location,
                        const value& correction_tool, const value& extra_integer, const value& work_offset_range,
                        const value& dimension_difference, const value& upper_tolerance, const value& lower_tolerance,
                        const value& tolerance_for_tool_offset);
    // One point on the measuring axis.
    void write_cycle978(bool correct_work_offset, int spindle_reversal, const value& work_offset,
                        const value& correction_type, const value& tool_d_number, const value& tool_offset,
                        const value& tool_type, const value& tool_inverted, const value& probe_number,
                        const value& set_value, const value& meas_path, const value& safe_area,
                        const value& measuring_axis, const value& measuring_direction,
                        const value& measurements_at_location, const value& correction_tool,
                        const value& position_12_value, const value& work_offset_range,
                        const value& dimension_difference, const value& upper_tolerance, const value& lower_tolerance,
                        const value& position_22_value);

    int version_index;
    probe_nci_writer& nc_writer;  // borrowed from the posting run
};

}  // namespace probing::cnc_definition
