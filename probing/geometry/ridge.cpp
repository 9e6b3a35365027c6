#include "probing/geometry/ridge.h"

#include "probing/angle_units.h"
#include "probing/geometry/detection_json.h"
#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"
#include "probing/geometry/outline_helpers.h"

#include <algorithm>
#include <cmath>

namespace probing::geometry {
namespace {

utility::vector_3d start_of(const line& l) { return l.start_point().position(); }
utility::vector_3d end_of(const line& l) { return l.end_point().position(); }
utility::vector_3d mid(const utility::vector_3d& a, const utility::vector_3d& b) { return (a + b) / 2.0; }
utility::vector_3d mid_of(const line& l) { return {l.mid_x(), l.mid_y(), l.mid_z()}; }
double length_2d(const utility::vector_2d& v) { return std::hypot(v.x(), v.y()); }

double width_to_side(const utility::vector_2d& c, const utility::vector_2d& d, const utility::vector_2d& p,
                     const utility::vector_2d& q)
{
    const double l = std::max(length_2d(p - c), length_2d(q - c));
    const utility::vector_2d n = utility::vector_2d(d.y(), -d.x()) * l;
    double s = 0.0, t = 0.0;
    if (!intersect_2d(p, q, c - n, c + n, s, t))
        return 0.0;
    return 2 * length_2d(p + (q - p) * t - c);
}

// A line through copies of the two points, moved through their relative parts along the
// direction from the centre line's middle towards `side` by the deviation and by half of what
// the width w exceeds twice that distance.
line measured_side(const utility::vector_3d& side, const line& centre, const point& first, const point& second,
                   double deviation, double w)
{
    const utility::vector_3d d = side - mid(centre.point_1.actual, centre.point_2.actual);
    const utility::vector_3d n = utility::normalized(d);
    double x = w - 2 * utility::length(d);
    if (std::abs(x) > 1e-9)
        x /= 2;
    const utility::vector_3d shift = n * deviation + n * x;
    line result(first, second);
    result.point_1.relative = result.point_1.relative + shift;
    result.point_2.relative = result.point_2.relative + shift;
    return result;
}

}  // namespace

ridge::ridge() : base(ridge_geometry) {}

ridge::ridge(const line& side_1, const line& side_2, bool at_angle)
    : base(ridge_geometry), at_angle(at_angle), line_1(side_1), line_2(side_2)
{
    update();
}

void ridge::set_center_x(const utility::variant& value)
{
    center.set_mid_x(value);
    compute_width();
}

void ridge::set_center_y(const utility::variant& value)
{
    center.set_mid_y(value);
    compute_width();
}

double ridge::set_width(const utility::variant& value)
{
    width_relative = value.to_double() - width_actual;
    return width_relative;
}

double ridge::set_angle(const utility::variant& value)
{
    angle_relative = value.to_double() - angle_actual;
    return angle_relative;
}

bool ridge::runs_along_y() const
{
    const double a =
        std::atan2(center.end_y() - center.start_y(), center.end_x() - center.start_x()) * degrees_per_radian;
    return std::abs(90 - std::abs(a)) < 45;
}

void ridge::compute_center_line()
{
    const double across = utility::length(mid(start_of(line_1), end_of(line_2)) - mid(start_of(line_2), end_of(line_1)));
    const double along = utility::length(mid(end_of(line_1), end_of(line_2)) - mid(start_of(line_1), start_of(line_2)));
    if (across > along)
        line_1.flipped = true;
    const utility::vector_3d s = mid(start_of(line_1), start_of(line_2));
    const utility::vector_3d e = mid(end_of(line_1), end_of(line_2));
    center.set_start_actual(s.x(), s.y(), s.z());
    center.set_end_actual(e.x(), e.y(), e.z());
    if (!at_angle)
        return;
    const utility::vector_3d d = center.end_point().actual - center.start_point().actual;
    const double size = std::hypot(d.x(), d.y());
    if (size < 1e-9) {
        angle_actual = 0.0;
        return;
    }
    angle_actual = std::acos(-d.x() / size) * degrees_per_radian;
    if (-d.y() < 0)
        angle_actual = -angle_actual;
}

void ridge::compute_width()
{
    const utility::vector_2d c(center.mid_x(), center.mid_y());
    utility::vector_2d d = xy(end_of(center) - start_of(center));
    const double size = length_2d(d);
    if (size > 1e-9) {
        d = d / size;
        for (int i = 0; i < 2; ++i)
            if (std::abs(d[i]) < 1e-9)
                d[i] = 0.0;
    }
    width_actual = std::max(width_to_side(c, d, xy(start_of(line_1)), xy(end_of(line_1))),
                            width_to_side(c, d, xy(start_of(line_2)), xy(end_of(line_2))));
}

void ridge::compute_plane()
{
    plane = utility::coordinate_system();
    const utility::vector_3d across =
        ((start_of(line_2) - start_of(line_1)) + (end_of(line_2) - end_of(line_1))) / 2.0;
    const utility::vector_3d along = end_of(center) - mid_of(center);
    const utility::vector_3d a = utility::normalized(across);
    const utility::vector_3d g = utility::normalized(along);
    if (utility::length(a) < 1e-9 || utility::length(g) < 1e-9)
        return;
    const utility::vector_3d n = utility::normalized(utility::cross(a, g));
    plane = utility::coordinate_system(utility::normalized(utility::cross(g, n)), g, n, mid_of(center));
}

line ridge::measured_line_1(double deviation, double w, int axis) const
{
    if (axis != static_cast<int>(runs_along_y()))
        return measured_line_1_at_angle(deviation, w);
    return measured_side(mid(line_1.start_point().actual, line_2.start_point().actual), center, line_1.start_point(),
                         line_2.start_point(), deviation, w);
}

line ridge::measured_line_2(double deviation, double w, int axis) const
{
    if (axis != static_cast<int>(runs_along_y()))
        return measured_line_2_at_angle(deviation, w);
    return measured_side(mid(line_1.end_point().actual, line_2.end_point().actual), center, line_1.end_point(),
                         line_2.end_point(), deviation, w);
}

line ridge::measured_line_1_at_angle(double deviation, double w) const
{
    return measured_side(mid_of(line_1), center, line_1.start_point(), line_1.end_point(), deviation, w);
}

line ridge::measured_line_2_at_angle(double deviation, double w) const
{
    return measured_side(mid_of(line_2), center, line_2.start_point(), line_2.end_point(), deviation, w);
}

bool ridge::is_valid() const { return line_1.is_valid() && line_2.is_valid(); }

void ridge::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    center.collect_entity_refs(refs);
    line_1.collect_entity_refs(refs);
    line_2.collect_entity_refs(refs);
}

