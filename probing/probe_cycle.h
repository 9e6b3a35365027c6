// The base of every measuring cycle: identity, tools, parameters, results, validation
// blocks, plane and geometry, the flags that tell the dialog which sections to show, and the
// lifecycle hooks whose default bodies write one trace line each.
//
// Members are public and keep their names, except where an operation has the same name:
// those members carry a trailing underscore (`full_name_` behind `full_name()`).
//
// Controller and extension: a prototype only knows them through weak back references
// (`set_owners`); `initialise` takes them as shared pointers and keeps them alive for the
// working cycle's lifetime, and `clone` hands them on.
#pragma once

#include "cam/probing_cam_tool.h"
#include "probing/cycle/parameter.h"
#include "probing/cycle/validation_block.h"
#include "probing/cycle_category.h"
#include "probing/measure_type.h"
#include "probing/measurement_result.h"
#include "probing/post_frame.h"
#include "utility/variant.h"
#include "utility/vector_3d.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class toolpath;

namespace Json {
class Value;
}

namespace probing {
class probe_nci_writer;
}
namespace probing::cnc_definition {
class base;
}
namespace probing::probing_extension {
class base;
}
namespace probing::geometry {
class base;
}

namespace probing {

using cnc_definition_ptr = std::shared_ptr<cnc_definition::base>;
using cnc_definition_ref = std::weak_ptr<cnc_definition::base>;
using extension_ptr = std::shared_ptr<probing_extension::base>;
using extension_ref = std::weak_ptr<probing_extension::base>;
using geometry_ptr = std::shared_ptr<geometry::base>;
// (label, converted text) pairs.
using converted_results = std::vector<std::pair<std::wstring, std::wstring>>;

// A member of a cycle's stored or default data that its reader did not take: the parameter's
// key (empty: every parameter), the member ("value", "enabled", "auto", "saved_as_default";
// empty: the whole entry) and the reason, naming what the member holds. A result's variable
// has the result's key and the member "variable"; the results' whole list, "variables".
struct stored_refusal {
    std::wstring key;
    std::string member;
    std::wstring reason;
};

class probe_cycle {
public:
    probe_cycle() = default;
    probe_cycle& operator=(const probe_cycle&) = delete;

    // Virtual operations, in their fixed order.
    virtual std::wstring full_name() const;
    virtual std::wstring display_name() const;
    // Fills the parameters, results, texts, pictures, category, strategy and flags.
    virtual bool build_parameters(const cnc_definition_ptr& definition, const extension_ptr& extension,
                                  int app_type) = 0;
    // A new default object of the cycle's own class; empty in the base.
    virtual std::shared_ptr<probe_cycle> create_instance() const;
    // An object of the cycle's own class copied from it member by member; empty in the base.
    // exact_copy gives it its own parameters, results and geometries.
    virtual std::shared_ptr<probe_cycle> copy_instance() const;
    virtual ~probe_cycle();
    virtual void on_operation_tool_selected();
    virtual void on_tool_list_expanded(bool expanded);
    virtual void on_tool_list_tool_selected(int index);
    virtual bool on_plane_changed();
    virtual void on_validation_expanded(bool expanded);
    virtual void on_detection_validation_expanded(bool expanded);
    virtual void on_tool_breakage_validation_expanded(bool expanded);
    virtual void on_goto_option_expanded(bool expanded);
    virtual void additional_input_expanded(bool expanded);
    virtual void on_validation_changed(int condition, int action);
    virtual void on_detection_validation_changed(int condition, int action);
    virtual void on_tool_breakage_validation_changed(int condition, int action);
    virtual void on_goto_option_changed(int condition, int action);
    virtual void on_parameters_updated();
    // The parameter's previous value holds the value before the edit.
    virtual void on_parameter_input(int id, const std::wstring& key);
    // False keeps the parameter's enabled flag.
    virtual bool on_parameter_enabled(int id, const std::wstring& key, bool enabled);
    virtual bool on_parameter_validate(int id, const std::wstring& key, const utility::variant& value);
    // Where its blocks write the text of `parameter` (probing/nc_word.h), the parameter switched
    // on when `switched_on`: one bare word where it is on, none where it is off.
    virtual std::vector<word_place> word_places(const cycle::parameter& parameter, bool switched_on) const;
    // Why a finished line of its blocks that holds a text parameter's value would not read as its
    // twin with each such value a plain word (probing/nc_line.h): "the value X of the parameter
    // 'KEY' would split its NC block: ..."; empty when every one reads so.
    virtual std::wstring finished_line_refusal() const;
    // The same for `value` as the text of `parameter`, the other texts as plain words: "its \",\" is
    // read as a mark of the finished line"; empty when its lines read so.
    virtual std::wstring finished_line_refusal(const cycle::parameter& parameter, const utility::variant& value) const;
    virtual void on_meas_result_list_expanded(bool expanded);
    virtual void on_custom_log_list_expanded(bool expanded);
    virtual void on_meas_result_enabled(int result_id, const std::wstring& key, bool enabled);
    virtual void on_save_operation();
    virtual void on_load_operation();
    virtual void on_save_defaults();
    virtual void on_load_defaults();
    virtual void on_geometry_updated(bool changed_by_user);
    virtual void on_cycle_data_loaded();
    virtual void on_meas_top_geometry_updated(bool changed_by_user);
    virtual void on_geometry_set();
    virtual bool on_generate_toolpath(toolpath& path);
    virtual bool on_prepare_output();
    virtual bool on_output_before_tool_change(probe_nci_writer& writer);
    virtual bool on_output_after_tool_change(probe_nci_writer& writer);
    virtual bool on_output_after_coordinates(probe_nci_writer& writer, bool probe_on, bool probe_off);
    virtual bool on_output_after_operation(probe_nci_writer& writer);
    // An override fills the feature's position, when asked for, and answers whether the
    // cycle measures relative to the feature before it; the base answers false.
    virtual bool on_enabled_feature_to_feature(utility::vector_3d* position = nullptr);
    virtual converted_results get_converted_measurement_results();
    // The strategy the lines its results print are read with: its measure type, unless the
    // values printed are those of another (a point at an angle of the one-axis type).
    virtual measure_type result_strategy() const;
    virtual void add_parameter(std::shared_ptr<cycle::parameter> parameter);

