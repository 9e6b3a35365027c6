/*
 * Small readings of parameters and cycle state, plus the two wrappers that the feature output
 * places around its NC text. The readings turn an empty role or a null value into zero or false,
 * so callers need no test of their own. write_framed encloses a body between rotation and probe
 * switching, and write_tolerance_branch hands the finished conditions to the controller.
 */
#include "probing/cnc_definition/siemens/cycles/cycle_support.h"

#include "probing/cnc_definition/base.h"
#include "probing/cnc_definition/branch_writer.h"
#include "probing/cnc_definition/siemens/call_support.h"
#include "probing/cnc_definition/siemens/controller_access.h"
#include "probing/log_format.h"
#include "probing/output/probe_nci_writer.h"
#include "probing/probe_cycle.h"

#include <cmath>

namespace probing::siemens_detail {

double real(const parameter_ptr& p) { return p && !p->value.is_null() ? p->value.to_double() : 0.0; }

int integer(const parameter_ptr& p) { return p && !p->value.is_null() ? p->value.to_int() : 0; }

void set(const parameter_ptr& p, const utility::variant& value)
{
    if (p)
        p->set_value(value);
}

bool is_inspection(const probe_cycle& cycle) { return cycle.category.key == CycleCategory::inspection().key; }

bool is_detection(const probe_cycle& cycle) { return cycle.category.key == CycleCategory::detection().key; }

double probe_radius(const probe_cycle& cycle) { return cycle.operation_tool.effective_radius(); }

bool is_value(const parameter_ptr& p, int value)
{
    // A null here means there is nothing in effect to compare, so the answer is false even for
    // value 0; reading through integer() would make a null look like a match for 0.
    const utility::variant active = cycle::active_value(p);
    return !active.is_null() && active.to_int() == value;
}

cnc_definition::siemens::cycle_writer writer_for(const probe_cycle& cycle, probe_nci_writer& writer)
{
    return {version_index(siemens_controller(cycle)), writer};
}

void write_framed(const probe_cycle& cycle, cnc_definition::siemens::cycle_writer& writer,
                  const std::function<void()>& body)
{
    const double turn = cycle.output_frame().turn();
    // One flag decides both the opening and the closing block, so a rotation that was written is
    // also reset to 0. A rounding remnant such as 1e-12 writes neither.
    const bool rotated = std::fabs(turn) > 1e-9;
    if (rotated)
        writer.write_rotation(turn);
    writer.write_probe_on();
    body();
    writer.write_probe_off();
    if (rotated)
        writer.write_rotation(0.0);
}

void write_tolerance_branch(const probe_cycle& cycle, probe_nci_writer& writer, const parameter_ptr& upper,
                            const parameter_ptr& lower, const tolerance_conditions& conditions)
{
    const cnc_definition_ptr controller = cycle.cnc_definition();
    if (!controller || !upper || !lower || !cnc_definition::writes_branch(cycle.validation))
        return;
    // Tested before formatting, so neither condition is ever built around a missing number.
    if (upper->value.is_null() || lower->value.is_null()) {
        log_format(L"Siemens cycle %s: tolerance branch left out, a tolerance has no value\n", cycle.id);
        return;
    }
    // The pair is ordered scrap first, re-machining second, and is passed on in that order; a
    // callback that swaps them would exchange the two outcomes.
    const auto [scrap, remachining] =
        conditions(writer.format_value(upper->value, real_format), writer.format_value(lower->value, real_format));
    controller->output_tolerance_branch(writer, cycle.operation_id(), cycle.cut_number, cycle.validation, scrap,
                                        remachining);
}

}  // namespace probing::siemens_detail
