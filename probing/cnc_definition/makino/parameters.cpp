// The Makino parameter catalogue: one row per key, read by the factories.
#include "probing/cnc_definition/makino.h"

#include "probing/option_lists.h"


namespace probing::cnc_definition {

namespace {

using cycle::limits;
using cycle::parameter;

// Decides which way make() builds a parameter. The axis kinds, direction, no_yes and given lead to
// a list of choices; the rest lead to limits from range_of. For given, the caller supplies the
// list.
enum class range_kind { unbounded, non_negative, angle_180, axis_xy, axis_xyz, direction, no_yes, given, offset_number };

struct catalogue_row {
    // The id is what cycles compare against, and it is not the row's position: with 17 left out,
    // width has id 18 but sits at index 17.
    int id;
    const wchar_t* key;
    const wchar_t* label;
    int kind;  // 1 integer, 2 coordinate, 3 angle, 4 real
    // Held as a double for every kind; make() turns it into an integer for kind 1.
    double default_value;
    range_kind range;
    // An optional parameter starts disabled, so code that uses one tests its enabled flag first,
    // as the width cycle does for the datum setpoint.
    bool optional;
};

// Ids in order; 17 is not used.
enum row_index {
    // Each enumerator is the index of its row in the catalogue, so both lists must keep the same
    // order. A row added to one alone would shift the later parameters onto their neighbours' ids,
    // labels and ranges. The last one here is 31 and picks the row with id 32.
    x_axis, y_axis, x_axis_1st, y_axis_1st, x_axis_2nd, y_axis_2nd, meas_axis_2d, meas_axis_3d, meas_direction,
    meas_height, safety_distance, keep_down, clearance_height, work_offset, datum_setpoint, datum_setpoint_x,
    datum_setpoint_y, width, height, diameter, angle_1st, angle_2nd, angle_3rd, upper_tolerance, lower_tolerance,
    position_x_tolerance, position_y_tolerance, position_tolerance, width_tolerance, height_tolerance, overtravel,
    tool_adjust_offset_number
};

// The defaults for the safety distance, overtravel and work offset do not reach a parameter,
// because their factories pass a default of their own.
const catalogue_row catalogue[] = {
    {0, L"x_axis", L"X-Axis", 2, 0.0, range_kind::unbounded, false},
    {1, L"y_axis", L"Y-Axis", 2, 0.0, range_kind::unbounded, false},
    {2, L"x_axis_1st", L"1st point X-Axis", 2, 0.0, range_kind::unbounded, false},
    {3, L"y_axis_1st", L"1st point Y-Axis", 2, 0.0, range_kind::unbounded, false},
    {4, L"x_axis_2nd", L"2nd point X-Axis", 2, 0.0, range_kind::unbounded, false},
    {5, L"y_axis_2nd", L"2nd point Y-Axis", 2, 0.0, range_kind::unbounded, false},
    {6, L"meas_axis_2d", L"Measuring axis", 1, 1, range_kind::axis_xy, false},
    {7, L"meas_axis_3d", L"Measuring axis", 1, 1, range_kind::axis_xyz, false},
    {8, L"meas_direction", L"Measuring direction", 1, -1, range_kind::direction, false},
    {9, L"meas_height", L"Measuring height", 2, 0.0, range_kind::unbounded, false},
    {10, L"safety_distance", L"Safety distance", 4, 0.0, range_kind::non_negative, false},
    {11, L"keep_down", L"Keep Down", 1, 1, range_kind::no_yes, false},
    {12, L"clearance_height", L"Clearance height", 2, 0.0, range_kind::unbounded, false},
    {13, L"work_offset", L"Work/Basic offset number", 1, 0, range_kind::given, false},
    {14, L"datum_setpoint", L"Datum setpoint", 2, 0.0, range_kind::unbounded, true},
    {15, L"datum_setpoint_x", L"Datum setpoint X-Axis", 2, 0.0, range_kind::unbounded, true},
    {16, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 2, 0.0, range_kind::unbounded, true},
    {18, L"width", L"Width", 4, 0.0, range_kind::non_negative, false},
    {19, L"height", L"Height", 4, 0.0, range_kind::non_negative, false},
    {20, L"diameter", L"Diameter", 4, 0.0, range_kind::non_negative, false},
    {21, L"angle_1st", L"1st angle", 3, 0.0, range_kind::angle_180, false},
    {22, L"angle_2nd", L"2nd angle", 3, 0.0, range_kind::angle_180, false},
    {23, L"angle_3rd", L"3rd angle", 3, 0.0, range_kind::angle_180, false},
    {24, L"upper_tolerance", L"Validation upper tolerance", 4, 0.0, range_kind::unbounded, false},
    {25, L"lower_tolerance", L"Validation lower tolerance", 4, 0.0, range_kind::unbounded, false},
    {26, L"position_x_tolerance", L"Position X tolerance", 4, 0.0, range_kind::unbounded, true},
    {27, L"position_y_tolerance", L"Position Y tolerance", 4, 0.0, range_kind::unbounded, true},
    {28, L"position_tolerance", L"Position tolerance", 4, 0.0, range_kind::unbounded, true},
    {29, L"width_tolerance", L"Width tolerance", 4, 0.0, range_kind::unbounded, true},
    {30, L"height_tolerance", L"Height tolerance", 4, 0.0, range_kind::unbounded, true},
    {31, L"overtravel", L"Overtravel", 4, 0.0, range_kind::non_negative, true},
    {32, L"tool_adjust_offset_number", L"Tool offset number to be updated (T)", 1, 0, range_kind::offset_number, true},
};

// Returns an empty list for given, whose choices come from the caller, and for the numeric kinds,
// which make() sends to range_of instead.
cycle::option_list choice_list(range_kind range)
{
    switch (range) {
    case range_kind::axis_xy: return cycle::options_axis_xy();
    case range_kind::axis_xyz: return cycle::options_axis_xyz();
    case range_kind::direction: return cycle::options_direction();
    case range_kind::no_yes: return cycle::options_no_yes();
    default: return {};
    }
}

// The default branch serves the unbounded kind; make() does not bring the choice kinds here.
limits range_of(range_kind range)
{
    switch (range) {
    case range_kind::non_negative: return limits::non_negative();
    case range_kind::angle_180: return limits::angle_180();
    // Integer variants, to match the row that uses this range, which is of kind 1.
    case range_kind::offset_number: return {utility::variant(0), utility::variant(99999999)};
    default: return limits::unbounded();
    }
}

// The row's parameter with the given default and, for the work offset, the given choices.
makino::parameter_ptr make(row_index index, const std::wstring& image, const std::wstring& text,
                           const utility::variant& default_value, const makino::options* choices = nullptr)
{
    const catalogue_row& row = catalogue[index];
    const cycle::parameter_state& state = row.optional ? cycle::state_optional_disabled : cycle::state_default;
    // The parameter constructor takes either choices or limits in the same place, so the kind of
    // range selects the call.
    switch (row.range) {
    case range_kind::axis_xy:
    case range_kind::axis_xyz:
    case range_kind::direction:
    case range_kind::no_yes:
    case range_kind::given:
        // Choices from the caller win over the row's own list. A given row made without them ends
        // up with an empty list. The limits branch below does not look at choices at all.
        return std::make_shared<parameter>(row.id, row.key, row.label, default_value,
                                           choices ? *choices : choice_list(row.range), row.kind, state, image, text,
                                           false);
    default:
        return std::make_shared<parameter>(row.id, row.key, row.label, default_value, range_of(row.range), row.kind,
                                           state, image, text, false);
    }
}

// The row's own default: an integer for kind 1, else a real.
makino::parameter_ptr make(row_index index, const std::wstring& image, const std::wstring& text)
{
    const catalogue_row& row = catalogue[index];
    // The variant's type has to suit the row's kind. The measuring direction becomes the integer
    // -1, while the safety distance stays the real 0.0.
    return make(index, image, text,
                row.kind == 1 ? utility::variant(static_cast<int>(row.default_value))
                              : utility::variant(row.default_value));
}

}  // namespace

// One name does two jobs: pasted onto the prefix it forms the factory's name, and on its own it is
// the row_index enumerator. So width defines make_parameter_width and reads the width row. A new
// key needs its enumerator and row first, and the factory must be declared in makino.
#define MAKINO_PARAMETER(key)                                                                          \
    makino::parameter_ptr makino::make_parameter_##key(const std::wstring& image, const std::wstring& text) \
    {                                                                                                  \
        return make(key, image, text);                                                                 \
    }

// safety_distance, overtravel and work_offset are missing from this list because their factories
// take more arguments and are written out below.
MAKINO_PARAMETER(x_axis)
MAKINO_PARAMETER(y_axis)
MAKINO_PARAMETER(x_axis_1st)
MAKINO_PARAMETER(y_axis_1st)
MAKINO_PARAMETER(x_axis_2nd)
MAKINO_PARAMETER(y_axis_2nd)
MAKINO_PARAMETER(meas_axis_2d)
MAKINO_PARAMETER(meas_axis_3d)
MAKINO_PARAMETER(meas_direction)
MAKINO_PARAMETER(meas_height)
MAKINO_PARAMETER(keep_down)
MAKINO_PARAMETER(clearance_height)
MAKINO_PARAMETER(datum_setpoint)
MAKINO_PARAMETER(datum_setpoint_x)
MAKINO_PARAMETER(datum_setpoint_y)
MAKINO_PARAMETER(width)
MAKINO_PARAMETER(height)
MAKINO_PARAMETER(diameter)
MAKINO_PARAMETER(angle_1st)
MAKINO_PARAMETER(angle_2nd)
MAKINO_PARAMETER(angle_3rd)
MAKINO_PARAMETER(upper_tolerance)
MAKINO_PARAMETER(lower_tolerance)
MAKINO_PARAMETER(position_x_tolerance)
MAKINO_PARAMETER(position_y_tolerance)
MAKINO_PARAMETER(position_tolerance)
MAKINO_PARAMETER(width_tolerance)
MAKINO_PARAMETER(height_tolerance)
MAKINO_PARAMETER(tool_adjust_offset_number)

#undef MAKINO_PARAMETER

makino::parameter_ptr makino::make_parameter_safety_distance(const std::wstring& image, const std::wstring& text,
                                                             double default_value)
{
    // The number becomes a real variant and replaces the row's default, while the non-negative
    // limit still comes from the row.
    return make(safety_distance, image, text, default_value);
}

makino::parameter_ptr makino::make_parameter_overtravel(const std::wstring& image, const std::wstring& text,
                                                        double default_value)
{
    // The caller's default sets the value only. The row is optional, so the parameter still starts
    // disabled.
    return make(overtravel, image, text, default_value);
}

makino::parameter_ptr makino::make_parameter_work_offset(const std::wstring& image, const std::wstring& text,
                                                         const options& choices, const utility::variant& default_value)
{
    // The one factory that passes choices, since its row has none of its own. make() uses the
    // pointer only during the call and does not keep it.
    return make(work_offset, image, text, default_value, &choices);
}

// These names point at string literals, which last for the whole program, so cycles can pass them
// to the factories at any time. Both the pointers and the characters are const.
const wchar_t* const makino::datum_setpoint_x_image = L"generic_datum_setpoint_x_generic_image";
const wchar_t* const makino::datum_setpoint_y_image = L"generic_datum_setpoint_y_generic_image";
const wchar_t* const makino::datum_setpoint_image = L"generic_datum_setpoint_generic_image";
const wchar_t* const makino::workoffset_image = L"generic_workoffset_generic_image";
// One image serves several tolerances; the width cycle uses it for position and for width, with
// different texts.
const wchar_t* const makino::tolerance_image = L"generic_tolerance_image";
const wchar_t* const makino::datum_setpoint_text = L"generic_datum_setpoint_text";
const wchar_t* const makino::workoffset_text = L"generic_workoffset_text";
const wchar_t* const makino::tolerance_text = L"generic_tolerance_text";
const wchar_t* const makino::angle_setpoint_x_text = L"generic_angle_setpoint_x_text";
const wchar_t* const makino::angle_setpoint_y_text = L"generic_angle_setpoint_y_text";
const wchar_t* const makino::position_tolerance_text = L"generic_position_tolerance_text";

}  // namespace probing::cnc_definition
