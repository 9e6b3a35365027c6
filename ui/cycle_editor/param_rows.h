// The rows of the parameter editor's lists: an output condition, a dropdown option with its
// linked values, and one linked value. Each row reads its entry once, owns its windows on the
// page (every operation skips a missing one) and hands its inputs back through its getters; its
// buttons send their messages to the page.
#pragma once

#include "ui/toolkit/buttons.h"
#include "ui/toolkit/combo_box_ctrl.h"
#include "ui/toolkit/static_controls.h"
#include "ui/toolkit/typed_edits.h"

#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

class CDataExchange;

struct LinkedValue {
    std::wstring id;
    int num_id = 0;
    bool optional = false;
    bool enabled = true;
    bool visible = true;
};

class ParamConditionRow {
public:
    ParamConditionRow() = default;
    ParamConditionRow(ParamConditionRow&& other) noexcept;
    ParamConditionRow& operator=(ParamConditionRow&&) = delete;
    ~ParamConditionRow() { DestroyWindows(); }

    // "num_id", "expression1", "expression2" and "equality"; the row keeps `row_id`.
    bool Create(CWnd* page, const Json::Value& condition, int row_id);
    // The windows from the rectangle's left, top and right; the y below the row.
    int Layout(const CRect& rectangle);
    std::string GetExpression1() const;
    std::string GetExpression2() const;
    // The chosen operator; "=" without the list.
    std::string GetEquality() const;
    // The condition's number (its Delete button's); -1 without the button.
    int GetNumId() const;
    void DestroyWindows();

    int row_id = -1;
    std::unique_ptr<CustomButtonCtrl> delete_button;  // 32956
    std::unique_ptr<WStaticTransparent> first_caption;
    std::unique_ptr<TxtEditCtrl> first_edit;
    std::unique_ptr<WStaticTransparent> second_caption;
    std::unique_ptr<TxtEditCtrl> second_edit;
    std::unique_ptr<WStaticTransparent> equality_caption;
    std::unique_ptr<ComboBoxCtrl> equality_combo;
    std::unique_ptr<CStatic> separator;
};

class LinkedValueRow {
public:
    LinkedValueRow() = default;
    LinkedValueRow(LinkedValueRow&&) noexcept = default;
    LinkedValueRow& operator=(LinkedValueRow&&) = delete;
    ~LinkedValueRow() { DestroyWindows(); }

    // "num_id", "id", "enabled" and "visible"; the parameter list from the edited cycle.
    bool Create(CWnd* page, const Json::Value& linked_value, int option_num_id);
    int Layout(const CRect& rectangle);
    LinkedValue GetValue() const;
    void DestroyWindows();

    int num_id = 0;
    std::unique_ptr<CustomButtonCtrl> delete_button;  // 33000
    std::unique_ptr<WStaticTransparent> parameter_caption;
    std::unique_ptr<ComboBoxCtrl> parameter_combo;
    std::unique_ptr<WStaticTransparent> state_caption;
    std::unique_ptr<ComboBoxCtrl> state_combo;
    std::unique_ptr<CStatic> separator;
};

class ParamOptionRow {
public:
    ParamOptionRow() = default;
    ParamOptionRow(ParamOptionRow&&) noexcept = default;
    ParamOptionRow& operator=(ParamOptionRow&&) = delete;
    ~ParamOptionRow() { DestroyWindows(); }

    // "num_id", "name", "value" by `value_kind` ("float", "int", "string" or "vector"; any
    // other kind has no value input) and one line per "linked_value_options" entry.
    bool Create(CWnd* page, const Json::Value& option, const std::string& value_kind);
    int Layout(const CRect& rectangle);
    // The buttons and combos attached, the numeric edits exchanged.
    void DoDataExchange(CDataExchange* exchange);
    std::string GetName() const;
    std::string GetStringValue() const;
    // The edit's value; -1 without it.
    double GetFloatValue() const;
    int GetIntValue() const;
    double GetVectorX() const;
    double GetVectorY() const;
    double GetVectorZ() const;
    // The Delete button's number; -1 without it.
    int GetNumId() const;
    std::vector<LinkedValue> GetLinkedValues() const;
    void Show();
    void Hide();
    void DestroyWindows();

    std::unique_ptr<CustomButtonCtrl> delete_button;  // 32938
    std::unique_ptr<WStaticTransparent> name_caption;
    std::unique_ptr<TxtEditCtrl> name_edit;
    std::unique_ptr<WStaticTransparent> value_caption;
    std::unique_ptr<RealEditCtrl> float_edit;
    std::unique_ptr<IntEditCtrl> int_edit;
    std::unique_ptr<TxtEditCtrl> string_edit;
    std::unique_ptr<RealEditCtrl> x_edit, y_edit, z_edit;
    std::unique_ptr<WStaticTransparent> add_caption;
    std::unique_ptr<CustomIconMessageButton> add_button;  // 33001
    std::unique_ptr<CStatic> separator;
    std::vector<LinkedValueRow> lines;

private:
    std::vector<CWnd*> windows() const;
};
