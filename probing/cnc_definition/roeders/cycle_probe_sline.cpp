/*
 * Measures an edge by touching it at two points along one axis. A picked line supplies the two
 * points, and follow_pick also chooses the measuring axis from the way the line runs. The path
 * works from the touch points themselves, whereas the written text gives start points set off from
 * them by the approach offset. Both depend on the axis, travel direction and clearances that
 * build_parameters creates, so that call comes first.
 */
#include "probing/cnc_definition/roeders/cycle_probe_sline.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_values.h"
#include "probing/geometry/line.h"
#include "probing/output/toolpath.h"

#include <cmath>

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_SLINE::Cycle_PROBE_SLINE(const CycleCategory& category)
    : point_cycle(category, {L"SLINE", {measure_type::edge_one_axis, L"edge_one_axis"}, L"SLINE", 1974})
{
}

std::shared_ptr<Roeders::Cycle_PROBE_SLINE> Roeders::make_cycle_probe_sline(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SLINE>(category);
}

bool Roeders::Cycle_PROBE_SLINE::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    std::tie(x2, y2, z2) = roeders::make_point_parameters(2);
    // Z can be chosen as well, but a new pick sets just X or Y, so Z has to be entered by hand.
    measuring_axis = roeders::make_parameter_measuring_axis_xyz(L"");
    travel_direction = roeders::make_parameter_travel_direction(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, x2, y2, z2, measuring_axis, travel_direction, setup_clearance,
                                         clearance_height});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SLINE::create_instance() const
{
    return make_cycle_probe_sline(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SLINE::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SLINE>(*this); }

// Hands out addresses of the line's own end points, valid as long as the line is. With no line
// there is nothing to pair, and the list is empty.
std::vector<roeders::point_cycle::picked_point> Roeders::Cycle_PROBE_SLINE::picked_points()
{
    if (const auto line = geometry::as_line(geometry_))
        return {{{x1, y1, z1}, &line->start_point()}, {{x2, y2, z2}, &line->end_point()}};
    return {};
}

// Acts on a new pick only, so later updates keep an axis that was changed by hand. It reads the
// line unchecked after that, so a new pick must come with a line geometry.
void Roeders::Cycle_PROBE_SLINE::follow_pick(bool new_pick)
{
    if (!new_pick)
        return;
    const auto line = geometry::as_line(geometry_);
    // Measured across the line: a line mainly along Y is touched along X.
    const bool along_y = std::fabs(line->start_x() - line->end_x()) < std::fabs(line->start_y() - line->end_y());
    // A line from (0, 0) to (2, 50) differs by 2 in X and 50 in Y, so it runs along Y and gets
    // axis 1, X. At exactly 45 degrees the comparison is false and the axis is 2.
    measuring_axis->set_value(along_y ? 1 : 2);
    // Marks a line whose start lies beyond its end along its main direction, such as one from Y 50
    // to Y 0. The flag is set here but not cleared.
    if (along_y ? line->start_y() > line->end_y() : line->start_x() > line->end_x())
        line->flipped = true;
}

bool Roeders::Cycle_PROBE_SLINE::on_generate_toolpath(toolpath& path)
{
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    // The direction flag is the inverse of the parameter: positive travel is passed as false.
    return path.measure_edge(roeders::position({x1, y1, z1}), roeders::position({x2, y2, z2}),
                             roeders::axis_index(measuring_axis), !roeders::is_positive(travel_direction),
                             roeders::approach_offset(*this, setup_clearance),
                             roeders::clearance_level(*this, clearance_height), true, false, false);
}

bool Roeders::Cycle_PROBE_SLINE::on_prepare_output()
{
    heidenhain_detail::add_output_shift(
        *this, {{x1, 0}, {x2, 0}, {y1, 1}, {y2, 1}, {z1, 2}, {z2, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SLINE::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = roeders::axis_index(measuring_axis);
    const bool positive = roeders::is_positive(travel_direction);
    const double s = roeders::approach_offset(*this, setup_clearance);
    const utility::vector_3d first = roeders::position({x1, y1, z1});
    const utility::vector_3d second = roeders::position({x2, y2, z2});
    // The set-off depends on the axis and the travel direction, so both starts use the same three
    // values and differ only by their touch point.
    const utility::vector_3d start_1 = roeders::surface_start(first, axis, positive, s);
    const utility::vector_3d start_2 = roeders::surface_start(second, axis, positive, s);
    // The nominal is the mean of the two points on the measuring axis: 10 and 10.4 give 10.2. The
    // touch lists take the set-off starts, not the points on the edge.
    std::vector<roeders::argument> arguments = {roeders::direction_word(axis, positive),
                                                roeders::nominal_word(axis, (first[axis] + second[axis]) / 2),
                                                roeders::touch_list(1, start_1, roeders::point_style::plain),
                                                roeders::touch_list(2, start_2, roeders::point_style::plain)};
    // Only an inspection cycle gets this extra word, and it has to come last, after the touch
    // lists.
    if (roeders::is_inspection(*this))
        arguments.push_back({{L"-NZS"}});
    // The cycle is positioned over the first start point, which already includes the approach
    // offset, and not over the edge itself.
    roeders::write_cycle_text(writer, *this, start_1.x(), start_1.y(),
                              roeders::clearance_level(*this, clearance_height), arguments, L"// Touch line");
    return true;
}

}  // namespace probing::cnc_definition
