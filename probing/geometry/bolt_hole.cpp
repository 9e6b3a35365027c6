/*
 * Derives a bolt circle from three picked arcs. make_bolt_hole takes the arcs from the pick queue
 * and reads them from the host; fit_to_frame then moves each hole into the target frame and
 * computes the common centre, diameter and hole angles from the results. Until that fit, the bolt
 * circle's actual values are defaults or whatever was loaded from JSON. The user's corrections
 * live in separate relative values, which the fit leaves alone and the copy methods transfer
 * between objects.
 */
#include "probing/geometry/bolt_hole.h"

#include "probing/angle_units.h"
#include "probing/geometry/json_fields.h"

#include <algorithm>
#include <cmath>

namespace probing::geometry {

bolt_hole::bolt_hole() : base(bolt_hole_geometry) {}

// The geometry's own entity is not consulted, because make_bolt_hole puts references on the three
// circles only.
bool bolt_hole::is_valid() const
{
    return circle_1.entity.cam_id > 0 && circle_2.entity.cam_id > 0 && circle_3.entity.cam_id > 0;
}

// The set drops duplicates, so a hole picked twice contributes one pair.
void bolt_hole::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    center.collect_entity_refs(refs);
    circle_1.collect_entity_refs(refs);
    circle_2.collect_entity_refs(refs);
    circle_3.collect_entity_refs(refs);
}

Json::Value& bolt_hole::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["center"] = json_object_of(center);
    out["diameter_actual"] = diameter_actual;
    out["diameter_relative"] = diameter_relative;
    out["circle_1_angle_actual"] = circle_1_angle_actual;
    out["circle_2_angle_actual"] = circle_2_angle_actual;
    out["circle_3_angle_actual"] = circle_3_angle_actual;
    out["circle_1_angle_relative"] = circle_1_angle_relative;
    out["circle_2_angle_relative"] = circle_2_angle_relative;
    out["circle_3_angle_relative"] = circle_3_angle_relative;
    out["circle_1"] = json_object_of(circle_1);
    out["circle_2"] = json_object_of(circle_2);
    out["circle_3"] = json_object_of(circle_3);
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void bolt_hole::from_json(const Json::Value& value)
{
    base::from_json(value);
    center.from_json(read_part(value, "center"));
    diameter_actual = read_real(value, "diameter_actual");
    diameter_relative = read_real(value, "diameter_relative");
    circle_1_angle_actual = read_real(value, "circle_1_angle_actual");
    circle_2_angle_actual = read_real(value, "circle_2_angle_actual");
    circle_3_angle_actual = read_real(value, "circle_3_angle_actual");
    circle_1_angle_relative = read_real(value, "circle_1_angle_relative");
    circle_2_angle_relative = read_real(value, "circle_2_angle_relative");
    circle_3_angle_relative = read_real(value, "circle_3_angle_relative");
    // circle::from_json appends detection points to those already held, so load into a new object;
    // loading twice into the same one would double them.
    circle_1.from_json(read_part(value, "circle_1"));
    circle_2.from_json(read_part(value, "circle_2"));
    circle_3.from_json(read_part(value, "circle_3"));
    frame = vector_from_json(read_part(value, "plane"));
}

void bolt_hole::update()
{
    circle_1.update();
    circle_2.update();
    circle_3.update();
}

std::wstring bolt_hole::display_text() const
{
    return L"C1:(" + circle_1.display_text() + L") C2:(" + circle_2.display_text() + L") C3:(" +
           circle_3.display_text() + L")";
}

