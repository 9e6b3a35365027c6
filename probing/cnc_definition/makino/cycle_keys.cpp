// The keys and ids of the Makino cycles and the results they measure.
#include "probing/cnc_definition/makino.h"
#include "probing/cycle_category.h"
#include "probing/measurement_result.h"

#include <map>

namespace probing::cnc_definition {

// Glues the feature between a fixed prefix and the category key: feature "point" with category key
// "datum" gives "makino_point_datum". The text has to match a table entry in cycle_type_id
// character for character, so a renamed feature or category key needs its entry renamed too.
std::wstring makino::cycle_type_key(const std::wstring& feature, const CycleCategory& category)
{
    return L"makino_" + feature + L"_" + category.key;
}

// Looks the key up exactly, case included. "makino_point_inspection" gives 30024, and a key
// without an entry gives -1 instead of an error, which apply_identity then stores as the cycle's
// number.
int makino::cycle_type_id(const std::wstring& key)
{
    // Built on the first call and shared afterwards. These numbers also appear as literals
    // elsewhere: measure_4th_axis::x_set compares with 30002, so renumbering an entry means
    // changing such tests with it.
    static const std::map<std::wstring, int> ids = {
        {L"makino_angle_alignment", 30001},
        {L"makino_4th_axis_x_alignment", 30002},
        {L"makino_4th_axis_y_alignment", 30003},
        {L"makino_width_inside_datum", 30004},
        {L"makino_width_outside_datum", 30005},
        {L"makino_rectangle_inside_datum", 30006},
        {L"makino_rectangle_outside_datum", 30007},
        {L"makino_diameter_inside_datum", 30008},
        {L"makino_diameter_outside_datum", 30009},
        {L"makino_circle_segment_inside_datum", 30010},
        {L"makino_circle_segment_outside_datum", 30011},
        {L"makino_point_datum", 30012},
        {L"makino_angle_inspection", 30013},
        {L"makino_width_inside_inspection", 30016},
        {L"makino_width_outside_inspection", 30017},
        {L"makino_rectangle_inside_inspection", 30018},
        {L"makino_rectangle_outside_inspection", 30019},
        {L"makino_diameter_inside_inspection", 30020},
        {L"makino_diameter_outside_inspection", 30021},
        {L"makino_circle_segment_inside_inspection", 30022},
        {L"makino_circle_segment_outside_inspection", 30023},
        {L"makino_point_inspection", 30024},
    };
    const auto found = ids.find(key);
    return found == ids.end() ? -1 : found->second;
}

// Uses the key twice, pasted into the function name and turned into a wide string for the result.
// The entry angle_actual thus defines make_result_angle_actual() with the key L"angle_actual".
#define MAKINO_RESULT(key, id, label)                        \
    makino::result_ptr makino::make_result_##key()           \
    {                                                        \
        return make_measurement_result(id, L"" #key, label, true); \
    }

// The ids have gaps but must stay distinct, because the result writers choose the expression by
// id: write_angle_result_lines gives #127 to id 25 and nothing else.
MAKINO_RESULT(coordinate_setpoint, 0, L"Nominal: Coordinate")
MAKINO_RESULT(coordinate_machine, 3, L"Machine: Measured coordinate")
MAKINO_RESULT(center_x_setpoint, 4, L"Nominal: Center X-Axis")
MAKINO_RESULT(center_x_actual, 5, L"Actual: Center X-Axis")
MAKINO_RESULT(center_x_deviation, 6, L"Deviation: Center X-Axis")
MAKINO_RESULT(center_x_machine, 7, L"Machine: Center X-Axis")
MAKINO_RESULT(center_y_setpoint, 8, L"Nominal: Center Y-Axis")
MAKINO_RESULT(center_y_actual, 9, L"Actual: Center Y-Axis")
MAKINO_RESULT(center_y_deviation, 10, L"Deviation: Center Y-Axis")
MAKINO_RESULT(center_y_machine, 11, L"Machine: Center Y-Axis")
MAKINO_RESULT(width_setpoint, 18, L"Nominal: Width")
MAKINO_RESULT(width_actual, 19, L"Actual: Width")
MAKINO_RESULT(angle_actual, 25, L"Actual: Angle")
MAKINO_RESULT(dir_x_plus, 29, L"Direction: +X")
MAKINO_RESULT(dir_x_minus, 30, L"Direction: -X")
MAKINO_RESULT(dir_y_plus, 31, L"Direction: +Y")
MAKINO_RESULT(dir_y_minus, 32, L"Direction: -Y")
MAKINO_RESULT(diameter_x_actual, 33, L"Actual: Diameter X")
MAKINO_RESULT(diameter_y_actual, 34, L"Actual: Diameter Y")
MAKINO_RESULT(diameter_x_deviation, 35, L"Deviation: Diameter X")
MAKINO_RESULT(diameter_y_deviation, 36, L"Deviation: Diameter Y")

#undef MAKINO_RESULT

}  // namespace probing::cnc_definition
