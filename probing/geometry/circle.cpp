/*
 * Holds a circle or arc read from a host entity and re-expresses it in a probing plane. update
 * fills the actual centre, diameter, angles and frame from the host; fit_to_frame then converts
 * the centre and start angle to the target frame, so a new fit needs a new update first. User
 * corrections stay in the relative members, which neither step touches. One member list serves
 * both JSON writers, and from_json reads the members back in the same order.
 */
#include "probing/geometry/circle.h"

#include "cam/entity_readers.h"
#include "probing/angle_units.h"
#include "probing/geometry/detection_json.h"
#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"
#include "probing/json_text.h"
#include "probing/parameter_rotation.h"
#include "utility/geometry_functions.h"

#include <cmath>

namespace probing::geometry {
namespace {

// Direction does not matter: 360 and -360 both count as full.
bool full_sweep(double sweep) { return std::abs(std::abs(sweep) - 360.0) < 1e-9; }

// The reference names an arc the host can give.
bool readable_arc(const probing::cam::CamEntityRef& ref)
{
    // Tested before the lookup, so the host is asked only about references that claim to be arcs.
    if (ref.cam_id <= 0 || ref.kind != probing::cam::kind_arc)
        return false;
    // The reference's own kind may no longer match the host, so the entity must still exist and
    // still be an arc.
    const probing::cam::ResolvedEntity entity(ref.cam_id, ref.cam_tag);
    return entity.get() != nullptr && entity.get()->h.type == host::entity_arc;
}

// The direction of the frame's x axis turned by `degrees` about its z axis.
utility::vector_3d direction_at(const utility::coordinate_system& frame, double degrees)
{
    return frame.rotated(frame.z_axis(), degrees * radians_per_degree).x_axis();
}

// The members in jsoncpp's order (json_fields.h).
template <class Members>
void write_members(const circle& c, Members& out)
{
    // Shared by to_json and write_json so that the tree and the text hold the same members. Keep
    // the order when adding one: jsoncpp sorts keys by name, and from_json walks them with a
    // cursor.
    out.entity(c.entity);
    out.part("center", c.center);
    out.detection(c.detection);
    out.real("diameter_actual", c.diameter_actual);
    out.real("diameter_relative", c.diameter_relative);
    out.flag("flipped", c.flipped);
    out.frame("plane", c.frame);
    out.real("start_angle_actual", c.start_angle_actual);
    out.real("start_angle_relative", c.start_angle_relative);
    out.real("sweep_angle_actual", c.sweep_angle_actual);
    out.real("sweep_angle_relative", c.sweep_angle_relative);
    out.kind(c.kind);
}

}  // namespace

circle::circle() : base(circle_geometry) {}

circle::circle(const probing::cam::CamEntityRef& ref) : base(circle_geometry)
{
    entity = ref;
    update();
}

circle::circle(const utility::vector_3d& on_circle, const utility::vector_2d& centre) : base(circle_geometry)
{
    const utility::vector_2d v(on_circle.x() - centre.x(), on_circle.y() - centre.y());
    const double d = std::sqrt(v.x() * v.x() + v.y() * v.y());
    // Without a direction the start angle is undefined and the division below would be by zero.
    if (d < 1e-9)
        return;
    diameter_relative = 2 * d - diameter_actual;
    center.relative = utility::vector_3d(centre.x(), centre.y(), on_circle.z()) - center.actual;
    // acos covers only 0 to 180 degrees, so the sign of y picks the half. For centre (0,0) and
    // point (0,-5): d = 5, diameter 10, acos(0) = 90, turned into -90.
    double direction = std::acos(v.x() / d) * degrees_per_radian;
    if (v.y() < 0)
        direction = -direction;
    start_angle_relative = direction - start_angle_actual;
}

// With an actual diameter of 10, setting 10.2 stores a correction of 0.2; the host value stays
// untouched.
double circle::set_diameter(const utility::variant& value)
{
    diameter_relative = value.to_double() - diameter_actual;
    return diameter_relative;
}

bool circle::is_full_circle() const { return full_sweep(sweep_angle_actual); }

utility::vector_3d circle::start_point() const { return point_at_angle(0.0); }

utility::vector_3d circle::end_point() const { return point_at_angle(sweep_angle_actual); }

// Turns the frame's x axis, scaled to the radius, about the frame's z axis. In an identity frame
// with diameter 10 and start 90, an argument of 0 gives the centre plus (0, 5, 0).
utility::vector_3d circle::point_at_angle(double degrees) const
{
    const utility::vector_3d radius = frame.x_axis() * (diameter_actual / 2);
    return center.actual +
           utility::rotate_about_axis(radius, frame.z_axis(), (start_angle_actual + degrees) * radians_per_degree);
}

void circle::copy_offsets_from(const circle& other)
{
    center.relative.z_ref() = other.center.relative.z();
    diameter_relative = other.diameter_relative;
}

void circle::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    center.collect_entity_refs(refs);
}

Json::Value& circle::to_json(Json::Value& out) const
{
    value_members members(out);
    write_members(*this, members);
    return out;
}

