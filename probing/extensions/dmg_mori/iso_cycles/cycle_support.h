// What the DMG MORI ISO cycles share: identity, the tolerance and tool-offset hooks, the
// posting shift and rotation, the output context and the G10 tool-offset update.
#pragma once

#include "probing/cycle_values.h"
#include "probing/plane_adaptation.h"
#include "probing/probe_cycle.h"
#include "probing/extensions/dmg_mori/output_helpers.h"

#include <string>

namespace probing::third_party::dmg_mori::iso_cycles::detail {

using cycle::integer;
using cycle::parameter_ptr;
using cycle::real;
using cycle::set;

constexpr int format_integer = 1;
constexpr int format_coordinate = 2;
constexpr int format_real = 4;

struct identity {
    const wchar_t* stem;
    const wchar_t* name;
    int picture;
    const wchar_t* help_image;
    const wchar_t* help_text;
    measure_type_entry strategy;
};
// Category, key and number, names (the title by the category), picture, help keys, strategy.
void apply_identity(probe_cycle& cycle, const CycleCategory& category, const identity& values);
bool is_inspection(const probe_cycle& cycle);
// Probe on and off, toolpath and output, the results as asked; in the inspection category the
// tool list and validation too.
void set_sections(probe_cycle& cycle, bool results);
// The work-offset parameter with the package's choices and the controller's default.
parameter_ptr make_work_offset(const probe_cycle& cycle);

// Slot 14: both tolerances enabled while some validation action is not Continue; the tool
// offset automatic while the re-machining jump leads to a group or operation.
void follow_validation(const probe_cycle& cycle, int condition, const parameter_ptr& upper,
                       const parameter_ptr& lower, const parameter_ptr& tool);
// Slot 20: the feedback percent follows the tool offset number's switch.
void follow_tool_offset_switch(int id, bool enabled, const parameter_ptr& feedback);

// The inspection rows, made and appended: position, upper and lower tolerance, tool offset,
// feedback.
void add_inspection_rows(probe_cycle& cycle, parameter_ptr& position, parameter_ptr& upper, parameter_ptr& lower,
                         parameter_ptr& tool, parameter_ptr& feedback);

// The value exists, is not null, and the parameter is mandatory or switched on.
bool is_set(const parameter_ptr& p);
double probe_radius(const probe_cycle& cycle);
double feed(const probe_cycle& cycle);

// The writer and the owning extension's dialect.
output_context context_of(const probe_cycle& cycle, probe_nci_writer& writer);
std::wstring format(probe_nci_writer& writer, double value, int format_id);
// The measuring line's last words, W, Q and R (a number of measurements other than 0), each
// when there; the line's end, the retract to the clearance and probe off.
void write_measuring_line_end(probe_nci_writer& writer, const output_context& context, const parameter_ptr& work_offset,
                              const parameter_ptr& position_tolerance, const parameter_ptr& measurements,
                              double clearance, double feed, bool probe_off);
// "G10 G91 <l_word> P<number> R[[a-b]*f]", then "G90".
void write_tool_offset_update(probe_nci_writer& writer, const wchar_t* l_word, const parameter_ptr& tool,
                              const std::wstring& first, const std::wstring& second, const std::wstring& factor);
// The owner controller's tolerance branch with the scrap and re-machining conditions, when
// some validation action is not Continue, validation is on and both tolerances exist.
void write_tolerance_branch(probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& upper,
                            const parameter_ptr& lower, const std::wstring& scrap, const std::wstring& remachining);

}  // namespace probing::third_party::dmg_mori::iso_cycles::detail
