// Choice lists shared by many cycles. Every value is an integer; the gaps are intended.
#pragma once

#include "probing/cycle/parameter.h"

#include <vector>

namespace probing::cycle {

using option_list = std::vector<parameter_option>;

option_list options_no_yes();                       // No 0, Yes 1
option_list options_axis_xy();                      // X 1, Y 2
option_list options_axis_xyz();                     // X 1, Y 2, Z 3
option_list options_direction();                    // Negative -1, Positive 1
option_list options_touch_mode();                   // Single touch 0, Double touch 1
option_list options_corner_number();                // Corner 1 to Corner 4
option_list options_corner();                       // counter-clockwise from the lower left, 1 to 4
option_list options_feature_to_feature();           // 0 to 4
option_list options_feature_to_feature_extended();  // 0 to 4, then 8, 9, 10
option_list options_distance_angle();               // Disabled 0, Distance 7, Angle 6
option_list options_automatic();                    // Automatic 1
option_list options_alarm();                        // No Alarm 0, Alarm M1 1, Alarm M2 2
option_list options_alarm_m1();                     // No Alarm 0, Alarm M1 1
option_list options_tolerance_alarm();              // Alarm 0, Prevent out off tolerance alarm 1
option_list options_retract();                      // 1, 2
option_list options_rotary_axis();                  // A 0, B 1, C 2

}  // namespace probing::cycle
