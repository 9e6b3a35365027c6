/*
 * Provides what probing cycles share: the list of parameters and results, the geometry, copying,
 * the handling of refused values and the frame for output. A cycle is filled by initialise(),
 * which has build_parameters() create the content, and then changed through the setters, which
 * call the on_... hooks. The hooks here write a log line and return a fixed answer, so a derived
 * cycle overrides just those it needs. Some setters call their hook before the change and let it
 * veto, others after it, so an override has to know which state it sees.
 */
#include "probing/probe_cycle.h"

#include "cam/host_planes.h"
#include "probing/cycle_defaults.h"
#include "probing/geometry/base.h"
#include "probing/geometry/kind.h"
#include "probing/nc_word.h"
#include "utility/debug_log.h"
#include "utility/format.h"

#include <algorithm>
#include <cmath>

namespace probing {

namespace {

// The formats carry their own line break; none is added here.
template <class... Args>
void trace(const wchar_t* format, const Args&... arguments) {
    utility::write_log(utility::format(format, arguments...));
}

// A change hook's line: the condition's and the action's names.
void trace_change(const wchar_t* format, int condition, int action) {
    trace(format, cycle::validation_type_name(condition), cycle::action_name(action));
}

}  // namespace

std::wstring probe_cycle::full_name() const {
    return full_name_;
}

std::wstring probe_cycle::display_name() const {
    return display_name_;
}

// A cycle that does not override this cannot be cloned: clone() returns null on getting null here.
std::shared_ptr<probe_cycle> probe_cycle::create_instance() const {
    return nullptr;
}

probe_cycle::~probe_cycle() = default;

// Called by set_operation_tool() once the new tool is stored, so the line shows the new one.
void probe_cycle::on_operation_tool_selected() {
    trace(L"probe_cycle::on_operation_tool_selected: %d '%s'\n", operation_tool.tool_number, operation_tool.name);
}

void probe_cycle::on_tool_list_expanded(bool) {
    trace(L"probe_cycle::on_tool_list_expanded\n");
}

// The line shows tool_list_tool as it stands; the argument is not used.
void probe_cycle::on_tool_list_tool_selected(int) {
    trace(L"probe_cycle::on_tool_list_tool_selected: %d '%s'\n", tool_list_tool.tool_number, tool_list_tool.name);
}

bool probe_cycle::on_plane_changed() {
    trace(L"probe_cycle::on_plane_changed\n");
    return true;
}

void probe_cycle::on_validation_expanded(bool expanded) {
    trace(L"probe_cycle::on_validation_expanded %d\n", expanded);
}

void probe_cycle::on_detection_validation_expanded(bool expanded) {
    trace(L"probe_cycle::on_detection_validation_expanded %d\n", expanded);
}

void probe_cycle::on_tool_breakage_validation_expanded(bool expanded) {
    trace(L"probe_cycle::on_tool_breakage_validation_expanded %d\n", expanded);
}

void probe_cycle::on_goto_option_expanded(bool expanded) {
    trace(L"probe_cycle::on_goto_option_expanded %d\n", expanded);
}

void probe_cycle::additional_input_expanded(bool expanded) {
    trace(L"probe_cycle::additional_input_expanded %d\n", expanded);
}

void probe_cycle::on_validation_changed(int condition, int action) {
    trace_change(L"probe_cycle::on_validation_changed %s %s\n", condition, action);
}

void probe_cycle::on_detection_validation_changed(int condition, int action) {
    trace_change(L"probe_cycle::on_detection_validation_changed %s %s\n", condition, action);
}

void probe_cycle::on_tool_breakage_validation_changed(int condition, int action) {
    trace_change(L"probe_cycle::on_tool_breakage_validation_changed %s %s\n", condition, action);
}

void probe_cycle::on_goto_option_changed(int condition, int action) {
    trace_change(L"probe_cycle::on_goto_option_changed %s %s\n", condition, action);
}

void probe_cycle::on_parameters_updated() {
    trace(L"probe_cycle::on_parameters_updated\n");
}

// Called by set_parameter_value() with the new value already in the parameter and previous_value
// not yet updated, so an override can still compare the two.
void probe_cycle::on_parameter_input(int id, const std::wstring& key) {
    trace(L"probe_cycle::on_parameter_input : %d - '%s'\n", id, key);
}

// Asked before the switch changes: returning false makes set_parameter_enabled() leave it as it
// was.
bool probe_cycle::on_parameter_enabled(int id, const std::wstring& key, bool enabled) {
    trace(L"probe_cycle::on_parameter_enabled : %d - '%s' - %d\n", id, key, enabled);
    return true;
}

// The last check in validate_parameter(), reached only by values that passed the earlier ones.
bool probe_cycle::on_parameter_validate(int id, const std::wstring& key, const utility::variant& value) {
    trace(L"probe_cycle::on_parameter_validate : %d - '%s' - '%s'\n", id, key, value.to_wstring());
    return true;
}

void probe_cycle::on_meas_result_list_expanded(bool expanded) {
    trace(L"probe_cycle::on_meas_result_list_expanded: %d\n", expanded);
}

void probe_cycle::on_custom_log_list_expanded(bool expanded) {
    trace(L"probe_cycle::on_custom_log_list_expanded: %d\n", expanded);
}

// The result already has its new state when this runs, and setting the state it already has does
// not call it.
void probe_cycle::on_meas_result_enabled(int result_id, const std::wstring& key, bool enabled) {
    trace(L"probe_cycle::on_meas_result_enabled : %d - '%s' - %d\n", result_id, key, enabled);
}

void probe_cycle::on_save_operation() {
    trace(L"probe_cycle::on_save_operation\n");
}

void probe_cycle::on_load_operation() {
    trace(L"probe_cycle::on_load_operation\n");
}

void probe_cycle::on_save_defaults() {
    trace(L"probe_cycle::on_save_defaults\n");
}

void probe_cycle::on_load_defaults() {
    trace(L"probe_cycle::on_load_defaults\n");
}

void probe_cycle::on_geometry_updated(bool changed_by_user) {
    trace(L"probe_cycle::on_geometry_updated %d\n", changed_by_user);
}

void probe_cycle::on_cycle_data_loaded() {
    trace(L"probe_cycle::on_cycle_data_loaded\n");
}

void probe_cycle::on_meas_top_geometry_updated(bool changed_by_user) {
    trace(L"probe_cycle::on_meas_top_geometry_updated %d\n", changed_by_user);
}

// Runs after geometry_ is replaced, also when the new geometry is null, so an override has to
// allow for that.
void probe_cycle::on_geometry_set() {
    trace(L"probe_cycle::on_geometry_set\n");
}

bool probe_cycle::on_generate_toolpath(toolpath&) {
    trace(L"probe_cycle::on_generate_toolpath\n");
    return true;
}

bool probe_cycle::on_prepare_output() {
    trace(L"probe_cycle::on_prepare_output\n");
    return true;
}

bool probe_cycle::on_output_before_tool_change(probe_nci_writer&) {
    trace(L"probe_cycle::on_output_before_tool_change\n");
    return true;
}

bool probe_cycle::on_output_after_tool_change(probe_nci_writer&) {
    trace(L"probe_cycle::on_output_after_tool_change\n");
    return true;
}

bool probe_cycle::on_output_after_coordinates(probe_nci_writer&, bool, bool) {
    trace(L"probe_cycle::on_output_after_coordinates\n");
    return true;
}

bool probe_cycle::on_output_after_operation(probe_nci_writer&) {
    trace(L"probe_cycle::on_output_after_operation\n");
    return true;
}

// The vector is left unwritten, in keeping with the answer false.
bool probe_cycle::on_enabled_feature_to_feature(utility::vector_3d*) {
    trace(L"probe_cycle::on_enabled_feature_to_feature\n");
    return false;
}

converted_results probe_cycle::get_converted_measurement_results() {
    trace(L"probe_cycle::get_converted_measurement_results\n");
    return {};
}

measure_type probe_cycle::result_strategy() const { return strategy_.first; }

void probe_cycle::add_parameter(std::shared_ptr<cycle::parameter> parameter) {
    parameters.push_back(std::move(parameter));
}

// The definition, extension and kind are stored before build_parameters() runs, so an override can
// already use them through the members. The results get the cycle's id afterwards because they are
// created during the building.
bool probe_cycle::initialise(const cnc_definition_ptr& definition, const extension_ptr& extension, int kind) {
    owned_cnc_definition_ = definition;
    owned_extension_ = extension;
    cnc_definition_ = definition;
    extension_ = extension;
    app_type = kind;
    const bool built = build_parameters(definition, extension, kind);
    for (const auto& result : measurement_results)
        result->cycle_id = id;
    // Every loaded operation keeps its cycles: no room left over from the building.
    parameters.shrink_to_fit();
    measurement_results.shrink_to_fit();
    return built;
}

void probe_cycle::set_owners(const cnc_definition_ref& definition, const extension_ref& extension) {
    // Replaces only the references that cnc_definition() and extension() read; the owned_ members
    // set by initialise() keep what they hold.
    cnc_definition_ = definition;
    extension_ = extension;
}

cnc_definition_ptr probe_cycle::cnc_definition() const {
    // The result is empty once the definition is gone, and clone() hands it on to initialise() as
    // it is.
    return cnc_definition_.lock();
}

extension_ptr probe_cycle::extension() const {
    return extension_.lock();
}

// A cycle that does not override this has no exact copy, since exact_copy() gives null as well.
std::shared_ptr<probe_cycle> probe_cycle::copy_instance() const { return nullptr; }

// Duplicates the object as it stands through copy_instance(), without building it anew or calling
// the setters' hooks from here, unlike clone(). Parameters, results and geometries are then
// replaced by separate objects, so that a change in one cycle does not show in the other.
std::shared_ptr<probe_cycle> probe_cycle::exact_copy() const {
    std::shared_ptr<probe_cycle> copy;
    {
        // Has to exist before copy_instance() runs and ends with this block, before results and
        // geometry are handled. A stray count other than 0 gives up the whole copy rather than
        // returning one with doubtful parameters.
        cycle::parameter_copies copies(parameters);
        copy = copy_instance();
        if (!copy || copies.strays() != 0)
            return nullptr;
        copy->parameters = copies.take();
    }
    // Copying a shared pointer copies only the reference, so each result gets an object of its
    // own; null entries stay null.
    for (auto& result : copy->measurement_results)
        if (result)
            result = std::make_shared<measurement_result>(*result);
    if (geometry_)
        copy->geometry_ = geometry_->exact_copy();
    if (meas_top_geometry)
        copy->meas_top_geometry = meas_top_geometry->exact_copy();
    return copy;
}

// Builds a new cycle and carries the state over, so the order matters: initialise() creates the
// parameters and results that the later steps look up by key. The geometry comes before the values
// because on_geometry_set() may be overridden to change parameters, and the source's values have
// to stand last.
std::shared_ptr<probe_cycle> probe_cycle::clone() const {
    std::shared_ptr<probe_cycle> copy = create_instance();
    if (!copy)
        return nullptr;
    copy->initialise(cnc_definition(), extension(), app_type);
    // The strategy asked is the copy's own, as its building left it; while that is undefined the
    // copy gets no geometry.
    if (copy->strategy_.first != measure_type::undefined && geometry_) {
        copy->set_geometry(geometry_->clone());
        if (copy->uses_top_geometry && meas_top_geometry)
            copy->set_meas_top_geometry(meas_top_geometry->clone());
    }
    copy->tool_list_expanded = tool_list_expanded;
    copy->results_expanded = results_expanded;
    copy->operation_tool = operation_tool;
    copy->plane_id_ = plane_id_;
    copy->wcs_id = wcs_id;
    copy->validation_expanded = validation_expanded;
    copy->additional_expanded = additional_expanded;
    copy->validation = validation;
    copy->copy_parameter_values(*this);
    copy->copy_result_states(*this);
    // The values the copy took in place of refused stored ones stand refused in it as well, and
    // so do the user's defaults no value was typed for.
    copy->stored_refusals = stored_refusals;
    copy->refused_defaults = refused_defaults;
    // A refusal the copy came to by itself is kept. The source's text is taken only when refused
    // values or defaults were carried over with it.
    if ((!stored_refusals.empty() || !refused_defaults.empty()) && copy->output_refusal.empty())
        copy->output_refusal = output_refusal;
    return copy;
}

void probe_cycle::copy_parameter_values(const probe_cycle& source) {
    // Parameters are matched by key, and those the copy does not have are passed over. If the copy
    // was built with 5 and the source holds 8, the copy ends with value 8 and previous value 5.
    // The assignment is direct, so on_parameter_input() does not run.
    for (const auto& from : source.parameters) {
        const auto to = find_parameter(from->key);
        if (!to)
            continue;
        if (to->is_allowed(from->value)) {
            to->previous_value = to->value;
            to->value = from->value;
        }
        // The switch is carried over even when the value was not allowed and the copy keeps its
        // own.
        to->enabled = from->enabled;
    }
}

void probe_cycle::copy_result_states(const probe_cycle& source) {
    for (const auto& from : source.measurement_results) {
        const auto to = find_measurement_result(from->key);
        if (!to)
            continue;
        // Switching on goes through the setter so that on_meas_result_enabled() runs if the copy's
        // result was off. Switching off is written directly and calls no hook.
        if (from->enabled)
            set_measurement_result_enabled(from->key, true);
        else
            to->enabled = false;
    }
}

std::shared_ptr<cycle::parameter> probe_cycle::find_parameter(const std::wstring& key) const {
    // The search goes in list order, so with a repeated key the parameter added first is found.
    for (const auto& parameter : parameters)
        if (parameter->key == key)
            return parameter;
    return nullptr;
}

utility::variant probe_cycle::parameter_value(int parameter_id) const {
    for (const auto& parameter : parameters)
        if (parameter->id == parameter_id)
            return parameter->value;
    // An unknown id gives an empty variant, not an error.
    return utility::variant();
}

bool probe_cycle::set_parameter_value(const std::wstring& key, const utility::variant& value) {
    const auto parameter = find_parameter(key);
    // False means that nothing changed: the key is unknown, the value is the one already held, or
    // word_refusal() gave a reason against it. In these cases neither the hook nor the lifting of
    // refusals runs.
    if (!parameter || parameter->value == value || !word_refusal(*this, *parameter, value).empty())
        return false;
    parameter->set_value(value);
    on_parameter_input(parameter->id, key);
    // Taken from the parameter rather than the argument, so a value that the hook adjusted is the
    // one recorded.
    parameter->previous_value = parameter->value;
    lift_stored_refusals(key);
    return true;
}

void probe_cycle::lift_stored_refusals(const std::wstring& key) {
    // Only a refusal of the value itself, or one that names no member, is answered by typing a
    // value. Refusals of the parameter's other members stay.
    const auto typed = [&](const stored_refusal& refused) {
        return refused.key == key && (refused.member == "value" || refused.member.empty());
    };
    // The typed value takes the place of a refused stored one and of a user's default not taken.
    const auto lifted = [&](std::vector<stored_refusal>& list) {
        const auto first = std::find_if(list.begin(), list.end(), typed);
        if (first == list.end())
            return false;
        // Compared before erasing, which would invalidate the iterator.
        const bool was_output_refusal = output_refusal == first->reason;
        std::erase_if(list, typed);
        return was_output_refusal;
    };
    // Both lists are worked through before the results are combined; calling them inside the ||
    // would skip the second list whenever the first returned true.
    const bool default_lifted = lifted(refused_defaults);
    const bool stored_lifted = lifted(stored_refusals);
    // What was kept of the refused stored state is dropped only when the last stored refusal is
    // gone.
    if (stored_refusals.empty()) {
        refused_stored.reset();
        loaded_form.reset();
    }
    // The text changes only if it was the reason just lifted. If two stored values are refused and
    // the first is typed anew, the second one's reason takes over. Stored refusals come before
    // defaults, and held_word_refusal() is asked only when both lists are empty.
    if (default_lifted || stored_lifted)
        output_refusal = !stored_refusals.empty()    ? stored_refusals.front().reason
                         : !refused_defaults.empty() ? refused_defaults.front().reason
                                                     : held_word_refusal(*this);
}

void probe_cycle::set_parameter_enabled(const std::wstring& key, bool enabled) {
    const auto parameter = find_parameter(key);
    // There is no test for an unchanged state, so the hook is asked even when the switch already
    // stands as wanted.
    if (parameter && on_parameter_enabled(parameter->id, key, enabled))
        parameter->enabled = enabled;
}

bool probe_cycle::validate_parameter(const std::wstring& key, const utility::variant& value) {
    const auto parameter = find_parameter(key);
    // The value is only judged here; set_parameter_value() is what assigns it. The hook comes
    // last, so an override need not repeat the two checks before it.
    if (!parameter || !parameter->is_allowed(value) || !typed_word_refusal(*this, *parameter, value).empty())
        return false;
    return on_parameter_validate(parameter->id, key, value);
}

std::vector<word_place> probe_cycle::word_places(const cycle::parameter&, bool switched_on) const {
    // By default a parameter that is switched on has one default place and one that is off has
    // none.
    return switched_on ? std::vector<word_place>{word_place{}} : std::vector<word_place>{};
}

std::wstring probe_cycle::finished_line_refusal() const {
    // Empty text stands for no refusal, as with the other refusal texts here.
    return {};
}

std::wstring probe_cycle::finished_line_refusal(const cycle::parameter&, const utility::variant&) const {
    return {};
}

bool probe_cycle::parameter_value_differs(const std::wstring& key, const utility::variant& value) const {
    const auto parameter = find_parameter(key);
    // An unknown key gives false, the same answer as an equal value.
    return parameter && parameter->value != value;
}

std::shared_ptr<measurement_result> probe_cycle::find_measurement_result(const std::wstring& key) const {
    for (const auto& result : measurement_results)
        if (result->key == key)
            return result;
    return nullptr;
}

void probe_cycle::set_measurement_result_enabled(const std::wstring& key, bool enabled) {
    const auto result = find_measurement_result(key);
    if (!result || result->enabled == enabled)
        return;
    result->enabled = enabled;
    on_meas_result_enabled(result->result_id, key, enabled);
}

void probe_cycle::set_operation_tool(const probing_cam_tool& tool) {
    // Worked out before the assignment, which would make the ids equal. A tool with the same id
    // but other data is still stored, without calling the hook.
    const bool changed = operation_tool.id != tool.id;
    operation_tool = tool;
    if (changed)
        on_operation_tool_selected();
}

bool probe_cycle::has_geometry() const {
    return geometry_ != nullptr;
}

geometry_ptr probe_cycle::geometry() const {
    return geometry_;
}

void probe_cycle::set_geometry(geometry_ptr new_geometry) {
    // Stored first, so that the hook finds the new geometry through geometry(). The top geometry's
    // setter calls no hook.
    geometry_ = std::move(new_geometry);
    on_geometry_set();
}

void probe_cycle::set_meas_top_geometry(geometry_ptr new_geometry) {
    meas_top_geometry = std::move(new_geometry);
}

void probe_cycle::apply_cycle_defaults() {
    // The hook follows the loading so that an override sees the values with the defaults in place.
    load_cycle_defaults(this);
    on_parameters_updated();
}

// Made anew from the members at each call, so a later change to the rotation, offset or factors
// shows in the next frame but not in one already taken. Without takes_axis_factors, factors of -2,
// 2 and 1 become -1, 1 and 1: the reversal stays and the scale goes.
post_frame probe_cycle::output_frame() const {
    const post_frame frame(tool_plane_rotation, tool_plane_offset, post_factors);
    // Only the lathe cycles scale their positions.
    return takes_axis_factors ? frame : frame.unscaled();
}

bool probe_cycle::is_horizontal() const {
    switch (millturn_worktype) {
    case 1:
    case 3:
        return true;
    case 4:
        return false;
    case 5: {
        const utility::coordinate_system plane = probing::cam::GetPlaneCoordinateSystem(plane_id_);
        // Not horizontal when the plane's X axis lies along X in either direction: -1 gives | |-1|
        // - 1 | = 0, so the answer is false. An X component of 0 gives 1, so it is true. The
        // tolerance absorbs rounding in the plane's axes.
        return !(std::fabs(std::fabs(plane.x_axis().x()) - 1.0) < 1e-9);
    }
    default:
        return true;
    }
}

std::wstring probe_cycle::geometry_text() const {
    // The kinds are compared as an ordered range with both ends included, so a kind outside it
    // gives empty text just as a missing geometry does.
    if (!geometry_ || geometry_->kind < geometry::point_geometry || geometry_->kind > geometry::custom_geometry_kind)
        return std::wstring();
    return geometry_->display_text();
}

}  // namespace probing
