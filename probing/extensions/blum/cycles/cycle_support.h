// What the Blum cycles share: their identity, the parameters every cycle makes with the same
// help keys, the output context, the stylus radius and tip reference, the probe-on and
// probe-off lines, and the tolerance validation test.
#pragma once

#include "probing/cycle_values.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/blum/macro_output.h"

#include <initializer_list>

namespace probing::third_party::blum::cycles::detail {

using cycle::integer;
using cycle::parameter_ptr;
using cycle::real;
using cycle::set;

struct identity {
    const wchar_t* stem;
    const wchar_t* display_name;
    const wchar_t* title;  // what the full name is made of
    int picture;
    const wchar_t* help_image;
    const wchar_t* help_text;
};
// Category, key and number, names, picture and display keys.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values);
bool is_category(const probe_cycle& cycle, const CycleCategory& category);

parameter_ptr make_meas_direction();
parameter_ptr make_meas_height();
// On, not switchable.
parameter_ptr make_safety_distance();
parameter_ptr make_clearance_height();
// With the owning controller's work-offset choices and default.
parameter_ptr make_work_offset(const probe_cycle& cycle);

// The writer, the kind of the cycle's extension and the macro version.
BlumMacroOutput output_of(const probe_cycle& cycle, probe_nci_writer& writer);
double stylus_radius(const probe_cycle& cycle);
// The owning controller's tip-reference flag; on without a controller.
bool tip_reference(const probe_cycle& cycle);
// The post's probe-on or probe-off lines.
void write_probe_on(probe_nci_writer& writer);
void write_probe_off(probe_nci_writer& writer);
// The tolerance validation is expanded and some action is not Continue.
bool validation_in_use(const probe_cycle& cycle);

// The tolerance parameters of the width and 4-point diameter cycles.
struct tolerance_slots {
    parameter_ptr tool_offset;  // "tool_adjust_offset_number"
    parameter_ptr upper;        // "validation_upper_tolerance"
    parameter_ptr lower;        // "validation_lower_tolerance"
};
// The tool-list tool's number into the tool offset.
void take_tool_list_tool(const probe_cycle& cycle, const tolerance_slots& slots);
// The limits enabled while the validation is in use; the ReMachining entry makes the tool
// offset automatic for a jump to a group or an operation.
void follow_validation(const probe_cycle& cycle, const tolerance_slots& slots, int entry);
// The variable a tolerance condition tests: "VC[VC111+n]" on okuma, else "#[#111+n]" (every
// macro version).
std::wstring condition_variable(const BlumMacroOutput& output, int slot);
// The owning controller's tolerance branch, while the validation is in use and both limits
// exist: outside, scrap below the lower limit and re-machining above the upper one; inside the
// other way round. Each result slot is tested; several are joined by "OR" in brackets.
void write_limit_branch(const probe_cycle& cycle, probe_nci_writer& writer, const BlumMacroOutput& output,
                        const tolerance_slots& slots, bool outside, std::initializer_list<int> result_slots);

}  // namespace probing::third_party::blum::cycles::detail
