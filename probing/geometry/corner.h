// A corner given by two picked edges: the corner point where their lines cross, which edge
// runs along X, and a frame along the two edges.
#pragma once

#include "probing/geometry/line.h"
#include "probing/geometry/pick_queue.h"

namespace probing::geometry {

class corner : public base {
public:
    // Kind 5, identity frame, default point and lines, nothing flipped.
    corner();

    // The corner point, actual + relative.
    double x() const { return intersection.x(); }
    double y() const { return intersection.y(); }
    double z() const { return intersection.z(); }
    // The end x of the X edge and the end y of the Y edge; the setters move those end points.
    double edge_x() const { return x_edge().end_x(); }
    void set_edge_x(const utility::variant& value) { x_edge().end_point().set_x(value); }
    double edge_y() const { return y_edge().end_y(); }
    void set_edge_y(const utility::variant& value) { y_edge().end_point().set_y(value); }
    // Re-reads both lines; nothing else is recomputed.
    void update_lines();
    // line_2 when flipped, else line_1; the Y edge is the other.
    line& x_edge() { return flipped ? line_2 : line_1; }
    const line& x_edge() const { return flipped ? line_2 : line_1; }
    line& y_edge() { return flipped ? line_1 : line_2; }
    const line& y_edge() const { return flipped ? line_1 : line_2; }

    // The corner point of the lines' actual parts ((0, 0, 0) when they do not meet); an edge
    // whose start lies farther from it than its end is flipped (never unflipped) and refitted;
    // flipped tells whether line_1 runs off the frame's X axis.
    void fit_intersection(const utility::coordinate_system& target);
    // X along the X edge, Y along the Y edge (not squared to X), origin 0; the identity when
    // an edge has no length.
    void compute_frame();

    // Both lines pass the line rule.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void from_json(const Json::Value& value) override;
    // Re-reads the lines, fits the corner, builds the frame and refits everything in it.
    void update() override;
    // "X:%s Y:%s Z:%s I:%s J:%s"; I and J run from the corner point to the edges' ends.
    std::wstring display_text() const override;
    // Refits the lines and the corner point; the frame stays.
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // Both copy the relative z of the corner point and of the lines' points.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    std::shared_ptr<base> clone() const override;

    utility::coordinate_system frame;
    point intersection;
    line line_1;
    line line_2;
    bool flipped = false;
};

// A corner of copies of the two lines, updated.
std::shared_ptr<corner> corner_from_lines(const line& a, const line& b);
// The first two picks, both host lines; empty, the queue unchanged, otherwise.
std::shared_ptr<corner> corner_from_picks(pick_queue& picks);
std::shared_ptr<corner> as_corner(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
