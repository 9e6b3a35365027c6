/*
 * Writes the NC text of the probing cycles piece by piece through a probe_nci_writer. The small
 * argument writers fix the number format and the treatment of unset values; write_protected_move
 * and write_wall_call string them together into one numbered line, where the order of the calls is
 * the order of the arguments. Besides text, some functions leave state behind: the work offset
 * writer marks the datum on the writer, and write_result_variables stores the variable names in
 * the shared result objects.
 */
#include "probing/cnc_definition/kinetic_control/writers.h"

#include "app/settings.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/measurement_result.h"
#include "probing/output/outside_text.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"
#include "utility/text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace probing::cnc_definition::kinetic_control {

namespace {

constexpr int format_coordinate = 2;
constexpr int format_angle = 3;
constexpr int format_real = 4;

// Passes false as the second argument; in this code only the closing bracket in write_bracketed
// passes true.
void write_piece(probe_nci_writer& writer, const std::wstring& text)
{
    writer.write_string(text, false);
}

// "[", the value as a word without address (range-checked as every word), "]".
void write_bracketed(probe_nci_writer& writer, value v, int format_id, written_role role = written_role::none)
{
    // Leaves before the opening bracket, so an unset value gives no empty "[]"; the arguments
    // after it then stand one place further left in the line.
    if (v.is_null())
        return;
    write_piece(writer, L"[");
    writer.write_word(L"", v, format_id, true, role);
    writer.write_string(L"]", true);
}

// The post's lines framed by the two records, or the default call; nothing without the
// flag or for a post element without lines.
void write_probe_block(probe_nci_writer& writer, bool flag, bool custom, const std::vector<std::wstring>& lines,
                       int before, int after, const wchar_t* subroutine)
{
    // The flag is tested before anything is written, so a switched-off block leaves no records and
    // uses up no sequence number.
    if (!flag)
        return;
    if (custom) {
        write_framed_lines(writer, lines, before, after);
        return;
    }
    // The default block is the first record, one numbered line such as "o<probe-on> call", then
    // the second record.
    writer.write_code(before);
    writer.write_sequence_number();
    write_subroutine_call(writer, subroutine);
    writer.end_line();
    writer.write_code(after);
}

// Writes two pieces whether or not the value is set, so the arguments that follow keep their
// places; write_bracketed alone would drop out of the line.
void write_pair(probe_nci_writer& writer, value v, const wchar_t* set_flag, const wchar_t* unset_flag)
{
    if (v.is_null()) {
        write_piece(writer, unset_flag);
        write_piece(writer, L"[0.0]");
        return;
    }
    write_piece(writer, set_flag);
    write_bracketed(writer, v, format_real);
}

// Writes no brackets and, unlike write_bracketed, makes no null check of its own: an unset value
// is handed to write_word as it is.
void write_letter_word(probe_nci_writer& writer, const wchar_t* letter, value v)
{
    writer.write_word(letter, v, format_real);
}

}  // namespace

void write_probe_on(probe_nci_writer& writer, bool probe_on)
{
    // The settings are fetched on each call; has_probe_on decides between the post's own lines and
    // the default call, even if the list of lines is empty.
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(writer, probe_on, settings.has_probe_on, settings.probe_on, 9750, 9751, L"probe-on");
}

void write_probe_off(probe_nci_writer& writer, bool probe_off)
{
    const ProbingAppSettings& settings = posting_settings();
    write_probe_block(writer, probe_off, settings.has_probe_off, settings.probe_off, 9752, 9753, L"probe-off");
}

void write_protected_move(probe_nci_writer& writer, value x, value y, value z, value feed)
{
    // Tested before the sequence number is written, so a move with nothing set uses up no number.
    if (x.is_null() && y.is_null() && z.is_null() && feed.is_null())
        return;
    writer.write_sequence_number();
    write_subroutine_call(writer, L"protected-move");
    // Pointers, because an initializer list cannot hold references and a list of values would copy
    // the variants. With only Z and the feed set, the call is followed by just two bracketed
    // values.
    for (const utility::variant* axis : {&x, &y, &z})
        write_bracketed(writer, *axis, format_coordinate);
    write_bracketed(writer, feed, format_real);
    writer.end_line();
}

void write_subroutine_call(probe_nci_writer& writer, const std::wstring& name)
{
    write_piece(writer, L"o<" + name + L"> call");
}

