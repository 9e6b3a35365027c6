// The TCH PROBE block: probe-on lines, rotation, header, Q-parameter lines, rotation reset,
// post messages, probe-off lines and the tolerance branch; and the smaller block writers.
#include "probing/cnc_definition/heidenhain.h"

#include "app/settings.h"
#include "probing/cnc_definition/heidenhain/output_support.h"
#include "probing/log_format.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "utility/format.h"
#include "utility/vector_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace probing::cnc_definition {

namespace {

using heidenhain_detail::write_framed_lines;
using heidenhain_detail::write_line;

// Used for both rotation forms, so the opening and the reset of a block write their angles in the
// same format.
constexpr int angle_format = 3;

// What the parameter lines tell the post messages.
struct gathered_values {
    int table_number = 0;  // N, from Q305
    // From Q303. A negative value matters only together with a table number of 0 or less, where it
    // suppresses the datum messages of cycles 408 to 416 and 418.
    int transfer_mode = 0;
    // From Q337, read for cycle 403 alone, where only the value 1 leads to messages.
    int set_to_zero = 0;
    // From Q402, read for cycles 401 and 402: 1 reports the rotary axis, 0 a datum, and other
    // values nothing.
    int alignment = 0;
    // Becomes true when a Q330 parameter reaches the block, whatever its value, so a tool number
    // of 0 counts too.
    bool has_tool = false;
};

// A translated text that stands in a block's own words, not in its comment: a ";" in it as ","
// so that it opens no comment before the block's "~".
std::wstring block_text(std::wstring text, const std::wstring& key)
{
    std::replace(text.begin(), text.end(), L';', L',');
    return block_words(std::move(text), label_source(key));
}

// Called once to turn the coordinate system and once more to turn it back. PLANE RELATIV adds to
// the plane already in force, whereas CYCL DEF 10 sets the rotation outright, so undoing them
// takes different angles. Callers therefore pass both, and the setting decides which one is
// written.
void write_rotation(probe_nci_writer& writer, bool plane_relative, double plane_angle, double rot_angle)
{
    if (plane_relative) {
        const std::wstring angle = writer.format_value(utility::variant(plane_angle), angle_format);
        write_line(writer, {utility::format(L"PLANE RELATIV SPC%s STAY", angle)});
        return;
    }
    write_line(writer, {utility::format(L"CYCL DEF 10.0 %s", block_text(writer.translated(L"Cycle10"), L"Cycle10"))});
    const std::wstring angle = writer.format_value(utility::variant(rot_angle), angle_format);
    write_line(writer, {utility::format(L"CYCL DEF 10.1 ROT%s", angle)});
}

// The threshold keeps rounding noise in a computed turn from opening a rotation: 1e-10 counts as
// no turn. Opening and reset test the same value, so a block gets both or neither.
bool is_rotated(double rotation)
{
    return std::fabs(rotation) > 1e-9;
}

// The translated label from its first ";" on; a label without one is all comment, after a ";".
std::wstring line_comment(probe_nci_writer& writer, const cycle::parameter& parameter)
{
    const std::wstring label = writer.translated(parameter.label);
    const std::size_t semicolon = label.find(L';');
    return L";" + from_outside(semicolon == std::wstring::npos ? label : label.substr(semicolon + 1),
                               label_source(parameter.label));
}

// Writes one Q line: padding mark, name, equals sign, value aligned to ten characters,
// comment and the continuation mark.
void write_parameter_line(probe_nci_writer& writer, const std::wstring& name, const std::wstring& equals,
                          const std::wstring& value, const std::wstring& comment, bool more_follow)
{
    writer.write_seqno_padding();
    writer.write_string(name, false);
    writer.write_string(equals, false);
    // A value of 3 characters gets 7 spaces in front of it. One of 10 or more gets none; without
    // the size test the unsigned subtraction would wrap to a huge padding.
    const std::size_t size = written_size(value);
    writer.write_space_padding(size < 10 ? static_cast<unsigned>(10 - size) : 0u);
    writer.write_string(value, false);
    writer.write_string(comment, false);
    if (more_follow)
        writer.write_string(L"~", false);
    writer.end_line();
}

double value_of(const probe_cycle& cycle, int id)
{
    return cycle.parameter_value(id).to_double();
}

// Component `index` of the unit vector from (Q263, Q264, Q294) to (Q581, Q582, Q583).
double normal_component(const probe_cycle& cycle, int index)
{
    // All six parameters are read afresh on each call, so the three components belong together
    // only while those values stay unchanged. From (0, 0, 5) to (0, 0, 15) the difference is (0,
    // 0, 10), and the components are 0, 0 and 1.
    const utility::vector_3d from(value_of(cycle, 263), value_of(cycle, 264), value_of(cycle, 294));
    const utility::vector_3d to(value_of(cycle, 581), value_of(cycle, 582), value_of(cycle, 583));
    const utility::vector_3d normal = utility::normalized(to - from);
    return index == 0 ? normal.x() : index == 1 ? normal.y() : normal.z();
}

// The number of the trailing ASCII digits; nothing when there are none or they overflow.
std::optional<int> trailing_number(const std::wstring& text)
{
    std::size_t start = text.size();
    // Walks back from the end to the first character that is no digit: for "AB12" start stops at 2
    // and the number is 12, while "12AB" has no trailing digits.
    while (start > 0 && text[start - 1] >= L'0' && text[start - 1] <= L'9')
        --start;
    if (start == text.size())
        return std::nullopt;
    long long number = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        number = number * 10 + (text[i] - L'0');
        // Testing after each digit keeps the running number small enough that the next
        // multiplication cannot overflow long long, however many digits the text has.
        if (number > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return static_cast<int>(number);
}

// Yields the value as it stands in the Q line. The steps build on each other: text is chosen or
// formatted, an empty result becomes 0, and then the special cases for single parameters replace
// what was found.
std::wstring cycle_value_text(probe_nci_writer& writer, const probe_cycle& cycle, const cycle::parameter& parameter)
{
    std::wstring text;
    // Values of kind 6 are written as quoted text. Q305 is left out of this and goes through
    // format_value even when it has that kind.
    if (parameter.value_kind == 6 && parameter.id != 305) {
        text = parameter.value.to_wstring();
        // A Q330 of 0 stays unquoted because write_cycle_block compares the text with a bare 0 to
        // choose the parameter name; quotes would make that comparison fail.
        if (!text.empty() && !(parameter.id == 330 && text == L"0"))
            text = quoted_text(text, L"the value of " + parameter.key);
    } else {
        text = writer.format_value(parameter.value, parameter.value_kind);
    }
    if (text.empty())
        text = L"0";
    // Must follow the replacement of empty text, so that an empty Q400 also ends up as a quoted 0.
    if (parameter.id == 400 && text == L"0")
        text = L"\"0\"";
    // Q581 to Q583 hold the second point, but the line carries the unit vector towards it. The
    // parameter's own value is therefore replaced: 581 gives index 0 (x), 582 index 1 (y) and 583
    // index 2 (z).
    if (parameter.id >= 581 && parameter.id <= 583)
        text = writer.format_value(utility::variant(normal_component(cycle, parameter.id - 581)),
                                   parameter.value_kind);
    return text;
}

// Collects from the parameters what write_post_messages needs later. A Q305 without usable
// trailing digits leaves the table number at its initial 0.
void gather(gathered_values& values, const cycle::parameter& parameter)
{
    switch (parameter.id) {
    case 305:
        if (const auto number = trailing_number(parameter.value.to_wstring()))
            values.table_number = *number;
        break;
    case 303: values.transfer_mode = parameter.value.to_int(); break;
    case 330: values.has_tool = true; break;
    case 337: values.set_to_zero = parameter.value.to_int(); break;
    case 402: values.alignment = parameter.value.to_int(); break;
    default: break;
    }
}

void write_datum_messages(probe_nci_writer& writer, int table_number)
{
    writer.set_datum_updated(utility::variant(table_number));
    writer.set_work_offset_updated(utility::variant(table_number));
}

// Tells the post what the cycle has changed on the control, chosen by cycle number and the
// gathered values. Cycle numbers not listed send no message.
void write_post_messages(probe_nci_writer& writer, int cycle_number, const gathered_values& values)
{
    const int n = values.table_number;
    switch (cycle_number) {
    case 400:
        writer.set_rotary_axis_updated();
        if (n > 0)
            write_datum_messages(writer, n);
        break;
    case 401:
    case 402:
        // With alignment 1 only the rotary axis is reported, even if a table number is given. With
        // alignment 0, table number 5 reports datum 5 and table number 0 reports nothing.
        if (values.alignment == 1)
            writer.set_rotary_axis_updated();
        else if (values.alignment == 0 && n > 0)
            write_datum_messages(writer, n);
        break;
    case 403:
        if (values.set_to_zero == 1) {
            writer.set_rotary_axis_updated();
            write_datum_messages(writer, n);
        }
        break;
    case 404: write_datum_messages(writer, n); break;
    case 405: writer.set_rotary_axis_updated(); break;
    case 408: case 409: case 410: case 411: case 412: case 413: case 414: case 415: case 416: case 418:
        // Silent only when both conditions hold: table number 0 with transfer mode -1 sends
        // nothing, but 0 with mode 0 still reports datum 0, and 5 with mode -1 reports datum 5.
        if (!(n <= 0 && values.transfer_mode < 0))
            write_datum_messages(writer, n);
        break;
    case 417:
    case 419:
        if (n > 0)
            write_datum_messages(writer, n);
        break;
    case 421: case 422: case 423: case 424: case 425: case 426: case 427: case 430:
        if (values.has_tool)
            writer.set_tool_updated();
        break;
    case 431: writer.set_plane_measured(); break;
    default: break;
    }
}

}  // namespace

// Writes the block in the order the control runs it: probe on, rotation, cycle with its Q lines,
// rotation reset, probe off, tolerance branch. The result is that of the tolerance branch, or
// false without a controller; by then the rest of the block has already been written.
bool heidenhain::write_cycle_block(probe_cycle& cycle, probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = heidenhain_detail::posting_settings();
    const bool plane_relative = settings.post.use_plane_relative;
    const double rotation = cycle.output_frame().turn();
    if (settings.has_probe_on)
        write_framed_lines(writer, settings.probe_on, 9750, 9751);
    if (is_rotated(rotation))
        write_rotation(writer, plane_relative, rotation, rotation);
    write_line(writer, {block_text(writer.translated(cycle.display_name()), cycle.display_name()) + L" ~"});

    gathered_values values;
    for (std::size_t i = 0; i < cycle.parameters.size(); ++i) {
        const cycle::parameter& parameter = *cycle.parameters[i];
        // A skipped parameter is not gathered either, so it cannot influence the post messages.
        if (parameter.excluded_from_cycle_lines)
            continue;
        const std::wstring text = cycle_value_text(writer, cycle, parameter);
        const bool tool_number = parameter.id == 330 && text == L"0";
        const std::wstring name = tool_number ? std::wstring(L"Q330") : parameter.key;
        // The equals sign lines up for names of four and five characters: "Q330" takes " =" and a
        // five-character name takes "=", six characters in both cases.
        write_parameter_line(writer, name, name.size() >= 5 ? L"=" : L" =", text, line_comment(writer, parameter),
                             i + 1 < cycle.parameters.size());
        gather(values, parameter);
    }

    // The relative plane is undone by the opposite angle, the absolute rotation by 0: after a turn
    // of 30 the reset passes -30 and 0.
    if (is_rotated(rotation))
        write_rotation(writer, plane_relative, -rotation, 0.0);
    // Has to come after the loop, since only then are all gathered values complete.
    write_post_messages(writer, cycle.number, values);
    if (settings.has_probe_off)
        write_framed_lines(writer, settings.probe_off, 9752, 9753);

    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (!controller) {
        log_format(L"TCH PROBE block of '%s' without a controller: no tolerance branch\n", cycle.id);
        return false;
    }
    return controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation,
                                               L"+Q182 EQU +1", L"+Q181 EQU +1");
}

