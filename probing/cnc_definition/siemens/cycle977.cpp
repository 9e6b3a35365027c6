// The feature call "CYCLE977": hole, spigot, groove, rib, rectangular pocket and spigot.
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

// Both output styles share the checks at the top, then version_index picks one. Above 2, the
// arguments go into a single positional call, where the order of the add calls is the parameter
// order. Otherwise named words carry the same measurement in blocks ahead of a bare cycle word.
void siemens::cycle_writer::write_cycle977(
    int measuring_variant, bool correct_work_offset, bool with_protection_zone, int spindle_reversal,
    const value& work_offset, const value& correction_type, const value& tool_d_number, const value& tool_offset,
    const value& tool_type, const value& tool_inverted, const value& probe_number, const value& set_value,
    const value& set_value_first, const value& set_value_second, const value& meas_path, const value& safe_area,
    const value& start_angle, const value& infeed_depth, const value& protection_zone_abscissa,
    const value& protection_zone_ordinate, const value& measuring_axis, const value& measurements_at_location,
    const value& correction_tool, const value& work_offset_range, const value& dimension_difference,
    const value& upper_tolerance, const value& lower_tolerance)
{
    // Tested before mark_correction, so a variant outside 1 to 6 leaves the writer untouched: no
    // mark and no text.
    if (measuring_variant < 1 || measuring_variant > 6)
        return;
    // An empty tool text is what counts as "no tool" from here on; has_tool steers the target
    // digit, the packed tool position and the target words.
    const std::wstring tool = tool_text(correction_tool);
    const bool has_tool = !tool.empty();
    mark_correction(nc_writer, correct_work_offset, work_offset, has_tool);

    if (version_index > 2) {
        // A work offset correction takes precedence: with a tool given as well, the digit is still
        // 1. 0 means neither was asked for.
        const int target = correct_work_offset ? 1 : has_tool ? 2 : 0;
        positional_call call(*this, 977);
        // The digits are reversal, protection zone, target, a fixed 0 and the variant. Reversal 1
        // with a zone, a tool correction and variant 3 gives "11203".
        call.add(
            utility::format(L"%d%d%d0%d", spindle_reversal, with_protection_zone ? 1 : 0, target, measuring_variant),
            integer_format);
        // The empty value still uses up its position, so the arguments behind it keep their places
        // when no offset is corrected.
        call.add(correct_work_offset ? packed_work_offset(correction_type, work_offset) : value(), integer_format);
        call.add(has_tool ? packed_tool(tool_inverted, tool_type, tool_offset, tool_d_number) : value(),
                 integer_format);
        call.add(probe_number, integer_format);
        // All four are added for every variant, so a hole and a rectangle produce the same number
        // of positions.
        for (const value* position : {&set_value, &set_value_first, &set_value_second, &meas_path})
            call.add(*position, real_format);
        call.add(raised_safe_area(safe_area), real_format);
        call.add(start_angle, angle_format);
        call.add(infeed_depth, coordinate_format);
        call.add(protection_zone_abscissa, real_format);
        call.add(protection_zone_ordinate, real_format);
        call.add(measuring_axis, integer_format);
        call.add(measurements_at_location, integer_format);
        call.add_tool(correction_tool, tool);
        call.add_empty();
        call.add_tolerances(work_offset_range, dimension_difference, upper_tolerance, lower_tolerance);
        call.add_empty();
        // This constant has its own position between two empty ones; dropping either add_empty
        // would move it.
        call.add(value(1), integer_format);
        call.add_empty();
        call.close();
        // Without this return the named words would follow the finished positional call.
        return;
    }

    // Comes before the sequence number, because the word block must not be open yet when this
    // block is written.
    if (!work_offset.is_null())
        write_correction_type_block(nc_writer, value(correction_type.to_int()));
    nc_writer.write_sequence_number();
    // Here the digits are protection zone, work offset, a fixed 0 and the variant: a zone, an
    // offset and variant 3 give "1103". The spindle reversal has no digit in this style.
    nc_writer.write_word(
        L"_MVAR=",
        utility::format(L"%d%d0%d", with_protection_zone ? 1 : 0, correct_work_offset ? 1 : 0, measuring_variant),
        integer_format);
    // Variants 1 to 4 have a single dimension. The rectangles, 5 and 6, need two and take them
    // from the first and second set values instead.
    if (measuring_variant <= 4) {
        nc_writer.write_word(L"_SETVAL=", set_value, real_format);
    } else {
        nc_writer.write_word(L"_SETV[0]=", set_value_first, real_format);
        nc_writer.write_word(L"_SETV[1]=", set_value_second, real_format);
    }
    nc_writer.write_word(L"_PRNUM=", or_default(probe_number, value(1)), integer_format);
    // Only the groove and the rib are measured along one chosen axis; it falls back to 1.
    if (measuring_variant == 3 || measuring_variant == 4)
        nc_writer.write_word(L"_MA=", or_default(measuring_axis, value(1)), integer_format);
    write_target_words(nc_writer, work_offset, has_tool, tool_offset, tool_inverted, tool_d_number, tool_type);
    write_path_words(nc_writer, meas_path, safe_area, measurements_at_location);
    nc_writer.write_word(L"_ID=", or_default(infeed_depth, value(0.0)), real_format);
    nc_writer.write_word(L"_SZA=", or_default(protection_zone_abscissa, value(0.0)), real_format);
    nc_writer.write_word(L"_SZO=", or_default(protection_zone_ordinate, value(0.0)), real_format);
    nc_writer.write_word(L"_STA1=", or_default(start_angle, value(0.0)), real_format);
    nc_writer.end_line();
    write_tolerance_block(nc_writer, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance,
                          correction_tool, tool);
    // The cycle word carries no arguments in this style, so the blocks that assign its words have
    // to come before it.
    write_line(nc_writer, {L"CYCLE977"});
}

}  // namespace probing::cnc_definition
