/*
 * Describes a cycle that touches one point from above and generates its moves. The parameters come
 * from build_common, and the toolpath hook reads both distances back to place the approach over
 * the point held as geometry.
 */
#include "doubles/double_control_point_cycle.h"

#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"

namespace probing::testing {

double_control::point_cycle::point_cycle()
{
    id = cycle_id;
    display_name_ = L"Double point";  // as the cycle menu lists the prototype
}

bool double_control::point_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    double_control_detail::build_common(*this, cycle_id, L"Double point", measure_type::point_tool_axis, L"POINT");
    measurement_results.push_back(make_measurement_result(1, L"z", L"Z", true));
    measurement_results.push_back(make_measurement_result(2, L"z_error", L"Z error", false));
    return true;
}

std::shared_ptr<probe_cycle> double_control::point_cycle::create_instance() const
{
    return std::make_shared<point_cycle>();
}

std::shared_ptr<probe_cycle> double_control::point_cycle::copy_instance() const { return std::make_shared<double_control::point_cycle>(*this); }

bool double_control::point_cycle::on_generate_toolpath(toolpath& path)
{
    calls.push_back(L"on_generate_toolpath");
    // Null when the geometry is missing or is not a point; the moves are then built on a default
    // vector and the hook still adds them.
    const auto point = std::dynamic_pointer_cast<geometry::point>(geometry());
    const utility::vector_3d p = point ? point->position() : utility::vector_3d();
    const utility::vector_3d up(0, 0, 1);
    // For a point at Z0 with clearance 10 and safety distance 2: rapid to Z10, feed to Z2, touch
    // at Z0 heading down, rapid to Z10. A failed add skips the remaining moves and makes the hook
    // return false.
    return path.add_rapid(p + up * double_control_detail::clearance_height(*this)) &&
           path.add_linear(p + up * double_control_detail::safety_distance(*this)) &&
           path.add_measurement(p, utility::vector_3d(0, 0, -1)) &&
           path.add_rapid(p + up * double_control_detail::clearance_height(*this));
}

}  // namespace probing::testing
