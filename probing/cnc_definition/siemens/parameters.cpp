// The Siemens parameter catalogue: one factory per parameter, each making a new parameter
// with its own copy of the options.
#include "probing/cnc_definition/siemens.h"

#include "probing/cnc_definition/siemens/parameter_frame.h"
#include "probing/option_lists.h"

namespace probing::cnc_definition {

using siemens_detail::choice_parameter;
using siemens_detail::kind_angle;
using siemens_detail::kind_coordinate;
using siemens_detail::kind_integer;
using siemens_detail::kind_real;
using siemens_detail::kind_string;
using siemens_detail::ranged_parameter;

// Pattern of the plain factories: they fix id, key, label, kind, default and range, and pass the
// two help keys through from the caller. With no state argument, ranged_parameter falls back to
// cycle::state_default.
cycle::parameter_ptr siemens::make_parameter_x_axis(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(0, L"x_axis", L"X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(), image_key,
                            text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(1, L"y_axis", L"Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(), image_key,
                            text_key);
}

// The z axis has id 66, while x and y are 0 and 1, so an axis id cannot be found by counting on
// from x.
cycle::parameter_ptr siemens::make_parameter_z_axis(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(66, L"z_axis", L"Z-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(), image_key,
                            text_key);
}

// Same id, key, label and range as make_parameter_x_axis; only the state differs. Code that looks
// for id 0 or the key works with either form, but a list holding both would carry id 0 twice.
cycle::parameter_ptr siemens::make_parameter_x_axis_disabled(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(0, L"x_axis", L"X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(), image_key,
                            text_key, cycle::state_disabled);
}

// Keep id 1 and the key equal to those of make_parameter_y_axis, so that the state stays the only
// difference between the two.
cycle::parameter_ptr siemens::make_parameter_y_axis_disabled(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(1, L"y_axis", L"Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(), image_key,
                            text_key, cycle::state_disabled);
}

// Centre, corner, first and second point have their own id pairs, x before y, running from 2 to 9.
// They can therefore stand beside ids 0 and 1 in one list without a clash.
cycle::parameter_ptr siemens::make_parameter_x_axis_center(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(2, L"x_axis_center", L"Center X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_center(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(3, L"y_axis_center", L"Center Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// Holds a coordinate of the corner; which corner is meant is a separate choice with id 26, from
// make_parameter_corner.
cycle::parameter_ptr siemens::make_parameter_x_axis_corner(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(4, L"x_axis_corner", L"Corner X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_corner(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(5, L"y_axis_corner", L"Corner Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// The two points take ids 6 to 9 in the order x1, y1, x2, y2.
cycle::parameter_ptr siemens::make_parameter_x_axis_1st(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(6, L"x_axis_1st", L"1st point X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_1st(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(7, L"y_axis_1st", L"1st point Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// Nothing here relates the second point to the first. Both start at 0.0, so untouched defaults
// describe two points that coincide.
cycle::parameter_ptr siemens::make_parameter_x_axis_2nd(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(8, L"x_axis_2nd", L"2nd point X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_2nd(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(9, L"y_axis_2nd", L"2nd point Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// The key says setpoint and the label says Nominal, but both belong to this one value. Ids 15 and
// 16 follow directly after the spacings, which end at 14.
cycle::parameter_ptr siemens::make_parameter_x_axis_setpoint(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(15, L"x_axis_setpoint", L"Nominal X-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_setpoint(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(16, L"y_axis_setpoint", L"Nominal Y-Axis", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// A position by its label, yet of kind_real and not kind_coordinate: it is referred to a reference
// point instead of an axis. The range is unbounded, so a negative value can place it on the other
// side of that point.
cycle::parameter_ptr siemens::make_parameter_calibration_edge_2nd_position(const std::wstring& image_key,
                                                                           const std::wstring& text_key)
{
    return ranged_parameter(74, L"calibration_edge_2nd_position", L"Position 2 (referred to reference point)",
                            kind_real, 0.0, cycle::limits::unbounded(), image_key, text_key);
}

// The spacings are distances, so they use kind_real and a range without negative values; a
// direction cannot be given through the sign.
cycle::parameter_ptr siemens::make_parameter_x_axis_spacing_p1(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(10, L"x_axis_spacing_p1", L"Spacing X-Axis (P1)", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_x_axis_spacing_p2(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(11, L"x_axis_spacing_p2", L"Spacing X-Axis (P2)", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

// P3 has a spacing in both axes, x here with id 12 and y with id 13. P1 and P2 have an x spacing
// alone, P4 a y spacing alone.
cycle::parameter_ptr siemens::make_parameter_x_axis_spacing_p3(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(12, L"x_axis_spacing_p3", L"Spacing X-Axis (P3)", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_y_axis_spacing_p3(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(13, L"y_axis_spacing_p3", L"Spacing Y-Axis (P3)", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

// Id 14 is the end of the spacing ids, since 15 is already the nominal x. A further spacing would
// need an id from elsewhere.
cycle::parameter_ptr siemens::make_parameter_y_axis_spacing_p4(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(14, L"y_axis_spacing_p4", L"Spacing Y-Axis (P4)", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

// Groove, rib and pocket sizes take ids 20 to 24. Their default of 0.0 is the bottom of the
// allowed range, so it is accepted as a value although it describes no real width.
cycle::parameter_ptr siemens::make_parameter_groove_width(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(20, L"groove_width", L"Groove width", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_rib_width(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(21, L"rib_width", L"Rib width", kind_real, 0.0, cycle::limits::non_negative(), image_key,
                            text_key);
}

// An extent, not a level: it cannot be negative, in contrast to the measuring and clearance
// heights, which are coordinates.
cycle::parameter_ptr siemens::make_parameter_rib_height(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(22, L"rib_height", L"Rib height", kind_real, 0.0, cycle::limits::non_negative(), image_key,
                            text_key);
}

cycle::parameter_ptr siemens::make_parameter_pocket_width(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(23, L"pocket_width", L"Pocket Width", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_pocket_height(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(24, L"pocket_height", L"Pocket Height", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

// Shares id 25 with the ring and the sphere diameter. The id alone does not say which shape is
// meant, the key does, so a list searched by id can hold just one of the three.
cycle::parameter_ptr siemens::make_parameter_hole_diameter(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(25, L"hole_diameter", L"Hole diameter", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

// Only the key and the label set it apart from the hole diameter; a lookup by the key
// hole_diameter does not find it.
cycle::parameter_ptr siemens::make_parameter_ring_diameter(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(25, L"ring_diameter", L"Ring diameter", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

// Third user of id 25. A new diameter that has to stand beside one of these needs an id of its
// own.
cycle::parameter_ptr siemens::make_parameter_sphere_diameter(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(25, L"sphere_diameter", L"Sphere diameter", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

// A level on an axis and not a length, hence a coordinate without bounds: -5.0 is an ordinary
// value for a measurement below zero.
cycle::parameter_ptr siemens::make_parameter_meas_height(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(30, L"meas_height", L"Measuring height", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// Keeps id 30, the key and the 0.0 default of the enabled form, so exchanging one for the other
// changes the state and nothing else.
cycle::parameter_ptr siemens::make_parameter_meas_height_disabled(const std::wstring& image_key,
                                                                  const std::wstring& text_key)
{
    return ranged_parameter(30, L"meas_height", L"Measuring height", kind_coordinate, 0.0, cycle::limits::unbounded(),
                            image_key, text_key, cycle::state_disabled);
}

// A travel length without a sign; the measuring direction is a parameter of its own, id 29.
cycle::parameter_ptr siemens::make_parameter_meas_path(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(31, L"meas_path", L"Measurement path", kind_real, 0.0, cycle::limits::non_negative(),
                            image_key, text_key);
}

// The range cannot relate this height to the measuring height, id 30: both are unbounded and both
// start at 0.0.
cycle::parameter_ptr siemens::make_parameter_clearance_height(const std::wstring& image_key,
                                                              const std::wstring& text_key)
{
    return ranged_parameter(32, L"clearance_height", L"Clearance height", kind_coordinate, 0.0,
                            cycle::limits::unbounded(), image_key, text_key);
}

// A distance, so it has no negative side, whereas the clearance height is a coordinate and may be
// negative.
cycle::parameter_ptr siemens::make_parameter_distance_from_start_position(const std::wstring& image_key,
                                                                          const std::wstring& text_key)
{
    return ranged_parameter(34, L"distance_from_start_position", L"Distance from the starting position", kind_real, 0.0,
                            cycle::limits::non_negative(), image_key, text_key);
}

// The single setpoint has id 17 and the two-angle form has 18 and 19, so the three can be told
// apart by id. They share cycle::limits::angle_45, and a change to that range reaches all three.
cycle::parameter_ptr siemens::make_parameter_angle_setpoint(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(17, L"angle_setpoint", L"Angle setpoint", kind_angle, 0.0, cycle::limits::angle_45(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_angle_1st_setpoint(const std::wstring& image_key,
                                                                const std::wstring& text_key)
{
    return ranged_parameter(18, L"angle_1st_setpoint", L"1st angle setpoint", kind_angle, 0.0,
                            cycle::limits::angle_45(), image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_angle_2nd_setpoint(const std::wstring& image_key,
                                                                const std::wstring& text_key)
{
    return ranged_parameter(19, L"angle_2nd_setpoint", L"2nd angle setpoint", kind_angle, 0.0,
                            cycle::limits::angle_45(), image_key, text_key);
}

// Takes its range from angle_360, as the safe area does, and not from angle_45 like the setpoints
// it may stand beside.
cycle::parameter_ptr siemens::make_parameter_angle_tolerance(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(36, L"angle_tolerance", L"Angle tolerance", kind_angle, 0.0, cycle::limits::angle_360(),
                            image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_safe_area(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(56, L"safe_area", L"Safe area", kind_angle, 0.0, cycle::limits::angle_360(), image_key,
                            text_key);
}

// Twin of make_parameter_start_angle with the same id 57, key and label but other limits. A cycle
// picks the range by picking the factory, and a value found by id does not tell which range
// applied.
cycle::parameter_ptr siemens::make_parameter_start_angle_45(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(57, L"start_angle", L"Starting angle", kind_angle, 0.0, cycle::limits::angle_45(),
                            image_key, text_key);
}

// Moving a cycle between this form and the _45 form leaves id and key alone and changes the
// limits, so an existing value is still found but may no longer fit.
cycle::parameter_ptr siemens::make_parameter_start_angle(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(57, L"start_angle", L"Starting angle", kind_angle, 0.0, cycle::limits::angle_360(),
                            image_key, text_key);
}

// The limits are a pair with the lower one first. Either sign is allowed, so the step can go both
// ways: -90.0 and 90.0 lie inside, 150.0 outside.
cycle::parameter_ptr siemens::make_parameter_increment_angle(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(58, L"increment_angle", L"Incremental angle", kind_angle, 0.0,
                            {utility::variant(-120.0), utility::variant(120.0)}, image_key, text_key);
}

cycle::parameter_ptr siemens::make_parameter_edge_angle(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(60, L"edge_angle", L"Edge angle", kind_angle, 0.0,
                            {utility::variant(-360.0), utility::variant(360.0)}, image_key, text_key);
}

// The upper limit stays just short of 180 degrees, where the two edges would fall into one
// straight line and no longer form a corner. The lower limit rules out negative openings.
cycle::parameter_ptr siemens::make_parameter_opening_angle(const std::wstring& image_key, const std::wstring& text_key)
{
    return ranged_parameter(61, L"opening_angle", L"Opening angle", kind_angle, 0.0,
                            {utility::variant(0.0), utility::variant(179.999)}, image_key, text_key);
}

// The options come from the general cycle lists, not from the Siemens ones, so a change to
// cycle::options_corner may reach beyond this catalogue.
cycle::parameter_ptr siemens::make_parameter_corner(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(26, L"corner", L"Corner", 1, cycle::options_corner(), image_key, text_key);
}

// Has the same label as the 3D form but its own id and key, so a user sees one name for two
// distinct parameters.
cycle::parameter_ptr siemens::make_parameter_meas_axis_2d(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(27, L"meas_axis_2d", L"Measuring axis", 1, cycle::options_axis_xy(), image_key, text_key);
}

// The default is 3 where the 2D form starts at 1, so one form cannot be turned into the other by
// exchanging the option list alone.
cycle::parameter_ptr siemens::make_parameter_meas_axis_3d(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(28, L"meas_axis_3d", L"Measuring axis", 3, cycle::options_axis_xyz(), image_key, text_key);
}

// The default of a choice is an option value, not a position in the list, as -1 shows. Passing an
// index instead would select another entry or none.
cycle::parameter_ptr siemens::make_parameter_meas_direction(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(29, L"meas_direction", L"Measuring direction", -1, cycle::options_direction(), image_key,
                            text_key);
}

// Either sign is allowed, so -0.02 can be paired with an upper tolerance of 0.03. That the lower
// value stays below the upper one is a relation between two parameters, which a single range
// cannot express.
cycle::parameter_ptr siemens::make_parameter_lower_tolerance(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(37, L"lower_tolerance", L"Lower tolerance", kind_real, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// Both tolerances start at 0.0, which is a band of zero width until values are entered.
cycle::parameter_ptr siemens::make_parameter_upper_tolerance(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return ranged_parameter(38, L"upper_tolerance", L"Upper tolerance", kind_real, 0.0, cycle::limits::unbounded(),
                            image_key, text_key);
}

// Starts in cycle::state_optional_disabled, a different constant from the cycle::state_disabled of
// the fixed axis and height forms; do not exchange the two.
cycle::parameter_ptr siemens::make_parameter_work_offset_range(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return ranged_parameter(39, L"work_offset_range", L"Work offset range", kind_real, 0.0, cycle::limits::unbounded(),
                            image_key, text_key, cycle::state_optional_disabled);
}

// Matches the work offset range in kind, default, limits and state, so id and key are what
// separate the two checks.
cycle::parameter_ptr siemens::make_parameter_dimension_difference_check(const std::wstring& image_key,
                                                                        const std::wstring& text_key)
{
    return ranged_parameter(40, L"dimension_difference_check", L"Dimension difference check", kind_real, 0.0,
                            cycle::limits::unbounded(), image_key, text_key, cycle::state_optional_disabled);
}

// Unlike the other choice factories this one gets its options and its default from the caller. The
// default is not looked up in the list here, so the caller has to pass the value of one of the
// offsets. The list is copied on the way into choice_parameter, and the caller may change or
// destroy its own afterwards.
cycle::parameter_ptr siemens::make_parameter_work_offset(const std::wstring& image_key, const std::wstring& text_key,
                                                         const std::vector<cycle::parameter_option>& work_offsets,
                                                         const utility::variant& default_value)
{
    return choice_parameter(35, L"work_offset", L"Work/Basic offset number", default_value, work_offsets, image_key,
                            text_key);
}

// The default 0 is the coordinate rotation; correcting through an axis needs an explicit choice of
// 4 to 9.
cycle::parameter_ptr siemens::make_parameter_correction_target(const std::wstring& image_key,
                                                               const std::wstring& text_key)
{
    return choice_parameter(41, L"correction_target", L"Correction target", 0, options_correction_target(), image_key,
                            text_key);
}

// The label names coarse first, but the default 0 is the fine correction and 1 the coarse one.
cycle::parameter_ptr siemens::make_parameter_correction_type(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return choice_parameter(42, L"correction_type", L"Coarse or fine correction", 0, options_correction_type(),
                            image_key, text_key);
}

// The default 0 leaves the offset uninverted, so inversion has to be chosen with 1.
cycle::parameter_ptr siemens::make_parameter_correction_tool_inverted(const std::wstring& image_key,
                                                                      const std::wstring& text_key)
{
    return choice_parameter(43, L"correction_tool_inverted", L"Correction tool inverted", 0,
                            options_correction_tool_inverted(), image_key, text_key);
}

// The default 0 already is an active choice, the radius wear. In the tool offset parameter, id 47,
// a 0 means that no offset is selected, so the two zeros must not be treated alike.
cycle::parameter_ptr siemens::make_parameter_correction_tool_type(const std::wstring& image_key,
                                                                  const std::wstring& text_key)
{
    return choice_parameter(44, L"correction_tool_type", L"Correction tool type", 0, options_correction_tool_type(),
                            image_key, text_key);
}

// A name is text, so kind_string goes with a std::wstring default; a default of 0 would give the
// variant another type than the kind announces. The limits remain integers, 0 and 100.
cycle::parameter_ptr siemens::make_parameter_correction_tool_name(const std::wstring& image_key,
                                                                  const std::wstring& text_key)
{
    return ranged_parameter(45, L"correction_tool_name", L"Correction tool name", kind_string, std::wstring(),
                            {utility::variant(0), utility::variant(100)}, image_key, text_key);
}

// The integer form has its own id 46 and key, so code reading the tool has to know whether a cycle
// was built with this parameter or with the text one, id 45.
cycle::parameter_ptr siemens::make_parameter_correction_tool_number(const std::wstring& image_key,
                                                                    const std::wstring& text_key)
{
    return ranged_parameter(46, L"correction_tool_number", L"Correction tool number", kind_integer, 0,
                            {utility::variant(0), utility::variant(99999)}, image_key, text_key);
}

// A tool number held as text: id, key, kind and limits are those of the tool name, and only the
// label differs. An entry such as 0012 keeps its leading zeros, which the integer form, id 46,
// cannot hold.
cycle::parameter_ptr siemens::make_parameter_correction_tool_number_as_name(const std::wstring& image_key,
                                                                            const std::wstring& text_key)
{
    return ranged_parameter(45, L"correction_tool_name", L"Correction tool number", kind_string, std::wstring(),
                            {utility::variant(0), utility::variant(100)}, image_key, text_key);
}

// The default 0 exists for any version index, while the radius offset does not. The index passed
// must therefore be that of the controller the cycle is built for, or the list offers a wrong set.
cycle::parameter_ptr siemens::make_parameter_correction_tool_offset(const std::wstring& image_key,
                                                                    const std::wstring& text_key, int version_index)
{
    return choice_parameter(47, L"correction_tool_offset", L"Correction tool offset", 0,
                            options_correction_tool_offset(version_index), image_key, text_key);
}

// The default is 1 although 0 is within the limits. On Siemens controls D0 deselects the tool
// offset, which an untouched parameter thus does not do.
cycle::parameter_ptr siemens::make_parameter_correction_tool_d_number(const std::wstring& image_key,
                                                                      const std::wstring& text_key)
{
    return ranged_parameter(48, L"correction_tool_d_number", L"Correction tool D number", kind_integer, 1,
                            {utility::variant(0), utility::variant(999)}, image_key, text_key);
}

// Starts at 1, while the protection zone uses the same cycle::options_no_yes list and starts at 0;
// the shared list does not imply a shared default.
cycle::parameter_ptr siemens::make_parameter_use_dimensional_tolerance_for_tool_offset(const std::wstring& image_key,
                                                                                       const std::wstring& text_key)
{
    return choice_parameter(49, L"use_dimensional_tolerance_for_tool_offset",
                            L"Use dimensional tolerance for tool offset", 1, cycle::options_no_yes(), image_key,
                            text_key);
}

// Uses the general list, not one of the Siemens No/Yes lists, some of which number their entries
// differently.
cycle::parameter_ptr siemens::make_parameter_protection_zone(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return choice_parameter(33, L"protection_zone", L"Protection zone", 0, cycle::options_no_yes(), image_key,
                            text_key);
}

// The default 1 is in both the short list, 0 to 12, and the long one, 0 to 40, so it needs no
// version check. A 20 chosen at version index 5 has no option at index 4.
cycle::parameter_ptr siemens::make_parameter_probe_number(const std::wstring& image_key, const std::wstring& text_key,
                                                          int version_index)
{
    return choice_parameter(50, L"probe_number", L"Probe type and probe number", 1, options_probe_number(version_index),
                            image_key, text_key);
}

// Has no version argument because its two entries are the same for any controller version; the
// third choice exists in the aligning form, id 52.
cycle::parameter_ptr siemens::make_parameter_spindle_reversal(const std::wstring& image_key,
                                                              const std::wstring& text_key)
{
    return choice_parameter(51, L"spindle_reversal", L"Spindle reversal", 0, options_spindle_reversal(), image_key,
                            text_key);
}

// Up to version index 2 the options equal those of make_parameter_spindle_reversal, yet id 52 and
// the key stay. Code reading the value has to look for this key whatever the version.
cycle::parameter_ptr siemens::make_parameter_spindle_reversal_align(const std::wstring& image_key,
                                                                    const std::wstring& text_key, int version_index)
{
    return choice_parameter(52, L"spindle_reversal_align", L"Spindle reversal", 0,
                            options_spindle_reversal_align(version_index), image_key, text_key);
}

// default_count is passed on unchecked, so the caller has to keep it within 1 to 100. The lower
// limit rules out a cycle that takes no measurement at its location.
cycle::parameter_ptr siemens::make_parameter_number_of_measurements_at_location(const std::wstring& image_key,
                                                                                const std::wstring& text_key,
                                                                                int default_count)
{
    return ranged_parameter(53, L"number_of_measurements_at_location", L"Measurements at the location", kind_integer,
                            default_count, {utility::variant(1), utility::variant(100)}, image_key, text_key);
}

// Counts the points of the measurement, whereas id 53 counts the measurements at one location. The
// default 4 is the count itself and must remain one of the listed values.
cycle::parameter_ptr siemens::make_parameter_number_of_measurements_points(const std::wstring& image_key,
                                                                           const std::wstring& text_key)
{
    return choice_parameter(54, L"number_of_measurements_points", L"Number of measurement points", 4,
                            options_number_of_measurements_points(), image_key, text_key);
}

// The default 1 is Parallel. The calibration positioning type, id 75, carries the same label with
// another numbering, where 0 is parallel to the axes.
cycle::parameter_ptr siemens::make_parameter_positioning(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(55, L"positioning", L"Positioning", 1, options_positioning(), image_key, text_key);
}

// An alarm is chosen by default. The output step write_triggered_branch takes an alarm of 0 as
// none chosen and then writes no branch.
cycle::parameter_ptr siemens::make_parameter_alarm(const std::wstring& image_key, const std::wstring& text_key)
{
    return choice_parameter(62, L"alarm", L"Alarm", 1, cycle::options_alarm(), image_key, text_key);
}

// The key is written with a capital and a space, unlike the lower-case keys with underscores
// around it, so a lookup has to use exactly this spelling.
cycle::parameter_ptr siemens::make_parameter_retracting_mode(const std::wstring& image_key,
                                                             const std::wstring& text_key)
{
    return choice_parameter(63, L"Retracting mode", L"Retract", 1, cycle::options_retract(), image_key, text_key);
}

// The default 0 means No, so the adaptation of the probe length has to be chosen explicitly.
cycle::parameter_ptr siemens::make_parameter_adapt_probe_length(const std::wstring& image_key,
                                                                const std::wstring& text_key)
{
    return choice_parameter(67, L"adapt_probe_length", L"Adapt probe length", 0, options_adapt_probe_length(),
                            image_key, text_key);
}

// Numbering starts at 1: the default equals the lower limit and 0 is out of range. The key
// contains spaces, which a lookup must reproduce.
cycle::parameter_ptr siemens::make_parameter_parameters_field_number(const std::wstring& image_key,
                                                                     const std::wstring& text_key)
{
    return ranged_parameter(68, L"parameters field number", L"Probe parameters field number", kind_integer, 1,
                            {utility::variant(1), utility::variant(100)}, image_key, text_key);
}

// A plain flag, 0 for No and 1 for Yes, in contrast to the position deviation choice, where the
// numbers are the other way round.
cycle::parameter_ptr siemens::make_parameter_calibration_ring_start_at_center(const std::wstring& image_key,
                                                                              const std::wstring& text_key)
{
    return choice_parameter(72, L"calibration_ring_start_at_center", L"Starting point at the center", 0,
                            options_calibration_ring_start_at_center(), image_key, text_key);
}

// The default 1 means No here, because this list gives 1 to No and 0 to Yes. Changing the default
// to 0 would switch the determination on, not off.
cycle::parameter_ptr siemens::make_parameter_calibration_determine_position_deviation(const std::wstring& image_key,
                                                                                      const std::wstring& text_key)
{
    return choice_parameter(73, L"calibration_determine_position_deviation", L"Determine position deviation", 1,
                            options_calibration_determine_position_deviation(), image_key, text_key);
}

// The default 4 is the last entry, Opposite in plane. Id 71 is shared with the edge direction,
// whose list ends at 2.
cycle::parameter_ptr siemens::make_parameter_calibration_ring_direction(const std::wstring& image_key,
                                                                        const std::wstring& text_key)
{
    return choice_parameter(71, L"calibration_ring_direction", L"Calibration directions", 4,
                            options_calibration_ring_direction(), image_key, text_key);
}

// Same id and label as the ring direction, but another key, a shorter list and a default of 1. A 4
// carried over from a ring calibration by id would match no option here.
cycle::parameter_ptr siemens::make_parameter_calibration_edge_direction(const std::wstring& image_key,
                                                                        const std::wstring& text_key)
{
    return choice_parameter(71, L"calibration_edge_direction", L"Calibration directions", 1,
                            options_calibration_edge_direction(), image_key, text_key);
}

// The default 0 is the move parallel to the axes and 1 the circular path; do not reuse the numbers
// of make_parameter_positioning, where 0 is Axial.
cycle::parameter_ptr siemens::make_parameter_calibration_positioning_type(const std::wstring& image_key,
                                                                          const std::wstring& text_key)
{
    return choice_parameter(75, L"calibration_positioning_type", L"Positioning", 0,
                            options_calibration_positioning_type(), image_key, text_key);
}

// The default 0 is No. The active choice is 2, so the value has to be passed on as it is and not
// reduced to 0 or 1.
cycle::parameter_ptr siemens::make_parameter_calibration_infeed_type(const std::wstring& image_key,
                                                                     const std::wstring& text_key)
{
    return choice_parameter(76, L"calibration_infeed_type", L"Calibration in the infeed axis", 0,
                            options_calibration_infeed_type(), image_key, text_key);
}

// Chooses how a cycle asks for the tool to correct. The result differs in id, key and value type:
// types 1 and 2 give id 45 with a text value, the rest id 46 with an integer. Code reading the
// parameter has to follow the same tool_call_type.
cycle::parameter_ptr siemens::make_parameter_correction_tool(const std::wstring& image_key,
                                                             const std::wstring& text_key, int tool_call_type)
{
    if (tool_call_type == 1)
        return make_parameter_correction_tool_name(image_key, text_key);
    if (tool_call_type == 2)
        return make_parameter_correction_tool_number_as_name(image_key, text_key);
    // Not tied to one type: 0, 3 or a negative type ends up here too, so the result is never null
    // for an unknown type.
    return make_parameter_correction_tool_number(image_key, text_key);
}

}  // namespace probing::cnc_definition
