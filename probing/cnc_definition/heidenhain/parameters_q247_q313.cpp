// The Q-parameter factories Q247 to Q313.
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/parameter_frame.h"

namespace probing::cnc_definition {

// The range is symmetric, so a step can be entered in either sense; the default of 90 lies within
// it.
cycle::parameter_ptr heidenhain::make_parameter_q247(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(247, L"Q247 ;STEPPING ANGLE", heidenhain_detail::kind_angle, 90.0,
                                              {-120.0, 120.0}, image, text);
}

// A position along z that starts at 0. Negative values must stay possible, since a height may lie
// below the datum, hence the frame without a sign limit.
cycle::parameter_ptr heidenhain::make_parameter_q260(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(260, L"Q260 ;CLEARANCE HEIGHT", cycle::position_role::z, image, text);
}

// Built like Q260, so the two heights can be compared on the same axis; nothing here ties one to
// the other.
cycle::parameter_ptr heidenhain::make_parameter_q261(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(261, L"Q261 ;MEASURING HEIGHT", cycle::position_role::z, image, text);
}

// Shares id 261 and key Q261 with make_parameter_q261 and differs in the label. A search by id or
// key cannot tell the two apart, so a cycle should hold one of them.
cycle::parameter_ptr heidenhain::make_parameter_q261_height_1(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(261, L"Q261 ;MEASURING HEIGHT 1",
                                                 cycle::position_role::z, image, text);
}

// A size rather than a place: it has the real kind, no axis role and no negative values. Its
// default of 0 is the lower end of the range.
cycle::parameter_ptr heidenhain::make_parameter_q262(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(262, L"Q262 ;NOMINAL DIAMETER", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The label's axis number sets the role: 1ST AXIS is x, 2ND AXIS is y and 3RD AXIS is z. The other
// point and centre factories here follow the same rule.
cycle::parameter_ptr heidenhain::make_parameter_q263(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(263, L"Q263 ;1ST POINT 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// With Q263 this gives the first point in the plane; Q294 adds its height.
cycle::parameter_ptr heidenhain::make_parameter_q264(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(264, L"Q264 ;1ST POINT 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Has the same x role as Q263, because the role tells the axis and not the point. Telling the
// points apart needs the id.
cycle::parameter_ptr heidenhain::make_parameter_q265(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(265, L"Q265 ;2ND POINT 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// Completes the second point in the plane with Q265; its height is Q295.
cycle::parameter_ptr heidenhain::make_parameter_q266(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(266, L"Q266 ;2ND POINT 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Starts at -1, the negative direction. The option list has no 0, so a default of 0 would match no
// choice.
cycle::parameter_ptr heidenhain::make_parameter_q267(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(267, L"Q267 ;TRAVERSE DIRECTION", -1, options_traverse_direction(), image, text);
}

// Q268 and Q269 are the x and y of the first centre, Q270 and Q271 those of the second.
cycle::parameter_ptr heidenhain::make_parameter_q268(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(268, L"Q268 ;1ST CENTER 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// The y role must match the 2ND AXIS in the label, or the value would be taken as a place along
// the wrong axis.
cycle::parameter_ptr heidenhain::make_parameter_q269(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(269, L"Q269 ;1ST CENTER 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Starts at 0 like the first centre, so both centres coincide until values are entered.
cycle::parameter_ptr heidenhain::make_parameter_q270(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(270, L"Q270 ;2ND CENTER 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// The y partner of Q270, with the same role as Q269 of the first centre.
cycle::parameter_ptr heidenhain::make_parameter_q271(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(271, L"Q271 ;2ND CENTER 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Starts at 1, which is X, and offers the two axes of the plane.
cycle::parameter_ptr heidenhain::make_parameter_q272(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(272, L"Q272 ;MEASURING AXIS", 1, options_measuring_axis_xy(), image, text);
}

// Has the same id, label and default as make_parameter_q272; the list differs by the added Z,
// value 3. Take this one where measuring along z must be selectable.
cycle::parameter_ptr heidenhain::make_parameter_q272_xyz(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(272, L"Q272 ;MEASURING AXIS", 1, options_measuring_axis_xyz(), image, text);
}

// Q273 and Q274 describe a single centre, so their labels carry no centre number, unlike Q268 to
// Q271.
cycle::parameter_ptr heidenhain::make_parameter_q273(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(273, L"Q273 ;CENTER IN 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// The y half of the centre that Q273 begins.
cycle::parameter_ptr heidenhain::make_parameter_q274(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(274, L"Q274 ;CENTER IN 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Q275 and Q276 bound one size from above and below. Each has its own range from 0 upwards, and
// that range does not make the maximum exceed the minimum.
cycle::parameter_ptr heidenhain::make_parameter_q275(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(275, L"Q275 ;MAXIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Starts at 0 like its partner Q275, so the band between the two is empty until values are
// entered.
cycle::parameter_ptr heidenhain::make_parameter_q276(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(276, L"Q276 ;MINIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The text after the semicolon is the same as for Q275, so the label is told apart by its Q number
// alone, which is also the key.
cycle::parameter_ptr heidenhain::make_parameter_q277(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(277, L"Q277 ;MAXIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Pairs with Q277 as Q276 does with Q275, and repeats the label text of Q276.
cycle::parameter_ptr heidenhain::make_parameter_q278(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(278, L"Q278 ;MINIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Has the coordinate kind but no axis role, because it is built with ranged_parameter: a tolerance
// is an amount and not a place. Its range is unbounded, so the sign is not restricted here as it
// is for the sizes.
cycle::parameter_ptr heidenhain::make_parameter_q279(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(279, L"Q279 ;TOLERANCE 1ST CENTER", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// Same frame as Q279, for the second centre coordinate.
cycle::parameter_ptr heidenhain::make_parameter_q280(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(280, L"Q280 ;TOLERANCE 2ND CENTER", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// Starts at 0, which creates no log.
cycle::parameter_ptr heidenhain::make_parameter_q281(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(281, L"Q281 ;MEASURING LOG", 0, options_measuring_log(), image, text);
}

// The first side uses Q282 with the limits Q284 and Q285, the second side Q283 with Q286 and Q287.
cycle::parameter_ptr heidenhain::make_parameter_q282(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(282, L"Q282 ;1ST SIDE LENGTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The nominal length of the second side, a size and so never below 0.
cycle::parameter_ptr heidenhain::make_parameter_q283(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(283, L"Q283 ;2ND SIDE LENGTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// An absolute upper size and not an allowance on Q282: for a side of 50 that may be 0.1 longer,
// the value is 50.1.
cycle::parameter_ptr heidenhain::make_parameter_q284(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(284, L"Q284 ;MAX. LIMIT 1ST SIDE", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The lower size of the same band: for a side of 50 that may be 0.1 shorter, the value is 49.9.
cycle::parameter_ptr heidenhain::make_parameter_q285(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(285, L"Q285 ;MIN. LIMIT 1ST SIDE", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Follows the scheme of Q284 for the second side; the side number in the label is what the user
// sees of the difference.
cycle::parameter_ptr heidenhain::make_parameter_q286(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(286, L"Q286 ;MAX. LIMIT 2ND SIDE", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Closes the second side's band from below, as Q285 does for the first.
cycle::parameter_ptr heidenhain::make_parameter_q287(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(287, L"Q287 ;MIN. LIMIT 2ND SIDE", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// One of three factories with id 288 and key Q288. This one and the limit version differ in the
// label, while the coordinate version also changes kind, range and role.
cycle::parameter_ptr heidenhain::make_parameter_q288(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(288, L"Q288 ;MAXIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Still a size from 0 upwards, although the label speaks of a limit.
cycle::parameter_ptr heidenhain::make_parameter_q288_limit(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(288, L"Q288 ;MAXIMUM LIMIT", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Here the limit is a place on an axis, so it may be negative where a size may not. The role is
// the measuring axis instead of a fixed x, y or z, because this factory does not know which axis
// is measured.
cycle::parameter_ptr heidenhain::make_parameter_q288_limit_coordinate(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(288, L"Q288 ;MAXIMUM LIMIT",
                                                 cycle::position_role::measuring_axis, image, text);
}

// The lower partner of make_parameter_q288, again with three versions under one id.
cycle::parameter_ptr heidenhain::make_parameter_q289(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(289, L"Q289 ;MINIMUM DIMENSION", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Goes with make_parameter_q288_limit; mixing it with the coordinate version would pair a size
// with a position.
cycle::parameter_ptr heidenhain::make_parameter_q289_limit(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(289, L"Q289 ;MINIMUM LIMIT", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Goes with make_parameter_q288_limit_coordinate and needs the same role, so that both limits lie
// on one axis.
cycle::parameter_ptr heidenhain::make_parameter_q289_limit_coordinate(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(289, L"Q289 ;MINIMUM LIMIT",
                                                 cycle::position_role::measuring_axis, image, text);
}

// Q291, Q292 and Q293 share the angle kind and range. All three start at 0, so the holes have the
// same angle until values are entered.
cycle::parameter_ptr heidenhain::make_parameter_q291(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(291, L"Q291 ;ANGLE OF 1ST HOLE", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// The range is the shared angle_360 and not a pair of numbers as in Q247.
cycle::parameter_ptr heidenhain::make_parameter_q292(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(292, L"Q292 ;ANGLE OF 2ND HOLE", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// The last of the three hole angles; no fourth follows in this sequence.
cycle::parameter_ptr heidenhain::make_parameter_q293(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(293, L"Q293 ;ANGLE OF 3RD HOLE", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// The third coordinate of the first point, whose x and y are Q263 and Q264. The ids of one point
// are therefore not consecutive.
cycle::parameter_ptr heidenhain::make_parameter_q294(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(294, L"Q294 ;1ST POINT 3RD AXIS",
                                                 cycle::position_role::z, image, text);
}

// Adds z to the second point, so that point is Q265, Q266 and Q295.
cycle::parameter_ptr heidenhain::make_parameter_q295(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(295, L"Q295 ;2ND POINT 3RD AXIS",
                                                 cycle::position_role::z, image, text);
}

// The third point is numbered in one run: Q296 is x, Q297 is y and Q298 is z.
cycle::parameter_ptr heidenhain::make_parameter_q296(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(296, L"Q296 ;3RD POINT 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

// The y role again follows the 2ND AXIS of the label.
cycle::parameter_ptr heidenhain::make_parameter_q297(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(297, L"Q297 ;3RD POINT 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Ends the nine coordinates of the three points; the 3RD before POINT counts the point, the one
// before AXIS gives the z role.
cycle::parameter_ptr heidenhain::make_parameter_q298(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(298, L"Q298 ;3RD POINT 3RD AXIS",
                                                 cycle::position_role::z, image, text);
}

// Starts at 1, so the move to clearance is on unless the user turns it off.
cycle::parameter_ptr heidenhain::make_parameter_q301(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(301, L"Q301 ;MOVE TO CLEARANCE", 1, options_no_yes(), image, text);
}

// Starts at 0, the datum shift; 1 selects the preset table.
cycle::parameter_ptr heidenhain::make_parameter_q303(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(303, L"Q303 ;MEAS. VALUE TRANSFER", 0, options_value_transfer(), image, text);
}

// Uses the same list as Q301 but starts at 0, so no basic rotation is set unless the user asks for
// it.
cycle::parameter_ptr heidenhain::make_parameter_q304(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(304, L"Q304 ;BASIC ROTATION", 0, options_no_yes(), image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q305(const std::wstring& image, const std::wstring& text)
{
    // Written bare into the TCH PROBE block.
    auto parameter = heidenhain_detail::ranged_parameter(305, L"Q305 ;NO IN TABLE", heidenhain_detail::kind_string,
                                                         std::wstring(), {0, 10}, image, text);
    // ranged_parameter takes no word rule, so it is set on the made object before that is
    // returned. The value has the string kind with a text default, although its limits are the
    // numbers 0 to 10.
    parameter->nc_word = nc_word_rule::bare_word;
    return parameter;
}

// An angle with the same range and default as the hole angles Q291 to Q293.
cycle::parameter_ptr heidenhain::make_parameter_q307(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(307, L"Q307 ;PRESET BASIC ROTATION", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// Starts at 1, the lower left corner. The list has no 0, so the default cannot be 0 as in many
// other choices.
cycle::parameter_ptr heidenhain::make_parameter_q308(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(308, L"Q308 ;CORNER", 1, options_corner(), image, text);
}

// Starts at 1, which stops the program on an error.
cycle::parameter_ptr heidenhain::make_parameter_q309(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(309, L"Q309 ;PGM-STOP IF ERROR", 1, options_program_stop(), image, text);
}

// Shares id 309 and key Q309 with make_parameter_q309 but starts at 0, which ignores an exceeded
// tolerance. It also knows a value 2 that the plain switch lacks, so a value must be read with the
// list of its own factory.
cycle::parameter_ptr heidenhain::make_parameter_q309_error_reaction(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(309, L"Q309 ;ERROR REACTION", 0, options_error_reaction(), image, text);
}

// Three factories use id 311 with the same kind, range and default. They differ in the label
// alone, so code that finds the row by id works for each of them.
cycle::parameter_ptr heidenhain::make_parameter_q311(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(311, L"Q311 ;NOMINAL LENGTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The label names the slot, while the key stays Q311 because key_of stops at the first blank.
cycle::parameter_ptr heidenhain::make_parameter_q311_slot_width(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(311, L"Q311 ;SLOT WIDTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The ridge counterpart of the slot width; a changed range should be changed in both to keep them
// alike.
cycle::parameter_ptr heidenhain::make_parameter_q311_ridge_width(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(311, L"Q311 ;RIDGE WIDTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Starts at 0, Auto; a fixed axis is 4, 5 or 6.
cycle::parameter_ptr heidenhain::make_parameter_q312(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(312, L"Q312 ;COMPENSATION AXIS", 0, options_compensation_axis(), image, text);
}

// A diameter and so a size like Q262: real kind, no axis role, nothing below 0.
cycle::parameter_ptr heidenhain::make_parameter_q313(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(313, L"Q313 ;DIAMETER OF STUD 1", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

}  // namespace probing::cnc_definition