// This wrapper and those below choose little more than the format: positions, wall sizes and wall
// depth are written as coordinates, angles as angles and the rest as reals.
void write_first_coordinate_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_coordinate); }
// The role travels with the word to write_word and marks a size that is written in the coordinate
// format; the overload without it passes written_role::none.
void write_first_coordinate_argument(probe_nci_writer& writer, value v, written_role role)
{
    write_bracketed(writer, v, format_coordinate, role);
}
void write_second_coordinate_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_coordinate); }
void write_second_coordinate_argument(probe_nci_writer& writer, value v, written_role role)
{
    write_bracketed(writer, v, format_coordinate, role);
}
void write_z_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_coordinate); }
void write_x_spacing_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_y_spacing_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_size_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_angle_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_angle); }
void write_second_angle_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_angle); }
void write_third_angle_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_angle); }
void write_overtravel_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_safety_distance_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_remachining_offset_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_optional_argument_1(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_optional_argument_2(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_optional_argument_3(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_print_data_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
void write_feed_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }
// The size of a wall or channel goes out as a coordinate, so the role size_x is what tells it from
// an X position.
void write_wall_x_argument(probe_nci_writer& writer, value v)
{
    write_bracketed(writer, v, format_coordinate, written_role::size_x);
}
void write_wall_y_argument(probe_nci_writer& writer, value v)
{
    write_bracketed(writer, v, format_coordinate, written_role::size_y);
}
void write_wall_depth_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_coordinate); }
void write_real_argument(probe_nci_writer& writer, value v) { write_bracketed(writer, v, format_real); }

void write_tolerance_argument(probe_nci_writer& writer, value v) { write_pair(writer, v, L"[1.]", L"[0.]"); }
void write_second_tolerance_argument(probe_nci_writer& writer, value v) { write_pair(writer, v, L"[1.]", L"[0.]"); }
void write_switched_argument(probe_nci_writer& writer, value v) { write_pair(writer, v, L"[1]", L"[0]"); }

void write_work_offset_argument(probe_nci_writer& writer, value v)
{
    // An unset offset still fills both places of the pair, and the early return leaves the
    // writer's datum and work offset marks untouched.
    if (v.is_null()) {
        write_piece(writer, L"[0.]");
        write_piece(writer, L"[0.]");
        return;
    }
    const int number = v.to_int();
    // Subtracting 6 turns 7 into 159.1 and 9 into 159.3; a lower number such as 3 keeps its value
    // in the real format.
    const std::wstring text =
        number >= 7 ? utility::format(L"159.%d", number - 6) : writer.format_value(v, format_real);
    write_piece(writer, L"[1.]");
    // The 159.x form is ready-made text and goes out as a piece; lower numbers pass through
    // write_word like other arguments.
    if (number >= 7)
        write_piece(writer, L"[" + text + L"]");
    else
        write_bracketed(writer, v, format_real);
    // The datum is recorded as the text just formed, the work offset as the original number, so
    // for 8 the writer holds "159.2" and 8.
    writer.set_datum_updated(text);
    writer.set_work_offset_updated(v);
}

void write_signed_argument(probe_nci_writer& writer, value v, bool positive)
{
    if (v.is_null())
        return;
    // The sign carries information for the subroutine call: 2.5 is written as 2.5 when positive is
    // true and as -2.5 when it is false.
    write_bracketed(writer, positive ? v : utility::variant(-v.to_double()), format_real);
}

std::wstring wall_subroutine(const std::wstring& axis, bool wall, bool island)
{
    // A wall ignores the island flag: "x" with wall and island both true gives "probing-x-wall",
    // and only a channel gets the "-with-island" ending.
    return L"probing-" + axis + (wall ? L"-wall" : island ? L"-channel-with-island" : L"-channel");
}

// Chooses the subroutine and its leading arguments by direction, then writes a tail common to all
// forms. Unset plain arguments are left out, while the tolerance and work offset pairs always take
// two places.
void write_wall_call(probe_nci_writer& writer, const wall_call& call)
{
    // std::remainder measures to the nearest multiple of 90, so 89.9999999999 gives about -1e-10
    // and still counts as straight, where std::fmod would return nearly 90. An angle of 45 gives
    // 45 and makes the line angled. For a straight line the axis comes from axis_kind, not from
    // the angle.
    const bool angled = call.axis_kind == 3 || std::fabs(std::remainder(call.angle, 90.0)) > 1e-9;
    const bool island = !call.island.is_null();
    writer.write_sequence_number();
    if (angled) {
        write_subroutine_call(writer, wall_subroutine(L"angled", call.wall, island));
        write_angle_argument(writer, call.angle);
        // The angled form writes the size as a real without a role; the X and Y forms below write
        // it as a coordinate with one.
        write_size_argument(writer, call.size);
    } else if (call.axis_kind == 1) {
        write_subroutine_call(writer, wall_subroutine(L"x", call.wall, island));
        write_wall_x_argument(writer, call.size);
    } else {
        write_subroutine_call(writer, wall_subroutine(L"y", call.wall, island));
        write_wall_y_argument(writer, call.size);
    }
    write_wall_depth_argument(writer, call.depth);
    write_real_argument(writer, call.overtravel);
    // Passing call.wall as the sign makes the distance positive for a wall and negative for a
    // channel: 5 becomes -5 inside.
    write_signed_argument(writer, call.island, call.wall);
    // The position tolerance comes first here, although wall_call declares the size tolerance
    // before it.
    write_switched_argument(writer, call.position_tolerance);
    write_switched_argument(writer, call.size_tolerance);
    write_work_offset_argument(writer, call.work_offset);
    write_letter_word(writer, L"T", call.t);
    write_optional_argument_1(writer, call.optional);
    write_real_argument(writer, call.print_data);
    write_letter_word(writer, L"U", call.u);
    write_letter_word(writer, L"V", call.v);
    // A plain channel gets no feed argument even when call.feed is set.
    if (call.wall || island)
        write_real_argument(writer, call.feed);
    writer.end_line();
}

