// The NC blocks of the Okuma cycles: moves, subprogram calls and result assignments.
#include "probing/cnc_definition/okuma.h"

#include "app/settings.h"
#include "probing/cnc_definition/fanuc_labels.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/measurement_result.h"
#include "probing/output/probe_nci_writer.h"

#include <algorithm>
#include <cstdio>

namespace probing::cnc_definition {

namespace {

// The same numbers as the kinds in the parameter catalogue. Its 3, the angle, has no constant
// because none of these blocks writes an angle.
constexpr int format_integer = 1;
constexpr int format_coordinate = 2;
constexpr int format_real = 4;

using value = okuma::value;

// The addressed word when its value is given.
void write_given(probe_nci_writer& writer, const wchar_t* address, const value& v, int format_id,
                 written_role role = written_role::none)
{
    if (!v.is_null())
        writer.write_word(address, v, format_id, false, role);
}

void write_move(probe_nci_writer& writer, const wchar_t* code, const value& x, const value& y, const value& z,
                const value& feed)
{
    // Checked before the sequence number, so a move with nothing given leaves no numbered line
    // holding only its G code. One value is enough for a block: X 10 with the rest null gives G0
    // and an X word.
    if (x.is_null() && y.is_null() && z.is_null() && feed.is_null())
        return;
    writer.write_sequence_number();
    writer.write_string(code, false);
    write_given(writer, L"X", x, format_coordinate);
    write_given(writer, L"Y", y, format_coordinate);
    write_given(writer, L"Z", z, format_coordinate);
    write_given(writer, L"F", feed, format_real);
    writer.end_line();
}

// The marks about the post's own lines, each its own block, or about the default blocks;
// nothing for own lines that are empty.
void write_probe_switch(probe_nci_writer& writer, bool own, const std::vector<std::wstring>& lines, int before,
                        int after, const wchar_t* first, int macro, const wchar_t* last)
{
    // Has to come before the first mark, or an empty setting would still leave a pair of marks.
    if (own && lines.empty())
        return;
    writer.write_code(before);
    if (own) {
        for (const std::wstring& line : lines)
            write_line(writer, {line});
    } else {
        // The default block has its M code on one side only: before the call when switching on,
        // after it when switching off. The null pointer drops the other line.
        if (first)
            write_line(writer, {first});
        writer.write_sequence_number();
        okuma::write_macro_call(writer, macro);
        writer.end_line();
        if (last)
            write_line(writer, {last});
    }
    writer.write_code(after);
}

// CALL OO20 and "PHN=" for a given work offset; the caller adds its setpoint words.
bool start_work_offset_call(probe_nci_writer& writer, const value& work_offset)
{
    // On false nothing has been written and the caller just returns. On true the line is still
    // open, and the caller has to end it after its setpoint words.
    if (work_offset.is_null())
        return false;
    writer.write_sequence_number();
    okuma::write_macro_call(writer, 20);
    writer.write_word(L"PHN=", work_offset, format_integer);
    return true;
}

// A work offset call carries its setpoint word even when no setpoint is given; null becomes 0
// instead of dropping the word.
value or_zero(const value& setpoint)
{
    return setpoint.is_null() ? value(0.0) : setpoint;
}

// The words the width and diameter calls share after their nominal size.
void write_tolerance_words(probe_nci_writer& writer, const value& depth, const value& approach,
                           const value& overtravel, const value& center_error, const wchar_t* distance_address,
                           const value& distance_error, const value& ignore_excessive_error)
{
    // Continues the line opened by the caller and ends it, so a work offset call can follow as a
    // new block. Null values drop their words one by one. The address of the distance error is
    // passed in because it differs: PELE= for a width, PDE= for a diameter.
    write_given(writer, L"PIN=", depth, format_coordinate, written_role::value);
    write_given(writer, L"PUDT=", approach, format_real);
    okuma::write_overtravel_word(writer, overtravel);
    write_given(writer, L"PCE=", center_error, format_coordinate, written_role::value);
    write_given(writer, distance_address, distance_error, format_real);
    write_given(writer, L"PGO=", ignore_excessive_error, format_integer);
    writer.end_line();
}

}  // namespace

void okuma::write_rapid_position(probe_nci_writer& writer, const value& x, const value& y, const value& z)
{
    // The empty feed drops the F word, which a skip move can carry.
    write_move(writer, L"G0", x, y, z, {});
}

void okuma::write_skip_move(probe_nci_writer& writer, const value& x, const value& y, const value& z,
                            const value& feed)
{
    write_move(writer, L"G31", x, y, z, feed);
}

void okuma::write_macro_call(probe_nci_writer& writer, int macro)
{
    wchar_t number[16];
    // Pads to two digits: 10 gives OO10 and 9 would give OO09. Sixteen characters hold the prefix,
    // the longest int and the terminator. The line stays open for the argument words.
    std::swprintf(number, 16, L"OO%02d", macro);
    writer.write_string(L"CALL", false);
    writer.write_string(number, false);
}

void okuma::write_overtravel_word(probe_nci_writer& writer, const value& overtravel)
{
    write_given(writer, L"POVT=", overtravel, format_real);
}

void okuma::write_probe_on_block(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    // The user's own lines replace the default M130 and CALL OO18 when the setting says so; the
    // marks 9750 and 9751 enclose either form.
    write_probe_switch(writer, settings.has_probe_on, settings.probe_on, 9750, 9751, L"M130", 18, nullptr);
}

void okuma::write_probe_off_block(probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = posting_settings();
    // Mirrors the switch-on block: CALL OO19 comes first and M131 after it.
    write_probe_switch(writer, settings.has_probe_off, settings.probe_off, 9752, 9753, nullptr, 19, L"M131");
}

void okuma::write_point_call(probe_nci_writer& writer, int axis, double position, double approach,
                             const value& overtravel, const value& permissible_error,
                             const value& ignore_excessive_error, const value& work_offset, const value& setpoint)
{
    writer.write_sequence_number();
    write_macro_call(writer, 10);
    // For a point the axis number itself is the mode, 1 to 3; the width call uses 11 and 12, the
    // diameter call 6 and 7.
    writer.write_word(L"PMOD=", axis, format_integer);
    writer.write_word(L"PEI=", position, format_coordinate);
    writer.write_word(L"PUDT=", approach, format_real);
    write_overtravel_word(writer, overtravel);
    write_given(writer, L"PEE=", permissible_error, format_coordinate, written_role::value);
    write_given(writer, L"PGO=", ignore_excessive_error, format_integer);
    writer.end_line();
    if (!start_work_offset_call(writer, work_offset))
        return;
    // Any axis other than 1 or 2 is written as Z, and the role follows the same choice so that
    // word and role name the same axis.
    writer.write_word(axis == 1 ? L"PX=" : axis == 2 ? L"PY=" : L"PZ=", or_zero(setpoint), format_coordinate, false,
                      axis == 1   ? written_role::displacement_x
                      : axis == 2 ? written_role::displacement_y
                                  : written_role::displacement_z);
    writer.end_line();
}

void okuma::write_width_call(probe_nci_writer& writer, int axis, double width, const value& depth,
                             const value& approach, const value& overtravel, const value& center_error,
                             const value& distance_error, const value& ignore_excessive_error,
                             const value& work_offset, const value& setpoint)
{
    writer.write_sequence_number();
    write_macro_call(writer, 10);
    // Only X and Y exist for a width: axis 1 gives mode 11 and any other value 12, and the size
    // role and setpoint address below split the same way.
    writer.write_word(L"PMOD=", axis == 1 ? 11 : 12, format_integer);
    writer.write_word(L"PELI=", width, format_real, false, axis == 1 ? written_role::size_x : written_role::size_y);
    write_tolerance_words(writer, depth, approach, overtravel, center_error, L"PELE=", distance_error,
                          ignore_excessive_error);
    // Without a work offset, as in an inspection, the measuring call is the whole output and the
    // setpoint is not used.
    if (!start_work_offset_call(writer, work_offset))
        return;
    writer.write_word(axis == 1 ? L"PX=" : L"PY=", or_zero(setpoint), format_coordinate, false,
                      axis == 1 ? written_role::displacement_x : written_role::displacement_y);
    writer.end_line();
}

void okuma::write_diameter_call(probe_nci_writer& writer, double diameter, bool outside, const value& depth,
                                const value& approach, const value& overtravel, const value& center_error,
                                const value& distance_error, const value& ignore_excessive_error,
                                const value& work_offset, const value& x_setpoint, const value& y_setpoint)
{
    writer.write_sequence_number();
    write_macro_call(writer, 10);
    writer.write_word(L"PMOD=", outside ? 6 : 7, format_integer);
    writer.write_word(L"PDI=", diameter, format_real);
    write_tolerance_words(writer, depth, approach, overtravel, center_error, L"PDE=", distance_error,
                          ignore_excessive_error);
    if (!start_work_offset_call(writer, work_offset))
        return;
    // A circle fixes a centre in two axes, so one call carries both words. Each falls back to 0 by
    // itself: a null X setpoint with Y 5 gives PX= 0 and PY= 5.
    writer.write_word(L"PX=", or_zero(x_setpoint), format_coordinate, false, written_role::displacement_x);
    writer.write_word(L"PY=", or_zero(y_setpoint), format_coordinate, false, written_role::displacement_y);
    writer.end_line();
}

// Maps a result to the variable it is read from; an empty string means there is none. Ids 0 to 8
// depend on the measured axis, so id 0 with axis 2 gives VS28, while the ids further down have a
// fixed variable.
std::wstring okuma::result_variable(int result_id, const value& axis)
{
    if (result_id >= 0 && result_id <= 8) {
        if (axis.is_null())
            return {};
        switch (axis.to_int()) {
        case 1: return L"VS29";
        case 2: return L"VS28";
        case 3: return L"VS27";
        default: return {};
        }
    }
    switch (result_id) {
    case 10: return L"VS29";
    case 13: return L"VS28";
    // These share one variable, so a cycle that makes several calls has to assign the result of
    // one before it writes the next.
    case 19:
    case 22:
    case 25: return L"VS30";
    default: return {};
    }
}

void okuma::write_result_assignments(probe_nci_writer& writer, const result_list& results, const value& axis,
                                     const std::vector<int>& filter, bool take_listed)
{
    for (const result_ptr& result : results) {
        const bool listed = std::find(filter.begin(), filter.end(), result->result_id) != filter.end();
        // An empty filter lets all results through. With {10, 22}, true keeps those two and false
        // keeps the others, so a pair of calls with both flags covers each result once.
        if (!filter.empty() && listed != take_listed)
            continue;
        std::wstring name = result_variable(result->result_id, axis);
        if (name.empty())
            name = L"ERROR";
        // The name is set before the selection test, so a result that gets no line of its own
        // still knows its variable.
        result->set_output(name);
        if (!result->is_selected() && !result->registered)
            continue;
        write_line(writer, {result->value.to_wstring(), L"=", name, fanuc_detail::comment(writer, result->label)});
        // A result without a variable still gets its line, with ERROR on the right, but does not
        // count as assigned.
        result->assigned = name != L"ERROR";
    }
}

}  // namespace probing::cnc_definition
