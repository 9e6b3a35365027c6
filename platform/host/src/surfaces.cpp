/*
 * Evaluates planes and cylinders, projects points onto them, and turns the tags of solid faces and
 * edges into temporary entities. Projection first finds the parameters u and v, by a line hit or
 * by dropping the point radially, then evaluates the surface there, so the parameters and the
 * point returned agree. Tag lookups walk the database list from its start and take the first
 * match. Two process-wide switches make eval_surf fail or make a face come back as two entities;
 * they hold until they are reset.
 */
#include <torvane/entities.h>
#include <torvane/geometry_standin.h>
#include <torvane/surfaces.h>
#include <torvane/views.h>

#include "geometry_reset.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

namespace host {
namespace {

bool eval_fails = false;
bool split_faces = false;

P3D operator+(const P3D& a, const P3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3D operator-(const P3D& a, const P3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3D operator*(const P3D& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(const P3D& a, const P3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3D cross(const P3D& a, const P3D& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector is returned unchanged, which avoids a division by zero.
P3D unit(const P3D& a)
{
    const double length = std::sqrt(dot(a, a));
    return length > 0 ? a * (1.0 / length) : a;
}

// The frame of a cylinder: the axis, the direction of angle 0 and the direction of a quarter turn.
struct cylinder_frame {
    P3D axis;
    P3D zero;
    P3D quarter;
};
cylinder_frame frame_of(const surf_type& s)
{
    const P3D axis = unit(s.v_axis);
    const P3D zero = unit(s.u_axis);
    // The quarter direction has unit length only when the two surface axes are perpendicular;
    // nothing here straightens them.
    return {axis, zero, cross(axis, zero)};
}

// S(u, v) and its derivatives, without a bounds check; false for an unknown kind.
bool evaluate(const surf_type& s, double u, double v, P3D points[3])
{
    if (s.kind == surface_plane) {
        // The axes are not normalised, so u and v count in axis lengths: with a u_axis of length
        // 2, u = 3 lies 6 away from the origin along it.
        points[0] = s.origin + s.u_axis * u + s.v_axis * v;
        points[1] = s.u_axis;
        points[2] = s.v_axis;
        return true;
    }
    if (s.kind == surface_cylinder) {
        const cylinder_frame f = frame_of(s);
        points[0] = s.origin + (f.zero * std::cos(u) + f.quarter * std::sin(u)) * s.radius + f.axis * v;
        // The u derivative has the length of the radius, since u is an angle in radians.
        points[1] = (f.zero * -std::sin(u) + f.quarter * std::cos(u)) * s.radius;
        points[2] = f.axis;
        return true;
    }
    return false;
}

// The parameters of a point on (or off) a cylinder; false on its axis.
bool cylinder_parameters(const surf_type& s, const P3D& p, double parameters[2])
{
    const cylinder_frame f = frame_of(s);
    const P3D w = p - s.origin;
    const double along = dot(w, f.axis);
    const P3D radial = w - f.axis * along;
    // On the axis no angle is defined, so the point is refused before atan2 is asked. The
    // tolerance is squared to match the squared length.
    if (dot(radial, radial) < point_tolerance * point_tolerance)
        return false;
    const double turn = 2 * std::numbers::pi;
    const double angle = std::atan2(dot(radial, f.quarter), dot(radial, f.zero));
    // Shifts the angle into the full turn that starts at umin. With umin 0 and an angle of -π/2,
    // the inner fmod leaves -π/2, adding a turn gives 3π/2, and the outer fmod keeps it. The
    // result may still lie beyond umax.
    parameters[0] = s.umin + std::fmod(std::fmod(angle - s.umin, turn) + turn, turn);
    parameters[1] = along;
    return true;
}

// Where the line p + t·d meets the plane surface (solved by Cramer's rule).
bool plane_hit(const surf_type& s, const P3D& p, const P3D& d, double parameters[2])
{
    const P3D minus_d = d * -1.0;
    // The unknowns are u, v and t in u·u_axis + v·v_axis - t·d = p - origin, which is why the
    // direction enters negated. The determinant is near zero when the line runs parallel to the
    // plane or the axes are parallel.
    const double det = dot(s.u_axis, cross(s.v_axis, minus_d));
    if (std::abs(det) < 1e-12)
        return false;
    const P3D rhs = p - s.origin;
    parameters[0] = dot(rhs, cross(s.v_axis, minus_d)) / det;
    parameters[1] = dot(s.u_axis, cross(rhs, minus_d)) / det;
    return true;
}

// The crossings of the line p + t·d with the cylinder, as parameters.
std::vector<std::pair<double, double>> cylinder_hits(const surf_type& s, const P3D& p, const P3D& d)
{
    const cylinder_frame f = frame_of(s);
    const P3D w = p - s.origin;
    // Dropping the parts along the axis turns the problem into a line against a circle, a
    // quadratic in t.
    const P3D wp = w - f.axis * dot(w, f.axis);
    const P3D dp = d - f.axis * dot(d, f.axis);
    const double a = dot(dp, dp);
    const double b = 2 * dot(wp, dp);
    const double c = dot(wp, wp) - s.radius * s.radius;
    const double disc = b * b - 4 * a * c;
    std::vector<std::pair<double, double>> hits;
    // A tiny a means the line runs along the axis, and the division by 2a below would fail; a
    // negative discriminant means it passes outside the cylinder.
    if (a < 1e-18 || disc < 0)
        return hits;
    // The root with the smaller t comes first. A tangent line has a zero discriminant and gives
    // the same hit twice.
    for (const double sign : {-1.0, 1.0}) {
        double parameters[2];
        if (cylinder_parameters(s, p + d * ((-b + sign * std::sqrt(disc)) / (2 * a)), parameters))
            hits.emplace_back(parameters[0], parameters[1]);
    }
    return hits;
}

}  // namespace

void fail_eval_surf(bool on) { eval_fails = on; }
void split_solid_faces(bool on) { split_faces = on; }
void reset_surface_switches()
{
    eval_fails = false;
    split_faces = false;
}

}  // namespace host

// Returns 0 on success and -1 for a set failure switch, an unknown kind, or parameters outside the
// surface's limits by more than the tolerance. In the last case, as with the switch, the points
// are not written.
int eval_surf(const surf_type* surface, int, double u, double v, P3D points[3], bool, bool)
{
    const double tolerance = host::point_tolerance;
    if (host::eval_fails || u < surface->umin - tolerance || u > surface->umax + tolerance ||
        v < surface->vmin - tolerance || v > surface->vmax + tolerance)
        return -1;
    return host::evaluate(*surface, u, v, points) ? 0 : -1;
}

// With view -1 the point moves along the plane's normal or radially to the cylinder; with another
// view it moves along the third row of that view's matrix. The limits of the surface are not
// applied, so a hit can lie outside them. On false, the outputs are left untouched.
bool project_pt_onto_surf(const surf_type* surface, int view, bool, const P3D& point, const double start[2],
                          double parameters[2], P3D& result)
{
    using namespace host;
    const surf_type& s = *surface;
    double found[2];
    if (s.kind == surface_plane) {
        Matrix33 matrix;
        get_view_matrix(view, matrix);
        const P3D direction = view == -1 ? cross(s.u_axis, s.v_axis) : matrix[2];
        if (!plane_hit(s, point, direction, found))
            return false;
    } else if (s.kind == surface_cylinder) {
        if (view == -1) {
            if (!cylinder_parameters(s, point, found))
                return false;
        } else {
            Matrix33 matrix;
            get_view_matrix(view, matrix);
            const auto hits = cylinder_hits(s, point, matrix[2]);
            if (hits.empty())
                return false;
            P3D near[3];
            // The start parameters serve only here, to choose between the two crossings of a
            // cylinder.
            evaluate(s, start[0], start[1], near);
            double best = -1;
            for (const auto& [u, v] : hits) {
                P3D at[3];
                evaluate(s, u, v, at);
                const double distance = dot(at[0] - near[0], at[0] - near[0]);
                // The negative best marks that no hit has been taken yet. At equal distances the
                // earlier hit stays.
                if (best < 0 || distance < best) {
                    best = distance;
                    found[0] = u;
                    found[1] = v;
                }
            }
        }
    } else {
        return false;
    }
    P3D at[3];
    evaluate(s, found[0], found[1], at);
    parameters[0] = found[0];
    parameters[1] = found[1];
    result = at[0];
    return true;
}

bool ps_tag_is_face(std::int32_t tag)
{
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        const ent& solid = entry->e;
        if (solid.h.type != host::entity_solid)
            continue;
        // The stored count is capped at the array's capacity, so the loop stays inside the array.
        const int faces = std::min<int>(solid.u.solid.face_count, static_cast<int>(solid_face_capacity));
        for (int i = 0; i < faces; ++i)
            if (solid.u.solid.faces[i].tag == tag)
                return true;
    }
    return false;
}

namespace {

// A temporary entity of the solid's colour, level and attributes.
ent temporary_of(const ent& solid, std::int32_t type)
{
    ent made;
    // Zeroes the entire entity, so fields that are not copied below hold zero and not stack
    // contents.
    std::memset(&made, 0, sizeof made);
    made.h.type = type;
    made.h.color = solid.h.color;
    made.h.level = solid.h.level;
    made.h.attrib = solid.h.attrib;
    return made;
}

// Inserts the same entity count times, so a split face yields two identical surfaces, not two
// halves.
int insert_temporaries(const ent& made, int count, DB_LIST_ENT*** entries)
{
    *entries = static_cast<DB_LIST_ENT**>(std::malloc(count * sizeof(DB_LIST_ENT*)));
    for (int n = 0; n < count; ++n)
        (*entries)[n] = host::insert_entity(made);
    return count;
}

}  // namespace

// Returns the number of entities made, or 0 with a null array when no solid has a usable match.
// Within a solid, faces are searched before edges.
int ps_tag_to_tv_ents(std::int32_t tag, DB_LIST_ENT*** entries)
{
    *entries = nullptr;
    for (const DB_LIST_ENT* entry = Hvn::Globals::Database::DbStart(); entry != nullptr; entry = entry->next) {
        const ent& solid = entry->e;
        if (solid.h.type != host::entity_solid)
            continue;
        const int faces = std::min<int>(solid.u.solid.face_count, static_cast<int>(solid_face_capacity));
        for (int i = 0; i < faces; ++i) {
            if (solid.u.solid.faces[i].tag != tag)
                continue;
            ent face = temporary_of(solid, host::entity_surface);
            face.u.surf = solid.u.solid.faces[i].surface;
            // Returning at once matters: the insertion adds to the database, and the walk does not
            // go on over the changed list.
            return insert_temporaries(face, host::split_faces ? 2 : 1, entries);
        }
        const int edges = std::min<int>(solid.u.solid.edge_count, static_cast<int>(solid_edge_capacity));
        for (int i = 0; i < edges; ++i) {
            const solid_edge& edge = solid.u.solid.edges[i];
            // Edges other than lines and arcs are passed over even when the tag matches, as there
            // is no curve copy for them.
            if (edge.tag != tag || (edge.type != host::entity_line && edge.type != host::entity_arc))
                continue;
            ent curve = temporary_of(solid, edge.type);
            if (edge.type == host::entity_line)
                curve.u.ln = edge.curve.ln;
            else
                curve.u.arc = edge.curve.arc;
            return insert_temporaries(curve, 1, entries);
        }
    }
    return 0;
}
