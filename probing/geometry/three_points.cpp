#include "probing/geometry/three_points.h"

#include "probing/geometry/json_fields.h"

#include <algorithm>
#include <typeinfo>

namespace probing::geometry {

bool three_points::is_valid() const
{
    return point_1.entity.cam_id > 0 && point_2.entity.cam_id > 0 && point_3.entity.cam_id > 0;
}

void three_points::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    point_1.collect_entity_refs(refs);
    point_2.collect_entity_refs(refs);
    point_3.collect_entity_refs(refs);
}

Json::Value& three_points::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["point_1"] = json_object_of(point_1);
    out["point_2"] = json_object_of(point_2);
    out["point_3"] = json_object_of(point_3);
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void three_points::from_json(const Json::Value& value)
{
    base::from_json(value);
    point_1.from_json(read_part(value, "point_1"));
    point_2.from_json(read_part(value, "point_2"));
    point_3.from_json(read_part(value, "point_3"));
    frame = vector_from_json(read_part(value, "plane"));
}

void three_points::compute_plane()
{
    frame = utility::coordinate_system();
    const utility::vector_3d a = utility::normalized(point_2.actual - point_1.actual);
    const utility::vector_3d b = utility::normalized(point_3.actual - point_1.actual);
    if (utility::length(a) < 1e-9 || utility::length(b) < 1e-9)
        return;
    const utility::vector_3d z = utility::normalized(utility::cross(a, b));
    frame = utility::coordinate_system(a, utility::normalized(utility::cross(z, a)), z, utility::vector_3d());
}

void three_points::update()
{
    point_1.update();
    point_2.update();
    point_3.update();
    compute_plane();
    fit_to_frame(frame);
}

std::wstring three_points::display_text() const
{
    return L"P1:(" + point_1.display_text() + L") P2:(" + point_2.display_text() + L") P3:(" +
           point_3.display_text() + L")";
}

bool three_points::fit_to_frame(const utility::coordinate_system& target)
{
    point_1.fit_to_frame(target);
    point_2.fit_to_frame(target);
    point_3.fit_to_frame(target);
    return true;
}

std::int32_t three_points::kind_code() const { return 0; }

void three_points::copy_from(const std::shared_ptr<base>& other)
{
    if (!other)
        return;
    const base& given = *other;
    if (typeid(given) != typeid(*this))
        return;
    const auto& source = static_cast<const three_points&>(given);
    point_1.relative.z_ref() = source.point_1.relative.z();
    point_2.relative.z_ref() = source.point_2.relative.z();
    point_3.relative.z_ref() = source.point_3.relative.z();
}

void three_points::copy_depth_from(const std::shared_ptr<base>& other) { copy_from(other); }

bool three_points::take_picks(pick_queue& picks)
{
    if (picks.size() < 3 || std::any_of(picks.begin(), picks.begin() + 3, [](const probing::cam::CamEntityRef& pick) {
            return pick.kind != probing::cam::kind_point;
        }))
        return false;
    point_1 = point(picks[0]);
    point_2 = point(picks[1]);
    point_3 = point(picks[2]);
    update();
    picks.erase(picks.begin(), picks.begin() + 3);
    return true;
}

}  // namespace probing::geometry