Json::Value& ridge::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value frame(Json::objectValue);
    out["center"] = json_object_of(center);
    out["width_actual"] = width_actual;
    out["width_relative"] = width_relative;
    out["angle_actual"] = angle_actual;
    out["angle_relative"] = angle_relative;
    out["line_1"] = json_object_of(line_1);
    out["line_2"] = json_object_of(line_2);
    out["plane"] = vector_to_json(frame, plane);
    out["detection"] = detection_to_json(detection);
    out["at_angle"] = at_angle;
    return out;
}

void ridge::from_json(const Json::Value& value)
{
    base::from_json(value);
    center.from_json(read_part(value, "center"));
    width_actual = read_real(value, "width_actual");
    width_relative = read_real(value, "width_relative");
    angle_actual = read_real(value, "angle_actual");
    angle_relative = read_real(value, "angle_relative");
    line_1.from_json(read_part(value, "line_1"));
    line_2.from_json(read_part(value, "line_2"));
    plane = vector_from_json(read_part(value, "plane"));
    append_detection_from_json(read_part(value, "detection"), detection);
    at_angle = read_flag(value, "at_angle");
}

void ridge::update()
{
    line_1.update();
    line_2.update();
    compute_center_line();
    compute_width();
    compute_plane();
    line_1.fit_to_frame(plane);
    line_2.fit_to_frame(plane);
    compute_center_line();
    compute_width();
}

std::wstring ridge::display_text() const
{
    return L"P1:(X:" + display_number(center.mid_x()) + L" Y:" + display_number(center.mid_y()) + L" Z:" +
           display_number(center.mid_z()) + L") W:" + display_number(width_actual);
}

bool ridge::fit_to_frame(const utility::coordinate_system& target)
{
    line_1.fit_to_frame(target);
    line_2.fit_to_frame(target);
    compute_center_line();
    compute_width();
    return true;
}

std::int32_t ridge::kind_code() const { return at_angle ? 1 : 2; }

void ridge::copy_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_ridge(other)) {
        copy_depth_from(other);
        width_relative = source->width_relative;
    }
}

void ridge::copy_depth_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_ridge(other)) {
        center.copy_relative_z(source->center);
        line_1.copy_relative_z(source->line_1);
        line_2.copy_relative_z(source->line_2);
    }
}

std::shared_ptr<base> ridge::clone() const { return std::make_shared<ridge>(*this); }

std::shared_ptr<ridge> ridge_from_picks(pick_queue& picks, bool at_angle)
{
    auto kinds_are = [&picks](std::size_t count, std::int32_t kind) {
        return picks.size() >= count &&
               std::all_of(picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(count),
                           [kind](const probing::cam::CamEntityRef& pick) { return pick.kind == kind; });
    };
    std::shared_ptr<ridge> result;
    std::size_t used = 0;
    if (kinds_are(2, probing::cam::kind_line)) {
        result = std::make_shared<ridge>(line(picks[0]), line(picks[1]), at_angle);
        used = 2;
    } else if (kinds_are(4, probing::cam::kind_point)) {
        result = std::make_shared<ridge>(line(point(picks[0]), point(picks[1])), line(point(picks[2]), point(picks[3])),
                                         at_angle);
        used = 4;
    }
    picks.erase(picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(used));
    return result;
}

std::shared_ptr<ridge> as_ridge(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<ridge>(geometry);
}

}  // namespace probing::geometry
