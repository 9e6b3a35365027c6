// The Roeders cycles whose coordinate parameters follow the points of their picked geometry,
// three a point: X1 Y1 Z1 the first point, X2 Y2 Z2 the second, and so on.
#pragma once

#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_category.h"
#include "probing/probe_cycle.h"

#include <string>
#include <vector>

namespace probing::cnc_definition::roeders {

class point_cycle : public probe_cycle {
public:
    // Each point follows its coordinates.
    void on_parameters_updated() override;
    // The entered coordinate moves its point (ids 0 to 2 the first point, 3 to 5 the second ...).
    void on_parameter_input(int id, const std::wstring& key) override;
    // With a picked geometry, the coordinates take its points, then the cycle follows the pick.
    void on_geometry_updated(bool new_pick) override;

    cycle::parameter_ptr x1;
    cycle::parameter_ptr y1;
    cycle::parameter_ptr z1;

protected:
    point_cycle(const CycleCategory& category, const cycle_identity& identity);

    struct picked_point {
        coordinates xyz;
        geometry::point* point;
    };
    // The points of the picked geometry in order with their coordinates; none without one.
    virtual std::vector<picked_point> picked_points() = 0;
    // What a cycle sets from its picked points besides their coordinates; nothing here.
    virtual void follow_pick(bool new_pick);
};

}  // namespace probing::cnc_definition::roeders
