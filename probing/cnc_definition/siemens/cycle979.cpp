// The circle segment call "CYCLE979": a hole or spigot probed at three or four points.
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"

#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

namespace probing::cnc_definition {

using namespace siemens_detail;

// Variant 1 is the hole and 2 the spigot, and both write the same arguments; only the variant
// digit differs. The centre, diameter and angles describe the segment in either style, and the
// choice between three and four points is encoded in a number rather than written as a value of
// its own.
void siemens::cycle_writer::write_cycle979(
    int measuring_variant, bool correct_work_offset, bool four_points, int spindle_reversal, const value& work_offset,
    const value& correction_type, const value& tool_d_number, const value& tool_offset, const value& tool_type,
    const value& tool_inverted, const value& probe_number, const value& set_diameter, const value& meas_path,
    const value& safe_area, const value& center_x, const value& center_y, const value& start_angle,
    const value& increment_angle, const value& measurements_at_location, const value& correction_tool,
    const value& extra_integer, const value& work_offset_range, const value& dimension_difference,
    const value& upper_tolerance, const value& lower_tolerance, const value& tolerance_for_tool_offset)
{
    // Returns before the correction is marked, so another variant has no effect on the writer.
    if (measuring_variant != 1 && measuring_variant != 2)
        return;
    const std::wstring tool = tool_text(correction_tool);
    const bool has_tool = !tool.empty();
    mark_correction(nc_writer, correct_work_offset, work_offset, has_tool);

    if (version_index > 2) {
        const int target = correct_work_offset ? 1 : has_tool ? 2 : 0;
        positional_call call(*this, 979);
        // Digits are reversal, four points, target, a fixed 0 and the variant. Reversal 1 with
        // four points, a work offset and variant 2 gives "11102".
        call.add(utility::format(L"%d%d%d0%d", spindle_reversal, four_points ? 1 : 0, target, measuring_variant),
                 integer_format);
        call.add(correct_work_offset ? packed_work_offset(correction_type, work_offset) : value(), integer_format);
        call.add(has_tool ? packed_tool(tool_inverted, tool_type, tool_offset, tool_d_number) : value(),
                 integer_format);
        call.add(probe_number, integer_format);
        call.add(set_diameter, real_format);
        call.add(meas_path, real_format);
        call.add(raised_safe_area(safe_area), real_format);
        // The centre comes after the safe area here, whereas the named style writes it right
        // behind "_MVAR=".
        call.add(center_x, coordinate_format);
        call.add(center_y, coordinate_format);
        call.add(start_angle, angle_format);
        call.add(increment_angle, angle_format);
        call.add(measurements_at_location, integer_format);
        call.add_tool(correction_tool, tool);
        call.add(extra_integer, integer_format);
        call.add_tolerances(work_offset_range, dimension_difference, upper_tolerance, lower_tolerance);
        // The tail has a fixed order: an empty position, the constant 1, then the tolerance value
        // for the tool offset, which only this style writes.
        call.add_empty();
        call.add(value(1), integer_format);
        call.add(tolerance_for_tool_offset, integer_format);
        call.close();
        return;
    }

    if (!work_offset.is_null())
        write_correction_type_block(nc_writer, correction_type);
    nc_writer.write_sequence_number();
    // The leading digit is 0 with a tool and 1 without one, so a spigot gives "002" or "102". The
    // number of points is not part of this word.
    nc_writer.write_word(L"_MVAR=", utility::format(L"%d0%d", has_tool ? 0 : 1, measuring_variant), integer_format);
    nc_writer.write_word(L"_CPA=", center_x, real_format);
    nc_writer.write_word(L"_CPO=", center_y, real_format);
    nc_writer.write_word(L"_SETVAL=", set_diameter, real_format);
    nc_writer.write_word(L"_STA1=", start_angle, real_format);
    nc_writer.write_word(L"_INCA=", increment_angle, real_format);
    // The fallback is applied first because the four-point form below needs an actual number to
    // pad.
    const value probe = or_default(probe_number, value(1));
    // Four points are signalled through the probe number: it is padded to two digits behind "10",
    // so probe 1 becomes "1001" and probe 12 becomes "1012". Three points write the plain number.
    nc_writer.write_word(L"_PRNUM=", four_points ? value(utility::format(L"%d%d%02d", 1, 0, probe.to_int())) : probe,
                         integer_format);
    // These words still belong to the block opened above; end_line comes only after the path
    // words.
    write_target_words(nc_writer, work_offset, has_tool, tool_offset, tool_inverted, tool_d_number, tool_type);
    write_path_words(nc_writer, meas_path, safe_area, measurements_at_location);
    nc_writer.end_line();
    write_tolerance_block(nc_writer, work_offset_range, dimension_difference, upper_tolerance, lower_tolerance,
                          correction_tool, tool);
    // Written last, since the bare call relies on the words assigned in the blocks before it.
    write_line(nc_writer, {L"CYCLE979"});
}

}  // namespace probing::cnc_definition
