// The point call "CYCLE978": one touch on the measuring axis.
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

// There is no variant to check, so every call writes something. The measuring direction and the
// values for positions 12 and 22 are used only by the positional style; the named style has no
// word for them.
void siemens::cycle_writer::write_cycle978(bool correct_work_offset, int spindle_reversal, const value& work_offset,
                                           const value& correction_type, const value& tool_d_number,
                                           const value& tool_offset, const value& tool_type, const value& tool_inverted,
                                           const value& probe_number, const value& set_value, const value& meas_path,
                                           const value& safe_area, const value& measuring_axis,
                                           const value& measuring_direction, const value& measurements_at_location,
                                           const value& correction_tool, const value& position_12_value,
                                           const value& work_offset_range, const value& dimension_difference,
                                           const value& upper_tolerance, const value& lower_tolerance,
                                           const value& position_22_value)
{
    const std::wstring tool = tool_text(correction_tool);
    const bool has_tool = !tool.empty();
    // Done before the styles part, so the correction is marked in the same way for both.
    mark_correction(nc_writer, correct_work_offset, work_offset, has_tool);

    if (version_index > 2) {
        // The work offset is tested first and wins over a tool; 0 stands for a call that corrects
        // neither.
        const int target = correct_work_offset ? 1 : has_tool ? 2 : 0;
        positional_call call(*this, 978);
        // Digits are reversal, a fixed 0, target and two fixed zeros. Reversal 1 with a work
        // offset gives "10100"; no reversal with only a tool gives "00200".
        call.add(utility::format(L"%d0%d00", spindle_reversal, target), integer_format);
        call.add(correct_work_offset ? packed_work_offset(correction_type, work_offset) : value(), integer_format);
        call.add(has_tool ? packed_tool(tool_inverted, tool_type, tool_offset, tool_d_number) : value(),
                 integer_format);
        call.add(probe_number, integer_format);
        // Formatted as a coordinate in this style, but as a plain real in the "_SETVAL=" word
        // below.
        call.add(set_value, coordinate_format);
        call.add(meas_path, real_format);
        // A null safe area is caught here and leaves its position empty; only a given one goes
        // through raised_safe_area.
        call.add(safe_area.is_null() ? value() : raised_safe_area(safe_area), real_format);
        // The order of this list is the order of the arguments: axis, direction, then number of
        // measurements.
        for (const value* position : {&measuring_axis, &measuring_direction, &measurements_at_location})
            call.add(*position, integer_format);
        call.add_tool(correction_tool, tool);
        call.add(position_12_value, integer_format);
        call.add_tolerances(work_offset_range, dimension_difference, upper_tolerance, lower_tolerance);
        // Both empty positions are needed to keep the last value in its place.
        call.add_empty(2);
        call.add(position_22_value, integer_format);
        call.close();
        return;
    }

    // Depends on whether a work offset was given, not on correct_work_offset, and must precede the
    // numbered word block.
    if (!work_offset.is_null())
        write_correction_type_block(nc_writer, correction_type);
    nc_writer.write_sequence_number();
    // Any positive reversal is reduced to the digit 1, while the positional call writes the number
    // as it is. Reversal 1 with a work offset gives "1100"; without the offset it gives "1000".
    nc_writer.write_word(L"_MVAR=",
                         utility::format(L"%d%d00", spindle_reversal > 0 ? 1 : 0, correct_work_offset ? 1 : 0),
                         integer_format);
    nc_writer.write_word(L"_SETVAL=", set_value, real_format);
    // Probe number and axis both fall back to 1 here; the positional call passes them on as given.
    nc_writer.write_word(L"_PRNUM=", or_default(probe_number, value(1)), integer_format);
    nc_writer.write_word(L"_MA=", or_default(measuring_axis, value(1)), integer_format);
    write_target_words(nc_writer, work_offset, has_tool, tool_offset, tool_inverted, tool_d_number, tool_type);
    write_path_words(nc_writer, meas_path, safe_area, measurements_at_location);
    nc_writer.end_line();
    // Follows end_line because the word block has to be finished first; the bare cycle word then
    // closes the sequence.
    write_tolerance_block(nc_writer, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance,
                          correction_tool, tool);
    write_line(nc_writer, {L"CYCLE978"});
}

}  // namespace probing::cnc_definition
