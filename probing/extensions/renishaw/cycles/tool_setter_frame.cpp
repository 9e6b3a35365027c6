/*
 * Sets up the tool-setter cycles and writes their output as one macro block followed by its result
 * lines, the breakage branch and the goto option. The settings fill the cycle's measurement
 * results, and the output later turns that same list into result lines, so the settings must come
 * first. The two refusals show an error box and hand back false, so a caller can return their
 * result directly.
 */
#include "probing/extensions/renishaw/cycles/tool_setter_frame.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/renishaw/cycle_identity.h"
#include "probing/extensions/renishaw/cycles/cycle_rows.h"
#include "probing/extensions/renishaw/cycles/output_helpers.h"
#include "probing/extensions/renishaw/macro_call_writer.h"
#include "probing/extensions/renishaw/result_makers.h"

namespace probing::third_party::renishaw::cycles {

void make_tool_setter_settings(probe_cycle& cycle, bool results_always)
{
    const bool breakage = results_always || in_category(cycle, tool_breakage_category());
    cycle.goto_option_shown = true;
    cycle.output_after_coordinates = true;
    cycle.tool_list_shown = true;
    cycle.tool_breakage_shown = breakage;
    cycle.results_shown = breakage;
    // Emptied first, so a repeated call still leaves one result in the list.
    cycle.measurement_results.clear();
    cycle.measurement_results.push_back(make_result_out_of_tolerance());
}

void write_tool_setter_output(probe_cycle& cycle, probe_nci_writer& writer, int program,
                              const std::function<void(const macro_call_writer&)>& words)
{
    const macro_call_writer out = cycle_writer(cycle, writer);
    writer.write_sequence_number();
    out.write_macro_call(program);
    words(out);
    // The block must be closed here, because the result lines and the branch follow as lines of
    // their own.
    writer.end_line();
    out.assign_result_variables(cycle.measurement_results, variant(), false);
    const auto controller = cycle.cnc_definition();
    // Without a controller, or when the validation asks for no branch, the goto option follows the
    // result lines directly.
    if (controller && cnc_definition::writes_branch(cycle.tool_breakage_validation)) {
        const std::wstring status = out.probe_status_variable();
        controller->output_tool_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number,
                                                 cycle.tool_breakage_validation,
                                                 condition_text(status, L"EQ", out.tool_check_value()),
                                                 condition_text(status, L"NE", out.tool_check_value()));
    }
    write_goto_option(out, cycle);
}

bool refuse_as_required(const wchar_t* caption_key)
{
    show_cycle_error(caption_key, L"Parameter is required for current tool setter option");
    return false;
}

bool refuse_as_invalid()
{
    show_cycle_error(L"Invalid", L"Invalid parameter for currently selected tool setter option.");
    return false;
}

}  // namespace probing::third_party::renishaw::cycles
