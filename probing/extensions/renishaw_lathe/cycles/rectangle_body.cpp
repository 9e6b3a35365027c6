/*
 * Builds the parameter list of a rectangular boss or pocket, keeps it in step with the picked
 * rectangle, and turns it into probe moves and NC text. build_rectangle must run first, as it
 * fills the slots that the other functions read. The position slots are filled together or not at
 * all, and in_catalogue checks this before the values are used. The NC output runs one width
 * program twice, first across the width and then across the height, and shares the results out
 * between the two calls.
 */
#include "probing/extensions/renishaw_lathe/cycles/rectangle_body.h"

#include "probing/cycle/height_checks.h"
#include "probing/cycle_values.h"
#include "probing/geometry/rectangle.h"
#include "probing/lathe/frame_moves.h"
#include "probing/lathe/parameters.h"
#include "probing/lathe/results.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/output/toolpath.h"
#include "probing/probing_extension/base.h"
#include "probing/rework_tool_parameter.h"
#include "probing/extensions/marposs/offset_shift_and_branch.h"
#include "probing/extensions/renishaw_lathe/cycles/frame.h"
#include "probing/extensions/renishaw_lathe/parameters.h"
#include "probing/extensions/renishaw_lathe/results.h"
#include "probing/extensions/renishaw_lathe/support.h"

#include <algorithm>
#include <array>

namespace probing::third_party::renishaw_lathe::cycles {

using cycle::parameter_ptr;
using utility::variant;

namespace rectangle_body_local {

// The results measured across the width; the others are measured across the height.
constexpr std::array<const wchar_t*, 10> width_result_keys = {
    L"center_x_setpoint",      L"center_x_actual",      L"center_x_deviation", L"width_setpoint",
    L"width_actual",           L"width_deviation",      L"width_position_error", L"width_metal_condition",
    L"width_out_of_tolerance", L"width_probe_error"};

// Splits the cycle's results in two by key and keeps their order. A result whose key is not in
// width_result_keys goes to the height half, so a new width result needs its key in that list or
// it is assigned after the wrong call.
lathe::LatheMacroOutput::results results_across(const probe_cycle& cycle, bool width)
{
    lathe::LatheMacroOutput::results out;
    for (const auto& result : cycle.measurement_results) {
        const bool across_width = std::find(width_result_keys.begin(), width_result_keys.end(), result->key) !=
                                  width_result_keys.end();
        if (across_width == width)
            out.push_back(result);
    }
    return out;
}

// The position rows exist and the category is one the rows were built for.
bool in_catalogue(const probe_cycle& cycle, const rectangle_slots& slots)
{
    // The one slot stands for all seven position slots, because build_rectangle adds them in one
    // block. Callers rely on this test before they dereference any of them.
    const std::wstring& key = cycle.category.key;
    return slots.x_axis_1st && (key == CycleCategory::alignment().key || key == CycleCategory::datum().key ||
                                key == CycleCategory::inspection().key);
}

}  // namespace rectangle_body_local

// Sets the flags and the results, then the position rows, then the shared width rows. The order of
// the add calls is the order in which the cycle receives its rows.
void build_rectangle(probe_cycle& cycle, rectangle_slots& slots, bool outside, const cnc_definition_ptr& definition,
                     const extension_ptr& extension)
{
    cycle.offers_suppress_probe = true;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.results_shown = true;
    for (const auto make :
         {lathe::make_result_center_x_setpoint, lathe::make_result_center_y_setpoint, lathe::make_result_width_setpoint,
          make_result_height_setpoint, lathe::make_result_center_x_actual, lathe::make_result_center_y_actual,
          lathe::make_result_width_actual, make_result_height_actual, lathe::make_result_center_x_deviation,
          lathe::make_result_center_y_deviation, lathe::make_result_width_deviation, make_result_height_deviation,
          make_result_width_position_error, make_result_width_metal_condition, make_result_width_out_of_tolerance,
          make_result_width_probe_error, make_result_height_position_error, make_result_height_metal_condition,
          make_result_height_out_of_tolerance, make_result_height_probe_error})
        cycle.measurement_results.push_back(make());
    if (cycle.category.key == CycleCategory::inspection().key)
        cycle.tool_list_shown = true;

    // For an orientation other than 0 or 1 the side is empty and the position slots stay null,
    // which later makes in_catalogue answer false. A boss with orientation 1 gets "web_vertical_",
    // so its first image key is "web_vertical_x1_image".
    const std::wstring side = position_help_side(cycle, outside ? L"web" : L"pocket");
    if (!side.empty()) {
        const auto image = [&](const wchar_t* what) { return side + what + L"_image"; };
        const auto text = [&](const wchar_t* what) { return side + what + L"_text"; };
        add(cycle, slots.x_axis_1st, lathe::make_parameter_x_axis_1st(image(L"x1"), text(L"x1")));
        add(cycle, slots.y_axis_1st, lathe::make_parameter_y_axis_1st(image(L"y1"), text(L"y1")));
        add(cycle, slots.width, make_parameter_width(image(L"width"), text(L"width")));
        add(cycle, slots.height, make_parameter_height(image(L"height"), text(L"height")));
        add(cycle, slots.meas_height, lathe::make_parameter_meas_height(image(L"z1"), text(L"z1")));
        // A boss needs the safety distance in any case, so the later code looks at the row's
        // enabled flag for a pocket alone.
        add(cycle, slots.safety_distance,
            outside ? lathe::make_parameter_safety_distance(image(L"safety"), text(L"safety"))
                    : lathe::make_parameter_safety_distance_optional(image(L"safety"), text(L"safety")));
        add(cycle, slots.clearance_height, make_parameter_clearance_height(image(L"clearance"), text(L"clearance")));
    }
    // These rows are added even when the position rows are not. The last argument asks for
    // separate X and Y datum setpoints, which rectangle_output passes to the work-offset shift.
    build_width_rows(cycle, slots.rows, definition, extension, true);
}

// Copies all five values from the slots into the picked rectangle. With another geometry, or none,
// nothing happens.
void rectangle_parameters_updated(const probe_cycle& cycle, const rectangle_slots& slots)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    // This has to come before the reads below, which dereference the slots without a test of their
    // own.
    if (!rectangle || !rectangle_body_local::in_catalogue(cycle, slots))
        return;
    rectangle->center.set_x(slots.x_axis_1st->value);
    rectangle->center.set_y(slots.y_axis_1st->value);
    rectangle->set_width(slots.width->value);
    rectangle->set_height(slots.height->value);
    rectangle->center.set_z(slots.meas_height->value);
}

