// Controller variables for measurement results: numbers handed out from the active
// controller's variable ranges, written as prefix + number + suffix. One pool: a variable
// handed out is one no registered result holds; results with one key share the variable of
// the first registered one; a cycle read again takes again the variables it was handed out.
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

    // While one is open, operations load: a result registered without a variable waits for
    // one. When the last one closes the waiting results are handed theirs, after every variable
    // the loaded results hold has been taken; one the ranges give none is not registered.
    class load_scope {
    public:
        explicit load_scope(VariableRegistry& registry);
        ~load_scope();
        load_scope(const load_scope&) = delete;
        load_scope& operator=(const load_scope&) = delete;

    private:
        VariableRegistry& registry_;
    };

    // Registers the result; one without a variable is given one (assign_variable). False, not
    // registered, when none can be given. A stored variable is kept whatever the ranges are.
    bool add(const result_ptr& result);
    // True when the object was registered.
    bool remove(const result_ptr& result);
    // Afterwards the registry holds each one of `results` that writes its line (ticked, or one
    // its cycle cannot do without) once and none of the others; one it held already keeps its
    // place and its variable, the others are added.
    void hold_selected(const std::vector<result_ptr>& results);
    // Adds each of `results` that it does not hold.
    void add_missing(const std::vector<result_ptr>& results);
    void remove_cycle(int operation_id, int cut_number);
    void remove_operation(int operation_id);
    // Refuses a pair with a negative min, max below min, or an end inside a listed range; true
    // when none was refused. The first accepted range makes the registry ready.
    bool add_ranges(const std::vector<range>& pairs);
    // Continues after the largest registered variable number.
    void renumber();
    // The variables a cycle names in its own parameters (a branch's variable, a tool number
    // written as a variable, as the user typed them), in place of those it named before: no
    // result is handed one of them. A text names each variable of the form inside it ("T#600"
    // names #600).
    void name_variables(int operation_id, int cut_number, const std::vector<std::wstring>& texts);
    // The variables the cycle named last.
    const std::vector<std::wstring>& named_variables(int operation_id, int cut_number) const;
    // The next variable of the ranges that no registered result holds: a range (min, max)
    // gives min to max - 1, after the last range the numbering starts again at the first. The
    // int -1 when nothing can be handed out.
    utility::variant next_variable();
    // Registers the result with a variable of its own (never one of a result with its key);
    // false when none is left.
    bool add_own(const result_ptr& result);
    // The variable of the first registered result with the same key, else the one handed out
    // before to the result's operation, cut and key while no registered result holds it, else
    // the next one.
    bool assign_variable(const result_ptr& result);
    // The digits between prefix and suffix of the result's variable; -1 when it has none, they
    // do not match, or the digits do not fit an int.
    int variable_number(const result_ptr& result) const;
    // A load_scope is open.
    bool loading() const { return loads_open_ > 0; }
    // Back to the state at creation.
    void reset();
    // The registry as a program of its own starts from it: what this one holds, no load open
    // and no result waiting.
    VariableRegistry settled() const;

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
    // What the registered results hold: their numbers, their texts and, by key, the variable
    // of the first one of each key.
    struct held_variables;
    held_variables held() const;
    // The number of a text that is prefix, digits and suffix whole; -1 otherwise.
    int number_of(const std::wstring& text) const;
    void note(held_variables& held, const result_ptr& result) const;
    utility::variant next_free(const held_variables& held);
    bool assign_from(const result_ptr& result, const held_variables& held);
    // Gives each waiting result its variable, those taking one back first; the others are
    // dropped.
    void hand_out();

    std::map<grant, std::wstring> granted_;
    // The variables named by each operation's cycles, by (operation, cut).
    std::map<std::pair<int, int>, std::vector<std::wstring>> named_;
    int loads_open_ = 0;
    // A result was registered without a variable while a load was open.
    bool waiting_ = false;
};
