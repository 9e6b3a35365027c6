/*
 * Works out a corner from two lines: where they cross, which of them is the X edge, and a frame
 * along both. update runs the whole chain, first against the world frame to find the crossing and
 * build the frame, then again in that frame. The flipped flag of the corner chooses the X edge and
 * is separate from the flipped flag of each line, which turns its start toward the corner.
 * compute_frame depends on both, so it has to run after fit_intersection.
 */
#include "probing/geometry/corner.h"

#include "probing/geometry/display_number.h"
#include "probing/geometry/json_fields.h"
#include "utility/geometry_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace probing::geometry {

corner::corner() : base(corner_geometry) {}

void corner::update_lines()
{
    line_1.update();
    line_2.update();
}

void corner::fit_intersection(const utility::coordinate_system& target)
{
    utility::vector_3d crossing;
    if (!utility::intersect_lines(line_1.start_point().actual, line_1.end_point().actual, line_2.start_point().actual,
                                  line_2.end_point().actual, crossing))
        crossing = utility::vector_3d();
    // The crossing comes from actual parts alone, so relative offsets on the lines do not move it.
    intersection.actual = crossing;
    for (line* edge : {&line_1, &line_2})
        if (utility::length(edge->start_point().actual - crossing) > utility::length(edge->end_point().actual - crossing)) {
            // With the crossing at (0,0,0), an edge from (10,0,0) to (0,0,0) has its start 10 away
            // and its end 0 away, so it is turned and starts at the corner. Equal distances leave
            // it as it is.
            edge->flipped = true;
            edge->fit_to_frame(target);
        }
    const utility::vector_3d u = utility::normalized(line_1.end_point().actual - crossing);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const double angle = std::acos(std::clamp(u.dot(target.x_axis()), -1.0, 1.0));
    // Either sense along X counts as the X edge. An angle of 0 or pi leaves line_1 in that role,
    // while a line_1 along Y gives pi/2 and hands it to line_2.
    flipped = angle > 1e-9 && std::numbers::pi - angle > 1e-9;
}

void corner::compute_frame()
{
    // Reset first, so that the early return below leaves the identity and not an older frame.
    frame = utility::coordinate_system();
    const utility::vector_3d u1 = utility::normalized(x_edge().end_point().actual - intersection.actual);
    const utility::vector_3d u2 = utility::normalized(y_edge().end_point().actual - intersection.actual);
    if (utility::length(u1) < 1e-9 || utility::length(u2) < 1e-9)
        return;
    // Z follows the turn from the X edge to the Y edge: directions (1,0,0) and (0,-1,0) give Z =
    // (0,0,-1).
    frame = utility::coordinate_system(u1, u2, utility::normalized(utility::cross(u1, u2)), utility::vector_3d());
}

bool corner::is_valid() const { return line_1.is_valid() && line_2.is_valid(); }

void corner::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    intersection.collect_entity_refs(refs);
    line_1.collect_entity_refs(refs);
    line_2.collect_entity_refs(refs);
}

Json::Value& corner::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["intersection"] = json_object_of(intersection);
    out["line_1"] = json_object_of(line_1);
    out["line_2"] = json_object_of(line_2);
    out["flipped"] = flipped;
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void corner::from_json(const Json::Value& value)
{
    base::from_json(value);
    intersection.from_json(read_part(value, "intersection"));
    line_1.from_json(read_part(value, "line_1"));
    line_2.from_json(read_part(value, "line_2"));
    // A missing key keeps the present value. The roles and the frame are taken as stored and not
    // worked out again.
    flipped = read_flag(value, "flipped", flipped);
    frame = vector_from_json(read_part(value, "plane"));
}

void corner::update()
{
    update_lines();
    fit_intersection(utility::coordinate_system());
    compute_frame();
    line_1.fit_to_frame(frame);
    line_2.fit_to_frame(frame);
    // Refitting the lines may have changed their actual points, so the corner point is computed
    // again from them.
    fit_intersection(frame);
}

std::wstring corner::display_text() const
{
    return L"X:" + display_number(x()) + L" Y:" + display_number(y()) + L" Z:" + display_number(z()) + L" I:" +
           display_number(edge_x() - x()) + L" J:" + display_number(edge_y() - y());
}

bool corner::fit_to_frame(const utility::coordinate_system& target)
{
    line_1.fit_to_frame(target);
    line_2.fit_to_frame(target);
    fit_intersection(target);
    return true;
}

std::int32_t corner::kind_code() const { return 2; }

void corner::copy_from(const std::shared_ptr<base>& other)
{
    const auto source = as_corner(other);
    if (!source)
        return;
    intersection.relative.z_ref() = source->intersection.relative.z();
    // Lines are matched by number and not by their role as X or Y edge.
    line_1.copy_relative_z(source->line_1);
    line_2.copy_relative_z(source->line_2);
}

void corner::copy_depth_from(const std::shared_ptr<base>& other) { copy_from(other); }

std::shared_ptr<base> corner::clone() const { return std::make_shared<corner>(*this); }

std::shared_ptr<corner> corner_from_lines(const line& a, const line& b)
{
    auto result = std::make_shared<corner>();
    result->line_1 = a;
    result->line_2 = b;
    // Needed because the assignments only store the lines; the corner point, roles and frame come
    // from update.
    result->update();
    return result;
}

std::shared_ptr<corner> corner_from_picks(pick_queue& picks)
{
    if (picks.size() < 2 || picks[0].kind != probing::cam::kind_line || picks[1].kind != probing::cam::kind_line)
        return nullptr;
    auto result = corner_from_lines(line(picks[0]), line(picks[1]));
    picks.erase(picks.begin(), picks.begin() + 2);
    return result;
}

std::shared_ptr<corner> as_corner(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<corner>(geometry);
}

}  // namespace probing::geometry
