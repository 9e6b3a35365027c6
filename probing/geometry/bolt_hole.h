// A bolt-hole circle given by three holes: the circle through their centres and the angle of
// each hole seen from its centre.
#pragma once

#include "probing/geometry/circle.h"
#include "probing/geometry/pick_queue.h"

namespace probing::geometry {

class bolt_hole : public base {
public:
    bolt_hole();

    // All three circles have an entity.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // Re-reads the three circles; the bolt circle waits for fit_to_frame.
    void update() override;
    // "C1:(%s) C2:(%s) C3:(%s)".
    std::wstring display_text() const override;
    // Fits the circles to the frame, then the bolt circle through their actual centres, its
    // centre at the lowest z. Collinear centres leave the bolt circle and the angles as they were.
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // The relative z of every centre, the relative diameters and the relative angles.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The relative z of every centre.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;
    point center;
    circle circle_1;
    circle circle_2;
    circle circle_3;
    double diameter_actual = 0.0;
    double diameter_relative = 0.0;
    double circle_1_angle_actual = 0.0;
    double circle_2_angle_actual = 0.0;
    double circle_3_angle_actual = 0.0;
    double circle_1_angle_relative = 0.0;
    double circle_2_angle_relative = 0.0;
    double circle_3_angle_relative = 0.0;
};

// The first three picks, all arcs; empty, the queue unchanged, otherwise.
std::shared_ptr<bolt_hole> make_bolt_hole(pick_queue& picks);
std::shared_ptr<bolt_hole> as_bolt_hole(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
