/*
 * Repeats a start circle at equal angles around a pitch circle. update() reads the start circle
 * again, derives the frame from its axis, fits both circles to that frame and places the copies;
 * fit_to_frame does the last two steps for a frame it is given. The placed circles are derived
 * data: JSON keeps only their number, and entries added by a resize stay empty until the next
 * placement. make_pcd_circles empties the queue only when it succeeds.
 */
#include "probing/geometry/pcd_circles.h"

#include "probing/angle_units.h"
#include "probing/geometry/json_fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace probing::geometry {
namespace {

// Calls `copy` for each index below both lengths where both lists hold a circle.
template <class copy_function>
void for_paired_circles(const std::vector<std::shared_ptr<circle>>& targets,
                        const std::vector<std::shared_ptr<circle>>& sources, copy_function copy)
{
    // Entries can be empty after a resize and the lists can differ in length; circles without a
    // partner keep their values.
    for (std::size_t i = 0; i < std::min(targets.size(), sources.size()); ++i)
        if (targets[i] && sources[i])
            copy(*targets[i], *sources[i]);
}

point point_at(const utility::vector_3d& position)
{
    point result;
    result.actual = position;
    return result;
}

}  // namespace

pcd_circles::pcd_circles() : base(pcd_circles_geometry), circles(1) {}

pcd_circles::pcd_circles(const point& centre, const circle& start)
    : base(pcd_circles_geometry),
      pitch_circle(start.center.actual, utility::vector_2d(centre.actual.x(), centre.actual.y())),
      start_circle(start),
      circles(1)
{
    update();
}

void pcd_circles::set_circle_count(std::size_t count) { circles.resize(count); }

void pcd_circles::place_circles()
{
    // The empty test also guards the division by circles.size() below.
    if (start_circle.entity.cam_id <= 0 || circles.empty())
        return;
    const utility::vector_3d m = pitch_circle.center.position();
    const double r = pitch_circle.diameter() / 2;
    const double start = pitch_circle.start_angle() * radians_per_degree;
    const double step = 2 * std::numbers::pi / static_cast<double>(circles.size());
    for (std::size_t j = 0; j < circles.size(); ++j) {
        auto hole = std::make_shared<circle>(start_circle);
        // Four circles with a start angle of 30° stand at 30°, 120°, 210° and 300°; the sum is
        // made in radians.
        const utility::vector_2d offset = utility::vector_2d(r, 0).rotated(static_cast<double>(j) * step + start);
        hole->center.set_x(m.x() + offset.x());
        hole->center.set_y(m.y() + offset.y());
        hole->center.set_z(m.z());
        // A new object takes the slot, so offsets on the circle that stood there are not carried
        // over.
        circles[j] = hole;
    }
}

bool pcd_circles::is_valid() const { return start_circle.entity.cam_id > 0; }

void pcd_circles::collect_entity_refs(entity_ref_set& refs) const
{
    base::collect_entity_refs(refs);
    start_circle.collect_entity_refs(refs);
}

Json::Value& pcd_circles::to_json(Json::Value& out) const
{
    base::to_json(out);
    Json::Value plane(Json::objectValue);
    out["pitch_circle"] = json_object_of(pitch_circle);
    out["start_circle"] = json_object_of(start_circle);
    out["n_circles"] = static_cast<Json::UInt>(circles.size());
    out["plane"] = vector_to_json(plane, frame);
    return out;
}

void pcd_circles::from_json(const Json::Value& value)
{
    base::from_json(value);
    pitch_circle.from_json(read_part(value, "pitch_circle"));
    start_circle.from_json(read_part(value, "start_circle"));
    // A missing count gives 1 and a negative one 0; without the clamp the cast would turn -1 into
    // a huge size.
    circles.resize(static_cast<std::size_t>(std::max(read_integer(value, "n_circles", 1), 0)));
    frame = vector_from_json(read_part(value, "plane"));
}

void pcd_circles::update()
{
    // The order matters: compute_frame() reads the start circle's axis, which has to be current,
    // and placing needs the new frame.
    start_circle.update();
    compute_frame();
    fit_and_place(frame);
}

