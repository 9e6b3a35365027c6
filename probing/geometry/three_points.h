// Three picked points and the frame they span, kept in that frame. Shared by the plane points
// and the three surface points, which are otherwise unrelated classes.
#pragma once

#include "probing/geometry/pick_queue.h"
#include "probing/geometry/point.h"

namespace probing::geometry {

class three_points : public base {
public:
    // Each point has an entity.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    // The base keys, "point_1", "point_2", "point_3" and "plane".
    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // Re-reads the points, rebuilds the frame and expresses the points in it.
    void update() override;
    // "P1:(%s) P2:(%s) P3:(%s)".
    std::wstring display_text() const override;
    // The points only; the frame stays.
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // Both copy the points' relative z from a geometry of the same class.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;

    // From the actual parts: x towards point 2, z the normal of the three, origin 0; the world
    // system when point 2 or 3 coincides with point 1.
    void compute_plane();

    utility::coordinate_system frame;
    point point_1;
    point point_2;
    point point_3;

    // Takes the first three picks, all host points, and updates; false, the queue unchanged,
    // otherwise.
    bool take_picks(pick_queue& picks);

protected:
    explicit three_points(std::int32_t kind) : base(kind) {}
};

}  // namespace probing::geometry
