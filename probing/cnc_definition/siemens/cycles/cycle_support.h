// What the Siemens measuring cycles share beyond their identity: plain readings of their
// parameters, the probe radius, the category tests and the frame of their NC text.
#pragma once

#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cycle/parameter.h"

#include <functional>
#include <string>
#include <utility>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::siemens_detail {

using cycle::parameter_ptr;

// The value as a number; 0 for an empty role or a null value.
double real(const parameter_ptr& p);
int integer(const parameter_ptr& p);
// Through `set_value`; nothing for an empty role.
void set(const parameter_ptr& p, const utility::variant& value);

bool is_inspection(const probe_cycle& cycle);
bool is_detection(const probe_cycle& cycle);
// The probe's corner radius, else half its diameter.
double probe_radius(const probe_cycle& cycle);

// In effect and holding the value.
bool is_value(const parameter_ptr& p, int value);

// The writer at the version index of the cycle's controller.
cnc_definition::siemens::cycle_writer writer_for(const probe_cycle& cycle, probe_nci_writer& writer);
// The rotation block (for an angle above 1e-9), the probe-on lines, the body, the probe-off
// lines and the closing rotation block.
void write_framed(const probe_cycle& cycle, cnc_definition::siemens::cycle_writer& writer,
                  const std::function<void()>& body);

// The scrap and the re-machining condition from the formatted upper and lower tolerance.
using tolerance_conditions =
    std::function<std::pair<std::wstring, std::wstring>(const std::wstring& upper, const std::wstring& lower)>;
// The controller's tolerance branch on the tolerances in the real format. Nothing without a
// controller, without either tolerance parameter or while the block is not in use; left out
// with a trace line when a tolerance has no value.
void write_tolerance_branch(const probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& upper,
                            const parameter_ptr& lower, const tolerance_conditions& conditions);

}  // namespace probing::siemens_detail
