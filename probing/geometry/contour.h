// A profile of picked lines and arcs, chained into one run of straight segments from a
// starting point. The segments are rebuilt by update and not stored.
#pragma once

#include "probing/geometry/circle.h"
#include "probing/geometry/line.h"
#include "probing/geometry/outline_helpers.h"

#include <vector>

namespace probing::geometry {

class contour : public base {
public:
    // Kind 16, world frame, default starting point, no elements or segments.
    contour();

    // Elements, all of them valid.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    void write_json(json_text_writer& out) const override;
    // "geometry" elements are appended; the segments wait for update.
    void from_json(const Json::Value& value) override;
    // Chains the elements, each turned to begin where the one before ends (lines by setting
    // their flipped flag, which is never cleared). The starting point stays where the pick or
    // the user put it.
    void update() override;
    // The starting point onto the chain's first point, through its relative part; nothing
    // without segments.
    void start_at_chain();
    // "P1:(%s)" of the starting point.
    std::wstring display_text() const override;
    // The elements only.
    bool fit_to_frame(const utility::coordinate_system& target) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    // Both copy the starting point's relative z from a contour with elements.
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    // The copy shares the elements.
    std::shared_ptr<base> clone() const override;
    std::shared_ptr<base> exact_copy() const override;

    utility::coordinate_system frame;
    point starting_point;
    member_list elements;
    std::vector<line> segments;
};

// Segments along the arc in steps of 22.5° of its effective sweep, then to its end point;
// none for a zero sweep.
std::vector<line> arc_to_lines(const circle& arc);
// Between the effective positions.
double point_distance(const point& a, const point& b);
// a lies strictly nearer to r than b.
bool is_closer(const point& r, const point& a, const point& b);

// Every line and arc pick; the whole queue is emptied. Always a contour.
std::shared_ptr<contour> make_contour(pick_queue& picks);
std::shared_ptr<contour> as_contour(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
