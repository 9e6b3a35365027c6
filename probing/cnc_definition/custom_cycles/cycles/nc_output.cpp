/*
 * Writes the NC lines of a custom cycle through one writer, so the order of the calls is the order
 * of the lines. The "pre" entries and moves come around the probe-on block, then the call built
 * from the enabled parameters, then the "post" moves and entries around the probe-off block.
 * Result lines and the tolerance branch close the output. Templates come from cycle_json, while
 * output_composer takes the layout options from settings_json.
 */
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/custom_cycles/cycles/output_composer.h"
#include "probing/cnc_definition/custom_cycles/cycles/template_expansion.h"
#include "probing/cnc_definition/custom_cycles/cycles/tolerance_branch.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/posting_services.h"
#include "probing/output/probe_nci_writer.h"
#include "utility/text.h"

#include <json/value.h>

#include <windows.h>

namespace probing::cnc_definition::custom_cycles::cycles {

namespace {

std::wstring wide(const std::string& text)
{
    return utility::to_wstring(text, CP_UTF8);
}

// The lines of "manualEntries" or "cycleMoves" of the type ("pre" or "post", exactly) whose
// conditions hold: each template expanded, its runs of blanks cut to one when asked.
void write_entry_lines(probe_nci_writer& writer, const custom_cycle& cycle, const char* list, const char* template_key,
                       const std::string& type, bool remove_multiple_spaces)
{
    for (const Json::Value* entry : elements(member(cycle.cycle_json, list))) {
        if (member_text(*entry, "type") != type ||
            !custom_cycle::output_conditions_hold(member(*entry, "conditions"), writer, true, cycle, true))
            continue;
        const written_line line =
            expand_written(member_text(*entry, template_key), writer, 2, cycle, expansion_twin::output);
        writer.write_sequence_number();
        write_expanded(writer, line, false, remove_multiple_spaces);
        writer.end_line();
    }
}

}  // namespace

// written_lines in finished_lines.cpp builds these lines a second time to check the text values. A
// change to the order, conditions or layout here has to be made there as well. The result is true
// whatever was written.
bool custom_cycle::on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off)
{
    const bool alignment = category.key == CycleCategory::alignment().key;
    const bool datum = category.key == CycleCategory::datum().key;
    output_composer composer(writer, settings_json);
    const bool collapse = composer.remove_multiple_spaces;

    write_entry_lines(writer, *this, "manualEntries", "entry", "pre", collapse);
    composer.write_probe_on(probe_on);
    write_entry_lines(writer, *this, "cycleMoves", "move", "pre", collapse);

    writer.write_sequence_number();
    composer.write_macro_call();
    composer.write_start(member_wide_text(cycle_json, "outputStart"));
    for (const auto& p : parameters) {
        if (!p->enabled)
            continue;
        // always_outputted is tested first, so the conditions of such a parameter are not
        // evaluated at all.
        if (!p->always_outputted &&
            !output_conditions_hold(p->conditions(), writer, false, *this, p->all_conditions_must_be_valid))
            continue;
        // Tested after the conditions, which are therefore evaluated even for a parameter that
        // writes nothing here. A condition can draw a label, so moving this test up could change
        // the labels that follow.
        if (p->only_when_formatted)
            continue;
        composer.write_text(
            expand_written(utility::to_utf8(p->formatting), writer, p->value_kind, *this, expansion_twin::output));
    }
    composer.write_text(member_wide_text(cycle_json, "outputEnd"));
    writer.end_line();

    if (alignment)
        writer.set_rotary_axis_updated();
    // Both categories report the work offset to the writer, and only alignment reports the rotary
    // axis. A cycle without a "work_offset" parameter reports no offset.
    if (alignment || datum) {
        if (const cycle::parameter_ptr work_offset = find_parameter(L"work_offset")) {
            writer.set_datum_updated(work_offset->value);
            writer.set_work_offset_updated(work_offset->value);
        }
    }

    write_entry_lines(writer, *this, "cycleMoves", "move", "post", collapse);
    composer.write_probe_off(probe_off);
    write_entry_lines(writer, *this, "manualEntries", "entry", "post", collapse);
    composer.write_result_lines(measurement_results, *this);

    if (validation_shown) {
        const Json::Value& templates = member(cycle_json, "validation");
        const auto expanded = [&](const char* key) {
            return wide(expand_output(member_text(templates, key), writer, 2, *this, 3));
        };
        // All three texts are expanded, in this order, before the control is known, even where the
        // third is not used afterwards.
        const std::wstring scrap = expanded("validation_scrap");
        const std::wstring remachining = expanded("validation_remachining");
        const std::wstring within = expanded("validation_within");
        if (const cnc_definition_ptr controller = cnc_definition()) {
            // A control other than the one that defines the cycle writes the branch in its own way
            // and is given no text for the within case. With no control at all, no branch is
            // written.
            if (controller->id == definition_id)
                write_tolerance_branch(writer, validation, scrap, remachining, within, settings_json);
            else
                controller->output_tolerance_branch(writer, operation_id(), cut_number, validation, scrap,
                                                    remachining);
        }
    }
    return true;
}

}  // namespace probing::cnc_definition::custom_cycles::cycles