// Each deviation variable is numbered five above its actual value: with #135 = 10.02 and #140 =
// 0.02 the expression yields the setpoint 10.00.
std::wstring x_setpoint_expression() { return L"[#135-#140]"; }
std::wstring y_setpoint_expression() { return L"[#136-#141]"; }
std::wstring z_setpoint_expression() { return L"[#137-#142]"; }
std::wstring size_setpoint_expression() { return L"[#138-#143]"; }
std::wstring angle_setpoint_expression() { return L"[#139-#144]"; }
std::wstring x_deviation_variable() { return L"#140"; }
std::wstring y_deviation_variable() { return L"#141"; }
std::wstring z_deviation_variable() { return L"#142"; }

// Works in place on the shared result objects: output is set for mapped results whether or not a
// line is written for them. The pointers are dereferenced without a check, so the list must not
// contain null.
void write_result_variables(probe_nci_writer& writer, const std::vector<std::shared_ptr<measurement_result>>& results,
                            value axis, bool skip)
{
    // Ids 0 to 2 by axis X, Y, Z; the others fixed.
    static const std::map<int, std::vector<std::wstring>> variables = {
        {0, {x_setpoint_expression(), y_setpoint_expression(), z_setpoint_expression()}},
        {1, {L"#135", L"#136", L"#137"}},
        {2, {x_deviation_variable(), y_deviation_variable(), z_deviation_variable()}},
        {3, {x_setpoint_expression()}}, {4, {L"#135"}}, {5, {L"#140"}},
        {6, {y_setpoint_expression()}}, {7, {L"#136"}}, {8, {L"#141"}},
        {15, {size_setpoint_expression()}}, {16, {L"#138"}}, {17, {L"#143"}},
        {18, {z_setpoint_expression()}}, {19, {L"#137"}}, {20, {L"#142"}}, {21, {L"#147"}},
        {22, {size_setpoint_expression()}}, {23, {L"#138"}}, {24, {L"#143"}},
        {25, {size_setpoint_expression()}}, {26, {L"#138"}}, {27, {L"#143"}},
        {28, {angle_setpoint_expression()}}, {29, {L"#139"}}, {30, {L"#144"}},
        {32, {L"#143"}}, {33, {L"#144"}}, {34, {L"#143"}}, {35, {L"#145"}}, {36, {L"#138"}},
        {37, {L"#146"}}, {38, {L"#147"}}, {39, {L"#148"}}, {40, {L"#149"}},
        {41, {L"#145"}}, {42, {L"#146"}}, {43, {L"#148"}}, {44, {L"#149"}},
        {45, {L"#145"}}, {46, {L"#146"}}, {47, {L"#148"}}, {48, {L"#149"}},
    };
    // Ids whose results are passed over with skip; the test comes before set_output, so they keep
    // their earlier output and assigned flag as well.
    static const int width_ids[] = {0, 1, 2, 22, 23, 24, 41, 42, 43, 44};
    for (const auto& result : results) {
        const int id = result->result_id;
        if (skip && std::find(std::begin(width_ids), std::end(width_ids), id) != std::end(width_ids))
            continue;
        const auto found = variables.find(id);
        // An id without an entry in the map, such as 9 or 31, is ignored and left unchanged.
        if (found == variables.end())
            continue;
        const std::vector<std::wstring>& texts = found->second;
        // A single text is used whatever the axis is; the three-text entries need one, so id 0
        // with axis 2 gets "[#136-#141]".
        if (texts.size() == 1) {
            result->set_output(texts.front());
        } else if (!axis.is_null()) {
            const int a = axis.to_int();
            // The axis counts from 1 and the texts from 0. Any other axis, like a null one, leaves
            // the output the result already had.
            if (a >= 1 && a <= 3)
                result->set_output(texts[static_cast<std::size_t>(a - 1)]);
        }
        // Being selected or registered is enough for an assignment line; other results keep only
        // the output set above.
        if (!result->is_selected() && !result->registered)
            continue;
        write_line(writer, {result->value.to_wstring(), L"=", result->output,
                            parenthesised_comment(utility::to_upper(writer.translated(result->label)), label_source(result->label))});
        // Set only for results that reach this point, and false when no output text is there.
        result->assigned = !result->output.empty();
    }
}

}  // namespace probing::cnc_definition::kinetic_control
