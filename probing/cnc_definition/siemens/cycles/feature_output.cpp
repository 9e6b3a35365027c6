/*
 * Writes the NC text for one feature from its parameter roles and a feature_call that holds what
 * differs between features. One of three bodies runs inside the frame of write_framed: the
 * detection walk, the feature's own call, or the CYCLE977 call with its approach and retract. The
 * tolerance branch and then the result lines follow once the frame is closed.
 */
#include "probing/cnc_definition/siemens/cycles/feature_output.h"

#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"
#include "probing/cnc_definition/siemens/output_pieces.h"
#include "probing/probe_cycle.h"

namespace probing::siemens_detail {

using cycle::active_value;

namespace feature_output_local {

// With size 50 and margin 8 the extent is 66 outward and 34 inward; the factor 2 is there because
// the margin applies on both sides. A probe that stays down has no zone to cross, so the result is
// null, as it is for a missing size.
utility::variant zone_extent(const utility::variant& size, bool outward, double margin, bool stay_down)
{
    if (stay_down || size.is_null())
        return {};
    return utility::variant(size.to_double() + (outward ? 2.0 : -2.0) * margin);
}

// Both centre roles must be filled, because their values are read without a test. Whether the
// probe stays down is decided once and then steers the approach, the infeed and the zone extents
// together, so these cannot contradict each other.
void write_call(const probe_cycle& cycle, const feature_parameters& p, cnc_definition::siemens::cycle_writer& nc,
                const feature_call& call)
{
    const double r = probe_radius(cycle);
    const double c = real(p.clearance_height);
    // Lowered by the probe radius: a measuring height of -5 with radius 3 gives -8.
    const double h = real(p.meas_height) - r;
    const double margin = real(p.meas_path) + r;
    const bool stay_down = stays_down(p, call.outside);
    // A null descent leaves the approach at the clearance height, and the cycle call then carries
    // the way down itself.
    const utility::variant descent = stay_down ? utility::variant(h) : utility::variant();
    write_approach(nc, p.x_axis_center->value, p.y_axis_center->value, c, descent,
                   cycle.operation_tool.feedrate_transitioning);
    nc.write_cycle977(call.measuring_variant, !is_inspection(cycle), protection_zone_is(p, 1),
                      integer(p.spindle_reversal_align), active_value(p.work_offset), active_value(p.correction_type),
                      active_value(p.correction_tool_d_number), active_value(p.correction_tool_offset),
                      active_value(p.correction_tool_type), active_value(p.correction_tool_inverted),
                      active_value(p.probe_number), call.set_value, call.set_value_first, call.set_value_second,
                      active_value(p.meas_path), active_value(p.safe_area), active_value(p.start_angle),
                      stay_down ? utility::variant() : utility::variant(h - c),
                      zone_extent(call.zone_abscissa_size, call.zone_outward, margin, stay_down),
                      zone_extent(call.zone_ordinate_size, call.zone_outward, margin, stay_down), call.measuring_axis,
                      active_value(p.number_of_measurements_at_location), active_value(p.correction_tool),
                      active_value(p.work_offset_range), active_value(p.dimension_difference_check),
                      active_value(p.upper_tolerance), active_value(p.lower_tolerance));
    // X and Y are left empty, so the retract is a move in Z alone, back to the height the approach
    // used.
    nc.write_rapid({}, {}, c);
}

void write_detection(const probe_cycle& cycle, const feature_parameters& p, cnc_definition::siemens::cycle_writer& nc,
                     const feature_call& call)
{
    // Raised by the probe radius, the same clearance that measure_circle_touches uses for the
    // toolpath. The walk starts and ends at this height.
    const double above = real(p.clearance_height) + probe_radius(cycle);
    nc.write_linear(p.x_axis_center->value, p.y_axis_center->value, above,
                    cycle.operation_tool.feedrate_transitioning, {});
    write_detection_moves(nc, cycle, call.detection_points, integer(p.probe_number), integer(p.alarm));
    nc.write_linear({}, {}, above, {}, {});
}

std::wstring condition(const std::wstring& comparison, const std::wstring& tolerance, bool both_lengths)
{
    // For the comparison > and the tolerance text 0.1 with both lengths this gives "(_OVR[16] >
    // 0.1) OR (_OVR[17] > 0.1)", so one length out of tolerance is enough.
    std::wstring text = L"(_OVR[16] " + comparison + L" " + tolerance + L")";
    if (both_lengths)
        text += L" OR (_OVR[17] " + comparison + L" " + tolerance + L")";
    return text;
}

}  // namespace feature_output_local

void write_feature_output(probe_cycle& cycle, const feature_parameters& p, probe_nci_writer& writer,
                          const feature_call& call, const cnc_definition::result_expressions& results)
{
    cnc_definition::siemens::cycle_writer nc = writer_for(cycle, writer);
    write_framed(cycle, nc, [&] {
        // Detection is tested first, so it wins even when the feature also supplies its own call.
        if (call.detection)
            feature_output_local::write_detection(cycle, p, nc, call);
        else if (call.own_call)
            call.own_call(nc);
        else
            feature_output_local::write_call(cycle, p, nc, call);
    });
    write_tolerance_branch(cycle, writer, p.upper_tolerance, p.lower_tolerance,
                           [&call](const std::wstring& upper, const std::wstring& lower) {
                               const std::wstring oversize = feature_output_local::condition(L">", upper, call.both_lengths);
                               const std::wstring undersize = feature_output_local::condition(L"<", lower, call.both_lengths);
                               // Scrap is the side on which too much material is gone: an outside
                               // feature that is too small, an inside feature that is too large.
                               // The opposite deviation leaves material that can still be machined
                               // off.
                               return call.outside ? std::pair{undersize, oversize} : std::pair{oversize, undersize};
                           });
    cnc_definition::write_result_lines(writer, cycle.measurement_results, results);
}

}  // namespace probing::siemens_detail
