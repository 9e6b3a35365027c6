// Helpers of the geometries built from picked lines and arcs: end points of a member, 2-D line
// crossings, and the plane, box, outline and JSON list of an outline's members.
#pragma once

#include "probing/geometry/base.h"
#include "probing/geometry/pick_queue.h"
#include "utility/coordinate_system.h"
#include "utility/vector_2d.h"
#include "utility/vector_3d.h"

#include <memory>
#include <vector>

namespace probing::geometry {

class line;
using member_list = std::vector<std::shared_ptr<base>>;

// Crossing of the lines A-B and C-D in the XY plane: s is the parameter on C-D (0 at C, 1 at
// D), t the one on A-B. False, s and t untouched, when the lines are parallel.
bool intersect_2d(const utility::vector_2d& a, const utility::vector_2d& b, const utility::vector_2d& c,
                  const utility::vector_2d& d, double& s, double& t);
inline utility::vector_2d xy(const utility::vector_3d& v) { return {v.x(), v.y()}; }

// The actual start and end of a line (flip-aware), the start and end point of a circle; false,
// the outputs untouched, for any other class.
bool member_end_points(const std::shared_ptr<base>& member, utility::vector_3d& first, utility::vector_3d& second);

// Lines of host line picks and circles of host arc picks, in pick order; other picks are passed
// over. With four or more members the queue is emptied; else it keeps its picks and the list
// is cleared.
member_list outline_members_from_picks(pick_queue& picks);

// The frame of the members' most frequent corner normal (each neighbouring pair, read as a
// closed loop), turned about its z axis by outline_rotation; the members are left fitted to
// the unturned frame. The identity when no neighbouring members meet.
utility::coordinate_system outline_plane(const member_list& members);
// The angle (radians) of the first line member with end points, folded into [-π/4, π/4]; 0
// without one.
double outline_rotation(const member_list& members);
// The box of the line members' end points; lo stays (1e38, ...) and hi (-1e38, ...) without one.
void line_member_box(const member_list& members, utility::vector_3d& lo, utility::vector_3d& hi);
// The four sides of a width × height rectangle around the members' distinct end points, the
// height taken along the direction whose doubled length matches reference_height. Fewer
// members than it reads leaves the lines untouched.
void outline_lines(const member_list& members, double reference_height, double width, double height, line& l1,
                   line& l2, line& l3, line& l4);

// The members' JSON objects in order; null for no members.
Json::Value members_to_json(const member_list& members);
// Appends a default object of the kind each element's "type" names, read from the element;
// elements of no known kind are skipped.
void append_members_from_json(const Json::Value& value, member_list& members);

}  // namespace probing::geometry
