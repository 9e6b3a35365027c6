/*
 * Connects the hooks of paired inside and outside cycles to shared function bodies, one set for
 * circles, one for rectangles and one for calibration rings. In each class build_parameters
 * creates the list and stores the bound members, so it has to run before the hooks that use them.
 * Geometry updates write the parameters, while parameter updates and entered values write the
 * geometry. The side given at construction is kept in outside_ and reaches the touches of circles
 * and rectangles, but for rings it is already needed when the list is built.
 */
#include "probing/cnc_definition/heidenhain/measure_sibling_cycles.h"

#include "probing/cnc_definition/heidenhain.h"
#include "probing/cnc_definition/heidenhain/edge_bodies.h"
#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"
#include "probing/rework_tool_parameter.h"

namespace probing::heidenhain_detail {

measure_pair_cycle::measure_pair_cycle(const cycle_identity& identity, std::uint64_t parameter_count,
                                       bool iso_dialect, bool outside)
    : parameter_count(parameter_count), iso_dialect(iso_dialect), outside_(outside)
{
    apply_identity(*this, identity, iso_dialect);
}

circle_measure_cycle::circle_measure_cycle(const cycle_identity& identity, std::uint64_t parameter_count,
                                           bool iso_dialect, bool outside, const circle_limits& limits)
    : measure_pair_cycle(identity, parameter_count, iso_dialect, outside), limits_(limits)
{
}

bool circle_measure_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Makers and Q numbers both go in with the maximum first; swapping one pair alone would bind a
    // limit to the wrong role.
    circle = build_circle_cycle(*this, parameter_count, limits_.maximum, limits_.minimum, limits_.maximum_q,
                                limits_.minimum_q);
    return true;
}

void circle_measure_cycle::on_tool_list_tool_selected(int) { probing::follow_tool_list_tool(*this, circle.tool); }

void circle_measure_cycle::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, circle.tool);
}

void circle_measure_cycle::on_parameters_updated() { parameters_to_circle(*this, circle); }

void circle_measure_cycle::on_parameter_input(int id, const std::wstring&) { circle_input(*this, circle, id); }

// The new-pick flag is ignored, so a repeated update of the same geometry writes the parameters
// again.
void circle_measure_cycle::on_geometry_updated(bool) { circle_to_parameters(*this, circle); }

bool circle_measure_cycle::on_generate_toolpath(toolpath& path)
{
    return circle_touches(*this, circle, path, outside_);
}

bool circle_measure_cycle::on_prepare_output()
{
    cnc_definition::heidenhain::set_tool_parameter_from_selection(validation, circle.tool, probing::tool_call_style());
    shift_circle_center(*this, circle);
    // From inside, the approach has to fit between centre and wall, so half the diameter is the
    // limit; a hole of 20 allows 10. From outside there is no opposite wall and the clearance
    // stays as entered. A reduced clearance does not stop the output.
    if (!outside_)
        fit_safety_distance(circle.setup_clearance, safety_distance(*this, circle.setup_clearance),
                            circle.diameter->value.to_double() * 0.5);
    return true;
}

bool circle_measure_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    // The expressions are looked up by result id, so they have to match the results created for
    // the circle.
    return write_block_and_results(*this, writer, circle_result_expressions());
}

bool rectangle_measure_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    rectangle = build_rectangle_cycle(*this, parameter_count);
    return true;
}

void rectangle_measure_cycle::on_tool_list_tool_selected(int)
{
    probing::follow_tool_list_tool(*this, rectangle.tool);
}

void rectangle_measure_cycle::on_validation_changed(int condition, int)
{
    follow_rework_action(condition, validation, rectangle.tool);
}

void rectangle_measure_cycle::on_parameters_updated() { rectangle_follow(*this, rectangle); }

void rectangle_measure_cycle::on_parameter_input(int id, const std::wstring&) { rectangle_input(*this, rectangle, id); }

void rectangle_measure_cycle::on_geometry_updated(bool) { rectangle_pick(*this, rectangle); }

bool rectangle_measure_cycle::on_generate_toolpath(toolpath& path)
{
    return rectangle_touches(*this, rectangle, path, outside_);
}

bool rectangle_measure_cycle::on_prepare_output()
{
    prepare_rectangle_output(*this, rectangle);
    return true;
}

bool rectangle_measure_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    return write_block_and_results(*this, writer, rectangle_result_expressions());
}

bool ring_calibration_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    // Unlike the circle and rectangle builders, this one takes the side, so the list itself can
    // differ between ring and pin.
    ring = build_ring_cycle(*this, parameter_count, outside_);
    return true;
}

// Deliberately no effect: a tool selection changes no ring member, and the same holds for the
// validation hook below.
void ring_calibration_cycle::on_tool_list_tool_selected(int) {}

void ring_calibration_cycle::on_validation_changed(int, int) {}

void ring_calibration_cycle::on_parameters_updated() { ring_follow_update(*this, ring); }

void ring_calibration_cycle::on_parameter_input(int id, const std::wstring&) { ring_follow_input(*this, ring, id); }

void ring_calibration_cycle::on_geometry_updated(bool) { ring_pick(*this, ring); }

bool ring_calibration_cycle::on_prepare_output()
{
    prepare_ring_output(*this, ring);
    return true;
}

}  // namespace probing::heidenhain_detail
