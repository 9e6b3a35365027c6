#include "probing/geometry/rectangle_at_angle.h"

#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"

#include <cmath>

namespace probing::geometry {

rectangle_at_angle::rectangle_at_angle() : rectangle_members(rectangle_at_angle_geometry) {}

void rectangle_at_angle::outline_lines(double reference_height, double w, double h, line& l1, line& l2, line& l3,
                                       line& l4) const
{
    geometry::outline_lines(geometry, reference_height, w, h, l1, l2, l3, l4);
}

void rectangle_at_angle::compute_plane() { plane = outline_plane(geometry); }

double rectangle_at_angle::plane_rotation() const { return outline_rotation(geometry); }

void rectangle_at_angle::compute_extents()
{
    if (geometry.empty())
        return;
    utility::vector_3d lo, hi;
    line_member_box(geometry, lo, hi);
    angle_actual = 0.0;
    center.actual = (lo + hi) / 2.0;
    width_actual = std::abs(hi.x() - lo.x());
    height_actual = std::abs(hi.y() - lo.y());
}

void rectangle_at_angle::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    center.collect_entity_refs(refs);
    for (const auto& member : geometry)
        member->collect_entity_refs(refs);
}

Json::Value& rectangle_at_angle::to_json(Json::Value& out) const
{
    base::to_json(out);
    extent_to_json(out);
    out["angle_actual"] = angle_actual;
    out["angle_relative"] = angle_relative;
    out["geometry"] = members_to_json(geometry);
    return out;
}

void rectangle_at_angle::from_json(const Json::Value& value)
{
    base::from_json(value);
    extent_from_json(value);
    angle_actual = read_real(value, "angle_actual");
    angle_relative = read_real(value, "angle_relative");
    append_members_from_json(read_part(value, "geometry"), geometry);
}

void rectangle_at_angle::update()
{
    for (const auto& member : geometry)
        member->update();
    compute_plane();
    for (const auto& member : geometry)
        member->fit_to_frame(plane);
    compute_extents();
}

std::wstring rectangle_at_angle::display_text() const
{
    return L"P1:(" + center.display_text() + L") W:" + display_number(width_actual) + L" H:" +
           display_number(height_actual) + L" A:" + display_number(angle_actual);
}

std::shared_ptr<rectangle_at_angle> make_rectangle_at_angle(pick_queue& picks)
{
    return rectangle_at_angle::from_picks(picks);
}

std::shared_ptr<rectangle_at_angle> as_rectangle_at_angle(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<rectangle_at_angle>(geometry);
}

}  // namespace probing::geometry