    // Stores the three, keeps controller and extension alive, builds the parameters and
    // stamps the cycle id into every result; answers what build_parameters answered.
    bool initialise(const cnc_definition_ptr& definition, const extension_ptr& extension, int app_type);
    // Weak back references of a prototype; a prototype is never initialised.
    void set_owners(const cnc_definition_ref& definition, const extension_ref& extension);
    cnc_definition_ptr cnc_definition() const;
    extension_ptr extension() const;

    // A new object of the same class for the same controller, extension and kind, with the
    // geometries, tool, planes, tolerance block, parameter values and result states copied.
    std::shared_ptr<probe_cycle> clone() const;
    // The cycle as it is, every member the same, its parameters, results and geometries its
    // own: what reading its stored text again would give, without reading it. Null when its
    // class makes no copy or a member points at a parameter the cycle does not list.
    std::shared_ptr<probe_cycle> exact_copy() const;

    // Lookups compare keys exactly; the first match wins.
    std::shared_ptr<cycle::parameter> find_parameter(const std::wstring& key) const;
    // The empty variant when no parameter has the id.
    utility::variant parameter_value(int id) const;
    // False for a missing key, an unchanged value or a word the cycle would not write
    // (word_refusal). Otherwise stores the value when the parameter allows it, runs
    // on_parameter_input in any case and answers true.
    bool set_parameter_value(const std::wstring& key, const utility::variant& value);
    void set_parameter_enabled(const std::wstring& key, bool enabled);
    // The parameter allows the value, the cycle would write it as its word and
    // on_parameter_validate accepts it; nothing changes.
    bool validate_parameter(const std::wstring& key, const utility::variant& value);
    bool parameter_value_differs(const std::wstring& key, const utility::variant& value) const;
    std::shared_ptr<measurement_result> find_measurement_result(const std::wstring& key) const;
    // Runs on_meas_result_enabled only when the flag changes.
    void set_measurement_result_enabled(const std::wstring& key, bool enabled);
    // Runs on_operation_tool_selected when the tool id changes.
    void set_operation_tool(const probing_cam_tool& tool);

    bool has_geometry() const;
    geometry_ptr geometry() const;
    // Takes the geometry over, then runs on_geometry_set.
    void set_geometry(geometry_ptr geometry);
    void set_meas_top_geometry(geometry_ptr geometry);
    // The user's stored defaults of the cycle, then on_parameters_updated.
    void apply_cycle_defaults();
    // From the work type: 1 and 3 yes, 4 no, 5 from the plane's x axis, any other yes.
    bool is_horizontal() const;
    // The geometry's display text for geometry kinds 1 to 17, else empty.
    std::wstring geometry_text() const;

    // The frame the post's state gives: its offset, turn and axis factors, the factors' scale
    // left out but for a cycle that takes them.
    post_frame output_frame() const;

    int operation_id() const { return operation_id_; }
    int picture_id() const { return picture_id_; }
    int plane_id() const { return plane_id_; }
    measure_type_entry& strategy() { return strategy_; }
    const measure_type_entry& strategy() const { return strategy_; }

