// The parameter page's lists: options with their linked values, and conditions.
#include "ui/cycle_editor/param_tab.h"

#include "app/application.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/entry_templates.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/messages.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace param_tab_lists_detail {

namespace custom = probing::cnc_definition::custom_cycles;

// Without an application this gives a null value. Assigning a member to it, as the list operations
// do, turns it into an object, so they run on without a separate test.
Json::Value edited_parameter() { return probing_app() ? probing_app()->edited_parameters() : Json::Value(); }

// A missing or non-text "valueFormatting" gives an empty kind. CollectOptions then matches none of
// its four kinds and writes the entries without a "value".
std::string value_kind(const Json::Value& parameter)
{
    return custom::member_is_text(parameter, "valueFormatting") ? custom::member_text(parameter, "valueFormatting") : "";
}

Json::Value vector_value(double x, double y, double z)
{
    Json::Value value(Json::objectValue);
    value["x"] = x;
    value["y"] = y;
    value["z"] = z;
    return value;
}

Json::Value linked_value_entry(const LinkedValue& value)
{
    Json::Value entry(Json::objectValue);
    entry["id"] = utility::to_utf8(value.id);
    entry["num_id"] = value.num_id;
    entry["optional"] = value.optional;
    entry["enabled"] = value.enabled;
    entry["visible"] = value.visible;
    return entry;
}

// An option's value converted to `kind` (the value-type change of the dropdown).
Json::Value converted(const Json::Value& value, const std::string& kind)
{
    // isObject comes first because operator[] with a key is not allowed on numbers or texts. On a
    // const value, a missing key reads as null, which is not numeric.
    const bool is_vector = value.isObject() && value["x"].isNumeric() && value["y"].isNumeric() && value["z"].isNumeric();
    if (kind == "vector")
        return vector_value(0.0, 0.0, 0.0);
    // Numbers pass unchanged, but text is not parsed: "2.5" becomes 0.0, as does a vector.
    if (kind == "float")
        return value.isString() || is_vector ? Json::Value(0.0) : value;
    if (kind == "int") {
        if (value.isString() || is_vector)
            return 0;
        if (value.isNumeric()) {
            // Truncates toward zero, then clamps before the cast, since casting a double outside
            // the int range is undefined. 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
            const double whole = std::trunc(value.asDouble());
            return static_cast<int>(std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
        }
        return value;
    }
    // A number is not formatted into text: 2.5 becomes an empty string. A value that is text
    // already stays.
    if (kind == "string")
        return value.isNumeric() || is_vector ? Json::Value("") : value;
    return value;
}

}  // namespace param_tab_lists_detail

// Reads the row objects, not the stored parameter, so callers run UpdateData(TRUE) first to bring
// typed input in. `kind` picks the getter that supplies "value", so it must match the kind the
// rows were created with.
Json::Value ParamTab::CollectOptions(const std::string& kind, int leave_out,
                                     const std::function<void(int, Json::Value&)>& change) const
{
    namespace d = param_tab_lists_detail;
    Json::Value options(Json::arrayValue);
    for (const ParamOptionRow& row : option_rows) {
        const int num_id = row.GetNumId();
        // Callers that want to keep all rows pass INT_MIN here.
        if (num_id == leave_out)
            continue;
        Json::Value linked(Json::arrayValue);
        for (const LinkedValue& value : row.GetLinkedValues())
            linked.append(d::linked_value_entry(value));
        // Has to run before `linked` is assigned to the entry below: Json::Value assignment
        // copies, so a later change would not reach the result. An empty function, made from
        // nullptr, is skipped.
        if (change)
            change(num_id, linked);
        Json::Value entry(Json::objectValue);
        entry["num_id"] = num_id;
        entry["name"] = row.GetName();
        if (kind == "float")
            entry["value"] = row.GetFloatValue();
        else if (kind == "int")
            entry["value"] = row.GetIntValue();
        else if (kind == "string")
            entry["value"] = row.GetStringValue();
        else if (kind == "vector")
            entry["value"] = d::vector_value(row.GetVectorX(), row.GetVectorY(), row.GetVectorZ());
        entry["linked_value_options"] = linked;
        options.append(entry);
    }
    return options;
}

