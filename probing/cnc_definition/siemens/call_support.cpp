/*
 * Turns probing values into the text of Siemens measuring calls, in two styles. A positional_call
 * writes straight through to the NC writer as it goes, so it must be created, filled and closed in
 * the order of the argument list. For the named style, the functions ending in "_block" write a
 * whole block with sequence number and line end, while write_target_words and write_path_words add
 * to a block that the caller opens and ends. The remaining helpers settle defaults, pack several
 * settings into one digit text and choose the form of the tool.
 */
#include "probing/cnc_definition/siemens/call_support.h"

#include "probing/cnc_definition/siemens.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

#include <algorithm>

namespace probing::siemens_detail {

// Creating the object already writes the head of the call, so nothing else may go to the same
// writer until close(). The object keeps a reference to that writer and must not outlive it.
positional_call::positional_call(cnc_definition::siemens::cycle_writer& writer, int cycle_number)
    : writer_(writer.nc_writer)
{
    writer_.write_sequence_number();
    writer.write_cycle_word(cycle_number);
    writer_.write_string(L"(", true);
}

// Writes the comma in front of a position, not behind it, so the list never ends in a comma that
// no position follows.
void positional_call::separate()
{
    if (!first_)
        writer_.write_string(L",", true);
    first_ = false;
}

// The separator goes out on its own, so a null value still takes up its position and later
// arguments do not move.
void positional_call::add(const utility::variant& value, int format_id)
{
    separate();
    writer_.write_word(L"", value, format_id, true);
}

void positional_call::add_text(const std::wstring& text)
{
    separate();
    writer_.write_string(text, true);
}

void positional_call::add_empty(int count)
{
    // An empty position is just its separator: three of them after a filled one write ",,,". As
    // the first position it writes nothing but clears first_, so a following 5 gives "(,5".
    for (int i = 0; i < count; ++i)
        separate();
}

void positional_call::add_tool(const utility::variant& correction_tool, const std::wstring& tool)
{
    // The text decides whether there is a tool, the variant only how it is written. Both should
    // describe the same tool, as when the text comes from tool_text.
    if (tool.empty())
        add_empty();
    else
        add_text(tool_word(correction_tool, tool));
}

void positional_call::add_tolerances(const utility::variant& work_offset_range,
                                     const utility::variant& dimension_difference,
                                     const utility::variant& upper_tolerance, const utility::variant& lower_tolerance)
{
    // A null tolerance leaves its position empty, so this takes up seven positions whatever is
    // given.
    for (const utility::variant* tolerance :
         {&work_offset_range, &dimension_difference, &upper_tolerance, &lower_tolerance})
        add(*tolerance, real_format);
    add(utility::variant(1), real_format);
    add(utility::variant(1), real_format);
    add(utility::variant(0), integer_format);
}

void positional_call::close()
{
    writer_.write_string(L")", true);
    writer_.end_line();
}

// Only null is replaced; a given 0 stays 0 even when the fallback is 1.
utility::variant or_default(const utility::variant& value, const utility::variant& fallback)
{
    return value.is_null() ? fallback : value;
}

// Null, 0 and negative values all become 0.0001, while 0.5 stays 0.5. Callers that want an empty
// position for null must test for it first.
utility::variant raised_safe_area(const utility::variant& safe_area)
{
    return utility::variant(std::max(safe_area.to_double(), 0.0001));
}

// The integer 0 stands for no tool, but only as an integer: a tool whose name is the text "0" is
// returned as it is.
std::wstring tool_text(const utility::variant& correction_tool)
{
    if (correction_tool.is_null() || (correction_tool.is_int() && correction_tool.to_int() == 0))
        return {};
    return correction_tool.to_wstring();
}

// The type of the variant decides, not the look of the text: the integer 12 gives 12, a tool named
// "12" is quoted.
std::wstring tool_word(const utility::variant& correction_tool, const std::wstring& text)
{
    return correction_tool.is_int() ? text : quoted_text(text, L"the tool name");
}

// Work offset 0 with a coarse correction gives "19000", work offset 3 without one gives "00003".
// The offset has two digits, so one above 99 would make the text longer.
utility::variant packed_work_offset(const utility::variant& correction_type, const utility::variant& work_offset)
{
    const int offset = work_offset.to_int();
    return utility::format(L"%d%d0%02d", cnc_definition::siemens::value_is_one(correction_type) ? 1 : 0,
                           offset == 0 ? 9 : 0, offset);
}

// Not inverted, type 1, offset 2 and D number 7 give "01200007". The order of the digits differs
// from the tool text in write_target_words, so the two are not interchangeable.
utility::variant packed_tool(const utility::variant& tool_inverted, const utility::variant& tool_type,
                             const utility::variant& tool_offset, const utility::variant& tool_d_number)
{
    return utility::format(L"%d%d%d%05d", tool_inverted.to_int(), tool_type.to_int(), tool_offset.to_int(),
                           tool_d_number.to_int());
}

void write_correction_type_block(probe_nci_writer& writer, const utility::variant& value)
{
    writer.write_sequence_number();
    writer.write_word(L"_CHBIT[21]=", value, integer_format);
    writer.end_line();
}

void write_target_words(probe_nci_writer& writer, const utility::variant& work_offset, bool has_tool,
                        const utility::variant& tool_offset, const utility::variant& tool_inverted,
                        const utility::variant& tool_d_number, const utility::variant& tool_type)
{
    // A work offset wins over a tool. Otherwise the tool is packed as offset, inverted, a fixed 2
    // and a three-digit D number: offset 2, not inverted, D 7 give "202007".
    utility::variant target(0);
    if (!work_offset.is_null())
        target = work_offset;
    else if (has_tool)
        target =
            utility::format(L"%d%d%d%03d", tool_offset.to_int(), tool_inverted.to_int(), 2, tool_d_number.to_int());
    writer.write_word(L"_KNUM=", target, integer_format);
    if (!has_tool)
        return;
    // Type 0 sets both words to 0, type 5 sets _CHBIT[6] to 1 and _CHBIT[8] to 0, and any other
    // type sets both to 1.
    const int type = tool_type.to_int();
    writer.write_word(L"_CHBIT[6]=", utility::variant(type == 0 ? 0 : 1), integer_format);
    writer.write_word(L"_CHBIT[8]=", utility::variant(type != 0 && type != 5 ? 1 : 0), integer_format);
}

void write_path_words(probe_nci_writer& writer, const utility::variant& meas_path, const utility::variant& safe_area,
                      const utility::variant& measurements_at_location)
{
    writer.write_word(L"_FA=", or_default(meas_path, utility::variant(0)), real_format);
    writer.write_word(L"_TSA=", raised_safe_area(safe_area), real_format);
    writer.write_word(L"_VMS=", utility::variant(0), integer_format);
    writer.write_word(L"_NMSP=", or_default(measurements_at_location, utility::variant(1)), integer_format);
}

// Null tolerances are written as 0 here, whereas add_tolerances leaves their positions empty. From
// _CHBIT[4] to _TNUM the values are fixed and do not depend on the arguments.
void write_tolerance_block(probe_nci_writer& writer, const utility::variant& work_offset_range,
                           const utility::variant& dimension_difference, const utility::variant& upper_tolerance,
                           const utility::variant& lower_tolerance, const utility::variant& correction_tool,
                           const std::wstring& tool)
{
    const utility::variant zero(0);
    writer.write_sequence_number();
    writer.write_word(L"_TZL=", or_default(work_offset_range, zero), real_format);
    writer.write_word(L"_TDIF=", or_default(dimension_difference, zero), real_format);
    writer.write_word(L"_TUL=", or_default(upper_tolerance, zero), real_format);
    writer.write_word(L"_TLL=", or_default(lower_tolerance, zero), real_format);
    writer.write_word(L"_CHBIT[4]=", zero, integer_format);
    writer.write_word(L"_TMV=", utility::variant(0.34), real_format);
    writer.write_word(L"_K=", utility::variant(1), integer_format);
    writer.write_word(L"_EVNUM=", zero, integer_format);
    writer.write_word(L"_TNUM=", zero, integer_format);
    // An integer tool goes out as _TNO= with the bare number, a named one as _TNAME= with the
    // quoted name.
    if (!tool.empty())
        writer.write_string((correction_tool.is_int() ? L"_TNO=" : L"_TNAME=") + tool_word(correction_tool, tool),
                            false);
    writer.end_line();
}

void mark_correction(probe_nci_writer& writer, bool correct_work_offset, const utility::variant& work_offset,
                     bool has_tool)
{
    // When both are given only the datum is marked; with neither, the writer is left as it was.
    if (correct_work_offset)
        writer.set_datum_updated(work_offset);
    else if (has_tool)
        writer.set_tool_updated();
}

}  // namespace probing::siemens_detail
