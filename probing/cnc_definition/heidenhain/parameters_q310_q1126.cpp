// The Q-parameter factories Q310 and Q314 to Q1126 (Q330 in tool_parameter.cpp).
#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/parameter_frame.h"

namespace probing::cnc_definition {

// The factories in this file differ only in what they hand to a shared builder: a number and a
// label, then either a kind with a value and limits, a position role, or a value with an option
// list. `image` and `text` pass through untouched. An offset may point either way, so this one
// takes the coordinate kind with unbounded limits.
cycle::parameter_ptr heidenhain::make_parameter_q310(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(310, L"Q310 ;OFFS. 2ND MEASUREMNT", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// A diameter is a size and not a place, so it goes through the ranged builder as a plain real
// number and its limits exclude negative values, unlike the offset in Q310.
cycle::parameter_ptr heidenhain::make_parameter_q314(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(314, L"Q314 ;DIAMETER STUD 2", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The position builder takes no kind, value or limits, only the role that tells which coordinate
// the parameter stands for. A measuring height lies along the probe axis, hence the z role.
cycle::parameter_ptr heidenhain::make_parameter_q315(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(315, L"Q315 ;MEASURING HEIGHT 2",
                                                 cycle::position_role::z, image, text);
}

// Q316 and Q317 form one point: the 1st axis takes the x role and the 2nd axis the y role. The
// roles share one type, so a swapped pair would still compile.
cycle::parameter_ptr heidenhain::make_parameter_q316(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(316, L"Q316 ;3RD CENTER 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q317(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(317, L"Q317 ;3RD CENTER 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// The 4th center reuses the x and y roles of the 3rd, so a role alone does not identify a
// parameter. The number does: 316 and 318 are both x, 317 and 319 both y.
cycle::parameter_ptr heidenhain::make_parameter_q318(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(318, L"Q318 ;4TH CENTER 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q319(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(319, L"Q319 ;4TH CENTER 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// The single-point cycles bind this parameter by its number 320 and pass it on to the safety
// distance of their touch move, so the number is a key as well as part of the label.
cycle::parameter_ptr heidenhain::make_parameter_q320(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(320, L"Q320 ;SET-UP CLEARANCE", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Q321 and Q322 are the x and y of one center. They carry roles because they are places, while the
// side lengths that follow are sizes and carry none.
cycle::parameter_ptr heidenhain::make_parameter_q321(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(321, L"Q321 ;CENTER IN 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q322(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(322, L"Q322 ;CENTER IN 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// The two side lengths are set up alike and differ only in number and label. Neither records the
// axis it runs along except in its wording.
cycle::parameter_ptr heidenhain::make_parameter_q323(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(323, L"Q323 ;1ST SIDE LENGTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q324(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(324, L"Q324 ;2ND SIDE LENGTH", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Angles have a kind of their own, and the limits are chosen per parameter: this one and Q380 use
// the 360 degree limits, Q531 the 180 degree ones.
cycle::parameter_ptr heidenhain::make_parameter_q325(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(325, L"Q325 ;STARTING ANGLE", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// Although the label names an axis, a spacing is a distance between points and not a coordinate,
// so it has no x role. Giving it one would make it look like a position to code that goes by
// roles.
cycle::parameter_ptr heidenhain::make_parameter_q326(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(326, L"Q326 ;SPACING IN 1ST AXIS", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Same setup as Q326 for the other axis; the two should stay alike in kind and limits.
cycle::parameter_ptr heidenhain::make_parameter_q327(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(327, L"Q327 ;SPACING IN 2ND AXIS", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// The starting point is a real position, so Q328 and Q329 take the x and y roles, in contrast to
// the spacings Q326 and Q327 just before them.
cycle::parameter_ptr heidenhain::make_parameter_q328(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(328, L"Q328 ;STARTNG PNT 1ST AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q329(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(329, L"Q329 ;STARTNG PNT 2ND AXIS",
                                                 cycle::position_role::y, image, text);
}

// Q331, Q332, Q333 and Q405 have the same wording after the semicolon, so the number is what tells
// them apart. A datum can lie on either side of zero, so no limit is set, and no axis role is
// given.
cycle::parameter_ptr heidenhain::make_parameter_q331(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(331, L"Q331 ;DATUM", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q332(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(332, L"Q332 ;DATUM", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// The third of the consecutive datum parameters. Its label does not name an axis, so a reader has
// to go by 333 and not by the wording.
cycle::parameter_ptr heidenhain::make_parameter_q333(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(333, L"Q333 ;DATUM", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// A choice parameter has an option list in place of a kind and limits. The number before the list
// is a value from that list's numbering, so a change to the list calls for a look at this number
// too.
cycle::parameter_ptr heidenhain::make_parameter_q337(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(337, L"Q337 ;SET TO ZERO", 0, options_no_yes(), image, text);
}

// This passes 1 where the no/yes parameters pass 0, so the value has to be read together with the
// traverse list.
cycle::parameter_ptr heidenhain::make_parameter_q365(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(365, L"Q365 ;TYPE OF TRAVERSE", 1, options_traverse_type(), image, text);
}

// The value passed is 3. Reordering or renumbering the direction options would change what that 3
// selects.
cycle::parameter_ptr heidenhain::make_parameter_q372(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(372, L"Q372 ;PROBING DIRECTION", 3, options_probing_direction(), image, text);
}

// Set up just like the starting angle Q325: angle kind, 0.0 and the 360 degree limits.
cycle::parameter_ptr heidenhain::make_parameter_q380(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(380, L"Q380 ;REFERENCE ANGLE", heidenhain_detail::kind_angle, 0.0,
                                              cycle::limits::angle_360(), image, text);
}

// Shares its option list with Q337 and Q498, so an edit to options_no_yes() reaches all three
// parameters.
cycle::parameter_ptr heidenhain::make_parameter_q381(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(381, L"Q381 ;PROBE IN TS AXIS", 0, options_no_yes(), image, text);
}

// Q382, Q383 and Q384 give one complete point, with the roles x, y and z in the order 1st, 2nd and
// 3rd coordinate.
cycle::parameter_ptr heidenhain::make_parameter_q382(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(382, L"Q382 ;1ST CO. FOR TS AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q383(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(383, L"Q383 ;2ND CO. FOR TS AXIS",
                                                 cycle::position_role::y, image, text);
}

// The 3rd coordinate completes the point of Q382 and Q383 and is the only one of the three with
// the z role.
cycle::parameter_ptr heidenhain::make_parameter_q384(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(384, L"Q384 ;3RD CO. FOR TS AXIS",
                                                 cycle::position_role::z, image, text);
}

// The S belongs to the label only; the number stays the plain integer 400, as for the numeric
// parameters. The string kind needs a std::wstring as its value where the others pass a number,
// and the limits are given in place as the pair 0 and 10.
cycle::parameter_ptr heidenhain::make_parameter_qs400(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(400, L"QS400 ;ERROR REACTION", heidenhain_detail::kind_string, std::wstring(),
                                              {0, 10}, image, text);
}

// The alignment options have a list of their own, so the 0 here is not the "no" of
// options_no_yes() that Q337 passes.
cycle::parameter_ptr heidenhain::make_parameter_q402(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(402, L"Q402 ;ALIGNMENT", 0, options_alignment(), image, text);
}

// The same setup as Q331 to Q333, with a number well outside their run.
cycle::parameter_ptr heidenhain::make_parameter_q405(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(405, L"Q405 ;DATUM", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// The parameter holds a radius and not a diameter like Q314, so values cannot be carried from one
// to the other without a factor of two: a diameter of 50 is a radius of 25.
cycle::parameter_ptr heidenhain::make_parameter_q407(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(407, L"Q407 ;RING RADIUS", heidenhain_detail::kind_real, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Two factories build number 423: this one and make_parameter_q423_probe_points. Both pass 4 but
// differ in label and option list, so a cycle has to pick the one that suits it.
cycle::parameter_ptr heidenhain::make_parameter_q423(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(423, L"Q423 ;NO. OF MEAS. POINTS", 4, options_measuring_points(), image, text);
}

// The second form of Q423. A lookup by number cannot tell it from the first, so a parameter list
// should hold one of the two and not both.
cycle::parameter_ptr heidenhain::make_parameter_q423_probe_points(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(423, L"Q423 ;NO. OF PROBE POINTS", 4, options_probe_points(), image, text);
}

// A length preset is measured along the tool axis, so it is built as a position with the z role
// and not as a non-negative size.
cycle::parameter_ptr heidenhain::make_parameter_q434(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(434, L"Q434 ;Preset for length", cycle::position_role::z, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q498(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(498, L"Q498 ;REVERSE TOOL", 0, options_no_yes(), image, text);
}

// The one angle in this file with the 180 degree limits; replacing them with the 360 degree limits
// of Q325 would change the range of tilts accepted.
cycle::parameter_ptr heidenhain::make_parameter_q531(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(531, L"Q531 ;INCLINED ANGLE", heidenhain_detail::kind_angle, 0,
                                              cycle::limits::angle_180(), image, text);
}

// Q581, Q582 and Q583 are the components of one normal vector. A component can be negative, so the
// limits are unbounded: a normal pointing straight down the tool axis is 0, 0, -1.
cycle::parameter_ptr heidenhain::make_parameter_q581(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(581, L"Q581 ;NORMAL IN REF. AXIS", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// The label names an axis, but a vector component is a direction and not a place, so there is no y
// role here.
cycle::parameter_ptr heidenhain::make_parameter_q582(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(582, L"Q582 ;NORMAL IN MINOR AXIS", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// The tool axis component, set up the same way as the other two so that the vector is treated
// evenly.
cycle::parameter_ptr heidenhain::make_parameter_q583(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(583, L"Q583 ;NORMAL IN TOOL AXIS", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::unbounded(), image, text);
}

// Q1100 to Q1108 hold three points of three coordinates each. The number is 1100 + 3 * (point - 1)
// + axis, with axis 0 for x, 1 for y and 2 for z. Q1107 is 1100 + 6 + 1, the y of point 3.
cycle::parameter_ptr heidenhain::make_parameter_q1100(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1100, L"Q1100 ;1ST POINT REF AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1101(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1101, L"Q1101 ;1ST POINT MINOR AXIS",
                                                 cycle::position_role::y, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1102(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1102, L"Q1102 ;1ST POINT TOOL AXIS",
                                                 cycle::position_role::z, image, text);
}

// The 2nd point starts at 1103, which is 1100 + 3 + 0, so the roles begin again at x.
cycle::parameter_ptr heidenhain::make_parameter_q1103(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1103, L"Q1103 ;2ND POINT REF AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1104(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1104, L"Q1104 ;2ND POINT MINOR AXIS",
                                                 cycle::position_role::y, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1105(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1105, L"Q1105 ;2ND POINT TOOL AXIS",
                                                 cycle::position_role::z, image, text);
}

// The 3rd point starts at 1106, or 1100 + 6 + 0. It shares its x role with Q1100 and Q1103, so the
// number has to tell the points apart.
cycle::parameter_ptr heidenhain::make_parameter_q1106(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1106, L"Q1106 ;3ND POINT REF AXIS",
                                                 cycle::position_role::x, image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1107(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1107, L"Q1107 ;3ND POINT MINOR AXIS",
                                                 cycle::position_role::y, image, text);
}

// The last of the nine coordinates: 1100 + 6 + 2 gives the z of the 3rd point.
cycle::parameter_ptr heidenhain::make_parameter_q1108(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::position_parameter(1108, L"Q1108 ;3ND POINT TOOL AXIS",
                                                 cycle::position_role::z, image, text);
}

// The number 1115 lies outside the scheme of the point coordinates, and the value is a choice, so
// no role applies.
cycle::parameter_ptr heidenhain::make_parameter_q1115(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(1115, L"Q1115 ;GEOMETRY TYPE", 0, options_geometry_type(), image, text);
}

// Combines the coordinate kind with non-negative limits, while the diameter in Q314 uses the real
// kind. Code that goes by kind will therefore treat the two diameters differently.
cycle::parameter_ptr heidenhain::make_parameter_q1116(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(1116, L"Q1116 ;DIAMETER 1", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Must match Q1116 in kind and limits, as both are diameters of the same family.
cycle::parameter_ptr heidenhain::make_parameter_q1117(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(1117, L"Q1117 ;DIAMETER 2", heidenhain_detail::kind_coordinate, 0.0,
                                              cycle::limits::non_negative(), image, text);
}

// Passes 360, a full turn, where the other angles in this file pass 0, so an untouched angular
// length covers the whole circle and not nothing.
cycle::parameter_ptr heidenhain::make_parameter_q1119(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::ranged_parameter(1119, L"Q1119 ;ANGULAR LENGTH", heidenhain_detail::kind_angle, 360,
                                              cycle::limits::angle_360(), image, text);
}

// This and the choices that follow each have an option list of their own, so the same number can
// mean something different from one to the next.
cycle::parameter_ptr heidenhain::make_parameter_q1120(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(1120, L"Q1120 ;TRANSER POSITION", 0, options_transfer_position(), image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1121(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(1121, L"Q1121 ;CONFIRM ROTATION", 0, options_confirm_rotation(), image, text);
}

// The value passed is 2, while Q1120, Q1121 and Q1126 pass 0. Copying one of those as a pattern
// would change the mode this parameter starts from.
cycle::parameter_ptr heidenhain::make_parameter_q1125(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(1125, L"Q1125 ;CLEAR. HEIGHT MODE", 2, options_clearance_height_mode(), image, text);
}

cycle::parameter_ptr heidenhain::make_parameter_q1126(const std::wstring& image, const std::wstring& text)
{
    return heidenhain_detail::choice_parameter(1126, L"Q1126 ;ALIGN ROTARY AXIS", 0, options_align_rotary_axis(), image, text);
}

}  // namespace probing::cnc_definition
