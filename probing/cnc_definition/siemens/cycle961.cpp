// The corner call "CYCLE961".
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

#include <utility>

namespace probing::cnc_definition {

using namespace siemens_detail;

namespace {

// The start and increment angles of the named call: the start angle turned by the corner,
// then set off by ten degrees for the right-angled corners.
std::pair<double, double> named_angles(int measuring_variant, int corner, const utility::variant& start_angle,
                                       const utility::variant& increment_angle)
{
    // With a start angle of 30, corner 1 stays at 30, corner 2 gives 120, corner 3 gives 210 and
    // corner 4 gives -60. The result is not brought back into a 0 to 360 range.
    double start = start_angle.to_double();
    switch (corner) {
    case 2: start += 90.0; break;
    case 3: start += 180.0; break;
    case 4: start -= 90.0; break;
    default: break;
    }
    // Variants 5 and 6 ignore the increment they are given and use a fixed one. Variant 5 at
    // corner 2 with a start of 30 gives 110 and 70; variant 6 gives 130 and 110.
    if (measuring_variant == 5)
        return {start - 10.0, 70.0};
    if (measuring_variant == 6)
        return {start + 10.0, 110.0};
    // Reached by the four-point variants 17 and 18: the start is turned by the corner only and the
    // increment is taken as given.
    return {start, increment_angle.to_double()};
}

}  // namespace

void siemens::cycle_writer::write_cycle961(int measuring_variant, bool correct_work_offset, bool protection_zone,
                                           int corner, const value& work_offset, const value& correction_type,
                                           const value& probe_number, const value& set_value_0,
                                           const value& set_value_1, const value& set_value_2, const value& set_value_3,
                                           const value& set_value_4, const value& set_value_5, const value& set_value_6,
                                           const value& set_value_7, const value& nominal_x, const value& nominal_y,
                                           const value& start_angle, const value& increment_angle,
                                           const value& infeed_depth, const value& meas_path, const value& safe_area,
                                           const value& measurements_at_location)
{
    const bool four_points = measuring_variant == 17 || measuring_variant == 18;
    // Only variants 5, 6, 17 and 18 are written. The test comes before the writer is marked, so a
    // refused variant leaves no trace of a correction.
    if (measuring_variant != 5 && measuring_variant != 6 && !four_points)
        return;
    // Done ahead of the choice of style, so both forms of the call report the same corrections to
    // the writer.
    if (correct_work_offset) {
        nc_writer.set_datum_updated(work_offset);
        nc_writer.set_work_offset_updated(work_offset);
        nc_writer.set_rotary_axis_updated();
    }
    // The order here is the order of output: positions in the one style, _SETV indexes in the
    // other.
    const value* set_values[] = {&set_value_0, &set_value_1, &set_value_2, &set_value_3,
                                 &set_value_4, &set_value_5, &set_value_6, &set_value_7};

    if (version_index > 2) {
        positional_call call(*this, 961);
        // Corner 2 with a protection zone, a work-offset correction and variant 5 gives "21105".
        // The variant is padded to two digits, so the corner stays the fifth digit from the right.
        call.add(utility::format(L"%d%d%d%02d", corner, protection_zone ? 1 : 0, correct_work_offset ? 1 : 0,
                                 measuring_variant),
                 integer_format);
        // Without a correction the position is still kept, or the probe number would move into its
        // place.
        if (correct_work_offset)
            call.add(packed_work_offset(correction_type, work_offset), integer_format);
        else
            call.add_empty();
        call.add(probe_number, integer_format);
        // Eight positions go out for each variant, and a null leaves its own empty. The angles
        // after them are passed as given; named_angles serves only the named style.
        for (const value* set_value : set_values)
            call.add(*set_value, real_format);
        for (const value* position :
             {&nominal_x, &nominal_y, &start_angle, &increment_angle, &infeed_depth, &meas_path})
            call.add(*position, real_format);
        call.add(safe_area.is_null() ? value() : raised_safe_area(safe_area), real_format);
        call.add(measurements_at_location, integer_format);
        // Three empty positions close the list, which makes 22 in all whichever arguments are
        // null.
        call.add_empty(3);
        call.close();
        return;
    }

    // In this style the presence of a work offset decides whether the block is written, not
    // correct_work_offset.
    if (!work_offset.is_null())
        write_correction_type_block(nc_writer, value(correction_type.to_int()));
    nc_writer.write_sequence_number();
    nc_writer.write_word(L"_PRNUM=", or_default(probe_number, value(1)), integer_format);
    nc_writer.write_word(L"_VMS=", value(0), integer_format);
    nc_writer.write_word(L"_NMSP=", or_default(measurements_at_location, value(1)), integer_format);
    nc_writer.end_line();

    // Worked out before the block is opened, since _STA1 and _INCA both come from this one result.
    const auto [start, increment] = named_angles(measuring_variant, corner, start_angle, increment_angle);
    nc_writer.write_sequence_number();
    // The variant is raised by 100: 5 becomes 105 and 17 becomes 117.
    nc_writer.write_word(L"_MVAR=", value(100 + measuring_variant), integer_format);
    nc_writer.write_word(L"_FA=", or_default(meas_path, value(0)), real_format);
    nc_writer.write_word(L"_KNUM=", or_default(work_offset, value(0)), integer_format);
    nc_writer.write_word(L"_STA1=", value(start), real_format);
    nc_writer.write_word(L"_INCA=", value(increment), real_format);
    nc_writer.write_word(L"_TSA=", raised_safe_area(safe_area), real_format);
    nc_writer.write_word(L"_ID=", or_default(infeed_depth, value(0.0)), real_format);
    // The four-point variants fill _SETV[0] to _SETV[7] from the eight set values in order, with 0
    // for a missing one.
    if (four_points) {
        for (int i = 0; i < 8; ++i)
            nc_writer.write_word(utility::format(L"_SETV[%d]=", i), or_default(*set_values[i], value(0.0)),
                                 real_format);
    } else {
        // For variants 5 and 6, _SETV[0] and _SETV[1] take set values 0 and 2, and _SETV[2] and
        // _SETV[3] take the nominal X and Y. The other six set values are not written, and
        // _SETV[4] gets a fixed 3.
        const value* named[] = {&set_value_0, &set_value_2, &nominal_x, &nominal_y};
        for (int i = 0; i < 4; ++i)
            nc_writer.write_word(utility::format(L"_SETV[%d]=", i), or_default(*named[i], value(0.0)), real_format);
        nc_writer.write_word(L"_SETV[4]=", value(3), real_format);
    }
    nc_writer.end_line();
    // Comes last because the call carries no arguments of its own and depends on the blocks before
    // it.
    write_line(nc_writer, {L"CYCLE961"});
}

}  // namespace probing::cnc_definition
