/*
 * Builds a two-point line from points, a host line or picks, and reads the host line again on
 * request. Each point has an actual part, which update and fit_to_frame overwrite from the host
 * line, and a relative part, which takes the user's offsets. The midpoint setters, shorten and the
 * copy methods write only the relative parts, so their changes outlast a new reading of the host.
 * Both JSON outputs run through one member list, and from_json reads in the same order.
 */
#include "probing/geometry/line.h"

#include "cam/entity_readers.h"
#include "probing/geometry/json_fields.h"
#include "probing/json_text.h"

#include <algorithm>
#include <cmath>

namespace probing::geometry {
namespace {

// Half away from zero to 8 decimals, without a negative zero.
double round_8(double c)
{
    // Adding half a unit before trunc does the rounding: 1.234567891 gives 123456789.1, then
    // 123456789.6, and so 1.23456789. Zero takes the -0.5 branch and truncates to -0.0, which the
    // next line turns into 0.0.
    const double rounded = std::trunc(c * 100000000.0 + (c > 0 ? 0.5 : -0.5)) / 100000000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

utility::vector_3d round_8(const utility::vector_3d& v) { return {round_8(v.x()), round_8(v.y()), round_8(v.z())}; }

// The members in jsoncpp's order (json_fields.h).
template <class Members>
void write_members(const line& l, Members& out)
{
    out.entity(l.entity);
    out.flag("flipped", l.flipped);
    out.part("point_1", l.point_1);
    out.part("point_2", l.point_2);
    out.kind(l.kind);
}

}  // namespace

line::line() : base(line_geometry) {}

line::line(const point& first, const point& second) : base(line_geometry), point_1(first), point_2(second) {}

line::line(const probing::cam::CamEntityRef& ref) : base(line_geometry)
{
    // update() tests the reference, so it must be set first.
    entity = ref;
    update();
}

double line::mid_x() const { return (point_1.x() + point_2.x()) / 2; }
double line::mid_y() const { return (point_1.y() + point_2.y()) / 2; }
double line::mid_z() const { return (point_1.z() + point_2.z()) / 2; }

void line::set_mid_x(const utility::variant& value)
{
    // The shift is measured before either point moves: ends at 2 and 6 with a value of 10 give a
    // delta of 6, so 8 and 12.
    const double delta = value.to_double() - mid_x();
    point_1.relative.x_ref() += delta;
    point_2.relative.x_ref() += delta;
}

void line::set_mid_y(const utility::variant& value)
{
    const double delta = value.to_double() - mid_y();
    point_1.relative.y_ref() += delta;
    point_2.relative.y_ref() += delta;
}

void line::set_mid_z(const utility::variant& value)
{
    const double delta = value.to_double() - mid_z();
    point_1.relative.z_ref() += delta;
    point_2.relative.z_ref() += delta;
}

double line::height_at_lower_end(bool picked)
{
    // Ends at 0 and 10 have their middle at 5; the pick shifts both by -5, to -5 and 5, and the
    // middle is 0. Doing this on each call would lower the line again, since its lower end sinks
    // too.
    if (picked)
        set_mid_z(std::min(point_1.z(), point_2.z()));
    return mid_z();
}

void line::shorten(double fraction)
{
    // One step serves both ends: with fraction 0.2 and actual ends at 0 and 100 it is 10, which
    // leaves 10 to 90.
    const utility::vector_3d step = (point_2.actual - point_1.actual) * (fraction * 0.5);
    point_1.relative = point_1.relative + step;
    point_2.relative = point_2.relative - step;
}

void line::copy_relative_z(const line& other)
{
    point_1.relative.z_ref() = other.point_1.relative.z();
    point_2.relative.z_ref() = other.point_2.relative.z();
}

bool line::is_valid() const
{
    return entity.cam_id > 0 || (point_1.entity.cam_id > 0 && point_2.entity.cam_id > 0);
}

void line::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    point_1.collect_entity_refs(refs);
    point_2.collect_entity_refs(refs);
}

Json::Value& line::to_json(Json::Value& out) const
{
    value_members members(out);
    write_members(*this, members);
    return out;
}

void line::write_json(json_text_writer& out) const
{
    out.begin_object();
    text_members members(out);
    write_members(*this, members);
    out.end_object();
}

// The members in their stored order (json_fields.h).
void line::from_json(const Json::Value& value)
{
    member_cursor members(value);
    entity = read_entity(members);
    flipped = read_flag(members, "flipped", flipped);
    point_1.from_json(read_part(members, "point_1"));
    point_2.from_json(read_part(members, "point_2"));
}

void line::update()
{
    if (entity.cam_id <= 0 || entity.kind != probing::cam::kind_line)
        return;
    // The host line is read again; the user's offsets on its points stay.
    const probing::cam::CamLine host_line(entity);
    point_1.actual = round_8(host_line.start);
    point_2.actual = round_8(host_line.end);
}

std::wstring line::display_text() const
{
    return L"P1:(" + point_1.display_text() + L") P2:(" + point_2.display_text() + L")";
}

bool line::fit_to_frame(const utility::coordinate_system& frame)
{
    if (entity.cam_id < 1) {
        point_1.fit_to_frame(frame);
        point_2.fit_to_frame(frame);
    } else if (entity.kind == probing::cam::kind_line) {
        const probing::cam::CamLine host_line(entity);
        // Starts from the host line again and not from the stored points, so repeated fits do not
        // add up.
        point_1.actual = frame.to_local(host_line.start);
        point_2.actual = frame.to_local(host_line.end);
    }
    return true;
}

std::int32_t line::kind_code() const { return 0; }

void line::copy_from(const std::shared_ptr<base>& other)
{
    // A null pointer or another class of geometry gives no source and changes nothing.
    if (const auto source = as_line(other))
        copy_relative_z(*source);
}

void line::copy_depth_from(const std::shared_ptr<base>& other) { copy_from(other); }

std::shared_ptr<base> line::clone() const { return std::make_shared<line>(*this); }

std::shared_ptr<line> line_from_picks(pick_queue& picks)
{
    if (picks.empty())
        return nullptr;
    const probing::cam::CamEntityRef front = picks.front();
    std::shared_ptr<line> result;
    switch (front.kind) {
    case probing::cam::kind_point:
        if (picks.size() > 1 && picks[1].kind == probing::cam::kind_point) {
            result = std::make_shared<line>(point(front), point(picks[1]));
            // Drops the first of the two points; the common pop below drops the second.
            picks.pop_front();
        } else {
            const point only(front);
            result = std::make_shared<line>(only, only);
        }
        break;
    case probing::cam::kind_line:
        result = std::make_shared<line>(front);
        result->shorten(0.2);
        break;
    case probing::cam::kind_surface: {
        const probing::cam::CamSurfacePoint surface_point(front);
        result = std::make_shared<line>();
        result->point_1.actual = surface_point.position;
        result->point_2.actual = surface_point.position + surface_point.normal * 10.0;
        break;
    }
    default:
        // Returns before the pop, so a pick of another kind stays in the queue.
        return nullptr;
    }
    picks.pop_front();
    return result;
}

std::shared_ptr<line> as_line(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<line>(geometry);
}

}  // namespace probing::geometry
