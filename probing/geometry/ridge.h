// A web or a slot between two side lines: the centre line halfway between them, the width
// across and, for the at-angle types, the angle of the centre line. After update the lines
// are in the ridge's own plane (X across, Y along the centre line).
#pragma once

#include "probing/geometry/line.h"
#include "probing/geometry/pick_queue.h"

#include <vector>

namespace probing::geometry {

class ridge : public base {
public:
    // Kind 4, identity plane, default lines, zero values, not at an angle, no detection.
    ridge();
    // Copies of the sides, then update.
    ridge(const line& side_1, const line& side_2, bool at_angle);

    // The centre line's midpoint, actual + relative.
    double center_x() const { return center.mid_x(); }
    double center_y() const { return center.mid_y(); }
    double center_z() const { return center.mid_z(); }
    // Move the centre line sideways and recompute the width.
    void set_center_x(const utility::variant& value);
    void set_center_y(const utility::variant& value);
    double width() const { return width_actual + width_relative; }
    // The relative part := value - actual; returns it.
    double set_width(const utility::variant& value);
    double set_angle(const utility::variant& value);
    // The centre line runs within 45° (exclusive) of the Y axis, either way.
    bool runs_along_y() const;
    // Replaces the detection entries.
    void set_detection_points(const detection_positions& points) { detection = detection_list(points); }
    detection_positions detection_points() const { return positions_of(detection); }

    // The centre line between the sides (line_1 flipped, never unflipped, when the sides run
    // opposite ways); at an angle also angle_actual, the direction from its end to its start.
    void compute_center_line();
    // Twice the larger distance from the centre point to a side, across the centre line.
    void compute_width();
    // X across, Y along the centre line, Z their normal, origin the centre line's middle; the
    // identity when the sides span no plane with it.
    void compute_plane();

    // The sides as the display draws them, moved outward by the deviation and to the width w
    // (axis: 0 X, 1 Y; the measured axis).
    line measured_line_1(double deviation, double w, int axis) const;
    line measured_line_2(double deviation, double w, int axis) const;
    line measured_line_1_at_angle(double deviation, double w) const;
    line measured_line_2_at_angle(double deviation, double w) const;

    // Both sides pass the line rule.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    // Also writes "at_angle", so that an at-angle ridge reads back at an angle.
    Json::Value& to_json(Json::Value& out) const override;
    // A missing "at_angle" reads false; "detection" entries are appended.
    void from_json(const Json::Value& value) override;
    void update() override;
    // "P1:(X:%s Y:%s Z:%s) W:%s" with the actual width.
    std::wstring display_text() const override;
    // Refits the sides, the centre line and the width; the plane stays.
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return plane; }
    // 1 at an angle, else 2.
    std::int32_t kind_code() const override;
    // The lines' relative z and the relative width.
    void copy_from(const std::shared_ptr<base>& other) override;
    // The lines' relative z.
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system plane;
    line center;
    double width_actual = 0.0;
    double width_relative = 0.0;
    double angle_actual = 0.0;
    double angle_relative = 0.0;
    bool at_angle = false;
    line line_1;
    line line_2;
    std::vector<detection_point> detection;
};

// The first two picks as host lines, or else the first four as host points (lines through 1-2
// and 3-4); empty, the queue unchanged, otherwise.
std::shared_ptr<ridge> ridge_from_picks(pick_queue& picks, bool at_angle);
std::shared_ptr<ridge> as_ridge(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
