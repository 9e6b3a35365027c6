/*
 * Shared steps for cycles that touch a web or pocket on opposite sides: syncing the ridge with the
 * parameters, moving positions into the posted frame and writing the macro call. web_keep_down
 * makes one decision for both the preview and the posted call, so the two agree on whether the
 * probe stays down.
 */
#include "probing/cnc_definition/makino/web_family.h"

#include "probing/geometry/ridge.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/plane_adaptation.h"
#include "probing/post_frame.h"
#include "probing/remachining_tool_offset.h"

namespace probing::makino_detail {

void set_web_sections(probe_cycle& cycle)
{
    const bool inspection = is_inspection(cycle);
    set_sections(cycle, inspection, inspection);
}

bool web_keep_down(bool outside, const web_slots& slots)
{
    // The handle is null for a web, so it is tested before its value is read.
    return !outside && slots.keep_down && integer(slots.keep_down) == 1;
}

double web_approach(const probe_cycle& cycle, bool outside, const web_slots& slots)
{
    // Just under half the width keeps each approach on its own side of the centre: a width of 20
    // gives 9.8. Otherwise a safety distance of 5 and radius 3 give 8.
    return web_keep_down(outside, slots) ? 0.49 * real(slots.width)
                                         : real(slots.safety_distance) + probe_radius(cycle);
}

bool prepare_web(probe_cycle& cycle, const web_slots& slots, const post_frame& frame, const std::wstring& sides)
{
    if (slots.tool_offset)
        cycle::set_remachining_tool_offset(cycle.validation, slots.tool_offset, true);
    // Tested before move_point, so a refused frame leaves the positions as entered.
    if (!frame.keeps_axes())
        return cycle::refuse_frame(cycle, frame, sides + L" off the machine's axes");
    cycle::move_point(frame, slots.x, slots.y, {slots.measuring_height, slots.clearance_height});
    return true;
}

void ridge_follows_parameters(const probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                              const parameter_ptr& width, const parameter_ptr& height)
{
    const auto ridge = geometry::as_ridge(cycle.geometry());
    if (!ridge)
        return;
    ridge->set_center_x(x->value);
    ridge->set_center_y(y->value);
    ridge->set_width(width->value);
    ridge->center.set_mid_z(height->value);
}

void parameters_follow_ridge(const probe_cycle& cycle, const parameter_ptr& x, const parameter_ptr& y,
                             const parameter_ptr& height, const parameter_ptr& clearance, const parameter_ptr& width,
                             const parameter_ptr& axis, bool new_pick)
{
    const auto ridge = geometry::as_ridge(cycle.geometry());
    if (!ridge)
        return;
    set(x, ridge->center.mid_x());
    set(y, ridge->center.mid_y());
    move_heights(height, clearance, ridge->center.mid_z());
    set(width, ridge->width());
    if (new_pick)
        set(axis, ridge->runs_along_y() ? 1 : 2);
}

double probed_size(const probe_cycle& cycle, bool outside, const web_slots& slots, double size)
{
    // Counted twice, once per side. With safety distance 5 and radius 3 it is 16, so a size of 20
    // is sent as 36 for a web and 4 for a slot.
    const double allowance = 2.0 * (real(slots.safety_distance) + probe_radius(cycle));
    return outside ? size + allowance : size - allowance;
}

void write_web_call(probe_cycle& cycle, probe_nci_writer& writer, const web_slots& slots, bool outside,
                    const std::vector<macro_word>& size_words)
{
    const bool keep_down = web_keep_down(outside, slots);
    const heights z = written_heights(cycle, real(slots.measuring_height), real(slots.clearance_height));
    makino::write_probe_on(writer);
    makino::write_rapid_move(writer, slots.x->value, slots.y->value, z.clearance);
    // Goes down before the call, with X and Y left empty so that only Z is given.
    if (keep_down)
        makino::write_feed_move(writer, {}, {}, z.measuring, cycle.operation_tool.feedrate_transitioning);
    std::vector<macro_word> words = {L"G65", outside ? L"P9713" : L"P9712"};
    words.insert(words.end(), size_words.begin(), size_words.end());
    if (is_datum(cycle))
        words.push_back(L"J1.");
    // A signed depth from the clearance: measuring at 10 from 60 gives -50. With keep-down the
    // probe is already at the measuring height, so the word is left out.
    if (!keep_down)
        words.push_back(L"K" + format(writer, z.measuring - z.clearance, format_real));
    if (slots.overtravel->enabled)
        words.push_back(L"S" + format(writer, real(slots.overtravel), format_real));
    words.push_back(L"Q1.");
    write_words(writer, words);
    // Back to the clearance height before the probe is switched off.
    makino::write_rapid_move(writer, {}, {}, z.clearance);
    makino::write_probe_off(writer);
}

}  // namespace probing::makino_detail
