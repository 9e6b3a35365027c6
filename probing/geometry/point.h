// A point picked in the host: one position (actual + relative), an angle and detection points.
#pragma once

#include "probing/geometry/base.h"
#include "utility/variant.h"

#include <vector>

namespace probing::geometry {

struct detection_point;

class point : public base {
public:
    // Kind 1, no entity, zero positions, angle 0, no detection points.
    point();
    // Copies the reference, reads the host point, then zeroes the relative part.
    explicit point(const probing::cam::CamEntityRef& ref);
    // Copies the entity, both positions and the detection points; the angle starts at 0.
    point(const point& other);
    // Copies the same members; the target keeps its angle.
    point& operator=(const point& other);
    ~point() override;

    // Actual + relative.
    double x() const;
    double y() const;
    double z() const;
    // relative := value - actual; the actual part is untouched.
    void set_x(const utility::variant& value);
    void set_y(const utility::variant& value);
    void set_z(const utility::variant& value);
    double actual_x() const { return actual.x(); }
    double actual_y() const { return actual.y(); }
    double actual_z() const { return actual.z(); }
    // Replaces the actual part; the relative part is untouched.
    void set_actual(const utility::vector_3d& position);
    utility::vector_3d position() const { return actual + relative; }

    // The actual positions of the detection entries with their states, in list order.
    detection_positions detection_points() const;
    // Replaces the detection list.
    void set_detection_points(const detection_positions& points);

    Json::Value& to_json(Json::Value& out) const override;
    void write_json(json_text_writer& out) const override;
    // "detection" entries are appended to the list.
    void from_json(const Json::Value& value) override;
    // Re-reads the actual part from a host point (cam_id > 0, entity kind 0).
    void update() override;
    // "X:%s Y:%s Z:%s" of actual + relative.
    std::wstring display_text() const override;
    // The host point in the frame's coordinates; without a host point nothing changes.
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    std::int32_t kind_code() const override;
    // centre := actual + relative, low and high zero; returns 0.
    std::int64_t reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                  utility::vector_3d& high) const override;
    // Both copy the relative z of another point.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    // Every member, the angle included.
    std::shared_ptr<base> clone() const override;

    utility::vector_3d actual;
    utility::vector_3d relative;
    double angle = 0.0;  // kept for the custom cycle engine; the geometry never uses it
    std::vector<detection_point> detection;
};

// A detection position (the point's actual part; its relative part is zero) with the state
// the caller gave it.
struct detection_point {
    point position;
    std::int32_t state = 0;
};

// Detection lists as callers exchange them.
detection_positions positions_of(const std::vector<detection_point>& list);
std::vector<detection_point> detection_list(const detection_positions& positions);

std::shared_ptr<point> make_point();
// The point behind a geometry, sharing ownership; empty for another class.
std::shared_ptr<point> as_point(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
