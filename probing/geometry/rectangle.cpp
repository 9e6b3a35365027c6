#include "probing/geometry/rectangle.h"

#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"

#include <cmath>

namespace probing::geometry {
namespace {

// One refinement pass along the unit direction `axis` (0 x, 1 y) through the centre c.
void refine(const member_list& edges, int axis, utility::vector_3d& c, double& low, double& high)
{
    const utility::vector_2d from = xy(c);
    const utility::vector_2d to = axis == 0 ? from + utility::vector_2d(1, 0) : from + utility::vector_2d(0, 1);
    for (const auto& edge : edges) {
        utility::vector_3d s, e;
        if (edge->kind != line_geometry || !member_end_points(edge, s, e))
            continue;
        double p = 0.0, t = 0.0;
        if (!intersect_2d(from, to, xy(s), xy(e), p, t) || !(std::abs(p - 1) < 1e-9))
            continue;
        (t > 0 ? high : low) = c[axis] + t;
    }
    c[axis] = (high + low) / 2;
}

}  // namespace

rectangle::rectangle() : rectangle_members(rectangle_geometry) {}

double rectangle::set_width(const utility::variant& value)
{
    width_relative = value.to_double() - width_actual;
    return width_relative;
}

double rectangle::set_height(const utility::variant& value)
{
    height_relative = value.to_double() - height_actual;
    return height_relative;
}

void rectangle::outline_lines(double reference_height, double w, double h, line& l1, line& l2, line& l3,
                              line& l4) const
{
    geometry::outline_lines(edges, reference_height, w, h, l1, l2, l3, l4);
}

void rectangle::compute_plane() { plane = outline_plane(edges); }

double rectangle::plane_rotation() const { return outline_rotation(edges); }

void rectangle::compute_size()
{
    if (edges.empty())
        return;
    utility::vector_3d lo, hi;
    line_member_box(edges, lo, hi);
    utility::vector_3d c = (lo + hi) / 2.0;
    c.z_ref() = lo.z();
    double x_min = lo.x(), x_max = hi.x(), y_min = lo.y(), y_max = hi.y();
    refine(edges, 0, c, x_min, x_max);
    refine(edges, 1, c, y_min, y_max);
    refine(edges, 0, c, x_min, x_max);
    center.actual = c;
    width_actual = std::abs(x_max - x_min);
    height_actual = std::abs(y_max - y_min);
}

void rectangle::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    center.base::collect_entity_refs(refs);
    for (const auto& edge : edges)
        edge->collect_entity_refs(refs);
}

Json::Value& rectangle::to_json(Json::Value& out) const
{
    base::to_json(out);
    extent_to_json(out);
    out["geometry"] = members_to_json(edges);
    return out;
}

void rectangle::from_json(const Json::Value& value)
{
    base::from_json(value);
    extent_from_json(value);
    append_members_from_json(read_part(value, "geometry"), edges);
}

void rectangle::update()
{
    for (const auto& edge : edges)
        edge->update();
    compute_plane();
    for (const auto& edge : edges)
        edge->fit_to_frame(plane);
    compute_size();
    compute_size();
}

std::wstring rectangle::display_text() const
{
    return L"P1:(" + center.display_text() + L") W:" + display_number(width_actual) + L" H:" +
           display_number(height_actual);
}

std::shared_ptr<rectangle> rectangle_from_picks(pick_queue& picks) { return rectangle::from_picks(picks); }

std::shared_ptr<rectangle> as_rectangle(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<rectangle>(geometry);
}

}  // namespace probing::geometry
