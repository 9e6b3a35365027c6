// Two holes or bosses measured together; every operation goes to the two circles.
#pragma once

#include "probing/geometry/circle.h"
#include "probing/geometry/pick_queue.h"

namespace probing::geometry {

class circle_pair : public base {
public:
    // Kind 10, identity frame, two default circles.
    circle_pair();

    // Both circles have an entity.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    // The base keys, "circle_1" and "circle_2"; no frame.
    Json::Value& to_json(Json::Value& out) const override;
    // Only "circle_1" and "circle_2"; the pair's own reference stays.
    void from_json(const Json::Value& value) override;
    void update() override;
    // "C1:(%s) C2:(%s)".
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // The centres' relative z and the relative diameters.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The centres' relative z.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;  // always the identity
    circle circle_1;
    circle circle_2;
};

// The first two picks, both arcs, untrimmed; empty, the queue unchanged, otherwise.
std::shared_ptr<circle_pair> circle_pair_from_picks(pick_queue& picks);
std::shared_ptr<circle_pair> as_circle_pair(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
