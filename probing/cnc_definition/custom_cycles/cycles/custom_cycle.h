// The cycle of a user-defined control or extension: its texts are templates whose bracket
// groups hold placeholders of its parameters and built-in variables, and arithmetic.
//
// Templates: a piece of text between "]" is copied, or, from its first "[" not preceded by
// a backslash, expanded as a group. A group's "}"-separated parts hold {name} (a parameter's
// value, or a built-in variable), {name.x} (a vector component), #{name} (1 when the
// parameter is enabled, else 0), ${name} (the parameter's own formatting, expanded when it
// is enabled and always output or its conditions hold; one depth level less) and, in
// expand_value only, &{id.value} (a named value of the custom geometry). A group is then
// evaluated and written in the number format of the result kind, or copied as it stands
// when a text placeholder took part. "\]" writes "]" and "\[" writes "[".
#pragma once

#include "app/variant.h"
#include "probing/probe_cycle.h"

#include <string>

namespace Json {
class Value;
}

namespace probing::cnc_definition::custom_cycles::cycles {

class custom_cycle : public probe_cycle {
public:
    // The expanded template; kinds are number format ids; depth 3 for output lines and
    // hooks, 1 for condition expressions. expand_output serves posting, expand_value editing
    // and the toolpath. Never throws.
    static std::string expand_output(const std::string& text, probe_nci_writer& writer, int result_kind,
                                     const probe_cycle& cycle, int depth);
    static std::string expand_value(const std::string& text, probe_nci_writer& writer, int result_kind,
                                    const probe_cycle& cycle, int depth);

    // The text of a built-in variable (the names of builtin_variable_names); the empty text
    // for any other name and for "Cycle_Output_Next_Label_Number", which the expansion
    // handles. Numbers in the writer's number format 2, constants with 10 decimals, label
    // numbers in decimal digits. The "Next" label names take a number from the posting
    // label pool.
    static std::string builtin_variable(const std::string& name, const probe_nci_writer& writer,
                                        const probe_cycle& cycle);
    // The digits of a new label ("Cycle_Next_Label_Number_As_String") or of the pool's next
    // one ("Cycle_Current_Label_Number_As_String"); empty for any other name.
    static std::string label_number_text(const std::string& name);

    // A condition list (an array, or an object's members in key order) of objects with
    // "expression1", "equality" and "expression2": both expressions expanded (number format
    // 2, depth 1) and evaluated, then compared with a relative tolerance by ">", "<", "=",
    // "!=", ">=" or "<=". Any other "equality" makes the whole list false. `empty_result`
    // answers a list without entries; `all_must_hold` asks for every entry, else for one.
    static bool output_conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                                       const probe_cycle& cycle, bool all_must_hold);
    static bool value_conditions_hold(const Json::Value& conditions, probe_nci_writer& writer, bool empty_result,
                                      const probe_cycle& cycle, bool all_must_hold);

    // A parameter's own value format applied to the value (value_format.h); empty when the
    // pattern does not fit the kind.
    static std::string apply_output_format(const std::wstring& pattern, utility::variant value, int kind);
    static std::string apply_value_format(const std::wstring& pattern, utility::variant value, int kind);
};

}  // namespace probing::cnc_definition::custom_cycles::cycles
