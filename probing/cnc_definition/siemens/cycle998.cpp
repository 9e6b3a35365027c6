// The angle call "CYCLE998": one edge angle or the two angles of a plane.
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

// The edge (5) and the plane (6) share one argument list, and each uses only part of it. In the
// positional style the parts that do not apply become empty positions; in the named style some
// words change their meaning with the variant.
void siemens::cycle_writer::write_cycle998(int measuring_variant, bool correct_work_offset, bool with_protection_zone,
                                           int spindle_reversal, int positioning, const value& work_offset,
                                           const value& correction_type, const value& correction_target,
                                           const value& probe_number, const value& distance_from_start,
                                           const value& angle_setpoint_1, const value& angle_setpoint_2,
                                           const value& meas_path, const value& safe_area, const value& measuring_axis,
                                           const value& offset_axis, const value& measuring_direction,
                                           const value& point_distance, const value& spacing_x_p2,
                                           const value& position_14_value, const value& spacing_x_p3,
                                           const value& spacing_y_p3, const value& measurements_at_location)
{
    // Every later choice between the two measurements hangs on this flag; once the next check has
    // passed, a false value means the plane.
    const bool edge = measuring_variant == 5;
    if (!edge && measuring_variant != 6)
        return;
    // Both marks are set before the styles part, so they do not depend on the controller version.
    if (correct_work_offset)
        nc_writer.set_datum_updated(work_offset);
    // Only an edge with a nonzero correction target counts as a rotary axis update. An edge with
    // target 0 and every plane are marked as a measured plane; for a plane the target is not even
    // read.
    if (edge && correction_target.to_int() != 0)
        nc_writer.set_rotary_axis_updated();
    else
        nc_writer.set_plane_measured();

    if (version_index > 2) {
        positional_call call(*this, 998);
        // The first digit is inverted: positioning 0 writes 1. Only a reversal of exactly 1 sets
        // the second. Positioning 0, reversal 1, no zone, a work offset and variant 5 give
        // "110105".
        call.add(utility::format(L"%d%d%d%d0%d", positioning == 0 ? 1 : 0, spindle_reversal == 1 ? 1 : 0,
                                 with_protection_zone ? 1 : 0, correct_work_offset ? 1 : 0, measuring_variant),
                 integer_format);
        call.add(correct_work_offset ? packed_work_offset(correction_type, work_offset) : value(), integer_format);
        call.add(edge ? correction_target : value(), integer_format);
        call.add(probe_number, integer_format);
        call.add(distance_from_start, real_format);
        // The first angle falls back to 0, while the second keeps its position empty when it is
        // not given.
        call.add(or_default(angle_setpoint_1, value(0)), angle_format);
        call.add(angle_setpoint_2, angle_format);
        call.add(meas_path, real_format);
        call.add(raised_safe_area(safe_area), real_format);
        // Two axes share one number: offset axis 1 and measuring axis 2 give "102". For a plane
        // neither axis is converted.
        call.add(edge ? value(utility::format(L"%d0%d", offset_axis.to_int(), measuring_axis.to_int())) : value(),
                 integer_format);
        // From here the edge fills direction and distance, and the plane fills the three spacings.
        // Each leaves the other's positions empty, so the argument count is the same for both.
        call.add(edge ? measuring_direction : value(), integer_format);
        call.add(edge ? point_distance : value(), real_format);
        call.add(edge ? value() : spacing_x_p2, real_format);
        // Thirteen add calls precede this one, which makes it the fourteenth argument for either
        // variant.
        call.add(position_14_value, real_format);
        call.add(edge ? value() : spacing_x_p3, real_format);
        call.add(edge ? value() : spacing_y_p3, real_format);
        call.add(measurements_at_location, integer_format);
        call.add(value(0), integer_format);
        call.add(value(1), integer_format);
        call.add_empty();
        call.close();
        return;
    }

    if (!work_offset.is_null())
        write_correction_type_block(nc_writer, correction_type);
    nc_writer.write_sequence_number();
    // Any nonzero reversal counts here, not just 1. An edge with reversal gives "101105", a plane
    // without it "100106".
    nc_writer.write_word(L"_MVAR=", utility::format(L"10%d10%d", spindle_reversal != 0 ? 1 : 0, measuring_variant),
                         integer_format);
    if (edge) {
        // The arithmetic matches the positional text for a single-digit measuring axis: 1 * 100 +
        // 2 is 102.
        nc_writer.write_word(L"_MA=", value(offset_axis.to_int() * 100 + measuring_axis.to_int()), integer_format);
        // The direction is recoded: 1 becomes 0 and anything else becomes 1. A plane gets the
        // fixed value 1 below.
        nc_writer.write_word(L"_MD=", value(measuring_direction.to_int() == 1 ? 0 : 1), integer_format);
        if (!work_offset.is_null())
            nc_writer.write_word(L"_RA=", value(correction_target.to_int()), integer_format);
    } else {
        nc_writer.write_word(L"_MD=", value(1), integer_format);
    }
    // 0 is written when no work offset was given, so the word is present in every call.
    nc_writer.write_word(L"_KNUM=", or_default(work_offset, value(0)), integer_format);
    nc_writer.write_word(L"_FA=", or_default(meas_path, value(0)), real_format);
    nc_writer.write_word(L"_TSA=", raised_safe_area(safe_area), real_format);
    // "_ID=" has two uses: the distance between the points for an edge, the X spacing of the
    // second point for a plane. The plane also puts its second angle in "_INCA=" and the Y spacing
    // of the third point in "_SETV[0]=".
    if (edge) {
        nc_writer.write_word(L"_ID=", point_distance, real_format);
    } else {
        nc_writer.write_word(L"_INCA=", angle_setpoint_2, real_format);
        nc_writer.write_word(L"_ID=", spacing_x_p2, real_format);
        nc_writer.write_word(L"_SETV[0]=", spacing_y_p3, real_format);
    }
    nc_writer.write_word(L"_EVNUM=", value(0), integer_format);
    nc_writer.write_word(L"_VMS=", value(0), integer_format);
    nc_writer.write_word(L"_NMSP=", or_default(measurements_at_location, value(1)), integer_format);
    nc_writer.end_line();
    // The first angle and the probe number go into a second block, which must also stand before
    // the cycle word.
    nc_writer.write_sequence_number();
    nc_writer.write_word(L"_STA1=", or_default(angle_setpoint_1, value(0)), real_format);
    nc_writer.write_word(L"_PRNUM=", or_default(probe_number, value(1)), integer_format);
    nc_writer.end_line();
    write_line(nc_writer, {L"CYCLE998"});
}

}  // namespace probing::cnc_definition
