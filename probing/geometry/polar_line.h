// A line given by a start point, a distance and an angle (degrees). No pick builds it; it is
// made empty and filled from JSON or by its cycle.
#pragma once

#include "probing/geometry/point.h"

namespace probing::geometry {

class polar_line : public base {
public:
    polar_line();

    double distance() const { return dist_actual + dist_relative; }
    double direction() const { return angle_actual + angle_relative; }

    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // Re-reads the start point.
    void update() override;
    // "P1:(%s) A:%s)" of the start point and the effective angle.
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    std::int32_t kind_code() const override;
    // Copies nothing, whatever the other geometry is.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The start point's relative z of another polar line.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    point point1;
    double dist_actual = 0.0;
    double dist_relative = 0.0;
    double angle_actual = 0.0;
    double angle_relative = 0.0;
};

std::shared_ptr<polar_line> as_polar_line(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
