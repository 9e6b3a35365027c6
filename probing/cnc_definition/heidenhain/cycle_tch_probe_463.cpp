/*
 * Measures a calibration pin by touches around it, from a start above its centre, and writes the
 * ring output of the cycle. Path and output both take their height over the pin from pass_height,
 * so the two agree for the same parameters. The bound members in ring, inherited from the base
 * class, must be filled before a path or an output is asked for, since they are read without a
 * test.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_463.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

namespace cycle_tch_probe_463_local {

// The height at which the probe passes over the pin: Q261 + Q407 + the safety distance.
double pass_height(const probe_cycle& cycle, const heidenhain_detail::ring_members& ring)
{
    // With Q261 at -5, Q407 at 10 and a safety distance of 2, the height is 7.
    return ring.measuring_height->value.to_double() + ring.radius->value.to_double() +
           heidenhain_detail::safety_distance(cycle, ring.setup_clearance);
}

}  // namespace cycle_tch_probe_463_local

heidenhain::Cycle_TCH_PROBE_463::Cycle_TCH_PROBE_463(std::uint64_t parameter_count, bool iso_dialect)
    : ring_calibration_cycle({cycle_number, L"CALIBRATE TS RADIUS OUTSIDE", &CycleCategory::tool_calibration,
                              {measure_type::circle_od, L"circle_od"}, 2004,
                              L"generic_463_CALIBRATE_TS_RADIUS_OUTSIDE"},
                             parameter_count, iso_dialect, true)
{
    help_image = L"generic_calibration_circle_outside_display_image";
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_463::create_instance() const
{
    // A new cycle takes over the parameter count and the dialect, not the values entered here.
    return make_cycle_tch_probe_463(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_463::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_463>(*this); }

bool heidenhain::Cycle_TCH_PROBE_463::on_generate_toolpath(toolpath& path)
{
    if (!heidenhain_detail::clearance_above(ring.measuring_height, ring.clearance_height))
        return false;
    const std::vector<double> angles = heidenhain_detail::ring_angles(ring);
    const double height = cycle_tch_probe_463_local::pass_height(*this, ring);
    const double clearance = ring.clearance_height->value.to_double();
    // A clearance height equal to the pass height is accepted: with a pass height of 7, 7 goes on
    // and 6.9 ends without moves. The negated form also refuses a value that is not a number.
    if (!(clearance >= height))
        return false;
    const double x = ring.center_x->value.to_double();
    const double y = ring.center_y->value.to_double();
    path.add_rapid({x, y, clearance});
    cycle::note_size_not_above_zero(ring.radius);
    // Q407 is a radius while the path takes a diameter, hence the factor 2.
    const bool touched = path.measure_circle_by_angles(
        {x, y, ring.measuring_height->value.to_double()}, 2 * ring.radius->value.to_double(), angles,
        heidenhain_detail::safety_distance(*this, ring.setup_clearance), height,
        ring.rise_between->value.to_int() == 0);
    // The return to clearance height is added even when the measurement failed; the caller still
    // gets that result.
    path.add_rapid({x, y, clearance});
    return touched;
}

bool heidenhain::Cycle_TCH_PROBE_463::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return heidenhain_detail::write_ring_output(*this, ring, writer,
                                                utility::variant(cycle_tch_probe_463_local::pass_height(*this, ring)));
}

}  // namespace probing::cnc_definition
