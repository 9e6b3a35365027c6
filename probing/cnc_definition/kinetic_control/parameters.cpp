/*
 * Turns a table of constant rows into cycle parameters: a row holds what is fixed for a parameter,
 * and the calling cycle adds its help keys. A maker picks its row and hands it to the
 * three-argument make, which takes the default and the optional flag from the row, or to the
 * longer make when the caller supplies one of these or the choice list. The longer make builds the
 * object in both cases. Nothing is kept between calls, so two parameters made from one row are
 * separate objects.
 */
#include "probing/cnc_definition/kinetic_control/parameters.h"

#include "probing/option_lists.h"

#include <memory>

namespace probing::cnc_definition::kinetic_control {

namespace {

using cycle::limits;
using cycle::option_list;

// The longer make looks for a choice list first and calls range only when there is none, so one of
// the two pointers must be set unless the caller hands in a list.
struct row {
    int id;
    const wchar_t* key;
    const wchar_t* label;
    // The numbers 2, 3 and 4 equal the format constants for coordinate, angle and real in
    // writers.cpp.
    int kind;  // 1 integer, 2 coordinate, 3 angle, 4 real
    // Held as a double in every row; for a row with choices the three-argument make casts it, so 3
    // ends up as an integer variant and not as the real 3.0.
    double default_value;
    // Function pointers keep the table plain: no list or limits object is built until a parameter
    // is made.
    option_list (*choices)();  // null: limits
    limits (*range)();
    // Read only by the three-argument make. Makers that call the longer one pass their own flag
    // and default, so editing those two columns of their rows changes nothing.
    bool optional;
};

// A nullptr_t converts to either function pointer type, which lets one name fill both the choices
// and the range column.
constexpr auto none = nullptr;

const row meas_axis_2d{6, L"meas_axis_2d", L"Measuring axis", 1, 1, cycle::options_axis_xy, none, false};
const row meas_axis_3d{7, L"meas_axis_3d", L"Measuring axis", 1, 3, cycle::options_axis_xyz, none, false};
const row meas_direction{9, L"meas_direction", L"Measuring direction", 1, -1, cycle::options_direction, none, false};
const row meas_height{10, L"meas_height", L"Measuring height", 2, 0.0, none, limits::unbounded, false};
const row safety_distance{11, L"safety_distance", L"Safety distance", 4, 0.0, none, limits::non_negative, false};
const row clearance_height{13, L"clearance_height", L"Clearance height", 2, 0.0, none, limits::unbounded, false};
// Has neither choices nor range, so it can only go through the longer make with a choice list; the
// three-argument make would end up calling the null range.
const row work_offset{14, L"work_offset", L"Work offset", 1, 0, none, none, false};
const row probe_overtravel{15, L"probe_overtravel", L"Probe overtravel distance", 2, 0.0, none, limits::non_negative,
                           false};
const row x_axis{18, L"x_axis", L"X-Axis", 2, 0.0, none, limits::unbounded, false};
const row y_axis{19, L"y_axis", L"Y-Axis", 2, 0.0, none, limits::unbounded, false};
const row corner{20, L"corner", L"Corner", 1, 1, cycle::options_corner, none, false};
const row x_axis_offset{23, L"x_axis_offset", L"Spacing X-axis (I)", 4, 0.0, none, limits::non_negative, false};
const row y_axis_offset{24, L"y_axis_offset", L"Spacing Y-axis (J)", 4, 0.0, none, limits::non_negative, false};
const row width{25, L"width", L"Width", 4, 0.0, none, limits::non_negative, false};
const row height{26, L"height", L"Height", 4, 0.0, none, limits::non_negative, false};
const row diameter{27, L"diameter", L"Diameter", 4, 0.0, none, limits::non_negative, false};
const row angle_1st{28, L"angle_1st", L"1st angle", 3, 0.0, none, limits::angle_180, false};
const row angle_2nd{29, L"angle_2nd", L"2nd angle", 3, 120.0, none, limits::angle_180, false};
// With the defaults 0 and 120 of the two rows above, -120 (the same direction as 240) spaces the
// three angles evenly, 120 degrees apart.
const row angle_3rd{30, L"angle_3rd", L"3rd angle", 3, -120.0, none, limits::angle_180, false};
// The rows marked true, from here on, start in state_optional_disabled although they carry a
// default of 0.0.
const row datum_setpoint{31, L"datum_setpoint", L"Datum setpoint", 4, 0.0, none, limits::unbounded, true};
const row datum_setpoint_x{32, L"datum_setpoint_x", L"Datum setpoint X-Axis", 4, 0.0, none, limits::unbounded, true};
const row datum_setpoint_y{33, L"datum_setpoint_y", L"Datum setpoint Y-Axis", 4, 0.0, none, limits::unbounded, true};
const row width_tolerance{37, L"width_tolerance", L"Size tolerance", 4, 0.0, none, limits::non_negative, true};
const row height_tolerance{39, L"height_tolerance", L"Position tolerance", 4, 0.0, none, limits::non_negative, true};
// Ids 39, 42 and 48 share the label "Position tolerance", so only the id and the key tell them
// apart.
const row center_tolerance{42, L"center_tolerance", L"Position tolerance", 2, 0.0, none, limits::unbounded, true};
const row angle_tolerance{43, L"angle_tolerance", L"Angle tolerance", 3, 0.0, none, limits::angle_360, true};
const row tool_tolerance_zone_value{48, L"tool_tolerance_zone_value", L"Position tolerance", 4, 0.0, none,
                                    limits::unbounded, true};
const row print_data{52, L"print_data", L"Print data", 1, 0, cycle::options_no_yes, none, false};
const row direction_angle{54, L"meas_angle", L"Direction angle", 3, 0.0, none, limits::angle_180, false};
// Differs from the row above in its label alone; a lookup by id or key cannot tell which of the
// two a cycle holds.
const row direction_angle_offset{54, L"meas_angle", L"Direction angle offset", 3, 0.0, none, limits::angle_180, false};

// Builds the parameter from the row's id, key, label and kind plus the values given here. The
// row's own default_value and optional are not consulted, so a caller that wants them must pass
// them in.
parameter_ptr make(const row& r, help_key image, help_key text, const utility::variant& default_value, bool optional,
                   const option_list* given_choices = nullptr)
{
    const cycle::parameter_state& state = optional ? cycle::state_optional_disabled : cycle::state_default;
    // A given list wins over the row's own, and either one keeps range from being called; this is
    // what lets work_offset pass with both of its pointers null.
    if (given_choices || r.choices)
        return std::make_shared<cycle::parameter>(r.id, r.key, r.label, default_value,
                                                  given_choices ? *given_choices : r.choices(), r.kind, state, image,
                                                  text, false);
    return std::make_shared<cycle::parameter>(r.id, r.key, r.label, default_value, r.range(), r.kind, state, image,
                                              text, false);
}

// With the row's own default: an integer for an option parameter, else a real.
parameter_ptr make(const row& r, help_key image, help_key text)
{
    // The variant's type follows the row: meas_direction's -1 becomes the integer -1, while
    // angle_2nd's 120.0 stays a real.
    const utility::variant value =
        r.choices ? utility::variant(static_cast<int>(r.default_value)) : utility::variant(r.default_value);
    return make(r, image, text, value, r.optional);
}

}  // namespace

parameter_ptr make_parameter_meas_axis_2d(help_key image, help_key text) { return make(meas_axis_2d, image, text); }
parameter_ptr make_parameter_meas_axis_3d(help_key image, help_key text) { return make(meas_axis_3d, image, text); }
parameter_ptr make_parameter_meas_direction(help_key image, help_key text) { return make(meas_direction, image, text); }
parameter_ptr make_parameter_meas_height(help_key image, help_key text) { return make(meas_height, image, text); }

parameter_ptr make_parameter_safety_distance(help_key image, help_key text, bool optional)
{
    // The caller's flag replaces the one in the row, so the same row serves as a mandatory or as
    // an optional parameter.
    return make(safety_distance, image, text, utility::variant(0.0), optional);
}

parameter_ptr make_parameter_clearance_height(help_key image, help_key text)
{
    return make(clearance_height, image, text);
}

parameter_ptr make_parameter_work_offset(help_key image, help_key text,
                                         const std::vector<cycle::parameter_option>& choices,
                                         const utility::variant& default_value)
{
    // The caller's default goes through with the type it has; the integer cast for option
    // parameters happens only in the three-argument make.
    return make(work_offset, image, text, default_value, false, &choices);
}

parameter_ptr make_parameter_probe_overtravel(help_key image, help_key text, double default_value)
{
    // The row's limits still apply to the parameter, so a default from the caller should not be
    // negative.
    return make(probe_overtravel, image, text, utility::variant(default_value), false);
}

parameter_ptr make_parameter_x_axis(help_key image, help_key text) { return make(x_axis, image, text); }
parameter_ptr make_parameter_y_axis(help_key image, help_key text) { return make(y_axis, image, text); }
parameter_ptr make_parameter_corner(help_key image, help_key text) { return make(corner, image, text); }
parameter_ptr make_parameter_x_axis_offset(help_key image, help_key text) { return make(x_axis_offset, image, text); }
parameter_ptr make_parameter_y_axis_offset(help_key image, help_key text) { return make(y_axis_offset, image, text); }
parameter_ptr make_parameter_width(help_key image, help_key text) { return make(width, image, text); }
parameter_ptr make_parameter_height(help_key image, help_key text) { return make(height, image, text); }
parameter_ptr make_parameter_diameter(help_key image, help_key text) { return make(diameter, image, text); }
parameter_ptr make_parameter_angle_1st(help_key image, help_key text) { return make(angle_1st, image, text); }
parameter_ptr make_parameter_angle_2nd(help_key image, help_key text) { return make(angle_2nd, image, text); }
parameter_ptr make_parameter_angle_3rd(help_key image, help_key text) { return make(angle_3rd, image, text); }
parameter_ptr make_parameter_datum_setpoint(help_key image, help_key text) { return make(datum_setpoint, image, text); }

parameter_ptr make_parameter_datum_setpoint_x(help_key image, help_key text)
{
    return make(datum_setpoint_x, image, text);
}

parameter_ptr make_parameter_datum_setpoint_y(help_key image, help_key text)
{
    return make(datum_setpoint_y, image, text);
}

parameter_ptr make_parameter_width_tolerance(help_key image, help_key text)
{
    return make(width_tolerance, image, text);
}

parameter_ptr make_parameter_height_tolerance(help_key image, help_key text)
{
    return make(height_tolerance, image, text);
}

parameter_ptr make_parameter_center_tolerance(help_key image, help_key text)
{
    return make(center_tolerance, image, text);
}

parameter_ptr make_parameter_angle_tolerance(help_key image, help_key text)
{
    return make(angle_tolerance, image, text);
}

parameter_ptr make_parameter_tool_tolerance_zone_value(help_key image, help_key text)
{
    return make(tool_tolerance_zone_value, image, text);
}

parameter_ptr make_parameter_print_data(help_key image, help_key text) { return make(print_data, image, text); }

parameter_ptr make_parameter_direction_angle(help_key image, help_key text)
{
    return make(direction_angle, image, text);
}

parameter_ptr make_parameter_direction_angle_offset(help_key image, help_key text)
{
    return make(direction_angle_offset, image, text);
}

}  // namespace probing::cnc_definition::kinetic_control
