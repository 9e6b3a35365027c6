// The Roeders parameter catalogue: 27 factories over one table.
#include "probing/cnc_definition/roeders.h"

#include "probing/option_lists.h"

namespace probing::cnc_definition::roeders {

namespace {

// One line of the table. A row sets either range or options and leaves the other null; make looks
// at options first and calls range without a further test, so a row with neither would call a null
// pointer.
struct parameter_row {
    // Other code depends on these numbers. The coordinates X1 to Z3 hold 0 to 8 so that
    // point_cycle::on_parameter_input can compute point and axis: id 5 less 3 is 2, the Z of the
    // second point.
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;                            // 1 integer, 2 coordinate, 4 real
    cycle::limits (*range)();            // numeric parameters
    cycle::option_list (*options)();     // choice parameters
    // Read only for rows with options; numeric parameters start at 0.0 whatever stands here.
    int default_choice = 0;  // choice parameters
    bool optional = false;
};

// Gives the angle limits the plain signature that the range column needs.
cycle::limits angle_range()
{
    return cycle::limits::angle_360();
}

// The table stores the functions, not their results; make calls them each time it creates a
// parameter.
constexpr auto U = &cycle::limits::unbounded;
constexpr auto N = &cycle::limits::non_negative;

// Each name is the index of its row, so names and rows must stay in the same order. The index is
// not the parameter id: ta is index 0 with id 45, and nominal_diameter is index 23 with id 22.
enum row_name {
    ta, tb, tc, x1, y1, z1, x2, y2, z2, x3, y3, z3, measuring_height, setup_clearance, positioning_offset,
    target_angle, clearance_height, additional_depth, measuring_axis_xy, measuring_axis_xyz, travel_direction,
    center_x1, center_y1, nominal_diameter, slot_width, width, height
};

// A row added or moved here needs the same change in row_name, or the factories after it pick up
// their neighbour's row. Values left off at the end of a row take the defaults of parameter_row,
// so a row is not optional unless it says so.
const parameter_row rows[] = {
    {45, L"Param_TA", L"Target coordinates for the A axis", 2, U, nullptr, 0, true},
    {46, L"Param_TB", L"Target coordinates for the B axis", 2, U, nullptr, 0, true},
    {47, L"Param_TC", L"Target coordinates for the C axis", 2, U, nullptr, 0, true},
    {0, L"Param_X1", L"X1", 2, U, nullptr},
    {1, L"Param_Y1", L"Y1", 2, U, nullptr},
    {2, L"Param_Z1", L"Z1", 2, U, nullptr},
    {3, L"Param_X2", L"X2", 2, U, nullptr},
    {4, L"Param_Y2", L"Y2", 2, U, nullptr},
    {5, L"Param_Z2", L"Z2", 2, U, nullptr},
    {6, L"Param_X3", L"X3", 2, U, nullptr},
    {7, L"Param_Y3", L"Y3", 2, U, nullptr},
    {8, L"Param_Z3", L"Z3", 2, U, nullptr},
    {9, L"Measuring_Height", L"MEASURING HEIGHT", 2, U, nullptr},
    {10, L"Param_SetUp_Clearance", L"SET-UP CLEARANCE", 4, N, nullptr},
    {11, L"positioning_offset", L"Positioning offset", 4, N, nullptr},
    {12, L"Target_Angle", L"Target Angle", 4, &angle_range, nullptr},
    {13, L"Param_Clearance_Height", L"CLEARANCE HEIGHT", 2, U, nullptr},
    {14, L"Param_Additional_Depth", L"ADDITIONAL DEPTH", 2, U, nullptr},
    {15, L"Param_Measuring_Axis_XY", L"MEASURING AXIS", 1, nullptr, &cycle::options_axis_xy, 1},
    {16, L"Param_Measuring_Axis_XYZ", L"MEASURING AXIS", 1, nullptr, &cycle::options_axis_xyz, 3},
    {17, L"Param_Travel_Direction", L"TRAVERSE DIRECTION", 1, nullptr, &cycle::options_direction, -1},
    {18, L"Param_Center_X1", L"1ST CENTER IN 1ST AXIS", 2, U, nullptr},
    {19, L"Param_Center_Y1", L"1ST CENTER IN 2ND AXIS", 2, U, nullptr},
    {22, L"Param_Nominal_Diameter", L"NOMINAL DIAMETER", 4, N, nullptr},
    {32, L"Param_Slot_Width", L"SLOT WIDTH", 4, N, nullptr},
    {33, L"Param_Width", L"WIDTH", 4, N, nullptr},
    {34, L"Param_Height", L"HEIGHT", 4, N, nullptr},
};

// Listed for the default options and saved with the cycle defaults; never automatic.
cycle::parameter_ptr make(row_name name, const std::wstring& image)
{
    // The index is not checked; it holds because row_name has one name for each row.
    const parameter_row& row = rows[name];
    // Optional parameters start switched off, which here concerns the targets for A, B and C. A
    // cycle therefore has to test enabled before it writes them, as SPOINT does.
    const cycle::parameter_state state = row.optional ? cycle::state_optional_disabled : cycle::state_default;
    // The default choice becomes the value itself, so it has to be one the option list knows: the
    // XYZ measuring axis starts at 3 and the travel direction at -1.
    if (row.options)
        return std::make_shared<cycle::parameter>(row.id, row.key, row.label, utility::variant(row.default_choice),
                                                  row.options(), row.kind, state, image, L"", false);
    return std::make_shared<cycle::parameter>(row.id, row.key, row.label, utility::variant(0.0), row.range(),
                                              row.kind, state, image, L"", false);
}

}  // namespace

// As with the factories below, each call creates a separate parameter, so cycles do not share
// values through the table. The name passed to make is the enumerator of row_name.
cycle::parameter_ptr make_parameter_ta(const std::wstring& image) { return make(ta, image); }
cycle::parameter_ptr make_parameter_tb(const std::wstring& image) { return make(tb, image); }
cycle::parameter_ptr make_parameter_tc(const std::wstring& image) { return make(tc, image); }
cycle::parameter_ptr make_parameter_x1(const std::wstring& image) { return make(x1, image); }
cycle::parameter_ptr make_parameter_y1(const std::wstring& image) { return make(y1, image); }
cycle::parameter_ptr make_parameter_z1(const std::wstring& image) { return make(z1, image); }
cycle::parameter_ptr make_parameter_x2(const std::wstring& image) { return make(x2, image); }
cycle::parameter_ptr make_parameter_y2(const std::wstring& image) { return make(y2, image); }
cycle::parameter_ptr make_parameter_z2(const std::wstring& image) { return make(z2, image); }
cycle::parameter_ptr make_parameter_x3(const std::wstring& image) { return make(x3, image); }
cycle::parameter_ptr make_parameter_y3(const std::wstring& image) { return make(y3, image); }
cycle::parameter_ptr make_parameter_z3(const std::wstring& image) { return make(z3, image); }
cycle::parameter_ptr make_parameter_measuring_height(const std::wstring& image) { return make(measuring_height, image); }
// Limited to non-negative values, because it is a distance; its side of the surface comes from the
// travel direction.
cycle::parameter_ptr make_parameter_setup_clearance(const std::wstring& image) { return make(setup_clearance, image); }
cycle::parameter_ptr make_parameter_positioning_offset(const std::wstring& image)
{
    return make(positioning_offset, image);
}
cycle::parameter_ptr make_parameter_target_angle(const std::wstring& image) { return make(target_angle, image); }
cycle::parameter_ptr make_parameter_clearance_height(const std::wstring& image) { return make(clearance_height, image); }
// Unbounded, so unlike the set-up clearance it accepts negative values.
cycle::parameter_ptr make_parameter_additional_depth(const std::wstring& image) { return make(additional_depth, image); }
cycle::parameter_ptr make_parameter_measuring_axis_xy(const std::wstring& image)
{
    // Differs from the XYZ variant in id, key, option list and default, though both show the same
    // label.
    return make(measuring_axis_xy, image);
}
cycle::parameter_ptr make_parameter_measuring_axis_xyz(const std::wstring& image)
{
    return make(measuring_axis_xyz, image);
}
cycle::parameter_ptr make_parameter_travel_direction(const std::wstring& image) { return make(travel_direction, image); }
cycle::parameter_ptr make_parameter_center_x1(const std::wstring& image) { return make(center_x1, image); }
cycle::parameter_ptr make_parameter_center_y1(const std::wstring& image) { return make(center_y1, image); }
cycle::parameter_ptr make_parameter_nominal_diameter(const std::wstring& image) { return make(nominal_diameter, image); }
cycle::parameter_ptr make_parameter_slot_width(const std::wstring& image) { return make(slot_width, image); }
// Starts at 0.0, which the range allows although a block needs a real size; SRAWBLOCK passes width
// and height to note_size_not_above_zero for this case.
cycle::parameter_ptr make_parameter_width(const std::wstring& image) { return make(width, image); }
cycle::parameter_ptr make_parameter_height(const std::wstring& image) { return make(height, image); }

}  // namespace probing::cnc_definition::roeders
