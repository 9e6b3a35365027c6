/*
 * Writes the macro call that relates the measured feature to the one of the cycle before it. Both
 * forms of the call first ask for the current and the reference position and write nothing at all
 * if either cannot be had. The bare call holds only the program, while the full one adds distance
 * or angle words chosen by the mode, then the tolerance and offset words, and assigns the results
 * after the block.
 */
#include "probing/extensions/renishaw/macro_call_writer.h"

#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/program_numbers.h"

#include <cmath>
#include <limits>

namespace probing::third_party::renishaw {

namespace {

constexpr double degrees_per_radian = 57.29577951308232;

// The cycle measures relative to the cycle posted before it, which does not itself and which
// filled the position it was asked for; then the two positions.
bool feature_to_feature_positions(probe_cycle& cycle, utility::vector_3d& current, utility::vector_3d& reference)
{
    // The cycle itself must take part; the same call asks it for its own position.
    if (!cycle.on_enabled_feature_to_feature(&current))
        return false;
    // The link is weak, so the earlier cycle may be gone by now.
    const std::shared_ptr<probe_cycle> previous = cycle.reference_cycle.lock();
    if (!previous)
        return false;
    // NaN marks a coordinate the earlier cycle leaves untouched; zero could not, being a valid
    // position.
    const double unset = std::numeric_limits<double>::quiet_NaN();
    utility::vector_3d position(unset, unset, unset);
    if (previous->on_enabled_feature_to_feature(&position))
        return false;
    if (std::isnan(position.x()) || std::isnan(position.y()) || std::isnan(position.z()))
        return false;
    // Written only once every check has passed, so a refusal leaves the caller's reference
    // untouched.
    reference = position;
    return true;
}

// acos(dx / length) in degrees, negative when the reference lies above the current Y.
double direction_angle(double dx, double length, double reference_y, double current_y)
{
    // acos gives 0 to 180 degrees and loses the side, so the sign comes from Y. With dx 3, length
    // 5 and the reference above, 53.13 becomes -53.13.
    const double angle = std::acos(dx / length) * degrees_per_radian;
    return reference_y > current_y ? -angle : angle;
}

}  // namespace

void macro_call_writer::write_feature_to_feature_program() const
{
    if (is_known_kind())
        write_macro_call(program_number(controller_kind, family_feature_to_feature));
}

void macro_call_writer::write_bare_feature_to_feature_call(probe_cycle& cycle) const
{
    utility::vector_3d current;
    utility::vector_3d reference;
    if (!feature_to_feature_positions(cycle, current, reference))
        return;
    writer.write_sequence_number();
    write_feature_to_feature_program();
    writer.end_line();
}

void macro_call_writer::write_feature_to_feature_call(
    unsigned mode, probe_cycle& cycle, const cycle::parameter_ptr& b, const cycle::parameter_ptr& e,
    const cycle::parameter_ptr& f, const cycle::parameter_ptr& h, const cycle::parameter_ptr& m,
    const cycle::parameter_ptr& s, const cycle::parameter_ptr& t, const cycle::parameter_ptr& u,
    const cycle::parameter_ptr& v, const cycle::parameter_ptr& w, const cycle::parameter_ptr& custom_tool_number,
    const result_list& results) const
{
    utility::vector_3d c;
    utility::vector_3d r;
    if (!feature_to_feature_positions(cycle, c, r))
        return;
    writer.write_sequence_number();
    write_feature_to_feature_program();

    // Current minus reference: from X 20 to X 50 gives dx 30, and the way back gives -30.
    const double dx = c.x() - r.x();
    const double dy = c.y() - r.y();
    const double dz = c.z() - r.z();
    const double plane_length = std::sqrt(dx * dx + dy * dy);
    const double space_length = std::sqrt(dx * dx + dy * dy + dz * dz);
    switch (mode) {
    case 1:
        write_x_displacement(variant(dx));
        write_y_displacement(variant(dy));
        break;
    case 2:
        // Coincident points have no direction, and their zero length would end up as a divisor;
        // the A and D words are then left out but the block goes on.
        if (plane_length > 1e-9) {
            write_a(variant(direction_angle(dx, plane_length, r.y(), c.y())));
            write_d(variant(plane_length));
        }
        break;
    case 3:
        if (space_length > 1e-9) {
            write_a(variant(direction_angle(dx, space_length, r.y(), c.y())));
            write_z_displacement(variant(dz));
        }
        break;
    case 4:
        if (space_length > 1e-9) {
            write_d(variant(space_length));
            write_z_displacement(variant(dz));
        }
        break;
    case 8:
        write_x_displacement(variant(dx));
        break;
    case 9:
        write_y_displacement(variant(dy));
        break;
    case 10:
        write_z_displacement(variant(dz));
        break;
    // Other modes write no displacement word, yet the words below still follow.
    default:
        break;
    }

    write_b_angle_tolerance(cycle::active_value(b));
    write_e_experience_value(cycle::active_value(e));
    write_f_feedback_percent(cycle::active_value(f));
    write_h_tolerance(cycle::active_value(h));
    write_m_position_tolerance(cycle::active_value(m));
    write_s_work_offset(cycle::active_value(s));
    // A switched-on custom tool number stands in for the T word, unless it is an empty text.
    const bool custom_tool = custom_tool_number && custom_tool_number->enabled &&
                             (custom_tool_number->value.is_null() || is_custom_value_set(custom_tool_number->value));
    // A null value also counts as custom, so no T word is written then.
    if (custom_tool)
        write_custom_value(custom_tool_number->value);
    else
        write_t_tool_offset(cycle::active_value(t));
    write_u_upper_tolerance(cycle::active_value(u));
    write_v_tolerance_zone(cycle::active_value(v));
    write_w_print_data(cycle::active_value(w));
    writer.end_line();
    assign_feature_to_feature_results(results);
}

}  // namespace probing::third_party::renishaw
