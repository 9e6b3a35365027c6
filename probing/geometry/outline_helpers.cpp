/*
 * Turns picked lines and arcs into an outline: its members, its plane, its box and the four sides
 * of a rectangle around it. The measuring functions reach a member through member_end_points, so a
 * member of another class has no part in the plane, the rotation or the box. outline_rotation,
 * line_member_box and outline_lines take the coordinates as they find them, so the members must be
 * fitted to a frame first for results in that frame. Member lists must hold no null pointers.
 */
#include "probing/geometry/outline_helpers.h"

#include "probing/geometry/circle.h"
#include "probing/geometry/factory.h"
#include "probing/geometry/json_fields.h"
#include "probing/geometry/line.h"
#include "utility/geometry_functions.h"
#include "utility/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <windows.h>

namespace probing::geometry {
namespace {

constexpr double quarter_pi = std::numbers::pi / 4;
constexpr double half_pi = std::numbers::pi / 2;

bool same_point(const utility::vector_3d& a, const utility::vector_3d& b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9 && std::abs(a.z() - b.z()) < 1e-9;
}

// The direction from the corner along a member: from its first end, or its second when the
// first lies on the corner.
utility::vector_3d away_from(const utility::vector_3d& corner, const utility::vector_3d& first,
                             const utility::vector_3d& second)
{
    return first != corner ? first - corner : second - corner;
}

// The middle of a member's end points; (0, 0, 0) for a member without them.
utility::vector_3d middle_of(const std::shared_ptr<base>& member)
{
    utility::vector_3d a, b;
    member_end_points(member, a, b);
    return (a + b) / 2.0;
}

}  // namespace

bool intersect_2d(const utility::vector_2d& a, const utility::vector_2d& b, const utility::vector_2d& c,
                  const utility::vector_2d& d, double& s, double& t)
{
    const utility::vector_2d u = b - a;
    const utility::vector_2d v = d - c;
    const double w = u.x() * v.y() - u.y() * v.x();
    // w is the cross product of the two directions, zero for parallel lines. It also grows with
    // both lengths, so very short segments can count as parallel at any angle.
    if (std::abs(w) < 1e-9)
        return false;
    const utility::vector_2d r = c - a;
    // From A + t·u = C + s·v, crossing with u removes t and crossing with v removes s. For A
    // (0,0), B (4,0), C (1,-1), D (1,1), w is 8, s is 4/8 = 0.5 and t is 2/8 = 0.25. Neither is
    // limited to 0 to 1, so the crossing may lie outside the segments.
    s = (r.x() * u.y() - r.y() * u.x()) / w;
    t = (r.x() * v.y() - r.y() * v.x()) / w;
    return true;
}

bool member_end_points(const std::shared_ptr<base>& member, utility::vector_3d& first, utility::vector_3d& second)
{
    if (const auto edge = as_line(member)) {
        first = edge->start_point().actual;
        second = edge->end_point().actual;
        return true;
    }
    if (const auto arc = as_circle(member)) {
        first = arc->start_point();
        second = arc->end_point();
        return true;
    }
    return false;
}

member_list outline_members_from_picks(pick_queue& picks)
{
    member_list members;
    for (const probing::cam::CamEntityRef& pick : picks) {
        if (pick.kind == probing::cam::kind_line)
            members.push_back(std::make_shared<line>(pick));
        else if (pick.kind == probing::cam::kind_arc)
            members.push_back(std::make_shared<circle>(pick));
    }
    // Three lines and a point give an empty list with all four picks still queued; success drops
    // the passed-over picks too.
    if (members.size() < 4)
        members.clear();
    else
        picks.clear();
    return members;
}

utility::coordinate_system outline_plane(const member_list& members)
{
    struct normal_count {
        utility::vector_3d normal;
        int count;
    };
    std::vector<normal_count> normals;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::size_t j = i + 1 < members.size() ? i + 1 : 0;
        utility::vector_3d si, ei, sj, ej, corner;
        if (!member_end_points(members[i], si, ei) || !member_end_points(members[j], sj, ej) ||
            !utility::intersect_lines(si, ei, sj, ej, corner))
            continue;
        // Both directions point away from the corner, so the way a member was drawn has no effect
        // on the normal. A reversed corner votes for the opposite normal: an L-shaped outline
        // gives five votes one way and one the other.
        const utility::vector_3d n = utility::normalized(utility::cross(
            utility::normalized(away_from(corner, si, ei)), utility::normalized(away_from(corner, sj, ej))));
        auto found = std::find_if(normals.begin(), normals.end(),
                                  [&n](const normal_count& entry) { return same_point(entry.normal, n); });
        if (found != normals.end())
            ++found->count;
        else
            normals.push_back({n, 1});
    }
    if (normals.empty())
        return {};
    const auto best = std::max_element(normals.begin(), normals.end(), [](const normal_count& a, const normal_count& b) {
        return a.count < b.count;  // the first of equal counts stays
    });
    const utility::coordinate_system aligned =
        utility::coordinate_system::from_z_axis(best->normal, utility::coordinate_system());
    // outline_rotation measures in the XY plane, so the members must be in the frame's coordinates
    // before it runs.
    for (const auto& member : members)
        member->fit_to_frame(aligned);
    return aligned.rotated(aligned.z_axis(), outline_rotation(members));
}

