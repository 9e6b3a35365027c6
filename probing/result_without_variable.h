// A result whose line the cycle writes must hold a variable: its assignment has no target
// otherwise. The pool leaves a result without one when the control's ranges give none.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace probing::cnc_definition {
class base;
}

namespace probing {

struct measurement_result;
class probe_cycle;

// The cycle's results that write their line: the ticked ones and those the cycle cannot do
// without.
std::vector<std::shared_ptr<measurement_result>> results_writing_line(const probe_cycle& cycle);

// The control's variable ranges as the boxes name them: "variable range 5 to 5",
// "variable ranges 600 to 699 and 800 to 899".
std::wstring variable_ranges_text(const cnc_definition::base& control);
// "no variable of its variable range 5 to 5 is left for the result 'KEY'".
std::wstring no_variable_left(const probe_cycle& cycle, const std::wstring& key);
// Why the cycle writes no NC: its first result that writes its line (ticked, or one the
// cycle cannot do without) and holds no variable. Empty when each holds one.
std::wstring result_without_variable(const probe_cycle& cycle);

}  // namespace probing
