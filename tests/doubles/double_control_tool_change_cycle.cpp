/*
 * Defines a cycle that writes NC text at four posting points: before and after the tool change,
 * after the coordinates and after the operation. Three of the hooks share one helper for their
 * line; the coordinates hook extends the base class output with probe switching lines and a
 * validation block. build_parameters sets the flags that go with these hooks.
 */
#include "doubles/double_control_tool_change_cycle.h"

#include "operations/output/output_generation.h"
#include "probing/output/probe_nci_writer.h"

namespace probing::testing {

namespace {

// Records the hook and writes its line in one step, so the record and the NC text stay in the same
// order. BEFORE with cut number 2 gives "(DOUBLE BEFORE 2)".
bool write_hook_line(double_control_detail::recording_cycle& cycle, probe_nci_writer& writer, const wchar_t* hook,
                     const wchar_t* word)
{
    cycle.calls.push_back(hook);
    writer.write_line(std::wstring(L"(DOUBLE ") + word + L" " + std::to_wstring(cycle.cut_number) + L")");
    return true;
}

}  // namespace

double_control::tool_change_cycle::tool_change_cycle() { id = cycle_id; }

bool double_control::tool_change_cycle::build_parameters(const cnc_definition_ptr&, const extension_ptr&, int)
{
    double_control_detail::build_common(*this, cycle_id, L"Double tool change", measure_type::point_one_axis,
                                        L"TOOL_CHANGE");
    // The fourth flag, output_after_coordinates, is already set by build_common.
    output_before_tool_change = true;
    output_after_tool_change = true;
    output_after_operation = true;
    auto x = make_measurement_result(1, L"x", L"X", false);
    // Both results get a fixed output variable, numbered outside the controller's own range of 500
    // to 600.
    x->set_output(L"#135");
    auto x_error = make_measurement_result(2, L"x_error", L"X error", true);
    x_error->set_output(L"#136");
    // Assigns the list rather than appending, so exactly these two results remain even if
    // parameters are built again.
    measurement_results = {x, x_error};
    return true;
}

std::shared_ptr<probe_cycle> double_control::tool_change_cycle::create_instance() const
{
    return std::make_shared<tool_change_cycle>();
}

std::shared_ptr<probe_cycle> double_control::tool_change_cycle::copy_instance() const { return std::make_shared<double_control::tool_change_cycle>(*this); }

bool double_control::tool_change_cycle::on_output_before_tool_change(probe_nci_writer& writer)
{
    return write_hook_line(*this, writer, L"on_output_before_tool_change", L"BEFORE");
}

bool double_control::tool_change_cycle::on_output_after_tool_change(probe_nci_writer& writer)
{
    return write_hook_line(*this, writer, L"on_output_after_tool_change", L"AFTER");
}

bool double_control::tool_change_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on,
                                                                    bool probe_off)
{
    if (probe_on)
        writer.write_line(L"(DOUBLE PROBE ON)");
    // Called by its class name to reach the base version, which records the call and writes the
    // "(DOUBLE TOOL_CHANGE n)" line and the assignments. They land between the probe on and probe
    // off lines when both flags are set.
    recording_cycle::on_output_after_coordinates(writer, probe_on, probe_off);
    if (probe_off)
        writer.write_line(L"(DOUBLE PROBE OFF)");
    writer.validation_start();
    for (int condition = 0; condition < cycle::validation_condition_count; ++condition) {
        // block_of picks the block for this condition, and the same number then indexes its
        // entries, so conditions kept in different blocks still come out in one run in ascending
        // order. The options must stay between validation_start and validation_end.
        const cycle::validation_entry& entry = block_of(*this, condition).entries[condition];
        writer.validation_option(entry.action, entry.goto_id);
    }
    writer.validation_end();
    return true;
}

bool double_control::tool_change_cycle::on_output_after_operation(probe_nci_writer& writer)
{
    return write_hook_line(*this, writer, L"on_output_after_operation", L"END");
}

}  // namespace probing::testing