double outline_rotation(const member_list& members)
{
    for (const auto& member : members) {
        utility::vector_3d s, e;
        // Arcs have end points too, so the kind test is what keeps them out.
        if (member->kind != line_geometry || !member_end_points(member, s, e))
            continue;
        double angle = std::atan2(e.y() - s.y(), e.x() - s.x());
        // Quarter turns leave a rectangle's axes on the same lines, so 120° becomes 30° and -100°
        // becomes -10°.
        while (angle < -quarter_pi)
            angle += half_pi;
        while (angle > quarter_pi)
            angle -= half_pi;
        return angle;
    }
    return 0.0;
}

void line_member_box(const member_list& members, utility::vector_3d& lo, utility::vector_3d& hi)
{
    lo = {1e38, 1e38, 1e38};
    hi = {-1e38, -1e38, -1e38};
    for (const auto& member : members) {
        utility::vector_3d ends[2];
        if (member->kind != line_geometry || !member_end_points(member, ends[0], ends[1]))
            continue;
        for (const utility::vector_3d& p : ends)
            for (int axis = 0; axis < 3; ++axis) {
                lo[axis] = std::min(lo[axis], p[axis]);
                hi[axis] = std::max(hi[axis], p[axis]);
            }
    }
}

void outline_lines(const member_list& members, double reference_height, double width, double height, line& l1,
                   line& l2, line& l3, line& l4)
{
    if (members.size() < 2)
        return;
    std::vector<utility::vector_3d> kept;
    for (const auto& member : members) {
        utility::vector_3d ends[2];
        member_end_points(member, ends[0], ends[1]);
        // Neighbouring members share corners, and a point counted twice would pull the mean g
        // towards it.
        for (const utility::vector_3d& p : ends)
            if (std::none_of(kept.begin(), kept.end(), [&p](const utility::vector_3d& k) { return same_point(k, p); }))
                kept.push_back(p);
    }
    utility::vector_3d g;
    for (const utility::vector_3d& p : kept)
        g = g + p;
    g = g / static_cast<double>(kept.size());
    utility::vector_3d p = middle_of(members[0]) - g;
    utility::vector_3d q = middle_of(members[1]) - g;
    // Opposite sides have middles in line with the centre, which give no second direction, so the
    // third member is tried.
    if (utility::length(utility::cross(p, q)) < 1e-9) {
        if (members.size() < 3)
            return;
        q = middle_of(members[2]) - g;
    }
    // p stays the height direction unless twice its length exceeds reference_height. In a 100 × 40
    // outline with 40 as the reference, a first middle 50 from the centre gives 100, so p and q
    // change places.
    if (!(2 * utility::length(p) - reference_height < 1e-9))
        std::swap(p, q);
    const utility::vector_3d w = utility::normalized(q) * (width / 2);
    const utility::vector_3d h = utility::normalized(p) * (height / 2);
    // Taken in this order each side starts where the last one ended; l1 and l3 run along the
    // height, l2 and l4 along the width.
    const utility::vector_3d a = g + w + h, b = g + w - h, c = g - w - h, d = g - w + h;
    auto set = [](line& target, const utility::vector_3d& from, const utility::vector_3d& to) {
        target.set_start_actual(from.x(), from.y(), from.z());
        target.set_end_actual(to.x(), to.y(), to.z());
    };
    set(l1, a, b);
    set(l2, b, c);
    set(l3, c, d);
    set(l4, d, a);
}

Json::Value members_to_json(const member_list& members)
{
    Json::Value out;
    for (const auto& member : members)
        out.append(json_object_of(*member));
    return out;
}

void append_members_from_json(const Json::Value& value, member_list& members)
{
    if (!value.isArray() && !value.isObject())
        return;
    for (const Json::Value& element : value) {
        const Json::Value& type = read_part(element, "type");
        const std::string name = type.isString() ? type.asString() : std::string();
        auto member = make_geometry_of_kind(geometry_kind_from_name(utility::to_wstring(name, CP_UTF8)));
        // The class has to be known before from_json can run, so the type is read first and the
        // rest by the new object.
        if (!member)
            continue;
        member->from_json(element);
        members.push_back(member);
    }
}

}  // namespace probing::geometry
