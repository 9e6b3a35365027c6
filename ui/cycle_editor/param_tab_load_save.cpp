// The parameter page's reset, load and save.
#include "ui/cycle_editor/param_tab.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/cycle_checks.h"
#include "probing/cnc_definition/custom_cycles/cycles/custom_cycle.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "probing/cnc_definition/custom_cycles/parameter_templates.h"
#include "probing/nc_word.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>
#include <tv_gui_base.h>

#include <type_traits>

#include <algorithm>
#include <climits>

namespace param_tab_load_save_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// The order is shared with the state combo. LoadParameter selects by position, while SaveParameter
// uses the selected value minus one: "hidden" is position 3 and is saved from value 4. A new state
// must be added to the combo and to both range checks too.
constexpr const char* states[] = {"default", "optional", "optional_disabled", "hidden", "hidden_disabled", "disabled"};

// The member's text into the edit; one that is missing or no text empties it and shows its box.
void fill(TxtEditCtrl& edit, const Json::Value& parameter, const char* key)
{
    if (custom::member_is_text(parameter, key)) {
        edit.SetWindowTextW(custom::member_wide_text(parameter, key).c_str());
        return;
    }
    edit.SetWindowTextW(L"");
    // Runs once per missing key, so a parameter that lacks several texts brings up several boxes
    // in turn.
    show_error_message(probing::translate(L"Missing Config Data"), L"[" + utility::to_wstring(key, CP_UTF8) + L"]");
}

// Position 0 means yes and 1 means no; yes() reads the combos back by the same rule.
void select_yes_no(ComboBoxCtrl& combo, const Json::Value& parameter, const char* key)
{
    combo.SetCurSel(custom::member_bool(parameter, key) ? 0 : 1);
}

// A combo without a selection reports -1 and so counts as no.
bool yes(const ComboBoxCtrl& combo) { return combo.GetCurSel() == 0; }

// Gives 0 when nothing is selected. The values SaveParameter acts on start at 1, so 0 falls
// through its branches and leaves the stored members alone.
int selected_value(const ComboBoxCtrl& combo)
{
    return combo.GetCurSel() < 0 ? 0 : combo.GetSelectedValue().to_int();
}

std::string text(const CWnd& edit) { return GetWindowTextUtf8(edit); }

// The lines that refuse a limit whose minimum lies above its maximum, or a default outside it,
// in the fields' own captions.
template <class Number>
std::wstring limit_errors(const wchar_t* kind, Number default_value, Number min, Number max)
{
    // As the fields show them.
    const auto shown = [](Number value) {
        // Chosen at compile time by Number, so the int limits never go through the real-number
        // formatting.
        if constexpr (std::is_floating_point_v<Number>)
            return tv::format_real(value);
        else
            return std::to_wstring(value);
    };
    // Tested before the default because no default can lie within reversed limits, so at most one
    // line is returned. Minimum 10 with maximum 5 gives this line.
    if (min > max)
        return probing::translate(kind) + L" min value " + shown(min) + L" lies above " + probing::translate(kind) +
               L" max value " + shown(max) + L" \n";
    // Both bounds are allowed values: with limits 0 to 5, a default of 5 passes and 7 is refused.
    if (default_value < min || default_value > max)
        return L"Default value " + shown(default_value) + L" lies outside " + shown(min) + L" to " + shown(max) + L" \n";
    return {};
}

// Unlike fill(), this shows no box, so it suits members that may be absent.
void set_text(CWnd& edit, const Json::Value& parameter, const char* key)
{
    edit.SetWindowTextW(custom::member_wide_text(parameter, key).c_str());
}

