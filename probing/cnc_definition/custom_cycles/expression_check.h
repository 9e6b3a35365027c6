// Whether every bracketed expression of a cycle text can be evaluated, each parameter
// reference standing for 0.
#pragma once

#include <string>

namespace probing::cnc_definition::custom_cycles {

// The text is cut at every "]"; a piece ending in a backslash is escaped and skipped. A piece's
// expression runs from its opening "[" (the first one not preceded by a backslash when the
// piece holds "\[", else the first) to its end; "{name}", also unclosed, becomes "0". False at
// the first expression the evaluator rejects; nothing escapes. With `signed_numbers` a group is
// read as a side of a condition reads its groups, with signs (evaluate_signed_expression).
bool check_bracketed_expressions(const std::string& text, bool signed_numbers = false);

}  // namespace probing::cnc_definition::custom_cycles