bool bolt_hole::fit_to_frame(const utility::coordinate_system& target)
{
    circle_1.fit_to_frame(target);
    circle_2.fit_to_frame(target);
    circle_3.fit_to_frame(target);
    // Read after the three fits, so the centres are in the target frame. Only actual values enter,
    // which keeps the user's corrections out of the computed circle.
    const utility::vector_3d a = circle_1.center.actual;
    const utility::vector_3d b = circle_2.center.actual;
    const utility::vector_3d c = circle_3.center.actual;
    // n is twice the area of the triangle of centres. It is zero for collinear or coincident
    // centres, where no circle exists and the divisions below would fail. The holes themselves
    // have already been fitted by then.
    const double n = utility::length(utility::cross(a - b, c - b));
    if (n < 1e-9)
        return true;
    // Circumradius = product of the edges / (2n). Centres (3,0), (0,0), (0,4) give n = 12 and
    // edges 4, 3 and 5, so 60 / 24 * 2 = 5, the hypotenuse, as expected for a right angle.
    diameter_actual = utility::length(c - b) * utility::length(a - b) * utility::length(c - a) / (2 * n) * 2;
    // Each centre weighted by the products of its two edges and the square of the opposite one.
    auto weighted = [n](const utility::vector_3d& p, const utility::vector_3d& previous, const utility::vector_3d& next) {
        return p * ((p - previous).dot(p - next) * (next - previous).squared_length() / (2 * n * n));
    };
    // For the same triangle the weights are 9*16/288 = 0.5, 0 and 16*9/288 = 0.5, which puts the
    // centre at (1.5, 2). The weights add up to 1; one turns negative when the triangle is obtuse,
    // and the centre then lies outside it.
    utility::vector_3d m = weighted(a, c, b) + weighted(b, a, c) + weighted(c, b, a);
    // With holes at different heights the computed z can lie above or below all three, so it takes
    // part in the minimum too.
    m.z_ref() = std::min({m.z(), a.z(), b.z(), c.z()});
    center.actual = m;
    // Measured in the target's XY plane, from -180 to 180 degrees. With the centre at (1.5, 2),
    // the hole at (3, 0) gives atan2(-2, 1.5), about -53.13.
    auto direction = [&m](const circle& hole) {
        return std::atan2(hole.center.actual.y() - m.y(), hole.center.actual.x() - m.x()) * degrees_per_radian;
    };
    circle_1_angle_actual = direction(circle_1);
    circle_2_angle_actual = direction(circle_2);
    circle_3_angle_actual = direction(circle_3);
    return true;
}

std::int32_t bolt_hole::kind_code() const { return 1; }

// A null pointer or another class makes the cast empty and changes nothing. Entities, actual
// values and the x and y corrections of the centres stay this object's own.
void bolt_hole::copy_from(const std::shared_ptr<base>& other)
{
    const auto source = as_bolt_hole(other);
    if (!source)
        return;
    center.relative.z_ref() = source->center.relative.z();
    circle_1.copy_offsets_from(source->circle_1);
    circle_2.copy_offsets_from(source->circle_2);
    circle_3.copy_offsets_from(source->circle_3);
    diameter_relative = source->diameter_relative;
    circle_1_angle_relative = source->circle_1_angle_relative;
    circle_2_angle_relative = source->circle_2_angle_relative;
    circle_3_angle_relative = source->circle_3_angle_relative;
}

void bolt_hole::copy_depth_from(const std::shared_ptr<base>& other)
{
    const auto source = as_bolt_hole(other);
    if (!source)
        return;
    center.relative.z_ref() = source->center.relative.z();
    circle_1.center.relative.z_ref() = source->circle_1.center.relative.z();
    circle_2.center.relative.z_ref() = source->circle_2.center.relative.z();
    circle_3.center.relative.z_ref() = source->circle_3.center.relative.z();
}

std::shared_ptr<base> bolt_hole::clone() const { return std::make_shared<bolt_hole>(*this); }

std::shared_ptr<bolt_hole> make_bolt_hole(pick_queue& picks)
{
    // The size is tested first because the loop indexes three picks. Both checks come before any
    // change to the queue, so the caller can offer the same picks to another geometry.
    if (picks.size() < 3)
        return nullptr;
    for (std::size_t i = 0; i < 3; ++i)
        if (picks[i].kind != probing::cam::kind_arc)
            return nullptr;
    // Pick order decides which hole becomes circle_1, circle_2 and circle_3, and so which angle
    // belongs to which hole.
    const circle first(picks[0]), second(picks[1]), third(picks[2]);
    auto result = std::make_shared<bolt_hole>();
    result->circle_1 = first;
    result->circle_2 = second;
    result->circle_3 = third;
    result->update();
    // Removed only after success; picks beyond the third stay queued.
    picks.erase(picks.begin(), picks.begin() + 3);
    return result;
}

std::shared_ptr<bolt_hole> as_bolt_hole(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<bolt_hole>(geometry);
}

}  // namespace probing::geometry
