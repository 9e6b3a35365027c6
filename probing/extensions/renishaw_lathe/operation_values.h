// Parameter values a Renishaw lathe cycle takes from the operation its re-machining jump
// leads to: the first selected operation of the GotoGroup target, or the listed probing
// operation of the GotoOperation target. A target whose host operation is gone counts as
// no target.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle/validation_block.h"

namespace probing::third_party::renishaw_lathe {

// The target's diameter offset number as an integer, when the parameter allows it; without
// a target the parameter is switched off. Other actions change nothing.
void apply_operation_tool_offset(const cycle::validation_block& validation, const cycle::parameter_ptr& tool_offset);
// A target with a turning tool gives 2.0, with a milling tool 1.0, negated unless `positive`;
// any other tool kind assigns nothing. With a target the parameter is switched on; without
// one, or with another action, nothing changes.
void apply_operation_feedback_direction(const cycle::validation_block& validation, bool positive,
                                        const cycle::parameter_ptr& feedback);

}  // namespace probing::third_party::renishaw_lathe
