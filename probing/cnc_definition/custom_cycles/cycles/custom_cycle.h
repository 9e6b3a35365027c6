// The cycle of a user-defined control or extension: its texts are templates whose bracket
// groups hold placeholders of its parameters and built-in variables, and arithmetic.
//
// Templates: a piece of text between "]" is copied, or, from its first "[" not preceded by
// a backslash, expanded as a group. A group's "}"-separated parts hold {name} (a parameter's
// value, or a built-in variable), {name.x} (a vector component), #{name} (1 when the
// parameter is enabled, else 0), ${name} (the parameter's own formatting, expanded when it
// is enabled and always output or its conditions hold; one depth level less) and, in
// expand_value only, &{id.value} (a named value of the custom geometry). A group is then
// evaluated and written in the number format of the result kind (where the NC is written, a
// coordinate group that names no parameter the strategy moves as a position in the real
// format), or copied as it stands when a text placeholder took part. "\]" writes "]" and "\["
// writes "[".
#pragma once

#include "probing/probe_cycle.h"
#include "utility/variant.h"

#include <json/value.h>

#include <memory>
#include <optional>
#include <string>

namespace probing::geometry {
class line;
}

namespace probing::cnc_definition::custom_cycles::cycles {

// Everything the cycle is and offers comes from its cycle object, read leniently: a missing
// or mistyped member reads as the empty text, 0 or false. Only the texts a cycle cannot do
// without ("name", "id", "description"; the texts of parameter, option and result entries)
// must be JSON texts, else the cycle is not made. A member of the wrong type anywhere in its
// definition's form (definition_form.h) makes it write no NC (output_refusal).
class custom_cycle : public probe_cycle {
public:
    custom_cycle(std::wstring definition_id, Json::Value cycle_object, Json::Value settings_object);
    // Over shared objects, both non-null; `definition_file` is named when a member of the
    // definition has the wrong type; `settings_given` tells a "settings" given as null from
    // an absent one; `definition_refusal` refuses the cycle for a member of its definition
    // outside "cycles" and "settings" (definition_member_refusal).
    custom_cycle(std::wstring definition_id, std::shared_ptr<const Json::Value> cycle_object,
                 std::shared_ptr<const Json::Value> settings_object, std::wstring definition_file = {},
                 bool settings_given = false, std::wstring definition_refusal = {});
    ~custom_cycle() override;

    // A new cycle; empty, with a trace line, when "name", "id" or "description" is no JSON
    // text.
    static std::shared_ptr<custom_cycle> create(std::wstring definition_id, Json::Value cycle_object,
                                                Json::Value settings_object);
    // The same over objects the cycle shares (parts of a parsed definition), not copies.
    static std::shared_ptr<custom_cycle> create(std::wstring definition_id,
                                                std::shared_ptr<const Json::Value> cycle_object,
                                                std::shared_ptr<const Json::Value> settings_object,
                                                std::wstring definition_file = {}, bool settings_given = false,
                                                std::wstring definition_refusal = {});
    // definition id, "_", cycle id, "_", category key.
    static std::wstring make_key(const std::wstring& definition_id, const std::wstring& cycle_id,
                                 const CycleCategory& category);
    // A parameter of a "params" entry; empty for a value type outside "float", "int",
    // "string" and "dropdown" (of "float", "int", "string" or "vector" values).
    static std::shared_ptr<cycle::parameter> make_parameter(Json::Value entry);
    static std::shared_ptr<measurement_result> make_result(Json::Value entry);

    // The flags, results and parameters of the cycle object, the controller's work offsets
    // for a cycle of that controller's own definition, then the required-parameter check:
    // false, after an error box "Missing Param:<label>", when a parameter is missing, and
    // false with a trace line when an entry lacks a text it must have.
    bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                          int app_type) override;
    // A fresh cycle sharing the objects: no parameters until build_parameters.
    std::shared_ptr<probe_cycle> create_instance() const override;
    std::shared_ptr<probe_cycle> copy_instance() const override;
    // The parameters the category and the strategy need; false with the label of the first
    // missing one.
    bool check_required_parameters(measure_type strategy, std::wstring& missing_label) const;