// The simpler block: every parameter is written, including those marked as excluded from cycle
// lines, strings are quoted by their type and not by value kind, and no post messages or tolerance
// branch follow. Probe-on and probe-off lines do not depend on the has_probe settings here.
bool heidenhain::write_plain_cycle_block(probe_cycle& cycle, probe_nci_writer& writer)
{
    const ProbingAppSettings& settings = heidenhain_detail::posting_settings();
    const bool plane_relative = settings.post.use_plane_relative;
    const double rotation = cycle.output_frame().turn();
    write_framed_lines(writer, settings.probe_on, 9750, 9751);
    if (is_rotated(rotation))
        write_rotation(writer, plane_relative, rotation, rotation);
    write_line(writer, {block_text(writer.translated(cycle.display_name()), cycle.display_name()) + L" ~"});
    for (std::size_t i = 0; i < cycle.parameters.size(); ++i) {
        const cycle::parameter& parameter = *cycle.parameters[i];
        const std::wstring text = parameter.value.is_string()
                                      ? quoted_text(parameter.value.to_wstring(), L"the value of " + parameter.key)
                                      : writer.format_value(parameter.value, parameter.value_kind);
        write_parameter_line(writer, parameter.key, L"=", text, line_comment(writer, parameter),
                             i + 1 < cycle.parameters.size());
    }
    if (is_rotated(rotation))
        write_rotation(writer, plane_relative, -rotation, 0.0);
    write_framed_lines(writer, settings.probe_off, 9752, 9753);
    return true;
}

