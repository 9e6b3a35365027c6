// A rectangular pocket or boss picked as its outline of host lines and arcs. After update the
// edges, centre and sizes are in the rectangle's own plane, whose x axis runs along the sides.
#pragma once

#include "probing/geometry/line.h"
#include "probing/geometry/rectangle_members.h"
#include "utility/variant.h"

namespace probing::geometry {

class rectangle : public rectangle_members<rectangle> {
public:
    // Kind 6, identity plane, default centre, zero sizes, no edges.
    rectangle();

    double actual_width() const { return width_actual; }
    // The relative part := value - actual; returns it.
    double set_width(const utility::variant& value);
    double set_height(const utility::variant& value);
    // See outline_lines of the outline helpers.
    void outline_lines(double reference_height, double w, double h, line& l1, line& l2, line& l3, line& l4) const;

    // The plane of the most frequent corner normal, turned by plane_rotation; the edges are
    // left fitted to the unturned frame.
    void compute_plane();
    // The first line edge's angle folded into [-π/4, π/4] (radians); 0 without a line edge.
    double plane_rotation() const;
    // The box of the line edges (centre z the lowest), refined along X, Y and X by the edges
    // that the lines through the centre meet at their end.
    void compute_size();

    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    // "geometry" members are appended to the edges.
    void from_json(const Json::Value& value) override;
    void update() override;
    // "P1:(%s) W:%s H:%s" with the actual width and height.
    std::wstring display_text() const override;

    member_list edges;

private:
    friend rectangle_members<rectangle>;
    member_list& outline() { return edges; }
    const member_list& outline() const { return edges; }
    void fit_extent() { compute_size(); }
};

// Every line and arc pick, at least four, updated; the whole queue is then cleared. Fewer:
// empty, the queue unchanged.
std::shared_ptr<rectangle> rectangle_from_picks(pick_queue& picks);
std::shared_ptr<rectangle> as_rectangle(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