void rectangle_parameter_input(probe_cycle& cycle, const rectangle_slots& slots, int id)
{
    // Handled before the geometry test, so the tool can be cleared with no rectangle picked.
    if (id == 31) {
        clear_tool_list_tool(cycle);
        return;
    }
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    if (!rectangle || !rectangle_body_local::in_catalogue(cycle, slots))
        return;
    // Copies just the edited value, so an id without a case leaves the rectangle as it is.
    switch (id) {
    case 0: rectangle->center.set_x(slots.x_axis_1st->value); break;
    case 1: rectangle->center.set_y(slots.y_axis_1st->value); break;
    case 2: rectangle->center.set_z(slots.meas_height->value); break;
    case 18: rectangle->set_width(slots.width->value); break;
    case 19: rectangle->set_height(slots.height->value); break;
    default: break;
    }
}

// The opposite direction of the two functions above: the picked rectangle is the source and the
// slots are the target.
void rectangle_geometry_updated(const probe_cycle& cycle, const rectangle_slots& slots)
{
    const auto rectangle = geometry::as_rectangle(cycle.geometry());
    if (!rectangle)
        return;
    cycle::set(slots.x_axis_1st, rectangle->center.x());
    cycle::set(slots.y_axis_1st, rectangle->center.y());
    // Both heights are handed over together because rectangle_toolpath gives no moves unless the
    // clearance lies above the measuring height.
    cycle::move_heights(slots.meas_height, slots.clearance_height, rectangle->center.z());
    cycle::set(slots.width, rectangle->width());
    cycle::set(slots.height, rectangle->height());
}

