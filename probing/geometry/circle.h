// A bore, a boss or an arc segment picked as a host arc. Angles are degrees in the frame's XY
// plane from its x axis about its z axis.
#pragma once

#include "probing/geometry/point.h"
#include "utility/variant.h"

#include <vector>

namespace probing::geometry {

class circle : public base {
public:
    // Kind 8, identity frame, default centre, sweep 360, everything else 0.
    circle();
    // Takes the reference and reads the host arc.
    explicit circle(const probing::cam::CamEntityRef& ref);
    // No host entity: effective centre (centre.x, centre.y, on_circle.z), diameter twice the
    // XY distance and start the direction from the centre to the point, all in the relative
    // parts. A point closer than 1e-9 to the centre gives the default circle.
    circle(const utility::vector_3d& on_circle, const utility::vector_2d& centre);

    // Effective values.
    double center_x() const { return center.x(); }
    double center_y() const { return center.y(); }
    double center_z() const { return center.z(); }
    double diameter() const { return diameter_actual + diameter_relative; }
    double start_angle() const { return start_angle_actual + start_angle_relative; }
    double sweep_angle() const { return sweep_angle_actual + sweep_angle_relative; }
    // diameter_relative := value - diameter_actual; returns it.
    double set_diameter(const utility::variant& value);
    // The actual sweep is ±360 (within 1e-9).
    bool is_full_circle() const;
    // Points of the arc from the actual values only.
    utility::vector_3d start_point() const;
    utility::vector_3d end_point() const;
    // The point `degrees` after the actual start.
    utility::vector_3d point_at_angle(double degrees) const;
    detection_positions detection_points() const { return positions_of(detection); }
    void set_detection_points(const detection_positions& points) { detection = detection_list(points); }
    // The centre's relative z and the relative diameter.
    void copy_offsets_from(const circle& other);

    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void write_json(json_text_writer& out) const override;
    // Missing reals read 0 (so a missing actual sweep gives 0); "detection" entries are appended.
    void from_json(const Json::Value& value) override;
    // The frame returns to the identity; a readable host arc then sets the actual values.
    void update() override;
    // "X:%s Y:%s Z:%s D:%s" of the effective centre and diameter.
    std::wstring display_text() const override;
    // The actual start and centre expressed in the frame, from the stored values.
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // The angles of the centre about the X axis, the second with y mirrored.
    utility::vector_2d center_2d() const override;
    // (x, y, 0), (-D/2, -D/2, 0), (D/2, D/2, 0) of the effective centre and diameter D.
    std::int64_t reference_points(utility::vector_3d& centre, utility::vector_3d& low,
                                  utility::vector_3d& high) const override;
    // The centre's relative z and the relative diameter.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The centre's relative z.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;
    point center;
    double diameter_actual = 0.0;
    double diameter_relative = 0.0;
    double start_angle_actual = 0.0;
    double start_angle_relative = 0.0;
    double sweep_angle_actual = 360.0;
    double sweep_angle_relative = 0.0;
    bool flipped = false;
    std::vector<detection_point> detection;
};

std::shared_ptr<circle> as_circle(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