// The edited cycle with the parameter in it, its parameters and results made from their entries,
// for where its templates write the parameter; empty when the cycle lacks a text it needs.
std::shared_ptr<custom::cycles::custom_cycle> cycle_with(const Json::Value& parameter, const Json::Value& cycle,
                                                         const Json::Value& definition)
{
    // Works on a changed copy; the cycle passed in stays as it is, so a refused save leaves no
    // trace in it.
    const Json::Value edited = custom::upsert_param(parameter, cycle);
    auto made = custom::cycles::custom_cycle::create(L"", edited, custom::member(definition, "settings"));
    if (!made)
        return nullptr;
    // Entries for which make_parameter returns null are skipped rather than failing the whole
    // check.
    for (const Json::Value* entry : custom::elements(custom::member(edited, "params")))
        if (auto p = custom::cycles::custom_cycle::make_parameter(*entry))
            made->parameters.push_back(std::move(p));
    for (const Json::Value* entry : custom::elements(custom::member(edited, "meas_results")))
        if (auto result = custom::cycles::custom_cycle::make_result(*entry))
            made->measurement_results.push_back(std::move(result));
    made->validation_shown = custom::member_bool(edited, "use_validation");
    return made;
}

// The lines that refuse a text the cycle would not write as it stands (probing/nc_word.h): the
// default and each option's value, checked where the cycle's templates write the parameter (bare,
// inside a comment, an argument list, a bracket, a quote or its value format's delimiters); one
// the templates write nowhere yet is checked as the bare word a placeholder writes. An empty
// default writes nothing.
std::wstring word_errors(const Json::Value& parameter, const Json::Value& cycle, const Json::Value& definition)
{
    const auto made = cycle_with(parameter, cycle, definition);
    // Null when the cycle could not be made or has no parameter with this id. The place list is
    // then empty, and only the bare-word rule applies.
    const auto written = made ? made->find_parameter(custom::member_wide_text(parameter, "name_id")) : nullptr;
    const std::vector<probing::word_place> places =
        written ? made->word_places(*written, true) : std::vector<probing::word_place>{};
    // One bare place among several is enough to demand a single word, since the same text is
    // written at each of them.
    const bool bare = places.empty() || std::any_of(places.begin(), places.end(), [](const probing::word_place& place) {
                          return place.in == probing::word_place::inside::nothing;
                      });
    std::wstring errors;
    // Values that are not text, and empty texts, are passed over. The bare-word rule is tried
    // first and the place check only if that holds, so a value adds at most one line.
    const auto refuse = [&](const wchar_t* what, const Json::Value& value) {
        const std::wstring text = value.isString() ? utility::to_wstring(value.asString(), CP_UTF8) : std::wstring();
        if (text.empty())
            return;
        if (bare && !probing::is_bare_word(nullptr, text))
            errors += std::wstring(what) + L" \"" + text + L"\" is not one word: it takes no " +
                      probing::bare_word_marks_text(nullptr) + L" \n";
        else if (const std::wstring why = written ? probing::refused_place_text(*made, *written, utility::variant(text))
                                                  : std::wstring();
                 !why.empty())
            errors += std::wstring(what) + L" \"" + text + L"\" is not taken: " + why + L" \n";
    };
    refuse(L"Default value", parameter["defaultValue"]);
    // For a plain string parameter SaveParameter has already emptied "options", so only the
    // default is checked; a text dropdown has its options collected before the call.
    for (const Json::Value& option : parameter["options"])
        refuse(L"Option value", option["value"]);
    return errors;
}

}  // namespace param_tab_load_save_detail

// Puts the page into the state of a new parameter that is not required. LoadParameter relies on
// this: members it does not find, and unknown states or types, keep the values set here.
void ParamTab::ResetControls()
{
    new_parameter = true;
    required = false;
    for (TxtEditCtrl* edit : {&name_edit, &id_edit, &output_edit, &info_edit, &image_edit, &custom_format_edit,
                              &string_edit, &dropdown_string_edit})
        edit->SetWindowTextW(L"");
    // Position 1 is no and 0 is yes, so a new parameter starts as always output, with the other
    // three choices off.
    common_combo.SetCurSel(1);
    only_formatted_combo.SetCurSel(1);
    all_conditions_combo.SetCurSel(1);
    always_combo.SetCurSel(0);
    id_edit.EnableWindow(TRUE);
    auto_id_box.SetCheck(BST_CHECKED);
    // A required parameter hides these windows on load; without showing them again, the next
    // parameter would open with them missing.
    for (CWnd* window : std::initializer_list<CWnd*>{&auto_id_label, &auto_id_box, &auto_output_label,
                                                     &auto_output_box, &type_label, &type_combo})
        window->ShowWindow(SW_SHOW);
    auto_output_box.SetCheck(BST_CHECKED);
    state_combo.SetCurSel(0);
    type_combo.SetCurSel(0);
    dropdown_type_combo.SetCurSel(0);
    dropdown_float_edit.setValue(0);
    dropdown_int_edit.setValue(0);
    float_default_edit.setValue(0);
    // The default of 0 lies within these start limits, as it does for the int fields below, so an
    // untouched new parameter passes limit_errors.
    float_min_edit.setValue(-99999.9999);
    float_max_edit.setValue(99999.9999);
    int_default_edit.setValue(0);
    int_min_edit.setValue(-100000);
    int_max_edit.setValue(100000);
    option_rows.clear();
    condition_rows.clear();
}

