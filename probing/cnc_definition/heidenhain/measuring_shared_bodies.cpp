/*
 * Sets up a measuring probe cycle and works out the distance its probe keeps from the work.
 * safety_distance sums the probe radius, the clearance row and the simulation value, then passes
 * the sum through noted_safety_distance, which may note a refusal on the row but still returns the
 * sum unchanged. The tool entry and prepare_tool_parameter both ask for the current tool-call
 * style.
 */
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"

#include "app/application.h"
#include "probing/cnc_definition/heidenhain.h"
#include "probing/output/toolpath_refusal.h"
#include "probing/output/touch_steps.h"
#include "probing/probe_cycle.h"
#include "probing/rework_tool_parameter.h"

namespace probing::heidenhain_detail {
namespace {

// Fits the three-argument factory to the two-argument pointer that tool_entry stores; the style is
// read when the parameter is made, not when the entry is built.
cycle::parameter_ptr make_tool_parameter(const std::wstring& image, const std::wstring& text)
{
    return cnc_definition::heidenhain::make_parameter_q330(image, text, tool_call_style());
}

}  // namespace

void start_measuring_cycle(probe_cycle& cycle, bool tool_list, result_list results, bool validation)
{
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = tool_list;
    cycle.results_shown = true;
    cycle.measurement_results = std::move(results);
    cycle.validation_shown = validation;
}

std::shared_ptr<measurement_result> inline_result(int id, const wchar_t* key, const wchar_t* label)
{
    return make_measurement_result(id, key, label, true);
}

list_entry tool_entry() { return {330, &make_tool_parameter, L"generic_tool_number_text", L"IDB_TCH_PROBE_421_Q330"}; }

double noted_safety_distance(const cycle::parameter_ptr& setup_clearance, double distance)
{
    // The negated comparison also catches a NaN, and a distance exactly at the tolerance is noted
    // too.
    if (setup_clearance && !(distance > touch_steps::tolerance))
        note_distance_refusal(*setup_clearance);
    return distance;
}

double safety_distance(const probe_cycle& cycle, const cycle::parameter_ptr& setup_clearance)
{
    double distance = cycle.operation_tool.effective_radius();
    if (setup_clearance)
        distance += setup_clearance->value.to_double();
    // With radius 3, clearance 2 and simulation value 1 the sum is 6; without row and application
    // it stays 3.
    if (const ProbingApplication* app = probing_app())
        distance += app->settings.simulation_value;
    return noted_safety_distance(setup_clearance, distance);
}

void prepare_tool_parameter(const probe_cycle& cycle, const cycle::parameter_ptr& tool)
{
    cnc_definition::heidenhain::set_tool_parameter_from_selection(cycle.validation, tool, tool_call_style());
}

}  // namespace probing::heidenhain_detail
