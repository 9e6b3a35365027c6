// Four holes whose centre lines cross: the crossing point of two lines through their centres.
#pragma once

#include "probing/geometry/circle.h"
#include "probing/geometry/pick_queue.h"

namespace probing::geometry {

class circle_centers_intersection : public base {
public:
    // Kind 11, identity frame, default point and circles.
    circle_centers_intersection();

    // The crossing of c1-c2 with c3-c4, else of c1-c3 with c2-c4, else of c1-c4 with c2-c3, of
    // the actual centres in the XY plane; (0, 0) when none crosses. z is the lowest centre z.
    void compute_intersection();

    // All four circles have an entity.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // The circles only; the crossing waits for fit_to_frame.
    void update() override;
    // "P1:(%s) C1:(%s) C2:(%s) C3:(%s) C4:(%s)".
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // The relative z of the point and of the centres, and the relative diameters.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The relative z of the point and of the centres.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;
    point intersection;
    circle circle_1;
    circle circle_2;
    circle circle_3;
    circle circle_4;
};

// The first four picks, all arcs; empty, the queue unchanged, otherwise.
std::shared_ptr<circle_centers_intersection> circle_centers_intersection_from_picks(pick_queue& picks);
std::shared_ptr<circle_centers_intersection> as_circle_centers_intersection(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
