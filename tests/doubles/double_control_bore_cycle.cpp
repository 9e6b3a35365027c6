/*
 * Describes a bore cycle and generates its moves from the circle that is its geometry.
 * build_parameters takes the shared parameters from build_common and adds two results; the
 * toolpath hook then reads the clearance height back through the same helpers.
 */
#include "doubles/double_control_bore_cycle.h"

#include "probing/geometry/circle.h"
#include "probing/output/toolpath.h"

namespace probing::testing {

double_control::bore_cycle::bore_cycle() { id = cycle_id; }

bool double_control::bore_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    double_control_detail::build_common(*this, cycle_id, L"Double bore", measure_type::circle_id, L"BORE");
    uses_top_geometry = true;
    measurement_results.push_back(make_measurement_result(1, L"diameter", L"Diameter", true));
    measurement_results.push_back(make_measurement_result(2, L"x", L"X", false));
    return true;
}

std::shared_ptr<probe_cycle> double_control::bore_cycle::create_instance() const
{
    return std::make_shared<bore_cycle>();
}

std::shared_ptr<probe_cycle> double_control::bore_cycle::copy_instance() const { return std::make_shared<double_control::bore_cycle>(*this); }

bool double_control::bore_cycle::on_generate_toolpath(toolpath& path)
{
    calls.push_back(L"on_generate_toolpath");
    // The cast gives null for a missing geometry or one that is not a circle; the path is then
    // built about a default vector with radius 0.
    const auto circle = std::dynamic_pointer_cast<geometry::circle>(geometry());
    const utility::vector_3d c = circle ? utility::vector_3d(circle->center_x(), circle->center_y(), circle->center_z())
                                        : utility::vector_3d();
    const double r = circle ? circle->diameter() / 2 : 0.0;
    const utility::vector_3d up(0, 0, 1);
    const utility::vector_3d x(1, 0, 0);
    // With centre 0,0,0, diameter 20 and clearance 10: rapid to Z10, feed to Z0, feed to X5, arc
    // to X-5, touch at X-10, rapid to Z10. The first add that fails ends the chain, and the hook
    // returns false.
    return path.add_rapid(c + up * double_control_detail::clearance_height(*this)) && path.add_linear(c) &&
           path.add_linear(c + x * (r / 2)) && path.add_circular(c - x * (r / 2), c, true) &&
           path.add_measurement(c - x * r, utility::vector_3d(-1, 0, 0)) &&
           path.add_rapid(c + up * double_control_detail::clearance_height(*this));
}

}  // namespace probing::testing
