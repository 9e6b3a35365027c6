// A rectangular pocket or block whose sides need not run along the axes, picked as its outline
// of host lines and arcs. Its turn lives in the plane's axes; angle_actual stays 0.
#pragma once

#include "probing/geometry/line.h"
#include "probing/geometry/rectangle_members.h"

namespace probing::geometry {

class rectangle_at_angle : public rectangle_members<rectangle_at_angle> {
public:
    // Kind 7, identity plane, default centre, zero values, no members.
    rectangle_at_angle();

    double center_z() const { return center.z(); }
    double angle() const { return angle_actual; }
    // See outline_lines of the outline helpers.
    void outline_lines(double reference_height, double w, double h, line& l1, line& l2, line& l3, line& l4) const;

    // The plane of the most frequent corner normal, turned by plane_rotation.
    void compute_plane();
    // The first line member's angle folded into [-π/4, π/4] (radians); 0 without one.
    double plane_rotation() const;
    // The box of the line members: centre in its middle, width and height its sides, angle 0.
    void compute_extents();

    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    // "geometry" members are appended.
    void from_json(const Json::Value& value) override;
    void update() override;
    // "P1:(%s) W:%s H:%s A:%s" with the actual width, height and angle.
    std::wstring display_text() const override;

    double angle_actual = 0.0;
    double angle_relative = 0.0;
    member_list geometry;

private:
    friend rectangle_members<rectangle_at_angle>;
    member_list& outline() { return geometry; }
    const member_list& outline() const { return geometry; }
    void fit_extent() { compute_extents(); }
};

// Every line and arc pick, at least four, updated; the whole queue is then cleared. Fewer:
// empty, the queue unchanged.
std::shared_ptr<rectangle_at_angle> make_rectangle_at_angle(pick_queue& picks);
std::shared_ptr<rectangle_at_angle> as_rectangle_at_angle(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
