// The option lists of the Q-parameter catalogue. The texts are translation keys and stay
// exactly as they are, blanks included.
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/parameter_frame.h"

namespace probing::cnc_definition {

using heidenhain_detail::option_list;

// Serves both Q301, which starts at 1, and Q304, which starts at 0.
std::vector<cycle::parameter_option> heidenhain::options_no_yes()
{
    return option_list({{0, L"No"}, {1, L"Yes"}});
}

// The magnitude picks the axis and the sign the direction, so -2 is Y- and 3 is Z+. Zero is not a
// choice.
std::vector<cycle::parameter_option> heidenhain::options_probing_direction()
{
    return option_list({{-1, L"X-"}, {1, L"X+"}, {-2, L"Y-"}, {2, L"Y+"}, {-3, L"Z-"}, {3, L"Z+"}});
}

// Uses the axis numbers of options_probing_direction without the sign.
std::vector<cycle::parameter_option> heidenhain::options_measuring_axis_xy()
{
    return option_list({{1, L"X"}, {2, L"Y"}});
}

// Adds Z as 3 and leaves 1 and 2 as in the XY list, so both Q272 factories can start at 1.
std::vector<cycle::parameter_option> heidenhain::options_measuring_axis_xyz()
{
    return option_list({{1, L"X"}, {2, L"Y"}, {3, L"Z"}});
}

// Has no entry for 0, so a default must be -1 or 1.
std::vector<cycle::parameter_option> heidenhain::options_traverse_direction()
{
    return option_list({{-1, L"Negative"}, {1, L"Positive"}});
}

// The values jump from 0 to 4, so a value is not a list index: B-Axis is 5 but stands at index 2.
std::vector<cycle::parameter_option> heidenhain::options_compensation_axis()
{
    return option_list({{0, L"Auto"}, {4, L"A-Axis"}, {5, L"B-Axis"}, {6, L"C-Axis"}});
}

// Q303 starts at 0, the datum shift.
std::vector<cycle::parameter_option> heidenhain::options_value_transfer()
{
    return option_list({{0, L"Datum shift"}, {1, L"Preset table"}});
}

std::vector<cycle::parameter_option> heidenhain::options_alignment()
{
    return option_list({{0, L"Set basic rotation"}, {1, L"Rotate the rotary table"}});
}

// Four points stand before three; option_list keeps that order, so look entries up by value.
std::vector<cycle::parameter_option> heidenhain::options_measuring_points()
{
    return option_list({{4, L"4"}, {3, L"3"}});
}

// Each value is the point count itself, so index 0 holds 3.
std::vector<cycle::parameter_option> heidenhain::options_probe_points()
{
    return option_list({{3, L"3"}, {4, L"4"}, {5, L"5"}, {6, L"6"}, {7, L"7"}, {8, L"8"}});
}

// Here 1 comes before 0, the reverse of options_no_yes.
std::vector<cycle::parameter_option> heidenhain::options_traverse_type()
{
    return option_list({{1, L"Arc"}, {0, L"Line"}});
}

std::vector<cycle::parameter_option> heidenhain::options_measuring_log()
{
    return option_list({{0, L"Do not create log"}, {1, L"Create log"}, {2, L"Stop program and create log"}});
}

// Q309 as a plain stop switch; options_error_reaction gives the same Q number three choices.
std::vector<cycle::parameter_option> heidenhain::options_program_stop()
{
    return option_list({{0, L"Do not stop program"}, {1, L"Stop program on error"}});
}

std::vector<cycle::parameter_option> heidenhain::options_error_reaction()
{
    // The last text is two adjacent literals that join into one key, so the blank before the split
    // belongs to it.
    return option_list({{0, L"Ignore tolerance exceeded"},
                        {1, L"Interrupt on tolerance exceeded"},
                        {2, L" If the determined actual coordinate indicates that the workpiece is scrap, the control "
                            L"displays a message and interrupts program run. "}});
}

// The numbers run counter-clockwise from the lower left.
std::vector<cycle::parameter_option> heidenhain::options_corner()
{
    return option_list({{1, L"Lower left"}, {2, L"Lower right"}, {3, L"Upper right"}, {4, L"Upper left"}});
}

// No movement is -1, not 0; from 0 upwards a higher value moves to the clearance height more
// often.
std::vector<cycle::parameter_option> heidenhain::options_clearance_height_mode()
{
    return option_list({{-1, L"Do not move to clearance height"},
                        {0, L"Move to clearance height before and after the cycle"},
                        {1, L"Move to clearance height before and after moving to each measured object"},
                        {2, L"Move to clearance height before and after moving to each measuring point"}});
}

// Both 1 and 2 position the axis and differ in whether the ball tip is oriented.
std::vector<cycle::parameter_option> heidenhain::options_align_rotary_axis()
{
    return option_list({{0, L"Maintain the current tilting axes position"},
                        {1, L"Position the tilting axis automatically and orient the ball tip(MOVE)."},
                        {2, L"Position the tilting axis automatically without orienting the ball tip(TURN)"}});
}

// Values 1 and 2 name a measuring point, but 3 is the average, not a third point.
std::vector<cycle::parameter_option> heidenhain::options_transfer_position()
{
    return option_list({{0, L"Do not transfer any positions"},
                        {1, L"Transfer measuring point 1"},
                        {2, L"Transfer measuring point 2"},
                        {3, L" Transfer an averaged measuring point"}});
}

// Values 1 and 2 differ in where the rotation goes: the basic rotation or the preset table.
std::vector<cycle::parameter_option> heidenhain::options_confirm_rotation()
{
    return option_list({{0, L"No basic rotation"},
                        {1, L"Set basic rotation: The control saves the basic rotation"},
                        {2, L"Rotary offset in preset table"}});
}

// For the mixed pairs the order counts: 2 has the hole first, 3 the stud first.
std::vector<cycle::parameter_option> heidenhain::options_geometry_type()
{
    return option_list({{0, L"Position 1 = hole and position 2 = hole"},
                        {1, L"Position 1 = stud and position 2 = stud"},
                        {2, L"Position 1 = hole and position 2 = stud"},
                        {3, L"Position 1 = stud and position 2 = hole"}});
}

}  // namespace probing::cnc_definition
