// A straight feature given by two points. The flipped flag swaps which point counts as the
// start and which as the end, without moving them.
#pragma once

#include "probing/geometry/pick_queue.h"
#include "probing/geometry/point.h"

namespace probing::geometry {

class line : public base {
public:
    // Kind 2, two default points, not flipped.
    line();
    // Copies of the two points (references, detection lists and all); no own reference.
    line(const point& first, const point& second);
    // Takes the reference and reads the host line.
    explicit line(const probing::cam::CamEntityRef& ref);

    // Midpoint coordinates of the two effective positions.
    double mid_x() const;
    double mid_y() const;
    double mid_z() const;
    // Both points move by the same amount, through their relative parts.
    void set_mid_x(const utility::variant& value);
    void set_mid_y(const utility::variant& value);
    void set_mid_z(const utility::variant& value);
    // The height of a line measured at its lower end: on a pick the line is lowered until its
    // middle stands at that end. The answer is the middle's z, so a height typed since (which
    // moved the middle) comes back on every later update, and the line never sinks.
    double height_at_lower_end(bool picked);
    double start_x() const { return start_point().x(); }
    double start_y() const { return start_point().y(); }
    double start_z() const { return start_point().z(); }
    void set_start_x(const utility::variant& value) { start_point().set_x(value); }
    void set_start_y(const utility::variant& value) { start_point().set_y(value); }
    void set_start_z(const utility::variant& value) { start_point().set_z(value); }
    double end_x() const { return end_point().x(); }
    double end_y() const { return end_point().y(); }
    double end_z() const { return end_point().z(); }
    void set_end_x(const utility::variant& value) { end_point().set_x(value); }
    void set_end_y(const utility::variant& value) { end_point().set_y(value); }
    void set_end_z(const utility::variant& value) { end_point().set_z(value); }
    // point_1, or point_2 when flipped.
    point& start_point() { return flipped ? point_2 : point_1; }
    const point& start_point() const { return flipped ? point_2 : point_1; }
    point& end_point() { return flipped ? point_1 : point_2; }
    const point& end_point() const { return flipped ? point_1 : point_2; }
    void set_start_actual(double x, double y, double z) { start_point().set_actual({x, y, z}); }
    void set_end_actual(double x, double y, double z) { end_point().set_actual({x, y, z}); }
    // Moves each end inward by fraction / 2 of the actual extent, through the relative parts.
    void shorten(double fraction);
    // The relative z of each point from the other line's point of the same number.
    void copy_relative_z(const line& other);

    // Its own cam_id > 0, or both points' ids > 0.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void write_json(json_text_writer& out) const override;
    // A missing "flipped" keeps the flag.
    void from_json(const Json::Value& value) override;
    // Re-reads a host line into the points' actual parts, each coordinate rounded to 8
    // decimals; the user's offsets (the relative parts) stay.
    void update() override;
    // "P1:(%s) P2:(%s)", point_1 first whatever the flag says.
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    std::int32_t kind_code() const override;
    // Both copy the relative z of another line's points.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    point point_1;
    point point_2;
    bool flipped = false;
};

// Two point picks, one point pick, a line pick (shortened by 20 %) or a surface pick (a line
// 10 long along the normal); empty for anything else.
std::shared_ptr<line> line_from_picks(pick_queue& picks);
std::shared_ptr<line> as_line(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