// Resets the page, fills it from the stored parameter, strips the identity if this is a copy, then
// locks what a required parameter may not change. A null parameter skips the filling, keeps the
// reset values and gets a template entry instead. The visibility, layout and parent steps come
// last because they depend on the type and rows set before.
void ParamTab::LoadParameter()
{
    namespace d = param_tab_load_save_detail;
    namespace custom = d::custom;
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    Json::Value parameter = app->edited_parameters();
    // Here item_changed means that the stored parameter is to be loaded as a new copy. It is
    // cleared once the copy has been made, so a later load is not taken for another one.
    const bool copy = app->item_changed;
    ResetControls();
    id_edit.EnableWindow(auto_id_box.GetCheck() != BST_CHECKED);
    if (!parameter.isNull()) {
        new_parameter = false;
        parameter_number = custom::entry_num_id(parameter);
        required = custom::member_bool(parameter, "required");
        auto_id_box.SetCheck(BST_UNCHECKED);
        auto_output_box.SetCheck(BST_UNCHECKED);
        d::fill(name_edit, parameter, "comment");
        d::fill(output_edit, parameter, "formatting");
        d::fill(id_edit, parameter, "name_id");
        d::fill(info_edit, parameter, "info");
        UpdateTooltipPreview();
        d::fill(image_edit, parameter, "img");
        d::select_yes_no(common_combo, parameter, "common_parameter");
        d::select_yes_no(always_combo, parameter, "always_outputted");
        d::select_yes_no(only_formatted_combo, parameter, "only_when_formatted");
        d::select_yes_no(all_conditions_combo, parameter, "all_conditions_must_be_valid");
        UpdateImagePreview();
        const std::string state = custom::member_is_text(parameter, "state") ? custom::member_text(parameter, "state") : "";
        // A missing or unknown state matches nothing and leaves the combo at position 0, set by
        // the reset.
        for (int i = 0; i < 6; ++i)
            if (state == d::states[i])
                state_combo.SetCurSel(i);
        // This member may be absent: the edit then stays empty, without the box that fill() would
        // show.
        if (custom::member_is_text(parameter, "custom_value_formatting"))
            d::set_text(custom_format_edit, parameter, "custom_value_formatting");
        const std::string type = custom::member_is_text(parameter, "valueType") ? custom::member_text(parameter, "valueType") : "";
        const Json::Value& limit = custom::member(parameter, "limit");
        // Positions 0 to 3 stand for float, string, dropdown and int, and SaveParameter reads the
        // same entries as values 1 to 4. Another type leaves the combo on float, from the reset.
        if (type == "float") {
            type_combo.SetCurSel(0);
            float_default_edit.setValue(custom::member_real(parameter, "defaultValue"));
            float_min_edit.setValue(custom::member_real(limit, "min"));
            float_max_edit.setValue(custom::member_real(limit, "max"));
        } else if (type == "string") {
            type_combo.SetCurSel(1);
            d::set_text(string_edit, parameter, "defaultValue");
        } else if (type == "dropdown") {
            type_combo.SetCurSel(2);
            const std::string kind = custom::member_is_text(parameter, "valueFormatting")
                                         ? custom::member_text(parameter, "valueFormatting")
                                         : "";
            if (kind == "float") {
                dropdown_type_combo.SetCurSel(0);
                dropdown_float_edit.setValue(custom::member_real(parameter, "defaultValue"));
            } else if (kind == "int" || kind == "vector") {
                dropdown_type_combo.SetCurSel(kind == "int" ? 1 : 3);
                dropdown_int_edit.setValue(custom::member_int(parameter, "defaultValue"));
            } else if (kind == "string") {
                dropdown_type_combo.SetCurSel(2);
                d::set_text(dropdown_string_edit, parameter, "defaultValue");
            }
            // Makes the rows from the application's stored parameter, not from the local variable;
            // at this point the two still agree. UpdateData(FALSE) then fills the new controls.
            RebuildOptionRows();
            UpdateData(FALSE);
        } else if (type == "int") {
            type_combo.SetCurSel(3);
            int_default_edit.setValue(custom::member_int(parameter, "defaultValue"));
            int_min_edit.setValue(custom::member_int(limit, "min"));
            int_max_edit.setValue(custom::member_int(limit, "max"));
        }
        RebuildConditionRows();
        // The controls already show the source's values, so only the identity has to change.
        // Emptying the stored "name_id" matters for saving: the id left in the edit no longer
        // counts as unchanged, so SaveParameter checks it against the cycle like any new id.
        // Clearing `required` here also keeps the lock below from applying to the copy.
        if (copy) {
            new_parameter = true;
            required = false;
            parameter_number = -1;
            // The parameter is not null but may still be no object, and setting members by key
            // needs one.
            if (!parameter.isObject())
                parameter = Json::Value(Json::objectValue);
            parameter["num_id"] = -1;
            parameter["required"] = false;
            parameter["name_id"] = "";
            auto_id_box.SetCheck(BST_CHECKED);
            auto_output_box.SetCheck(BST_CHECKED);
            app->set_edited_parameters(parameter);
            app->item_changed = false;
        }
    }
    // The id and type of a required parameter are fixed. The type combo is only hidden, so it
    // still holds the loaded type, which SaveParameter reads.
    if (required) {
        id_edit.EnableWindow(FALSE);
        for (CWnd* window : std::initializer_list<CWnd*>{&auto_id_label, &auto_id_box, &auto_output_label,
                                                         &auto_output_box, &type_label, &type_combo})
            window->ShowWindow(SW_HIDE);
    }
    // Stores a float template so that the list operations, which read and change the application's
    // parameter, have an entry to work on. new_parameter stays true, so the number is assigned on
    // saving.
    if (parameter.isNull()) {
        parameter = custom::make_parameter_entry(custom::parameter_entry_kind::float_entry);
        parameter["required"] = false;
        app->set_edited_parameters(parameter);
    }
    // The type was set from code above, so the matching value lines are brought into step here,
    // before the data transfer and the layout.
    OnTypeChanged();
    UpdateData(FALSE);
    LayoutControls();
    QueryParent(toolkit::code_extent_changed);
}

