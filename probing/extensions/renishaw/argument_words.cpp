/*
 * Writes the argument words of a probing macro call, in the form that the controller kind takes.
 * Most methods only choose a letter, a number format and a role, and leave the rest to
 * write_address, which drops null values and unknown kinds. Methods that share a letter are kept
 * apart because their format, role or rule for leaving the word out can differ. The work offset,
 * the fixed print choices and the custom value go straight to the writer and so repeat those
 * checks themselves. The methods are const; what they change is the writer, which also gets the
 * work offset recorded.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

#include "probing/output/probe_nci_writer.h"
#include "utility/format.h"

#include <torvane/planes.h>

namespace probing::third_party::renishaw {

namespace {

// These ids go to the writer as plain integers, so changing a number here changes the format it
// applies.
constexpr int integer_format = 1;
constexpr int coordinate_format = 2;
constexpr int angle_format = 3;
constexpr int real_format = 4;
constexpr int text_format = 6;

// Null and 0 both mean that nothing was chosen. Null is tested first so that it is never
// converted.
bool is_zero_choice(const variant& value)
{
    return value.is_null() || value.to_int() == 0;
}

}  // namespace

// Kind 7 takes a prefix with an equals sign where the others take the bare letter: X becomes "PX="
// unless the caller gives a prefix of its own. An okuma_format_id of 0 means that kind 7 uses
// format_id too. Zero is a value like any other here and gets written; methods that must drop it
// test for it first.
void macro_call_writer::write_address(const variant& value, const std::wstring& letter, int format_id,
                                      const std::wstring& okuma_prefix, int okuma_format_id,
                                      written_role role) const
{
    if (value.is_null() || !is_known_kind())
        return;
    if (controller_kind == 7)
        writer.write_word(okuma_prefix.empty() ? L"P" + letter + L"=" : okuma_prefix, value,
                          okuma_format_id ? okuma_format_id : format_id, false, role);
    else
        writer.write_word(letter, value, format_id, false, role);
}

void macro_call_writer::write_x(const variant& value) const { write_address(value, L"X", coordinate_format); }
void macro_call_writer::write_y(const variant& value) const { write_address(value, L"Y", coordinate_format); }
void macro_call_writer::write_z(const variant& value) const { write_address(value, L"Z", coordinate_format); }
// Same letter as write_x, but in the real format and marked as a size, so the writer is told that
// it is a length and not a position.
void macro_call_writer::write_x_distance(const variant& value) const
{
    write_address(value, L"X", real_format, {}, 0, written_role::size_x);
}
void macro_call_writer::write_y_distance(const variant& value) const
{
    write_address(value, L"Y", real_format, {}, 0, written_role::size_y);
}
// Keeps the coordinate format of write_x; only the role differs.
void macro_call_writer::write_x_displacement(const variant& value) const
{
    write_address(value, L"X", coordinate_format, {}, 0, written_role::displacement_x);
}
void macro_call_writer::write_y_displacement(const variant& value) const
{
    write_address(value, L"Y", coordinate_format, {}, 0, written_role::displacement_y);
}
void macro_call_writer::write_z_displacement(const variant& value) const
{
    write_address(value, L"Z", coordinate_format, {}, 0, written_role::displacement_z);
}
// Combines the coordinate format of write_x with the size role of write_x_distance.
void macro_call_writer::write_x_span(const variant& value) const
{
    write_address(value, L"X", coordinate_format, {}, 0, written_role::size_x);
}
void macro_call_writer::write_y_span(const variant& value) const
{
    write_address(value, L"Y", coordinate_format, {}, 0, written_role::size_y);
}
void macro_call_writer::write_a(const variant& value) const
{
    write_address(value, L"A", angle_format, {}, 0, written_role::angle);
}
// Unlike write_a, this passes no angle role, though the letter and format are the same.
void macro_call_writer::write_a_measuring_face(const variant& value) const
{
    write_address(value, L"A", angle_format);
}
void macro_call_writer::write_b_angle(const variant& value) const
{
    write_address(value, L"B", angle_format, {}, 0, written_role::angle);
}
// A tolerance on the angle is not itself marked as an angle, so it differs from write_b_angle in
// role only.
void macro_call_writer::write_b_angle_tolerance(const variant& value) const
{
    write_address(value, L"B", angle_format);
}
void macro_call_writer::write_b_calibration(const variant& value) const { write_address(value, L"B", angle_format); }
void macro_call_writer::write_b_feature_count(const variant& value) const { write_address(value, L"B", real_format); }
void macro_call_writer::write_b_tool_setter_options(const variant& value) const
{
    write_address(value, L"B", real_format);
}
void macro_call_writer::write_c_angle(const variant& value) const
{
    write_address(value, L"C", angle_format, {}, 0, written_role::angle);
}
void macro_call_writer::write_c_pitch_diameter(const variant& value) const
{
    write_address(value, L"C", real_format);
}
void macro_call_writer::write_c_correction(const variant& value) const
{
    // Kinds 5 and 8 get no word at all. For kind 7 the given prefix makes this "CK=", distinct
    // from the "PC=" that write_c_pitch_diameter produces.
    if (controller_kind != 5 && controller_kind != 8)
        write_address(value, L"C", real_format, L"CK=");
}
void macro_call_writer::write_d(const variant& value) const { write_address(value, L"D", real_format); }
void macro_call_writer::write_d_width(const variant& value) const { write_address(value, L"D", real_format); }
void macro_call_writer::write_e_height(const variant& value) const { write_address(value, L"E", real_format); }
void macro_call_writer::write_e_experience_value(const variant& value) const
{
    write_address(value, L"E", real_format);
}
void macro_call_writer::write_f_feedback_percent(const variant& value) const
{
    // The percentage is written as a fraction, so 25 becomes 0.25. Null must be caught here, since
    // the new variant holds a number and would pass the null test in write_address.
    if (!value.is_null())
        write_address(variant(value.to_double() / 100.0), L"F", real_format);
}
void macro_call_writer::write_h_tolerance(const variant& value) const { write_address(value, L"H", real_format); }
void macro_call_writer::write_h_position_p2_p4(const variant& value) const
{
    write_address(value, L"H", real_format);
}
void macro_call_writer::write_i_spacing(const variant& value) const
{
    write_address(value, L"I", real_format, {}, 0, written_role::size_x);
}
void macro_call_writer::write_i_size_adjustment(const variant& value) const
{
    write_address(value, L"I", real_format);
}
void macro_call_writer::write_j_spacing(const variant& value) const
{
    write_address(value, L"J", real_format, {}, 0, written_role::size_y);
}
void macro_call_writer::write_j_experience_value(const variant& value) const
{
    write_address(value, L"J", real_format);
}
void macro_call_writer::write_k(const variant& value) const
{
    // Left out for kinds 5 and 8, whereas the other two K methods below write the word for them as
    // well.
    if (controller_kind != 5 && controller_kind != 8)
        write_address(value, L"K", real_format);
}
void macro_call_writer::write_k_experience_value(const variant& value) const { write_address(value, L"K", real_format); }
void macro_call_writer::write_k_height(const variant& value) const { write_address(value, L"K", coordinate_format); }
void macro_call_writer::write_m_position_tolerance(const variant& value) const
{
    write_address(value, L"M", real_format);
}
void macro_call_writer::write_m_spare_tool(const variant& value) const { write_address(value, L"M", real_format); }
void macro_call_writer::write_m_out_of_tolerance(const variant& value) const
{
    // A 0 drops the word; write_address alone would write it.
    if (!is_zero_choice(value))
        write_address(value, L"M", real_format);
}
void macro_call_writer::write_q_overtravel(const variant& value) const { write_address(value, L"Q", real_format); }
void macro_call_writer::write_r_radial_clearance(const variant& value) const
{
    write_address(value, L"R", real_format);
}

void macro_call_writer::write_s_work_offset(const variant& value) const
{
    // Returning here also leaves the writer's recorded datum and work offset untouched.
    if (value.is_null())
        return;
    int n = value.to_int();
    // -1 stands for the offset of the plane plane_id, which counts from one lower: a plane offset
    // of 0 becomes 1.
    if (n == -1)
        if (const Plane* plane = Hvn::Globals::Planes::GetPlanes().GetPlanePtrByID(plane_id))
            n = plane->GetWorkOffset() + 1;
    if (!is_known_kind())
        return;
    std::wstring datum;
    // Kind 7 takes the number unchanged, so 7 is written as "PS=7".
    if (controller_kind == 7) {
        datum = std::to_wstring(n);
        writer.write_string(L"PS=" + datum, false);
    } else {
        // For kind 5, numbers below 7 and 110 to 129 are written as they are by the last branch.
        // The others count from 154.01: 7 gives 154.01 and 20 gives 154.14.
        if (controller_kind == 5 && !(n < 7 || (n >= 110 && n <= 129)))
            datum = utility::format(L"154.%02d", n - 6);
        else if (controller_kind == 6)
            datum = writer.format_value(variant(n > 7 ? n + 93 : n), real_format);
        else if (controller_kind != 5)
            datum = writer.format_value(variant(n >= 7 ? n + 94 : n), real_format);
        else
            datum = writer.format_value(variant(n), real_format);
        // The number is already formatted text by now, so it goes out as a string and not through
        // write_word.
        writer.write_string(L"S" + datum, false);
    }
    // The datum is recorded as written but without its letter, and the work offset as the number
    // before mapping: for kind 5 and offset 7 these are "154.01" and 7.
    writer.set_datum_updated(variant(datum));
    writer.set_work_offset_updated(variant(n));
}

void macro_call_writer::write_t_tool_offset(const variant& value) const { write_address(value, L"T", real_format); }
void macro_call_writer::write_t_point_distance(const variant& value) const
{
    write_address(value, L"T", real_format);
}
void macro_call_writer::write_u_upper_tolerance(const variant& value) const
{
    write_address(value, L"U", real_format);
}
void macro_call_writer::write_u_radial_distance(const variant& value) const
{
    write_address(value, L"U", real_format);
}
void macro_call_writer::write_v_tolerance_zone(const variant& value) const
{
    write_address(value, L"V", real_format);
}
void macro_call_writer::write_v_position_p1_p3(const variant& value) const
{
    write_address(value, L"V", real_format);
}

void macro_call_writer::write_w_print_data(const variant& value) const
{
    // The kind is checked here because the fixed texts below bypass write_address.
    if (is_zero_choice(value) || !is_known_kind())
        return;
    const int choice = value.to_int();
    // Choices 3 and 4 have fixed texts, 1.1 and 2.1, so 3 is written as "W1.1", or "PW=1.1" for
    // kind 7. Other choices are written as their own number.
    const wchar_t* fixed = choice == 3 ? L"1.1" : choice == 4 ? L"2.1" : nullptr;
    if (fixed)
        writer.write_string((controller_kind == 7 ? L"PW=" : L"W") + std::wstring(fixed), false);
    else
        write_address(value, L"W", real_format);
}

void macro_call_writer::write_w_spindle_clearance(const variant& value) const
{
    write_address(value, L"W", real_format);
}
void macro_call_writer::write_tool_radius_offset(const variant& value) const
{
    // Kind 5 uses D for this value and the others E, which becomes "PE=" for kind 7.
    write_address(value, controller_kind == 5 ? L"D" : L"E", real_format);
}
void macro_call_writer::write_cutter_diameter(const variant& value) const
{
    // Kind 5 uses S and the others D, except that the given prefix makes it "PR=" for kind 7.
    write_address(value, controller_kind == 5 ? L"S" : L"D", real_format, L"PR=");
}
void macro_call_writer::write_custom_value(const variant& value) const
{
    // The value goes out with an empty letter, so it has to carry any address itself.
    if (!value.is_null() && is_known_kind())
        writer.write_word(L"", value, text_format);
}
void macro_call_writer::write_width_x(const variant& value) const
{
    write_address(value, L"X", coordinate_format, {}, 0, written_role::size_x);
}
void macro_call_writer::write_width_y(const variant& value) const
{
    write_address(value, L"Y", coordinate_format, {}, 0, written_role::size_y);
}
// The Z width has no size role, unlike the X and Y widths above.
void macro_call_writer::write_width_z(const variant& value) const { write_address(value, L"Z", coordinate_format); }
void macro_call_writer::write_width_r(const variant& value, bool keep_r_sign) const
{
    if (value.is_null())
        return;
    // The sign is turned unless the caller keeps it: 8 is written as -8. Turning 0 gives -0.0,
    // which still equals 0.0 in the test below and is replaced.
    double r = keep_r_sign ? value.to_double() : -value.to_double();
    if (r == 0.0)
        r = 0.0;  // no negative zero
    write_address(variant(r), L"R", real_format);
}
void macro_call_writer::write_width_h(const variant& value) const { write_address(value, L"H", real_format); }
void macro_call_writer::write_width_m(const variant& value) const
{
    // Uses the coordinate format and an explicit value role, where write_m_position_tolerance uses
    // the real format and names no role.
    write_address(value, L"M", coordinate_format, {}, 0, written_role::value);
}
void macro_call_writer::write_width_q(const variant& value) const { write_address(value, L"Q", real_format); }
void macro_call_writer::write_width_t(const variant& value) const
{
    // Kind 7 gets this number in the integer format, the other kinds in the real format.
    write_address(value, L"T", real_format, {}, integer_format);
}
void macro_call_writer::write_width_w(const variant& value) const
{
    // Drops 0 like write_w_print_data but has no fixed texts, so 3 is passed on as 3. Kind 7 gets
    // the integer format.
    if (!is_zero_choice(value))
        write_address(value, L"W", real_format, {}, integer_format);
}
void macro_call_writer::write_width_u(const variant& value) const { write_address(value, L"U", real_format); }
void macro_call_writer::write_width_v(const variant& value) const { write_address(value, L"V", real_format); }

}  // namespace probing::third_party::renishaw
