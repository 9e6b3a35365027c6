/*
 * Writes one width macro call as a single program line: the program number, the words that give
 * the width, then the common words. Whether the feature is angled decides both the program and the
 * first words, so the two must be chosen by the same flag.
 */
#include "probing/output/probe_nci_writer.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/program_numbers.h"

#include <cmath>

namespace probing::third_party::renishaw {

bool macro_call_writer::is_custom_value_set(const variant& value)
{
    // Null and the empty string count as not set; a value of 0 counts as set.
    return !value.is_null() && !(value.is_string() && value.to_wstring().empty());
}

void macro_call_writer::write_width_call(int axis, double angle, double width, bool keep_r_sign, const variant& r,
                                         const variant& z, const variant& h, const variant& m, const variant& q,
                                         const variant& s, const variant& t, const variant& custom_tool_number,
                                         const variant& f, const variant& w, const variant& u,
                                         const variant& v) const
{
    // This leaves before the sequence number, so an unknown kind leaves no half-written line.
    if (!is_known_kind())
        return;
    // The remainder is the distance to the nearest multiple of 90: 270 gives 0 and stays straight,
    // 91 gives 1 and is angled. Axis 3 is angled at any angle.
    const bool angled = axis == 3 || std::fabs(std::remainder(angle, 90.0)) > 1e-9;
    writer.write_sequence_number();
    write_macro_call(program_number(controller_kind, angled ? family_angled_width : family_width));
    if (angled) {
        write_a(variant(angle));
        write_d(variant(width));
    } else if (axis == 1) {
        write_width_x(variant(width));
    } else if (axis == 2) {
        write_width_y(variant(width));
    }
    write_width_z(z);
    write_width_h(h);
    write_width_m(m);
    write_width_q(q);
    write_width_r(r, keep_r_sign);
    write_s_work_offset(s);
    // A custom tool number takes the place of the T value, so only one of them is written.
    if (is_custom_value_set(custom_tool_number))
        write_custom_value(custom_tool_number);
    else
        write_width_t(t);
    write_f_feedback_percent(f);
    write_width_w(w);
    write_width_u(u);
    write_width_v(v);
    writer.end_line();
}

}  // namespace probing::third_party::renishaw
