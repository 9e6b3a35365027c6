/*
 * Calibrates the radius of a touch probe inside a ring. The ring_calibration_cycle base receives
 * the identity, parameter count and dialect, while the code here adds the creation of instances,
 * the circular path and the output. Path and output both read the ring members, which therefore
 * have to be bound beforehand.
 */
#include "probing/cnc_definition/heidenhain/cycle_tch_probe_462.h"

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cnc_definition/heidenhain/datum_bodies.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/cycle/height_checks.h"
#include "probing/output/toolpath.h"

namespace probing::cnc_definition {

heidenhain::Cycle_TCH_PROBE_462::Cycle_TCH_PROBE_462(std::uint64_t parameter_count, bool iso_dialect)
    : ring_calibration_cycle({cycle_number, L"CALIBRATE TS RADIUS INSIDE", &CycleCategory::tool_calibration,
                              {measure_type::circle_id, L"circle_id"}, 2002,
                              L"generic_462_CALIBRATE_TS_RADIUS_INSIDE"},
                             parameter_count, iso_dialect, false)
{
    help_image = L"generic_calibration_circle_inside_display_image";
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_462::create_instance() const
{
    return make_cycle_tch_probe_462(parameter_count, iso_dialect);
}

std::shared_ptr<probe_cycle> heidenhain::Cycle_TCH_PROBE_462::copy_instance() const { return std::make_shared<heidenhain::Cycle_TCH_PROBE_462>(*this); }

bool heidenhain::Cycle_TCH_PROBE_462::on_generate_toolpath(toolpath& path)
{
    // A clearance height that fails this check ends the method before anything is added to the
    // path.
    if (!heidenhain_detail::clearance_above(ring.measuring_height, ring.clearance_height))
        return false;
    // This call doesn't end the method: measure_circle still runs, and its result is what the
    // caller gets.
    cycle::note_size_not_above_zero(ring.radius);
    // The ring stores a radius, so it is doubled for the path: radius 15 is passed as 30.
    // rise_between is turned into a flag that is true for 0 and false for any other value.
    return path.measure_circle({ring.center_x->value.to_double(), ring.center_y->value.to_double(),
                                ring.measuring_height->value.to_double()},
                               2 * ring.radius->value.to_double(), heidenhain_detail::ring_angles(ring),
                               heidenhain_detail::safety_distance(*this, ring.setup_clearance),
                               ring.clearance_height->value.to_double(), ring.rise_between->value.to_int() == 0,
                               false, true, false);
}

bool heidenhain::Cycle_TCH_PROBE_462::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // The measuring height is passed separately although ring contains it, so the output gets the
    // same height that the path was generated with.
    return heidenhain_detail::write_ring_output(*this, ring, writer, ring.measuring_height->value);
}

}  // namespace probing::cnc_definition