// Checks the catalogue before the heights, since the height check needs slots that exist. A false
// answer comes before any move is added to the path.
bool rectangle_toolpath(const probe_cycle& cycle, const rectangle_slots& slots, bool outside, toolpath& path)
{
    if (!rectangle_body_local::in_catalogue(cycle, slots) || !cycle::clearance_above(slots.meas_height, slots.clearance_height))
        return false;
    const double r = cycle.operation_tool.effective_radius();
    // With a radius of 3, a safety distance of 10 gives 13 and a clearance height of 50 gives 53.
    // A pocket with its safety distance switched off uses 1.5 times the radius instead, here 4.5,
    // and passes true as the last but one argument.
    const bool safety_on = outside || slots.safety_distance->enabled;
    // A width or height that is not above zero is noted, but does not stop the moves from being
    // made.
    cycle::note_size_not_above_zero(slots.width);
    cycle::note_size_not_above_zero(slots.height);
    // The side order touches the two opposite sides of the width before those of the height, the
    // same sequence as the two blocks in rectangle_output.
    return path.measure_rectangle({cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st),
                                   cycle::real(slots.meas_height)},
                                  {0, 2, 1, 3}, cycle::real(slots.width), cycle::real(slots.height),
                                  safety_on ? cycle::real(slots.safety_distance) + r : 1.5 * r,
                                  cycle::real(slots.clearance_height) + r, !safety_on, outside);
}

bool rectangle_output(probe_cycle& cycle, const rectangle_slots& slots, bool outside, int program,
                      probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    // Writing nothing still counts as success here, so the caller cannot tell from the answer
    // whether NC text was produced.
    if (!rectangle_body_local::in_catalogue(cycle, slots))
        return true;
    const output_sides sides = width_sides(cycle);
    const auto extension = cycle.extension();
    lathe::LatheMacroOutput out(&writer, extension ? controller_family(*extension) : family_unsupported,
                                macro_variable_dialect(), cycle.category);
    const variant clearance = slots.clearance_height->value;
    // One height word serves the approach and both measuring blocks. It is the measuring height
    // shifted in the output frame by the negated effective radius, not the raw slot value.
    const variant h = probing::lathe::off_face(cycle.output_frame(), cycle::real(slots.meas_height),
                                               -cycle.operation_tool.effective_radius());
    // The safety distance decides two words at once. For a value of 5 a boss gets the height word
    // and R 5, a pocket gets the height word and R -5, and a pocket with the distance switched off
    // gets neither word. The sign is thus what tells the two shapes apart in the call.
    const bool safety_on = outside || slots.safety_distance->enabled;
    const double safety = cycle::real(slots.safety_distance);
    const variant none;
    const variant h_word = safety_on ? h : none;
    const variant r_word = outside ? variant(safety) : safety_on ? variant(-safety) : none;
    const auto call = static_cast<unsigned>(program);

    // Approaches the rectangle's center once for both blocks, and takes the probe-on request. The
    // flag before it is true just for a pocket without a safety distance.
    begin_width_output(out, cycle, sides, cycle::real(slots.x_axis_1st), cycle::real(slots.y_axis_1st), clearance, h,
                       !safety_on, probe_on);
    // First call, across the width; the false argument marks it as such, and the second call
    // passes true with the height.
    write_measuring_block(out, slots.rows, call,
                          width_measuring_block(sides, cycle::real(slots.width), false, h_word, r_word));
    // Both calls run the same program, so the width results are assigned here, before the second
    // call can replace the values they are read from.
    out.write_result_assignments(sides.horizontal, rectangle_body_local::results_across(cycle, true), none);
    write_measuring_block(out, slots.rows, call,
                          width_measuring_block(sides, cycle::real(slots.height), true, h_word, r_word));
    // Retracts along a single axis: the clearance goes into the Z word when horizontal and into
    // the X word when vertical, and the other words stay empty.
    out.write_protected_move(sides.horizontal, sides.horizontal ? none : clearance, none,
                             sides.horizontal ? clearance : none, cycle.operation_tool.feedrate_transitioning);
    // Comes after the retract because a protected move needs a probe that is still on.
    out.write_probe_off(probe_off);
    // The three slots handed over are filled by add_datum_rows, for the datum category alone.
    marposs::write_work_offset_shift_xy(cycle, slots.rows.work_offset, slots.rows.datum_setpoint_x,
                                        slots.rows.datum_setpoint_y, writer);
    // No measuring call follows the second block, so its results can wait until after the retract
    // and the shift.
    out.write_result_assignments(sides.horizontal, rectangle_body_local::results_across(cycle, false), none);
    return true;
}

}  // namespace probing::third_party::renishaw_lathe::cycles
