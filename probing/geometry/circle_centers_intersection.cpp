/*
 * Derives one point from four picked arcs: the place where two straight lines through their
 * centres cross. The picks become circles in circle_centers_intersection_from_picks, which
 * refreshes them but leaves the point alone; fit_to_frame then refits the circles and computes the
 * point from their new centres. The actual part of the point is overwritten on each fit, while its
 * relative part is an offset that the copy methods hand on. The point and the frame are stored in
 * JSON beside the circles, so reading them back needs no new fit.
 */
#include "probing/geometry/circle_centers_intersection.h"

#include "probing/geometry/json_fields.h"
#include "utility/geometry_functions.h"

#include <algorithm>

namespace probing::geometry {

circle_centers_intersection::circle_centers_intersection() : base(circle_centers_intersection_geometry) {}

void circle_centers_intersection::compute_intersection()
{
    const circle* circles[] = {&circle_1, &circle_2, &circle_3, &circle_4};
    utility::vector_3d c[4];
    // Starts from a real centre and not from 0, so that four centres above zero still give the
    // lowest of them: heights 5, 3, 4 and 6 give 3.
    double z = circle_1.center.actual.z();
    for (int i = 0; i < 4; ++i) {
        // Heights are dropped before the lines are crossed. Centres at different depths would
        // otherwise give skew lines that pass over each other without meeting.
        c[i] = {circles[i]->center.actual.x(), circles[i]->center.actual.y(), 0.0};
        z = std::min(z, circles[i]->center.actual.z());
    }
    constexpr int pairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
    utility::vector_3d crossing;
    for (const auto& p : pairings)
        if (utility::intersect_lines(c[p[0]], c[p[1]], c[p[2]], c[p[3]], crossing))
            break;
    // Only the actual part is set; an offset in the relative part survives a new computation.
    intersection.actual = {crossing.x(), crossing.y(), z};
}

bool circle_centers_intersection::is_valid() const
{
    return circle_1.entity.cam_id > 0 && circle_2.entity.cam_id > 0 && circle_3.entity.cam_id > 0 &&
           circle_4.entity.cam_id > 0;
}

void circle_centers_intersection::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    intersection.collect_entity_refs(refs);
    for (const circle* c : {&circle_1, &circle_2, &circle_3, &circle_4})
        c->collect_entity_refs(refs);
}

Json::Value& circle_centers_intersection::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["intersection"] = json_object_of(intersection);
    out["circle_1"] = json_object_of(circle_1);
    out["circle_2"] = json_object_of(circle_2);
    out["circle_3"] = json_object_of(circle_3);
    out["circle_4"] = json_object_of(circle_4);
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void circle_centers_intersection::from_json(const Json::Value& value)
{
    base::from_json(value);
    intersection.from_json(read_part(value, "intersection"));
    circle_1.from_json(read_part(value, "circle_1"));
    circle_2.from_json(read_part(value, "circle_2"));
    circle_3.from_json(read_part(value, "circle_3"));
    circle_4.from_json(read_part(value, "circle_4"));
    frame = vector_from_json(read_part(value, "plane"));
}

void circle_centers_intersection::update()
{
    // The list holds pointers so that the members themselves are updated; a list of circles would
    // update copies.
    for (circle* c : {&circle_1, &circle_2, &circle_3, &circle_4})
        c->update();
}

std::wstring circle_centers_intersection::display_text() const
{
    return L"P1:(" + intersection.display_text() + L") C1:(" + circle_1.display_text() + L") C2:(" +
           circle_2.display_text() + L") C3:(" + circle_3.display_text() + L") C4:(" + circle_4.display_text() + L")";
}

bool circle_centers_intersection::fit_to_frame(const utility::coordinate_system& target)
{
    for (circle* c : {&circle_1, &circle_2, &circle_3, &circle_4})
        c->fit_to_frame(target);
    // Must follow the loop, because the crossing is taken from the centres' actual parts as the
    // fit leaves them.
    compute_intersection();
    return true;
}

std::int32_t circle_centers_intersection::kind_code() const { return 1; }

void circle_centers_intersection::copy_from(const std::shared_ptr<base>& other)
{
    const auto source = as_circle_centers_intersection(other);
    // Geometry of another kind, or a null pointer, casts to null and leaves this object unchanged.
    if (!source)
        return;
    intersection.relative.z_ref() = source->intersection.relative.z();
    circle_1.copy_offsets_from(source->circle_1);
    circle_2.copy_offsets_from(source->circle_2);
    circle_3.copy_offsets_from(source->circle_3);
    circle_4.copy_offsets_from(source->circle_4);
}

void circle_centers_intersection::copy_depth_from(const std::shared_ptr<base>& other)
{
    const auto source = as_circle_centers_intersection(other);
    if (!source)
        return;
    intersection.relative.z_ref() = source->intersection.relative.z();
    circle_1.center.relative.z_ref() = source->circle_1.center.relative.z();
    circle_2.center.relative.z_ref() = source->circle_2.center.relative.z();
    circle_3.center.relative.z_ref() = source->circle_3.center.relative.z();
    circle_4.center.relative.z_ref() = source->circle_4.center.relative.z();
}

std::shared_ptr<base> circle_centers_intersection::clone() const
{
    return std::make_shared<circle_centers_intersection>(*this);
}

std::shared_ptr<circle_centers_intersection> circle_centers_intersection_from_picks(pick_queue& picks)
{
    // The size test comes first, since begin() + 4 and the indexing below need four picks.
    if (picks.size() < 4 || std::any_of(picks.begin(), picks.begin() + 4, [](const probing::cam::CamEntityRef& pick) {
            return pick.kind != probing::cam::kind_arc;
        }))
        return nullptr;
    auto result = std::make_shared<circle_centers_intersection>();
    result->circle_1 = circle(picks[0]);
    result->circle_2 = circle(picks[1]);
    result->circle_3 = circle(picks[2]);
    result->circle_4 = circle(picks[3]);
    result->update();
    // The picks are consumed only once the result is complete, and later picks stay queued for the
    // next geometry.
    picks.erase(picks.begin(), picks.begin() + 4);
    return result;
}

std::shared_ptr<circle_centers_intersection> as_circle_centers_intersection(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<circle_centers_intersection>(geometry);
}

}  // namespace probing::geometry