void heidenhain::write_linear_move(probe_nci_writer& writer, const utility::variant& x, const utility::variant& y,
                                   const utility::variant& z, const utility::variant& f)
{
    // With nothing to move and no feed, no line is started; otherwise a sequence number and a bare
    // L would be left in the program.
    if (x.is_null() && y.is_null() && z.is_null() && f.is_null())
        return;
    writer.write_sequence_number();
    writer.write_string(L"L", false);
    const std::pair<const wchar_t*, const utility::variant*> axes[] = {{L"X", &x}, {L"Y", &y}, {L"Z", &z}};
    for (const auto& [letter, value] : axes)
        writer.write_word(letter, *value, 2);
    writer.write_word(L"F", f, 4);
    writer.end_line();
}

// Cuts the label up to and including its first semicolon, so "A;B" becomes "B"; a label without
// one stays as it is. A second call on "A;B;C" would cut again and leave "C", so call it once per
// label.
void heidenhain::strip_label_key(cycle::parameter_ptr parameter)
{
    if (!parameter)
        return;
    const std::wstring& label = parameter->label;
    const std::size_t semicolon = label.find(L';');
    if (semicolon != std::wstring::npos)
        parameter->label = label.substr(semicolon + 1);
}

}  // namespace probing::cnc_definition