// Keeps the row order and the existing numbers. With rows 1, 2 and 3, leaving out 2 gives 1 and 3;
// nothing is renumbered.
Json::Value ParamTab::CollectConditions(int leave_out) const
{
    Json::Value conditions(Json::arrayValue);
    for (const ParamConditionRow& row : condition_rows) {
        if (row.GetNumId() == leave_out)
            continue;
        Json::Value entry(Json::objectValue);
        entry["num_id"] = row.GetNumId();
        entry["expression1"] = row.GetExpression1();
        entry["expression2"] = row.GetExpression2();
        entry["equality"] = row.GetEquality();
        conditions.append(entry);
    }
    return conditions;
}

// Storing comes first because the rebuild reads the parameter back from the application.
// Rebuilding destroys the old row objects, so a request from a button inside a row sets `later`:
// the posted message is handled only after that button's handler has returned.
void ParamTab::StoreAndRebuild(const Json::Value& parameter, rebuilt_list list, bool later)
{
    if (ProbingApplication* app = probing_app())
        app->set_edited_parameters(parameter);
    if (later)
        PostMessage(WM_PAGE_COMMAND, toolkit::code_rebuild_rows, list);
    else
        FinishRebuild(list);
}

// The rows must exist before UpdateData(FALSE) can fill their controls, and the visibility and
// layout step follows that. The parent is told last, when the page has its new extent. An unknown
// list value returns without telling it.
void ParamTab::FinishRebuild(rebuilt_list list)
{
    if (list == option_list) {
        RebuildOptionRows();
        UpdateData(FALSE);
        OnTypeChanged();
    } else if (list == condition_list) {
        RebuildConditionRows();
        LayoutControls();
    } else {
        return;
    }
    QueryParent(toolkit::code_extent_changed);
}

void ParamTab::OnAddOption()
{
    namespace d = param_tab_lists_detail;
    UpdateData(TRUE);
    Json::Value parameter = d::edited_parameter();
    // The kind comes from the stored parameter, which OnDropdownValueTypeChanged updates, rather
    // than from the combo.
    const std::string kind = d::value_kind(parameter);
    Json::Value option = d::custom::make_option_template();
    option["num_id"] = d::custom::next_option_num_id(parameter);
    // Only text and vector options need a start value of their own here; for other kinds the
    // template's value stays.
    if (kind == "string")
        option["value"] = "";
    else if (kind == "vector")
        option["value"] = d::vector_value(0.0, 0.0, 0.0);
    // Collecting the existing rows before the new option is appended keeps text typed since the
    // last store; the rebuild would otherwise bring back the old values.
    Json::Value options = CollectOptions(kind, INT_MIN, nullptr);
    options.append(option);
    parameter["options"] = options;
    StoreAndRebuild(parameter, option_list, false);
}

// Deleting means collecting the rows without this one, so its linked values go with it.
void ParamTab::OnDeleteOption(int option_num_id)
{
    namespace d = param_tab_lists_detail;
    UpdateData(TRUE);
    Json::Value parameter = d::edited_parameter();
    parameter["options"] = CollectOptions(d::value_kind(parameter), option_num_id, nullptr);
    StoreAndRebuild(parameter, option_list, true);
}

void ParamTab::OnAddLinkedValue(int option_num_id)
{
    namespace d = param_tab_lists_detail;
    UpdateData(TRUE);
    Json::Value parameter = d::edited_parameter();
    // Apart from its number, the new linked value has the defaults of LinkedValue. It goes to the
    // end of the matching option's list; the other options are collected unchanged.
    LinkedValue added;
    added.num_id = d::custom::next_linked_value_option_num_id(parameter, option_num_id);
    parameter["options"] = CollectOptions(d::value_kind(parameter), INT_MIN, [&](int num_id, Json::Value& linked) {
        if (num_id == option_num_id)
            linked.append(d::linked_value_entry(added));
    });
    StoreAndRebuild(parameter, option_list, true);
}

void ParamTab::OnDeleteLinkedValue(int option_num_id, int linked_value_num_id)
{
    namespace d = param_tab_lists_detail;
    UpdateData(TRUE);
    Json::Value parameter = d::edited_parameter();
    parameter["options"] = CollectOptions(d::value_kind(parameter), INT_MIN, [&](int num_id, Json::Value& linked) {
        if (num_id != option_num_id)
            return;
        // Filters into a new array instead of erasing while iterating. The entries come from
        // linked_value_entry, so "num_id" is present. Deleting 2 from 1, 2, 3 leaves 1, 3.
        Json::Value kept(Json::arrayValue);
        for (const Json::Value& entry : linked)
            if (entry["num_id"].asInt() != linked_value_num_id)
                kept.append(entry);
        linked = kept;
    });
    StoreAndRebuild(parameter, option_list, true);
}