    cnc_definition_ref cnc_definition_;
    extension_ref extension_;
    int operation_id_ = -1;
    int cut_number = -1;
    int app_type = 0;  // 0 cycle, 1 surface, 2 calibration, 3 tool-setter probing
    // Set at posting time from the post's state.
    double tool_plane_rotation = 0.0;  // degrees about the tool axis
    utility::vector_3d tool_plane_offset;
    std::array<double, 3> post_factors{1.0, 1.0, 1.0};
    // A lathe cycle takes the axis factors into its frame; a cycle whose control turns its
    // plane (MillPlus, Roeders) takes the frame's shift alone; any other cycle that probes in
    // its plane (uses_plane) posts only a frame that is a turn of it once the scale is left out,
    // and is refused one that mirrors a single axis.
    bool takes_axis_factors = false;
    bool takes_shift_alone = false;
    // Why the post's last state file refuses the cycle's output: a line of these values that
    // cannot be read; empty when it may post. Each reading of the state file sets it anew.
    std::wstring post_state_refusal;
    int number = -1;
    std::wstring id;
    std::wstring full_name_;
    std::wstring display_name_;
    int picture_id_ = -1;
    std::wstring help_image;
    std::wstring help_text;
    CycleCategory category;
    measure_type_entry strategy_{measure_type::undefined, L"undefined"};
    int cycle_variant = 1;
    // Why the cycle writes no NC: a stored value its parameter does not admit, or a part of its
    // definition that does not read; empty when it may post. The first reason found stays.
    std::wstring output_refusal;
    // Why the cycle cannot follow the posted frame: set by an on_prepare_output that answers
    // false, cleared before each call; the box of a cycle that writes no NC names it.
    std::wstring frame_refusal;
    // The user's defaults of this cycle that were not taken (probing/cycle_defaults.h) and
    // that feed a post: each one the stored operation data does not replace refuses the output,
    // and an OK while no value is typed in its place.
    std::vector<stored_refusal> refused_defaults;
    // The members of the cycle's stored data that its reader refused (the first one its
    // output_refusal), with the stored cycle object and the cycle's own written form once it was
    // loaded: while they stand, a cycle whose form is still that one is written back as it was
    // read (keeps_stored_object, probing/cycle_json.h), and an OK does not store one changed
    // otherwise (operations/probing_operation.h). Typing a refused parameter's value anew takes that value's
    // refusal away (set_parameter_value); a clone carries them without the stored object.
    std::vector<stored_refusal> stored_refusals;
    std::shared_ptr<const Json::Value> refused_stored;
    std::shared_ptr<const Json::Value> loaded_form;
    bool tool_list_shown = false;
    bool tool_list_expanded = false;
    probing_cam_tool tool_list_tool;
    bool results_shown = false;
    bool results_expanded = false;
    std::vector<std::shared_ptr<measurement_result>> measurement_results;
    bool custom_log_list_shown = true;
    bool custom_log_list_expanded = false;
    bool validation_shown = false;
    bool validation_expanded = false;  // also switches tolerance validation on at posting
    bool goto_option_shown = false;
    bool goto_option_expanded = false;
    bool detection_shown = false;
    bool detection_expanded = false;
    bool tool_breakage_shown = false;
    bool tool_breakage_expanded = false;
    bool additional_expanded = false;
    cycle::validation_block validation;  // Scrap, ReMachining, WithinTolerance
    cycle::validation_block detection_validation;       // ProbeTriggered, ProbeNotTriggered
    cycle::validation_block tool_breakage_validation;   // ToolBreakageWithin/OutsideTolerance
    cycle::validation_block goto_option;                // GotoOption
    bool offers_suppress_probe = false;
    // The cycle has probe moves; with plane_id above 0 the toolpath gets a plane entry.
    bool uses_plane = false;
    // The cycle posts positions of its plane without probe moves of its own in the toolpath (the
    // Siemens probe calibrations): the posted frame is checked as for one that uses its plane.
    bool posts_plane_positions = false;
    // Posting points at which the cycle writes output.
    bool output_before_tool_change = false;
    bool output_after_tool_change = false;
    bool output_after_coordinates = false;  // the cycle's own NC text
    bool output_after_operation = false;
    bool subclass_flag = false;  // free for a subclass's own state
    int millturn_worktype = 5;
    probing_cam_tool operation_tool;
    std::vector<std::wstring> custom_log_ids;
    std::vector<std::shared_ptr<cycle::parameter>> parameters;
    int plane_id_ = 0;
    int wcs_id = 0;
    geometry_ptr geometry_;
    bool uses_top_geometry = false;
    // Set by the posting context just before the cycle's output; the base never reads it.
    std::weak_ptr<probe_cycle> reference_cycle;
    geometry_ptr meas_top_geometry;
    // The cycle takes part in the next bulk edit; set by the bulk edit window's cycle list,
    // neither stored nor copied by clone.
    bool bulk_edit_mark = false;

protected:
    // Member by member; for copy_instance.
    probe_cycle(const probe_cycle&) = default;

private:
    // The refusals of the parameter's stored value or entry, and a user's default of it not
    // taken, its value given anew.
    void lift_stored_refusals(const std::wstring& key);
    void copy_parameter_values(const probe_cycle& source);
    void copy_result_states(const probe_cycle& source);

    // What a working cycle keeps alive.
    cnc_definition_ptr owned_cnc_definition_;
    extension_ptr owned_extension_;
};

}  // namespace probing