    // "tool_offset" takes the length offset number of the tool list's tool when an active
    // "meas_axis_3d" is Z and there is no "angle", else its diameter offset number.
    void on_tool_list_tool_selected(int index) override;
    // With "auto_tool_offset": "tool_offset" is automatic while ReMachining jumps to a group
    // or an operation.
    void on_validation_changed(int condition, int action) override;
    // A custom geometry takes the selection, links, tool plane and toolpath text of the
    // cycle object, and binds its picks.
    void on_geometry_set() override;
    // The geometry into the strategy's parameters; shape-derived choices and the
    // "on_selection" rules only when the user has just picked it.
    void on_geometry_updated(bool picked) override;
    // Every strategy parameter back into the geometry's relative parts (custom geometry:
    // the parameter-to-geometry links).
    void on_parameters_updated() override;
    // The enabled and visible states the current option of every parameter links.
    void on_cycle_data_loaded() override;
    // The edited parameter's linked states, its geometry and the "parameter_updated" rules.
    void on_parameter_input(int id, const std::wstring& key) override;
    // The "state_updated" rules of the switched parameter; always true.
    bool on_parameter_enabled(int id, const std::wstring& key, bool enabled) override;
    // The moves of a built-in strategy through one builder call per feature (its answer), or
    // those of the cycle object's "toolpath" entries for "custom_geometry" (always true);
    // false without moves for any other strategy.
    bool on_generate_toolpath(toolpath& path) override;
    // The automatic tool offset, then the strategy's positions, axes, corners and angles into
    // the frame of the post; false only for a rectangle turned by other than quarter turns.
    bool on_prepare_output() override;
    // Whether the strategy's frame row (on_prepare_output) moves the parameter of the key as a
    // position: the first point and the clearance height, and the second and third points of
    // the strategies that move them.
    static bool moves_as_position(measure_type strategy, const std::wstring& key);
    // Manual entries, probe blocks, cycle moves, the call line, post messages, result lines
    // and the inspection branch, from the cycle object's templates and the definition's
    // "nc_output" and "validation" settings. Always true.
    bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off) override;
    // Each placeholder of the text parameter in the templates the cycle writes (its own formatting
    // where it is switched on; a {name} anywhere, switched on or off), read for what the literal
    // text before it in its block leaves open: a quote, a comment, an argument list, a bracket,
    // or the closing mark of the parameter's own value format.
    std::vector<word_place> word_places(const cycle::parameter& parameter, bool switched_on) const override;
    // The call line, each manual entry and cycle move, the result lines and the branch texts,
    // expanded with their text parameters' values marked, each read beside its twin.
    std::wstring finished_line_refusal() const override;
    std::wstring finished_line_refusal(const cycle::parameter& parameter, const utility::variant& value) const override;

    // Writes the pieces of the output through the writer (output_composer.h).
    class output_composer;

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

private:
    // What cycle_json and settings_json refer to; shared with the definition and every
    // instance made from this cycle.
    std::shared_ptr<const Json::Value> cycle_object_;
    std::shared_ptr<const Json::Value> settings_object_;

public:
    const Json::Value& cycle_json;
    const Json::Value& settings_json;
    const std::wstring definition_id;
    // The file the definition was read from; empty when not known.
    const std::wstring definition_file;
    const bool settings_given;
    const std::wstring definition_refusal;

private:
    std::shared_ptr<cycle::parameter> parameter_by_id(int parameter_id) const;
    // The trigger "parameter_updated" or "state_updated" (with the new switch state).
    void run_action_rules(const std::string& trigger, const cycle::parameter& watched, bool enabled);
    // The geometry follows one parameter, by its key and the strategy.
    void write_to_geometry(const cycle::parameter& p);
    // A "point_3d" line's start at the safety distance from its end, towards the start
    // parameters.
    void place_start_at_safety_distance(geometry::line& line);
    void apply_linked_states(const cycle::parameter& p);
    // The expanded template read by the target's kind: a real, an integer or an option
    // index; nothing when it holds no such number.
    std::optional<utility::variant> expanded_value(const std::string& text, const cycle::parameter& target);
};

}  // namespace probing::cnc_definition::custom_cycles::cycles
