/*
 * Keeps two picked arcs as one geometry and forwards refreshing, fitting, storing and copying to
 * both circles, with no value computed across the pair. circle_pair_from_picks fills it from the
 * front of the pick queue, and the copy methods match circle_1 with circle_1 and circle_2 with
 * circle_2 of the source.
 */
#include "probing/geometry/circle_pair.h"

#include "probing/geometry/json_fields.h"

namespace probing::geometry {

circle_pair::circle_pair() : base(circle_pair_geometry) {}

bool circle_pair::is_valid() const { return circle_1.entity.cam_id > 0 && circle_2.entity.cam_id > 0; }

void circle_pair::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    circle_1.collect_entity_refs(refs);
    circle_2.collect_entity_refs(refs);
}

Json::Value& circle_pair::to_json(Json::Value& out) const
{
    base::to_json(out);
    out["circle_1"] = json_object_of(circle_1);
    out["circle_2"] = json_object_of(circle_2);
    return out;
}

void circle_pair::from_json(const Json::Value& value)
{
    circle_1.from_json(read_part(value, "circle_1"));
    circle_2.from_json(read_part(value, "circle_2"));
}

void circle_pair::update()
{
    circle_1.update();
    circle_2.update();
}

std::wstring circle_pair::display_text() const
{
    return L"C1:(" + circle_1.display_text() + L") C2:(" + circle_2.display_text() + L")";
}

bool circle_pair::fit_to_frame(const utility::coordinate_system& target)
{
    circle_1.fit_to_frame(target);
    circle_2.fit_to_frame(target);
    return true;
}

std::int32_t circle_pair::kind_code() const { return 0; }

void circle_pair::copy_from(const std::shared_ptr<base>& other)
{
    // A source of another kind casts to null, and nothing is copied.
    if (const auto source = as_circle_pair(other)) {
        circle_1.copy_offsets_from(source->circle_1);
        circle_2.copy_offsets_from(source->circle_2);
    }
}

void circle_pair::copy_depth_from(const std::shared_ptr<base>& other)
{
    if (const auto source = as_circle_pair(other)) {
        // Only the centre's relative z is taken over; unlike copy_from, this leaves the diameters
        // as they are.
        circle_1.center.relative.z_ref() = source->circle_1.center.relative.z();
        circle_2.center.relative.z_ref() = source->circle_2.center.relative.z();
    }
}

std::shared_ptr<base> circle_pair::clone() const
{
    auto copy = std::make_shared<circle_pair>(*this);
    // The member-wise copy brings the source's frame along. Resetting it holds the clone to the
    // identity rule of the frame field.
    copy->frame = utility::coordinate_system();
    return copy;
}

std::shared_ptr<circle_pair> circle_pair_from_picks(pick_queue& picks)
{
    // The size is tested before picks[0] and picks[1] are read, as indexing a shorter queue is
    // undefined.
    if (picks.size() < 2 || picks[0].kind != probing::cam::kind_arc || picks[1].kind != probing::cam::kind_arc)
        return nullptr;
    auto result = std::make_shared<circle_pair>();
    result->circle_1 = circle(picks[0]);
    result->circle_2 = circle(picks[1]);
    // Removes just the two picks used, so a further call can build the next pair from the rest.
    picks.erase(picks.begin(), picks.begin() + 2);
    return result;
}

std::shared_ptr<circle_pair> as_circle_pair(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<circle_pair>(geometry);
}

}  // namespace probing::geometry