void ParamTab::OnAddCondition()
{
    namespace d = param_tab_lists_detail;
    Json::Value parameter = d::edited_parameter();
    // The typed conditions go into the parameter before the next number is worked out and the new
    // condition inserted, so both steps see the current rows.
    parameter["conditions"] = CollectConditions(INT_MIN);
    Json::Value condition = d::custom::make_condition_template();
    condition["num_id"] = d::custom::next_condition_num_id(parameter);
    StoreAndRebuild(d::custom::upsert_condition_in(parameter, condition), condition_list, false);
}

void ParamTab::OnDeleteCondition(int condition_num_id)
{
    namespace d = param_tab_lists_detail;
    Json::Value parameter = d::edited_parameter();
    parameter["conditions"] = CollectConditions(condition_num_id);
    StoreAndRebuild(parameter, condition_list, true);
}

void ParamTab::RebuildOptionRows()
{
    namespace d = param_tab_lists_detail;
    option_rows.clear();
    // Must stay a named local: the loop walks pointers to the option entries while the rows are
    // created.
    const Json::Value parameter = d::edited_parameter();
    const std::string kind = d::value_kind(parameter);
    for (const Json::Value* option : d::custom::elements(d::custom::member(parameter, "options"))) {
        // Growing the vector can move rows that were already created, so a ParamOptionRow must
        // stay usable after a move.
        option_rows.emplace_back();
        option_rows.back().Create(this, *option, kind);
    }
}

void ParamTab::RebuildConditionRows()
{
    namespace d = param_tab_lists_detail;
    // Destroys the old rows with whatever was typed in them; callers collect the conditions into
    // the stored parameter first if that text is to be kept.
    condition_rows.clear();
    const Json::Value parameter = d::edited_parameter();
    for (const Json::Value* condition : d::custom::elements(d::custom::member(parameter, "conditions"))) {
        condition_rows.emplace_back();
        condition_rows.back().Create(this, *condition, toolkit::control_id());
    }
}

void ParamTab::OnDropdownValueTypeChanged()
{
    namespace d = param_tab_lists_detail;
    // No selection gives 0, which lies outside 1 to 4, so the parameter is stored back
    // unconverted. A chosen value of 3 picks kinds[2], "string".
    const int chosen = dropdown_type_combo.GetCurSel() < 0 ? 0 : dropdown_type_combo.GetSelectedValue().to_int();
    Json::Value parameter = d::edited_parameter();
    const char* kinds[] = {"float", "int", "string", "vector"};
    if (chosen >= 1 && chosen <= 4 && parameter.isObject()) {
        const std::string kind = kinds[chosen - 1];
        parameter["valueFormatting"] = kind;
        if (parameter["options"].isArray())
            for (Json::Value& option : parameter["options"])
                if (option.isObject())
                    option["value"] = d::converted(option["value"], kind);
    }
    if (ProbingApplication* app = probing_app())
        app->set_edited_parameters(parameter);
    // Rebuilds at once instead of posting: the combo that triggers this belongs to the page, not
    // to a row, so it outlives the rebuild. The converted parameter must already be stored, as the
    // rows are made from it.
    RebuildOptionRows();
    UpdateData(FALSE);
    OnTypeChanged();
}

LRESULT ParamTab::OnDeleteOptionMessage(WPARAM option, LPARAM)
{
    // The cast keeps the low 32 bits, so a negative num_id also survives the trip through the
    // unsigned WPARAM.
    OnDeleteOption(static_cast<int>(option));
    return 0;
}

LRESULT ParamTab::OnAddLinkedValueMessage(WPARAM option, LPARAM)
{
    OnAddLinkedValue(static_cast<int>(option));
    return 0;
}

LRESULT ParamTab::OnDeleteLinkedValueMessage(WPARAM option, LPARAM linked_value)
{
    OnDeleteLinkedValue(static_cast<int>(option), static_cast<int>(linked_value));
    return 0;
}

LRESULT ParamTab::OnDeleteConditionMessage(WPARAM condition, LPARAM)
{
    OnDeleteCondition(static_cast<int>(condition));
    return 0;
}
