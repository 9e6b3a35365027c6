// Equal holes on a pitch circle: the pitch circle (centre, diameter and the direction of the
// start hole, all in its relative parts), the picked start hole and one circle per hole.
#pragma once

#include "probing/geometry/circle.h"
#include "probing/geometry/pick_queue.h"

#include <vector>

namespace probing::geometry {

class pcd_circles : public base {
public:
    // Identity frame, default circles and one empty hole entry.
    pcd_circles();
    // The pitch circle through the start hole's actual centre about the centre point's actual
    // x and y; the start circle is re-read, both are fitted to the pattern plane and the holes placed.
    pcd_circles(const point& centre, const circle& start);

    // Resizes the hole list; new entries are empty.
    void set_circle_count(std::size_t count);
    // Replaces every entry by a new copy of the start circle placed on the pitch circle, the
    // first at the start direction, the others counter-clockwise at equal steps. Nothing
    // happens while the start circle has no entity.
    void place_circles();

    // The start circle has an entity.
    bool is_valid() const override;
    void collect_entity_refs(entity_ref_set& refs) const override;
    Json::Value& to_json(Json::Value& out) const override;
    // "n_circles" (1 when missing, 0 when negative) sizes the hole list; nothing is placed.
    void from_json(const Json::Value& value) override;
    void update() override;
    // "P1:(%s) C1:(%s)" of the pitch and the start circle.
    std::wstring display_text() const override;
    bool fit_to_frame(const utility::coordinate_system& frame) override;
    utility::coordinate_system local_frame() const override { return frame; }
    std::int32_t kind_code() const override;
    void copy_from(const std::shared_ptr<base>& other) override;
    void copy_depth_from(const std::shared_ptr<base>& other) override;
    // The clone shares the hole circles until they are placed again.
    std::shared_ptr<base> clone() const override;
    std::shared_ptr<base> exact_copy() const override;

    utility::coordinate_system frame;
    circle pitch_circle;
    circle start_circle;
    std::vector<std::shared_ptr<circle>> circles;

private:
    // The plane of the start circle's axis; the identity without a start entity.
    void compute_frame();
    void fit_and_place(const utility::coordinate_system& target);
};

// A centre point and a start arc, or two arcs of different diameters (the larger marks the
// centre); the whole queue is used. Empty, the queue unchanged, otherwise.
std::shared_ptr<pcd_circles> make_pcd_circles(pick_queue& picks);
std::shared_ptr<pcd_circles> as_pcd_circles(const std::shared_ptr<base>& geometry);

}  // namespace probing::geometry