// Builds the result in a local copy and gathers the problems as lines, so one box lists them
// together. Neither the edited cycle nor the application's parameter changes before the check at
// the end, so after a refusal the user can go on editing.
void ParamTab::SaveParameter()
{
    namespace d = param_tab_load_save_detail;
    namespace custom = d::custom;
    ProbingApplication* app = probing_app();
    if (!app)
        return;
    UpdateData(TRUE);
    const Json::Value cycle = app->edited_cycle();
    // Starting from the stored parameter keeps members that this page does not write, such as
    // "required".
    Json::Value parameter = app->edited_parameters();
    if (!parameter.isObject())
        parameter = Json::Value(Json::objectValue);
    const int type = d::selected_value(type_combo);
    std::wstring errors;
    // A new or copied parameter gets its number from the cycle, replacing the -1 of a copy. An
    // existing one keeps the number it was stored with.
    if (new_parameter)
        parameter["num_id"] = custom::next_param_num_id(cycle);
    const std::string name = d::text(name_edit);
    parameter["comment"] = name;
    if (name.empty())
        errors += L"Parameter name missing \n";
    const std::string id = d::text(id_edit);
    // Must be worked out before "name_id" is overwritten. Afterwards the id would be compared with
    // itself, and an id that is already taken would pass.
    const bool id_unchanged = custom::member_is_text(parameter, "name_id") && custom::member_text(parameter, "name_id") == id;
    parameter["name_id"] = id;
    if (id.empty())
        errors += L"Parameter id missing \n";
    errors += custom::placeholder_id_problem(id);
    parameter["img"] = d::text(image_edit);
    parameter["info"] = d::text(info_edit);
    std::wstring taken;
    // An existing parameter's own id is already in the cycle, so a clash is ignored when the id
    // was not edited. Opening "depth" and saving it as "depth" passes; renaming it to another
    // parameter's id adds the line in `taken`.
    if (!custom::check_new_param_name_id(id, cycle, taken) && !id_unchanged)
        errors += taken;
    parameter["common_parameter"] = d::yes(common_combo);
    parameter["always_outputted"] = d::yes(always_combo);
    parameter["only_when_formatted"] = d::yes(only_formatted_combo);
    parameter["all_conditions_must_be_valid"] = d::yes(all_conditions_combo);
    parameter["formatting"] = d::text(output_edit);
    // Only the dropdown branch fills this again, so a dropdown changed to another type loses its
    // options.
    parameter["options"] = Json::Value(Json::arrayValue);
    const int state = d::selected_value(state_combo);
    // With no state selected the value is 0 and the stored state stays.
    if (state >= 1 && state <= 6)
        parameter["state"] = d::states[state - 1];
    parameter["custom_value_formatting"] = d::text(custom_format_edit);
    if (type == 1) {
        parameter["valueFormatting"] = "float";
        parameter["valueType"] = "float";
        parameter["defaultValue"] = float_default_edit.m_value;
        // A fresh object, so nothing from an earlier limit is carried over.
        parameter["limit"] = Json::Value(Json::objectValue);
        parameter["limit"]["min"] = float_min_edit.m_value;
        parameter["limit"]["max"] = float_max_edit.m_value;
        errors += d::limit_errors(L"Float", float_default_edit.m_value, float_min_edit.m_value, float_max_edit.m_value);
    } else if (type == 2) {
        parameter["valueFormatting"] = "string";
        parameter["valueType"] = "string";
        parameter["defaultValue"] = d::text(string_edit);
        // Comes after the default is set, because the check builds a trial cycle from this
        // parameter as it would be saved.
        errors += d::word_errors(parameter, cycle, app->builder_definition());
    } else if (type == 3) {
        parameter["valueType"] = "dropdown";
        const int kind = d::selected_value(dropdown_type_combo);
        const char* kinds[] = {"float", "int", "string", "vector"};
        // Has to precede CollectOptions, which takes the kind from "valueFormatting" to read each
        // row's value.
        if (kind >= 1 && kind <= 4)
            parameter["valueFormatting"] = kinds[kind - 1];
        if (kind == 1)
            parameter["defaultValue"] = dropdown_float_edit.m_value;
        else if (kind == 2 || kind == 4)
            parameter["defaultValue"] = dropdown_int_edit.m_value;
        else if (kind == 3)
            parameter["defaultValue"] = d::text(dropdown_string_edit);
        parameter["options"] = CollectOptions(custom::member_text(parameter, "valueFormatting"), INT_MIN, nullptr);
        // Only this kind holds its default and options as text, and the options must already be in
        // the parameter to be checked.
        if (kind == 3)
            errors += d::word_errors(parameter, cycle, app->builder_definition());
    } else if (type == 4) {
        parameter["valueFormatting"] = "int";
        parameter["valueType"] = "int";
        parameter["defaultValue"] = int_default_edit.m_value;
        parameter["limit"] = Json::Value(Json::objectValue);
        parameter["limit"]["min"] = int_min_edit.m_value;
        parameter["limit"]["max"] = int_max_edit.m_value;
        errors += d::limit_errors(L"Int", int_default_edit.m_value, int_min_edit.m_value, int_max_edit.m_value);
    }
    // Conditions are saved for every type, unlike options.
    parameter["conditions"] = CollectConditions(INT_MIN);
    // Returning here leaves the page open with the typed input intact.
    if (!errors.empty()) {
        show_error_message(probing::translate(L"Invalid input options"), errors);
        return;
    }
    // The cycle is stored before the parent is told, so whatever the parent does on this message
    // already finds the saved parameter.
    app->set_edited_cycle(custom::upsert_param(parameter, cycle));
    QueryParent(cycle_editor::code_parameter_saved);
}
