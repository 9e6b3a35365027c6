/*
 * Runs a probing cycle with a single touch along a chosen axis, from its parameters to its
 * toolpath and NC text. build_parameters creates the parameters that the later steps read, and
 * picked_points links the first three to the picked point for the handlers of point_cycle. The
 * toolpath and the NC text each derive the approach from the measuring axis, travel direction and
 * set-up clearance, so the two have to be changed together.
 */
#include "probing/cnc_definition/roeders/cycle_probe_spoint.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/roeders/command.h"
#include "probing/cnc_definition/roeders/coordinates.h"
#include "probing/cycle_values.h"
#include "probing/geometry/point.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

Roeders::Cycle_PROBE_SPOINT::Cycle_PROBE_SPOINT(const CycleCategory& category)
    : point_cycle(category, {L"SPOINT", {measure_type::point_one_axis, L"point_one_axis"}, L"SPOINT", 1972})
{
}

std::shared_ptr<Roeders::Cycle_PROBE_SPOINT> Roeders::make_cycle_probe_spoint(const CycleCategory& category)
{
    return std::make_shared<Cycle_PROBE_SPOINT>(category);
}

bool Roeders::Cycle_PROBE_SPOINT::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    uses_plane = true;
    output_after_coordinates = true;
    std::tie(x1, y1, z1) = roeders::make_point_parameters(1);
    measuring_axis = roeders::make_parameter_measuring_axis_xyz(L"");
    travel_direction = roeders::make_parameter_travel_direction(L"");
    setup_clearance = roeders::make_parameter_setup_clearance(L"");
    clearance_height = roeders::make_parameter_clearance_height(L"");
    // These three start disabled in the parameter table, so the NC text has no rotary words until
    // one is enabled.
    ta = roeders::make_parameter_ta(L"");
    tb = roeders::make_parameter_tb(L"");
    tc = roeders::make_parameter_tc(L"");
    parameters.insert(parameters.end(), {x1, y1, z1, measuring_axis, travel_direction, setup_clearance,
                                         clearance_height, ta, tb, tc});
    return true;
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPOINT::create_instance() const
{
    return make_cycle_probe_spoint(CycleCategory(category));
}

std::shared_ptr<probe_cycle> Roeders::Cycle_PROBE_SPOINT::copy_instance() const { return std::make_shared<Roeders::Cycle_PROBE_SPOINT>(*this); }

std::vector<roeders::point_cycle::picked_point> Roeders::Cycle_PROBE_SPOINT::picked_points()
{
    // The raw pointer is not an owner; it relies on geometry_ keeping the point alive while the
    // caller uses it.
    if (const auto point = geometry::as_point(geometry_))
        return {{{x1, y1, z1}, point.get()}};
    return {};
}

bool Roeders::Cycle_PROBE_SPOINT::on_generate_toolpath(toolpath& path)
{
    // Checked first, so a clearance height that fails adds no touch to the path.
    if (!cycle::clearance_above(z1, clearance_height))
        return false;
    utility::vector_3d direction;
    direction[roeders::axis_index(measuring_axis)] = roeders::is_positive(travel_direction) ? 1.0 : -1.0;
    return path.measure_point(roeders::position({x1, y1, z1}), direction,
                              roeders::approach_offset(*this, setup_clearance),
                              roeders::clearance_level(*this, clearance_height));
}

bool Roeders::Cycle_PROBE_SPOINT::on_prepare_output()
{
    // The clearance height is a Z position and shifts with z1. The rotary targets and the set-up
    // clearance are no positions in X, Y or Z and are left out.
    heidenhain_detail::add_output_shift(*this, {{x1, 0}, {y1, 1}, {z1, 2}, {clearance_height, 2}});
    return true;
}

bool Roeders::Cycle_PROBE_SPOINT::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    const int axis = roeders::axis_index(measuring_axis);
    const bool positive = roeders::is_positive(travel_direction);
    const utility::vector_3d nominal = roeders::position({x1, y1, z1});
    utility::vector_3d start = nominal;
    const double s = roeders::approach_offset(*this, setup_clearance);
    // The start moves off the surface on the measuring axis only. With a nominal Z of 10 and an
    // offset of 5, a positive direction starts at 15 and a negative one at 5.
    start[axis] += positive ? s : -s;
    std::vector<roeders::argument> arguments = {roeders::direction_word(axis, positive),
                                                roeders::nominal_word(axis, nominal[axis])};
    // The rotary axes' targets, in the coordinate format, no positions of the plane.
    const std::pair<const wchar_t*, const cycle::parameter_ptr*> targets[] = {{L"A=", &ta}, {L"B=", &tb}, {L"C=", &tc}};
    // A disabled target writes no word at all, not a zero: with only B enabled, the single word
    // "B=" stands between the nominal position and the touch.
    for (const auto& [word, target] : targets)
        if ((*target)->enabled)
            arguments.push_back(
                roeders::dashed_word(word, roeders::value(*target), roeders::coordinate_format, written_role::value));
    arguments.push_back(roeders::touch_list(1, start, roeders::point_style::plain));
    if (roeders::is_inspection(*this))
        arguments.push_back({{L"-NZS"}});
    // X and Y are those of the start, so they include the offset when the measuring axis is X or
    // Y.
    roeders::write_cycle_text(writer, *this, start.x(), start.y(), roeders::clearance_level(*this, clearance_height),
                              arguments, L"// Touch point");
    return true;
}

}  // namespace probing::cnc_definition
