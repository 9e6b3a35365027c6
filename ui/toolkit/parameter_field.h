// One row of a cycle parameter: label, input by value type, on/off switch and "Automatic" text.
#pragma once

#include "probing/cycle/parameter.h"
#include "utility/variant.h"

#include <afxwin.h>

#include <memory>
#include <string>

class WStaticTransparent;
class CheckButtonCtrl;

class ParameterField {
public:
    enum kind : int { integer_edit = 0, real_edit = 1, string_edit_alias = 2, string_edit = 3, combo_box = 4 };
    static constexpr int label_id_base = 10000;
    static constexpr int input_id_base = 11000;
    static constexpr int switch_id_base = 12000;
    static constexpr int automatic_id_base = 13000;

    ParameterField();
    ~ParameterField();
    ParameterField(const ParameterField&) = delete;
    ParameterField& operator=(const ParameterField&) = delete;

    // The row's controls for the parameter at row index `row`; false (only the label made)
    // for a value type no input takes.
    bool Create(CWnd* parent, const probing::cycle::parameter& parameter, int row);
    // Places the row in `row_rect`; the row height.
    int Layout(const CRect& row_rect);
    void DoDataExchange(CDataExchange* exchange);
    utility::variant GetValue() const;
    void SetValue(const utility::variant& value);

    std::wstring key;
    int value_kind = -1;
    std::unique_ptr<WStaticTransparent> label;
    std::unique_ptr<CWnd> input;
    std::unique_ptr<CStatic> automatic_text;
    std::unique_ptr<CheckButtonCtrl> on_off;
    bool visible_flag = false;     // the parameter's fourth state flag, for the owner
    bool additional_flag = false;  // the flag given last to the parameter, for the owner
    bool switchable = false;

private:
    int row_ = 0;
};
