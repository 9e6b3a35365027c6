// The one implementation behind the expansion and condition twins of custom_cycle.
#pragma once

#include "probing/output/written_observer.h"

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing
namespace probing::cycle {
class parameter;
}
namespace utility {
class variant;
}

namespace probing::cnc_definition::custom_cycles::cycles {

// expand_value also knows &{id.value}; each twin tests conditions and applies value formats
// through its own twin.
enum class expansion_twin { output, value };

// With `signed_groups` each group is evaluated as a side of a condition is, with the signs of its
// values (evaluate_condition_side). A group is written in the format of `result_kind`.
std::string expand_template(const std::string& text, probe_nci_writer& writer, int result_kind,
                            const probe_cycle& cycle, int depth, expansion_twin twin, bool signed_groups = false);

// A template expanded to be written: the texts between the numbers its groups write, and those
// numbers, each with its format id, the group's result kind. A group of a coordinate (kind 2)
// that names no parameter the strategy moves as a position (custom_cycle::moves_as_position) is
// a size or a value: its role says so.
struct written_number {
    double value;  // the group's expression of its placeholders' texts, as written
    // The same of the real parameters' values as held, before the post rounds them, where the two
    // can differ past the coordinates' range; else `value`.
    double held;
    int format_id;
    written_role role;
};
struct written_line {
    std::vector<std::string> texts;  // one more than the numbers: before, between and after them
    std::vector<written_number> numbers;
};
written_line expand_written(const std::string& text, probe_nci_writer& writer, int result_kind,
                            const probe_cycle& cycle, expansion_twin twin);
// The line's texts and numbers (each through write_word, glued to the text before it), the first
// piece after a blank unless `no_space`; the texts with their runs of blanks cut to one when
// `collapse`. A line of no number is its text alone, as write_string writes it. A number is
// range-checked by its value held, as every cycle's word is checked before the post's format
// rounds it, so that the OK, which writes in no post's formats, and the post refuse alike.
void write_expanded(probe_nci_writer& writer, const written_line& line, bool no_space, bool collapse = false);

// The expansion for reading a finished line: each value of a text parameter that takes a bare
// word stands between the marks below, "\x02KEY\x1FVALUE\x03", and the label numbers read 0,
// so that it takes no label of the pool and writes nothing.
constexpr char text_start = '\x02';
constexpr char text_key_end = '\x1F';
constexpr char text_end = '\x03';
// With a candidate, only its parameter's value is marked, and that value is `value` in place of the
// parameter's own.
struct marked_candidate {
    const cycle::parameter* parameter;
    const utility::variant* value;
};
std::string expand_marked(const std::string& text, probe_nci_writer& writer, int result_kind, const probe_cycle& cycle,
                          expansion_twin twin, const marked_candidate* candidate = nullptr);
// Expressions are expanded with `depth`: 1 for a list tested on its own, and never more
// than the depth left under the ${name} whose conditions are tested, so that conditions
// that name their own parameter cannot recurse without end.
// A side is read with the signs of its numbers (evaluate_condition_side); one the evaluator
// refuses reads 0. When `refused` is given, it also receives that side, and so does a side that
// is not wholly one expression (evaluate_whole_condition_side) or holds a group the evaluator
// refuses (check_bracketed_expressions).
struct refused_side {
    const Json::Value* condition;
    const char* key;  // "expression1" or "expression2"
};
bool conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                     const probe_cycle& cycle, bool all_must_hold, int depth, expansion_twin twin,
                     std::vector<refused_side>* refused = nullptr);

}  // namespace probing::cnc_definition::custom_cycles::cycles
