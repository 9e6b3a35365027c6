// What the Siemens call writers share: the positional call, the packed digit texts, the tool
// text and the named blocks that several calls write alike.
#pragma once

#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "utility/variant.h"

#include <string>

namespace probing {
class probe_nci_writer;
}

namespace probing::siemens_detail {

inline constexpr int integer_format = 1;
inline constexpr int coordinate_format = 2;
inline constexpr int angle_format = 3;
inline constexpr int real_format = 4;

// One positional call: the sequence number, "CYCLE<n>" and "(", then the positions with one
// "," between two, then ")" and the line end; everything after the cycle word is tight.
class positional_call {
public:
    positional_call(cnc_definition::siemens::cycle_writer& writer, int cycle_number);
    // The value in the format (probe_nci_writer::write_word: a number past its range is no word);
    // an empty position for a null value.
    void add(const utility::variant& value, int format_id);
    // The text as it stands.
    void add_text(const std::wstring& text);
    void add_empty(int count = 1);
    // The tool word, or an empty position without a tool.
    void add_tool(const utility::variant& correction_tool, const std::wstring& tool);
    // The four tolerances in the real format, then the fixed 1, 1 (real) and 0 (integer).
    void add_tolerances(const utility::variant& work_offset_range, const utility::variant& dimension_difference,
                        const utility::variant& upper_tolerance, const utility::variant& lower_tolerance);
    void close();

private:
    void separate();

    probe_nci_writer& writer_;
    bool first_ = true;
};

// The value, or `fallback` when it is null.
utility::variant or_default(const utility::variant& value, const utility::variant& fallback);
// The real value of a safe area (null reads 0), at least 0.0001.
utility::variant raised_safe_area(const utility::variant& safe_area);
// The text of the correction tool; empty for none and for the integer 0.
std::wstring tool_text(const utility::variant& correction_tool);
// A tool number as it stands, a name in double quotes (quoted_text).
std::wstring tool_word(const utility::variant& correction_tool, const std::wstring& text);

// "%d%d0%02d": coarse correction, 9 for work offset 0, 0, the work offset.
utility::variant packed_work_offset(const utility::variant& correction_type, const utility::variant& work_offset);
// "%d%d%d%05d": inverted, type, offset, D number.
utility::variant packed_tool(const utility::variant& tool_inverted, const utility::variant& tool_type,
                             const utility::variant& tool_offset, const utility::variant& tool_d_number);

// The named "_CHBIT[21]=" block, with the value in the integer format.
void write_correction_type_block(probe_nci_writer& writer, const utility::variant& value);
// The named "_KNUM=" word (the work offset, else the packed tool "%d%d%d%03d", else 0) and,
// for a tool, "_CHBIT[6]=" and "_CHBIT[8]=" from its type.
void write_target_words(probe_nci_writer& writer, const utility::variant& work_offset, bool has_tool,
                        const utility::variant& tool_offset, const utility::variant& tool_inverted,
                        const utility::variant& tool_d_number, const utility::variant& tool_type);
// The named words "_FA=", "_TSA=", "_VMS=" (always 0) and "_NMSP=", with their defaults.
void write_path_words(probe_nci_writer& writer, const utility::variant& meas_path, const utility::variant& safe_area,
                      const utility::variant& measurements_at_location);
// The named tolerance block: "_TZL=" to "_TNUM=", then the tool word when there is a tool.
void write_tolerance_block(probe_nci_writer& writer, const utility::variant& work_offset_range,
                           const utility::variant& dimension_difference, const utility::variant& upper_tolerance,
                           const utility::variant& lower_tolerance, const utility::variant& correction_tool,
                           const std::wstring& tool);
// The post message of a measuring call: the datum for a work-offset correction, else the tool
// when one is given.
void mark_correction(probe_nci_writer& writer, bool correct_work_offset, const utility::variant& work_offset,
                     bool has_tool);

}  // namespace probing::siemens_detail