std::wstring pcd_circles::display_text() const
{
    return L"P1:(" + pitch_circle.display_text() + L") C1:(" + start_circle.display_text() + L")";
}

bool pcd_circles::fit_to_frame(const utility::coordinate_system& target)
{
    fit_and_place(target);
    return true;
}

std::int32_t pcd_circles::kind_code() const { return 1; }

void pcd_circles::copy_from(const std::shared_ptr<base>& other)
{
    const auto source = as_pcd_circles(other);
    if (!source)
        return;
    start_circle.copy_offsets_from(source->start_circle);
    pitch_circle.copy_offsets_from(source->pitch_circle);
    for_paired_circles(circles, source->circles, [](circle& target, const circle& from) { target.copy_offsets_from(from); });
}

void pcd_circles::copy_depth_from(const std::shared_ptr<base>& other)
{
    const auto source = as_pcd_circles(other);
    if (!source)
        return;
    start_circle.center.relative.z_ref() = source->start_circle.center.relative.z();
    for_paired_circles(circles, source->circles, [](circle& target, const circle& from) {
        target.center.relative.z_ref() = from.center.relative.z();
    });
}

// The vector copies its pointers, so the clone shares the placed circles with this object until
// one of them places new ones; exact_copy() gives the copy its own.
std::shared_ptr<base> pcd_circles::clone() const { return std::make_shared<pcd_circles>(*this); }

std::shared_ptr<base> pcd_circles::exact_copy() const
{
    auto copy = std::make_shared<pcd_circles>(*this);
    for (auto& hole : copy->circles)
        if (hole)
            hole = std::make_shared<circle>(*hole);
    return copy;
}

void pcd_circles::compute_frame()
{
    // The identity stands when the start circle has no reference or its axis has no length.
    frame = utility::coordinate_system();
    if (start_circle.entity.cam_id <= 0)
        return;
    const utility::vector_3d n = utility::normalized(start_circle.frame.z_axis());
    if (utility::length(n) < 1e-9)
        return;
    frame = utility::coordinate_system::from_z_axis(n, utility::coordinate_system());
}

void pcd_circles::fit_and_place(const utility::coordinate_system& target)
{
    // Placing comes last, as it copies the fitted start circle and reads the fitted pitch circle.
    start_circle.fit_to_frame(target);
    pitch_circle.fit_to_frame(target);
    place_circles();
}

std::shared_ptr<pcd_circles> make_pcd_circles(pick_queue& picks)
{
    if (picks.size() < 2)
        return nullptr;
    std::optional<point> centre;
    std::optional<circle> start;
    for (const probing::cam::CamEntityRef& pick : picks) {
        // The first point and the first arc count, in whichever order they were picked.
        if (!centre && pick.kind == probing::cam::kind_point)
            centre.emplace(pick);
        else if (!start && pick.kind == probing::cam::kind_arc)
            start.emplace(pick);
        if (centre && start)
            break;
    }
    if (!start)
        return nullptr;
    if (!centre) {
        std::optional<circle> other;
        for (const probing::cam::CamEntityRef& pick : picks) {
            if (pick.kind != probing::cam::kind_arc)
                continue;
            circle candidate(pick);
            // Without a point, two arcs of different diameter are needed; picks of 10, 10 and 80
            // pass over the second and find the 80.
            if (std::abs(candidate.diameter() - start->diameter()) > 1e-9) {
                other.emplace(candidate);
                break;
            }
        }
        if (!other)
            return nullptr;
        // The larger circle gives the centre and the smaller is the one repeated, so 80 then 10
        // ends with the same roles as 10 then 80.
        if (other->diameter() > start->diameter()) {
            centre = point_at(other->center.actual);
        } else {
            // The centre must be taken from start before start is overwritten.
            centre = point_at(start->center.actual);
            start = other;
        }
    }
    auto result = std::make_shared<pcd_circles>(*centre, *start);
    picks.clear();
    return result;
}

std::shared_ptr<pcd_circles> as_pcd_circles(const std::shared_ptr<base>& geometry)
{
    return std::dynamic_pointer_cast<pcd_circles>(geometry);
}

}  // namespace probing::geometry
