// The tool offset a re-machining jump of a tolerance validation leads to.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle/validation_block.h"

namespace probing::cycle {

// For the ReMachining entry's GotoGroup (the first selected operation of the group) or
// GotoOperation (the listed probing operation of the id): the operation's diameter or length
// offset number becomes the parameter's value when its check allows it; without such an
// operation the parameter is switched off. Other actions change nothing.
void set_remachining_tool_offset(const validation_block& tolerance, const parameter_ptr& tool_offset, bool diameter);

}  // namespace probing::cycle
