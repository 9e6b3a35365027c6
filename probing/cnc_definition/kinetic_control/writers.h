// The NC pieces of the KineticControl cycles: probe on and off, protected moves, O-word
// subroutine calls with bracketed arguments, the width cycles' wall and channel line and
// the result assignment lines. A null value is unset: a plain argument then writes nothing,
// a pair writes its fixed unset pieces. Numbers use the post's formats 2 coordinate, 3 angle
// and 4 real; a size written as a coordinate (a wall's, a rectangle's) says so by its role.
#pragma once

#include "probing/output/written_observer.h"
#include "utility/variant.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_nci_writer;
struct measurement_result;
}  // namespace probing

namespace probing::cnc_definition::kinetic_control {

using value = const utility::variant&;

// Nothing without the flag or for a post's probe-on element without lines; else 9750, the
// post's lines or "o<probe-on> call", each numbered, and 9751.
void write_probe_on(probe_nci_writer& writer, bool probe_on);
// The same with 9752, 9753, the post's probe-off lines and "o<probe-off> call".
void write_probe_off(probe_nci_writer& writer, bool probe_off);
// "o<protected-move> call" with X, Y, Z (format 2) and the feed (format 4) that are set;
// nothing when none is.
void write_protected_move(probe_nci_writer& writer, value x, value y, value z, value feed);
// The piece "o<" + name + "> call"; no sequence number, no line end.
void write_subroutine_call(probe_nci_writer& writer, const std::wstring& name);

// "[" + the value's word + "]" when set: the word of probe_nci_writer::write_word, with no
// address and no blank, so a coordinate or real past its range is refused. The first and
// second coordinates are the X and Y target, or a rectangle's width and height (`role` then
// their sizes along X and Y); a wall's size is along its axis.
void write_first_coordinate_argument(probe_nci_writer& writer, value v);
void write_first_coordinate_argument(probe_nci_writer& writer, value v, written_role role);
void write_second_coordinate_argument(probe_nci_writer& writer, value v);
void write_second_coordinate_argument(probe_nci_writer& writer, value v, written_role role);
void write_z_argument(probe_nci_writer& writer, value v);
void write_x_spacing_argument(probe_nci_writer& writer, value v);
void write_y_spacing_argument(probe_nci_writer& writer, value v);
void write_size_argument(probe_nci_writer& writer, value v);
void write_angle_argument(probe_nci_writer& writer, value v);
void write_second_angle_argument(probe_nci_writer& writer, value v);
void write_third_angle_argument(probe_nci_writer& writer, value v);
void write_overtravel_argument(probe_nci_writer& writer, value v);
void write_safety_distance_argument(probe_nci_writer& writer, value v);
void write_remachining_offset_argument(probe_nci_writer& writer, value v);
void write_optional_argument_1(probe_nci_writer& writer, value v);
void write_optional_argument_2(probe_nci_writer& writer, value v);
void write_optional_argument_3(probe_nci_writer& writer, value v);
void write_print_data_argument(probe_nci_writer& writer, value v);
void write_feed_argument(probe_nci_writer& writer, value v);
void write_wall_x_argument(probe_nci_writer& writer, value v);
void write_wall_y_argument(probe_nci_writer& writer, value v);
void write_wall_depth_argument(probe_nci_writer& writer, value v);
void write_real_argument(probe_nci_writer& writer, value v);

// "[1.]" and the value (format 4), or "[0.]" "[0.0]".
void write_tolerance_argument(probe_nci_writer& writer, value v);
void write_second_tolerance_argument(probe_nci_writer& writer, value v);
// "[1]" and the value (format 4), or "[0]" "[0.0]".
void write_switched_argument(probe_nci_writer& writer, value v);
// "[1.]" and the offset (7 to 9 as 159.1 to 159.3, else format 4), marking the datum and the
// work offset as updated; or "[0.]" "[0.]".
void write_work_offset_argument(probe_nci_writer& writer, value v);
// The value (format 4), negated when `positive` is false; nothing when unset.
void write_signed_argument(probe_nci_writer& writer, value v, bool positive);

// The sixteen values of the wall and channel line.
struct wall_call {
    int axis_kind = 1;   // 1 X, 2 Y, 3 angled
    double angle = 0.0;  // degrees; not a whole quarter turn makes the line angled
    double size = 0.0;
    bool wall = false;  // outside; false for a channel
    utility::variant island;
    utility::variant depth;
    utility::variant size_tolerance;
    utility::variant position_tolerance;
    utility::variant overtravel;
    utility::variant work_offset;
    utility::variant t;
    utility::variant optional;
    utility::variant print_data;
    utility::variant u;
    utility::variant v;
    utility::variant feed;
};
// The subroutine of a wall (true) or channel, with an island when `island`: "probing-" +
// `axis` + "-wall", "-channel" or "-channel-with-island".
std::wstring wall_subroutine(const std::wstring& axis, bool wall, bool island);
// One numbered line: the call of its axis with the size, or the angled call with the angle
// and size, then depth, overtravel, island, the tolerance pairs, the work offset, T, the
// optional value, print data, U, V and, for walls and islands, the feed.
void write_wall_call(probe_nci_writer& writer, const wall_call& call);

// "[#135-#140]" and the like: actual minus deviation.
std::wstring x_setpoint_expression();
std::wstring y_setpoint_expression();
std::wstring z_setpoint_expression();
std::wstring size_setpoint_expression();
std::wstring angle_setpoint_expression();
std::wstring x_deviation_variable();  // "#140"
std::wstring y_deviation_variable();  // "#141"
std::wstring z_deviation_variable();  // "#142"

// Each mapped result gets its machine variable (ids 0 to 2 by the axis 1 X, 2 Y, 3 Z; kept
// for another axis); the ticked ones a numbered line "variable = machine variable (LABEL)".
// With `skip` the width results (0 to 2, 22 to 24, 41 to 44) are passed over.
void write_result_variables(probe_nci_writer& writer, const std::vector<std::shared_ptr<measurement_result>>& results,
                            value axis, bool skip);

}  // namespace probing::cnc_definition::kinetic_control