// Streams the members straight to the writer, without building the Json::Value tree the base
// version needs.
void circle::write_json(json_text_writer& out) const
{
    out.begin_object();
    text_members members(out);
    write_members(*this, members);
    out.end_object();
}

// The members in their stored order (json_fields.h).
void circle::from_json(const Json::Value& value)
{
    member_cursor members(value);
    entity = read_entity(members);
    center.from_json(read_part(members, "center"));
    append_detection_from_json(read_part(members, "detection"), detection);
    diameter_actual = read_real(members, "diameter_actual");
    diameter_relative = read_real(members, "diameter_relative");
    flipped = read_flag(members, "flipped");
    frame = vector_from_json(read_part(members, "plane"));
    start_angle_actual = read_real(members, "start_angle_actual");
    start_angle_relative = read_real(members, "start_angle_relative");
    sweep_angle_actual = read_real(members, "sweep_angle_actual");
    sweep_angle_relative = read_real(members, "sweep_angle_relative");
}

void circle::update()
{
    // Reset before the check, so a circle without a readable arc ends with the identity frame
    // while its other actual values survive.
    frame = utility::coordinate_system();
    if (!readable_arc(entity))
        return;
    const probing::cam::CamArc arc(entity);
    center.actual = arc.centre;
    diameter_actual = arc.diameter;
    flipped = false;
    start_angle_actual = normalize_angle(arc.start_angle);
    // A full circle is stored with a positive sweep whichever way the host runs it; a partial arc
    // keeps its sign.
    sweep_angle_actual = full_sweep(arc.sweep) ? std::abs(arc.sweep) : arc.sweep;
    // The y axis is normal x x-axis, which completes a right-handed frame around the arc's normal.
    frame = utility::coordinate_system(arc.x_axis, utility::normalized(utility::cross(arc.normal, arc.x_axis)),
                                       arc.normal, arc.centre);
}

std::wstring circle::display_text() const
{
    return L"X:" + display_number(center_x()) + L" Y:" + display_number(center_y()) + L" Z:" +
           display_number(center_z()) + L" D:" + display_number(diameter());
}

bool circle::fit_to_frame(const utility::coordinate_system& target)
{
    // Only what update read from a host arc is refitted; a circle on anything else (no entity,
    // another kind, a removed one) keeps its values, which are already in the plane's frame.
    if (!readable_arc(entity))
        return true;
    if (!is_full_circle()) {
        // The target's axes with a zero origin, because s and e are directions and must be rotated
        // but not shifted.
        const utility::coordinate_system axes(target.x_axis(), target.y_axis(), target.z_axis(), utility::vector_3d());
        const utility::vector_3d s = axes.to_local(direction_at(frame, start_angle_actual));
        const utility::vector_3d e = axes.to_local(direction_at(frame, start_angle_actual + sweep_angle_actual));
        double a1 = std::atan2(s.y(), s.x()) * degrees_per_radian;
        double a2 = std::atan2(e.y(), e.x()) * degrees_per_radian;
        // atan2 wraps at 180 degrees, so the difference can be a full turn off. Start 170 with
        // sweep 40 gives a1 = 170 and a2 = -150; adding 360 makes a2 = 210, and the difference is
        // 40 again.
        if (std::abs(a2 - a1 - sweep_angle_actual) > 1e-9)
            a2 = a2 > a1 ? a2 - 360.0 : a2 + 360.0;
        // Still no match: in the target frame the arc runs the other way.
        if (!(std::abs(a2 - a1 - sweep_angle_actual) < 1e-9))
            a1 = a2;
        // The sweep keeps its sign, so a reversed arc starts at its old end. Start 0 and sweep 90,
        // seen with y and z reversed, give a1 = 0 and a2 = -90, then 270; starting at 270, a sweep
        // of 90 covers the same arc.
        start_angle_actual = normalize_angle(a1);
    } else {
        // A full circle has no distinguished start, so it begins on the target's x axis.
        start_angle_actual = 0.0;
    }
    // Overwrites the centre in place; a second call without an update between would transform it
    // again.
    center.actual = target.to_local(center.actual);
    return true;
}

std::int32_t circle::kind_code() const { return 1; }

utility::vector_2d circle::center_2d() const
{
    const utility::vector_2d origin;
    return {utility::direction_angle_degrees(origin, utility::vector_2d(center_y(), center_z())),
            utility::direction_angle_degrees(origin, utility::vector_2d(-center_y(), center_z()))};
}

std::int64_t circle::reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                      utility::vector_3d& high) const
{
    // low and high are half-diameter offsets around zero and do not include the centre: diameter
    // 10 gives -5 and 5 wherever the circle lies.
    const double half = diameter() / 2;
    centre = {center_x(), center_y(), 0.0};
    low = {-half, -half, 0.0};
    high = {half, half, 0.0};
    return 0;
}

void circle::copy_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_circle(other))
        copy_offsets_from(*source);
}

void circle::copy_depth_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_circle(other))
        center.relative.z_ref() = source->center.relative.z();
}

std::shared_ptr<base> circle::clone() const { return std::make_shared<circle>(*this); }

// Empty for a null pointer or another class, which the copy methods rely on to ignore such
// sources.
std::shared_ptr<circle> as_circle(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<circle>(geometry);
}

}  // namespace probing::geometry
