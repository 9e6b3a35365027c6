// Controller variables for measurement results: numbers handed out from the active
// controller's variable ranges, written as prefix + number + suffix. Results with one key
// share the variable of the first registered one; a cycle read again takes again the
// variables it was handed out.
#pragma once

#include "utility/variant.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace probing {
struct measurement_result;
}

class VariableRegistry {
public:
    using result_ptr = std::shared_ptr<probing::measurement_result>;
    using range = std::pair<std::int32_t, std::int32_t>;  // inclusive (min, max)

    // Registers the result; one without a variable is given one (assign_variable). False, not
    // registered, when none can be given. A stored variable is kept whatever the ranges are.
    bool add(const result_ptr& result);
    // True when the object was registered.
    bool remove(const result_ptr& result);
    // Afterwards the registry holds each enabled one of `results` once and none of the others;
    // one it held already keeps its place and its variable, the others are added.
    void hold_enabled(const std::vector<result_ptr>& results);
    void remove_cycle(int operation_id, int cut_number);
    void remove_operation(int operation_id);
    // Refuses a pair with a negative min, max below min, or an end inside a listed range; true
    // when none was refused. The first accepted range makes the registry ready.
    bool add_ranges(const std::vector<range>& pairs);
    // Continues after the largest registered variable number.
    void renumber();
    // A range (min, max) gives min to max - 1; after the last range numbering starts again at
    // the first. The int -1 when nothing can be handed out.
    utility::variant next_variable();
    // Registers the result with a variable of the ranges that no registered result holds,
    // looked for from the next number on (max excluded as ever); false when every one is held.
    bool add_own(const result_ptr& result);
    // The variable of the first registered result with the same key, else the one handed out
    // before to the result's operation, cut and key while no registered result holds it, else
    // the next one.
    bool assign_variable(const result_ptr& result);
    // The digits between prefix and suffix of the result's variable; -1 when it has none, they
    // do not match, or the digits do not fit an int.
    int variable_number(const result_ptr& result) const;
    // Back to the state at creation.
    void reset();

    std::wstring controller_id;
    std::wstring prefix;
    std::wstring suffix;
    std::int32_t active_range = -1;
    std::int32_t next_number = -1;
    // A variable was asked of the ranges (next_variable, add_own) since the registry was made:
    // only then has it read them.
    bool asked_ranges = false;
    std::vector<range> ranges;
    std::vector<result_ptr> results;

private:
    struct grant {
        int operation_id;
        int cut_number;
        std::wstring key;
        auto operator<=>(const grant&) const = default;
    };
    std::map<grant, std::wstring> granted_;
};
