// A cycle's parameter values and states into its rows, as the Cycle page and the cycle
// editor's Preview page refresh them.
#pragma once

#include <memory>
#include <vector>

class ParameterField;
namespace probing {
class probe_cycle;
}

struct parameter_rows_refreshed {
    bool additional = false;  // some row is an additional input
    bool relayout = false;    // a row's check box was shown or hidden
};

// Per row: the value, the check box by the enabled flag, the input and "Automatic" enabled,
// the shown flag, "Automatic" in place of the input for an automatic parameter, the check box
// shown exactly for an optional parameter.
parameter_rows_refreshed refresh_parameter_rows(std::vector<std::unique_ptr<ParameterField>>& rows,
                                                const probing::probe_cycle& cycle);
