/*
 * Writes the macro call that relates the feature just measured to the one measured by the
 * reference cycle. An applicability test guards both writers: one emits a bare call head, the
 * other a call with distances, angle and tolerances chosen by the mode, followed by the result
 * lines. Both take their program number from the same function, so the two calls cannot disagree.
 */
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/marposs/macro_writer.h"

#include <cmath>

namespace probing::third_party::marposs {

// The reference is held weakly, so an expired one simply means no relation. A reference that is
// itself relative to another feature is refused too, so relations do not chain. Positions may be
// filled even when the answer is false; use them only on true.
bool feature_to_feature_applies(probe_cycle& cycle, utility::vector_3d* position, utility::vector_3d* previous)
{
    if (!cycle.on_enabled_feature_to_feature(position))
        return false;
    const auto reference = cycle.reference_cycle.lock();
    return reference && !reference->on_enabled_feature_to_feature(previous);
}

int feature_to_feature_program(const LatheMacroOutput& ctx, const CycleCategory& category)
{
    switch (ctx.controller_family) {
    case 0:
    case 2:
    case 3: return category.orientation == 1 ? 9634 : 9834;
    case 1: return 9318;
    default: return -1;
    }
}

void write_ftf_macro_call(LatheMacroOutput& ctx, probe_cycle& cycle, const CycleCategory& category)
{
    if (!feature_to_feature_applies(cycle))
        return;
    ctx.writer->write_sequence_number();
    write_macro_call(ctx, feature_to_feature_program(ctx, category));
    ctx.writer->end_line();
}

void write_feature_to_feature(LatheMacroOutput& ctx, const CycleCategory& category, int mode, probe_cycle& cycle,
                              const ftf_parameters& parameters, const result_list& results)
{
    utility::vector_3d p, q;
    if (!feature_to_feature_applies(cycle, &p, &q))
        return;
    // Differences run from the previous feature to the current one, so swapping the operands would
    // reverse the sign of each distance word.
    const double dx = p.x() - q.x();
    const double dy = p.y() - q.y();
    const double dz = p.z() - q.z();
    const bool vertical = category.orientation == 1;
    const bool horizontal = category.orientation == 0;
    // The arc cosine gives only 0 to 180 degrees; the sign comes from Y, negative when the current
    // feature lies below the previous one. With dx 3, dy -4 and length 5, the result is about
    // -53.13. The length must not be zero.
    const auto angle = [&](double length) {
        return value(std::acos(dx / length) * 57.29577951308232 * (q.y() > p.y() ? -1.0 : 1.0));
    };
    // The height difference: X in vertical, Z in horizontal orientation.
    const auto write_height = [&] {
        if (vertical)
            write_distance_px(ctx, value(dz));
        else if (horizontal)
            write_distance_pz(ctx, value(dz));
    };
    // Shared by modes 1 and 2. A caller may leave parameters empty, as the boss does for three of
    // the six; their words are then left out.
    const auto write_tolerances = [&] {
        write_argument_rene(ctx, cycle::active_value(parameters.experience_value));
        write_argument_pu(ctx, cycle::active_value(parameters.dimension_tolerance));
        write_argument_renm(ctx, cycle::active_value(parameters.true_position_tolerance));
        write_argument_pw(ctx, cycle::active_value(parameters.work_offset));
        write_argument_renu(ctx, cycle::active_value(parameters.upper_tolerance_limit));
        write_argument_pq(ctx, cycle::active_value(parameters.print_data));
    };
    const double planar = std::hypot(dx, dy);
    const double full = std::sqrt(dx * dx + dy * dy + dz * dz);

    ctx.writer->write_sequence_number();
    write_macro_call(ctx, feature_to_feature_program(ctx, category));
    switch (mode) {
    case 1:
        // In vertical orientation the X difference goes on the Z word, since the X word is the one
        // used for height: dx 10 is written as Z 10, in horizontal as X 10.
        if (vertical)
            write_distance_pz(ctx, value(dx));
        else if (horizontal)
            write_distance_px(ctx, value(dx));
        write_distance_py(ctx, value(dy));
        write_tolerances();
        break;
    case 2:
        // Features that practically coincide have no direction, and 0 / 0 would put a NaN into the
        // angle word. The call line is still written, only without these words.
        if (planar > 1e-9) {
            write_argument_rena(ctx, angle(planar));
            write_argument_pd(ctx, value(planar));
            write_tolerances();
        }
        break;
    case 3:
        if (full > 1e-9) {
            write_argument_rena(ctx, angle(full));
            write_height();
            write_argument_pq(ctx, cycle::active_value(parameters.print_data));
        }
        break;
    case 4:
        if (full > 1e-9) {
            write_argument_pd(ctx, value(full));
            write_height();
            write_argument_pq(ctx, cycle::active_value(parameters.print_data));
        }
        break;
    default: break;
    }
    ctx.writer->end_line();
    // These are whole lines of their own, so the call line must be ended first.
    write_ftf_result_assignments(ctx, results);
}

}  // namespace probing::third_party::marposs
