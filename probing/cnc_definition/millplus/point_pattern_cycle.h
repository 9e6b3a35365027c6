// The base of the MillPlus cycles over a pattern of picked points (the three surface points,
// the two holes, the four holes): the picked pattern's points follow their x, y and z rows, and
// the rows follow a pick. A cycle of the family gives its rows and its pattern's points.
#pragma once

#include "probing/cnc_definition/millplus/cycle_support.h"
#include "probing/probe_cycle.h"

#include <string>
#include <vector>

namespace probing::millplus_detail {

class point_pattern_cycle : public probe_cycle {
public:
    void on_parameters_updated() override;
    void on_parameter_input(int id, const std::wstring& key) override;
    void on_geometry_updated(bool new_pick) override;

    cycle::parameter_ptr x_axis_1st;
    cycle::parameter_ptr y_axis_1st;
    cycle::parameter_ptr z_axis_1st;
    cycle::parameter_ptr x_axis_2nd;
    cycle::parameter_ptr y_axis_2nd;
    cycle::parameter_ptr z_axis_2nd;

protected:
    // on_prepare_output: the origin shift added to every point's rows and to the clearance height.
    void shift_pattern(const cycle::parameter_ptr& clearance_height) const;
    // The x, y and z rows of each point, in the pattern's order.
    virtual std::vector<point_parameters> point_rows() const = 0;
    // The picked pattern's points in the same order; none without a pick of the cycle's kind.
    virtual std::vector<geometry::point*> picked_points() const = 0;
};

}  // namespace probing::millplus_detail
