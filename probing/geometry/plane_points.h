// A plane given by three picked host points.
#pragma once

#include "probing/geometry/three_points.h"

namespace probing::geometry {

class plane_points : public three_points {
public:
    // Kind 12, identity frame, three default points.
    plane_points();

    // Actual + relative.
    double point_1_x() const { return point_1.x(); }
    double point_1_y() const { return point_1.y(); }
    double point_1_z() const { return point_1.z(); }
    double point_2_x() const { return point_2.x(); }
    double point_2_y() const { return point_2.y(); }
    double point_2_z() const { return point_2.z(); }
    double point_3_x() const { return point_3.x(); }
    double point_3_y() const { return point_3.y(); }
    double point_3_z() const { return point_3.z(); }
    // Through the relative parts.
    void set_point_1_x(const utility::variant& value) { point_1.set_x(value); }
    void set_point_1_y(const utility::variant& value) { point_1.set_y(value); }
    void set_point_1_z(const utility::variant& value) { point_1.set_z(value); }
    void set_point_2_x(const utility::variant& value) { point_2.set_x(value); }
    void set_point_2_y(const utility::variant& value) { point_2.set_y(value); }
    void set_point_2_z(const utility::variant& value) { point_2.set_z(value); }
    void set_point_3_x(const utility::variant& value) { point_3.set_x(value); }
    void set_point_3_y(const utility::variant& value) { point_3.set_y(value); }
    void set_point_3_z(const utility::variant& value) { point_3.set_z(value); }

    std::shared_ptr<base> clone() const override;
};

// The first three picks, all host points, updated; empty, the queue unchanged, otherwise.
std::shared_ptr<plane_points> plane_points_from_picks(pick_queue& picks);
std::shared_ptr<plane_points> as_plane_points(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
