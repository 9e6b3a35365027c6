/*
 * Gives the test cycles their common behaviour. Each hook appends one text entry to calls in the
 * order it is called, and count searches that record by name. The output hook also writes NC text
 * and marks results as assigned. build_common gives a cycle its identity, flags and two move
 * parameters, which the two distance helpers later look up by key.
 */
#include "doubles/double_control_detail.h"

#include "probing/measurement_result.h"
#include "probing/output/probe_nci_writer.h"

#include <algorithm>

namespace probing::testing::double_control_detail {

namespace {

std::wstring with(const wchar_t* name, bool flag) { return std::wstring(name) + (flag ? L"(true)" : L"(false)"); }

// A cycle without the parameter yields 0.0 instead of failing, so the toolpath hooks can add the
// value to a position without a check.
double value_of(const probe_cycle& cycle, const std::wstring& key)
{
    const auto parameter = cycle.find_parameter(key);
    return parameter ? parameter->value.to_double() : 0.0;
}

}  // namespace

void recording_cycle::on_operation_tool_selected() { calls.push_back(L"on_operation_tool_selected"); }
void recording_cycle::on_tool_list_expanded(bool expanded) { calls.push_back(with(L"on_tool_list_expanded", expanded)); }
void recording_cycle::on_tool_list_tool_selected(int index)
{
    calls.push_back(L"on_tool_list_tool_selected(" + std::to_wstring(index) + L")");
}
void recording_cycle::on_validation_expanded(bool expanded)
{
    calls.push_back(with(L"on_validation_expanded", expanded));
}
void recording_cycle::additional_input_expanded(bool expanded)
{
    calls.push_back(with(L"additional_input_expanded", expanded));
}
void recording_cycle::on_validation_changed(int condition, int action)
{
    calls.push_back(L"on_validation_changed(" + std::to_wstring(condition) + L"," + std::to_wstring(action) + L")");
}
// The id is dropped and the key alone recorded, so a test names the parameter by key:
// on_parameter_input(feed).
void recording_cycle::on_parameter_input(int, const std::wstring& key) { calls.push_back(L"on_parameter_input(" + key + L")"); }
bool recording_cycle::on_parameter_enabled(int, const std::wstring& key, bool enabled)
{
    calls.push_back(L"on_parameter_enabled(" + key + (enabled ? L",true)" : L",false)"));
    // Accepts the switch whatever the key; this hook records and does not veto.
    return true;
}
void recording_cycle::on_meas_result_list_expanded(bool expanded)
{
    calls.push_back(with(L"on_meas_result_list_expanded", expanded));
}
void recording_cycle::on_meas_result_enabled(int, const std::wstring& key, bool enabled)
{
    calls.push_back(L"on_meas_result_enabled(" + key + (enabled ? L",true)" : L",false)"));
}
void recording_cycle::on_geometry_updated(bool changed_by_user)
{
    calls.push_back(with(L"on_geometry_updated", changed_by_user));
}
void recording_cycle::on_cycle_data_loaded() { calls.push_back(L"on_cycle_data_loaded"); }
void recording_cycle::on_meas_top_geometry_updated(bool changed_by_user)
{
    calls.push_back(with(L"on_meas_top_geometry_updated", changed_by_user));
}
void recording_cycle::on_geometry_set() { calls.push_back(L"on_geometry_set"); }

bool recording_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool, bool)
{
    calls.push_back(L"on_output_after_coordinates");
    // Word POINT and cut number 3 give "(DOUBLE POINT 3)".
    writer.write_string(L"(DOUBLE " + output_word + L" " + std::to_wstring(cut_number) + L")", true);
    writer.end_line();
    // A result a custom output's mapped placeholder names gets its variable assigned.
    for (const auto& result : measurement_results)
        if (result->registered) {
            // Here value holds the variable's name and key the placeholder, so value #500 and key
            // diameter give "#500 = diameter". Results that are not registered get no line and
            // keep their assigned flag as it was.
            writer.write_string(result->value.to_wstring() + L" = " + result->key, true);
            writer.end_line();
            result->assigned = true;
        }
    return true;
}

int recording_cycle::count(const std::wstring& name) const
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::wstring& call) {
        // The opening bracket keeps a name from matching a longer one that starts the same:
        // "on_tool_list" does not count "on_tool_list_expanded(true)", while
        // "on_tool_list_expanded" does. Matching is case-sensitive.
        return call == name || call.starts_with(name + L"(");
    }));
}

// Meant to be called first in build_parameters: it sets the plane and output flags to true, so a
// cycle that wants them false has to clear them afterwards. Parameter ids 1 and 2 are taken here,
// and a cycle that adds its own goes on from 3.
void build_common(recording_cycle& cycle, const std::wstring& cycle_id, const std::wstring& name,
                  measure_type type, const std::wstring& word)
{
    cycle.id = cycle_id;
    cycle.full_name_ = name;
    cycle.display_name_ = name;
    // The enum value is used as an index, so the key table must keep the order of measure_type and
    // have an entry for each type passed in.
    cycle.strategy_ = measure_type_keys()[static_cast<int>(type)];
    cycle.output_word = word;
    cycle.uses_plane = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = true;
    cycle.results_shown = true;
    cycle.validation_shown = true;
    cycle.add_parameter(std::make_shared<cycle::parameter>(1, L"clearance_height", L"Clearance height", 10.0,
                                                           cycle::limits::unbounded(), 2, cycle::state_default,
                                                           L"", L"", false));
    // Unlike the clearance height, which is unbounded, this distance has non-negative limits and
    // an optional state.
    cycle.add_parameter(std::make_shared<cycle::parameter>(2, L"safety_distance", L"Safety distance", 2.0,
                                                           cycle::limits::non_negative(), 2,
                                                           cycle::state_optional, L"", L"", false));
}

double clearance_height(const probe_cycle& cycle) { return value_of(cycle, L"clearance_height"); }
double safety_distance(const probe_cycle& cycle) { return value_of(cycle, L"safety_distance"); }

}  // namespace probing::testing::double_control_detail
