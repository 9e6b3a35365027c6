#include "ui/cycle_editor/param_rows.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "probing/stored_real_bound.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/owned_window.h"
#include "ui/toolkit/control_factory.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

#include <algorithm>
#include <climits>

namespace param_rows_detail {

namespace custom = probing::cnc_definition::custom_cycles;
using cycle_editor::destroy_owned;
using cycle_editor::make_owned;

constexpr const wchar_t* equalities[] = {L"=", L"<", L">", L"!=", L"<=", L">="};

// The one scheme of the rows: a separator, the Delete button beside the first line, then lines
// of a caption and an input.
struct row_layout {
    explicit row_layout(const CRect& r)
        : left(r.left), right(r.right), caption_width(2 * s(100)), x(r.left + s(2) + caption_width),
          width(std::min<int>(r.right - r.left, 3 * s(300)) - 3 * s(2) - caption_width - s(48)), y(r.top + s(8))
    {
    }
    static int s(int n) { return DialogLayout::Scaled(n); }
    void separator_and_delete(CWnd* separator, CWnd* delete_button)
    {
        if (separator && separator->m_hWnd)
            separator->MoveWindow(left, y, right - left, s(1), FALSE);
        y += s(1) + s(8);
        if (delete_button && delete_button->m_hWnd)
            delete_button->MoveWindow(x + s(2) + width, y + s(4), s(48), s(36), FALSE);
    }
    // A caption and its input (of `input_width`, the full width when 0); the y of the line.
    int line(CWnd* caption, CWnd* input, int input_width = 0)
    {
        const int at = y;
        if (caption && caption->m_hWnd)
            caption->MoveWindow(left, y, caption_width, s(20), FALSE);
        if (input && input->m_hWnd)
            input->MoveWindow(x, y, input_width ? input_width : width, s(20), FALSE);
        y += s(20) + s(4);
        return at;
    }
    // The y below the last line.
    int end(int last_line) const { return last_line + s(20); }

    int left, right, caption_width, x, width, y;
};

std::unique_ptr<CustomButtonCtrl> delete_button(CWnd* page, UINT message, int wparam, int lparam)
{
    auto button = std::make_unique<CustomButtonCtrl>();
    button->CreateControl(L"Delete", page, static_cast<int>(message), wparam);
    button->notify_lparam = lparam;
    return button;
}

WStaticTransparent& caption(std::unique_ptr<WStaticTransparent>& slot, CWnd* page, const wchar_t* key)
{
    make_owned(slot).CreateControl(key, 0, page);
    return *slot;
}

void text_edit(std::unique_ptr<TxtEditCtrl>& slot, CWnd* page, const std::wstring& text)
{
    make_owned(slot).CreateControl(page);
    slot->SetWindowTextW(text.c_str());
}

// A real field takes what a stored real may hold, as the parameter editor's own do.
void real_edit(std::unique_ptr<RealEditCtrl>& slot, CWnd* page, double value)
{
    make_owned(slot).CreateControl(page);
    slot->Init(value, -probing::largest_stored_real, probing::largest_stored_real, 4);
    slot->setValue(value);
    slot->UpdateData(FALSE);
}

void separator(std::unique_ptr<CStatic>& slot, CWnd* page) { CreateSeparatorLine(make_owned(slot), page); }

std::string text_of(const std::unique_ptr<TxtEditCtrl>& edit)
{
    return edit && edit->m_hWnd ? GetWindowTextUtf8(*edit) : std::string();
}

template <class Edit>
auto value_of(const std::unique_ptr<Edit>& edit) -> decltype(edit->m_value)
{
    return edit ? edit->m_value : -1;
}

void show(const std::vector<CWnd*>& windows, int command)
{
    for (CWnd* window : windows)
        if (window && window->m_hWnd)
            window->ShowWindow(command);
}

}  // namespace param_rows_detail

// ---- ParamConditionRow ----

ParamConditionRow::ParamConditionRow(ParamConditionRow&& other) noexcept
    : row_id(std::exchange(other.row_id, -1)), delete_button(std::move(other.delete_button)),
      first_caption(std::move(other.first_caption)), first_edit(std::move(other.first_edit)),
      second_caption(std::move(other.second_caption)), second_edit(std::move(other.second_edit)),
      equality_caption(std::move(other.equality_caption)), equality_combo(std::move(other.equality_combo)),
      separator(std::move(other.separator))
{
}

bool ParamConditionRow::Create(CWnd* page, const Json::Value& condition, int id)
{
    namespace d = param_rows_detail;
    row_id = id;
    delete_button = d::delete_button(page, cycle_editor::WM_DELETE_CONDITION, d::custom::entry_num_id(condition), -1);
    d::caption(first_caption, page, L"First expression");
    d::text_edit(first_edit, page, d::custom::member_wide_text(condition, "expression1"));
    d::caption(second_caption, page, L"Second expression");
    d::text_edit(second_edit, page, d::custom::member_wide_text(condition, "expression2"));
    d::caption(equality_caption, page, L"Equality");
    d::make_owned(equality_combo).CreateControl(page);
    for (const wchar_t* equality : d::equalities)
        equality_combo->AddItem(equality, utility::variant(equality));
    const std::wstring chosen = d::custom::member_wide_text(condition, "equality");
    int selected = 0;
    for (int i = 1; i < 6; ++i)
        if (chosen == d::equalities[i])
            selected = i;
    equality_combo->SetCurSel(selected);
    d::separator(separator, page);
    return true;
}

int ParamConditionRow::Layout(const CRect& rectangle)
{
    param_rows_detail::row_layout at(rectangle);
    at.separator_and_delete(separator.get(), delete_button.get());
    at.line(first_caption.get(), first_edit.get());
    at.line(second_caption.get(), second_edit.get());
    return at.end(at.line(equality_caption.get(), equality_combo.get()));
}

std::string ParamConditionRow::GetExpression1() const { return param_rows_detail::text_of(first_edit); }

std::string ParamConditionRow::GetExpression2() const { return param_rows_detail::text_of(second_edit); }

std::string ParamConditionRow::GetEquality() const
{
    if (!equality_combo || !equality_combo->m_hWnd || equality_combo->GetCurSel() < 0)
        return "=";
    return utility::to_utf8(equality_combo->GetSelectedValue().to_wstring());
}

int ParamConditionRow::GetNumId() const { return delete_button ? delete_button->notify_wparam : -1; }

void ParamConditionRow::DestroyWindows()
{
    using cycle_editor::destroy_owned;
    destroy_owned(delete_button);
    destroy_owned(first_caption);
    destroy_owned(first_edit);
    destroy_owned(second_caption);
    destroy_owned(second_edit);
    destroy_owned(equality_caption);
    destroy_owned(equality_combo);
    destroy_owned(separator);
}

// ---- LinkedValueRow ----

bool LinkedValueRow::Create(CWnd* page, const Json::Value& linked_value, int option_num_id)
{
    namespace d = param_rows_detail;
    num_id = d::custom::entry_num_id(linked_value);
    delete_button = d::delete_button(page, cycle_editor::WM_DELETE_LINKED_VALUE, option_num_id, num_id);
    d::caption(parameter_caption, page, L"Parameter");
    d::make_owned(parameter_combo).CreateControl(page);
    parameter_combo->AddItem(probing::translate(L"None"), utility::variant(L""));
    const Json::Value cycle = probing_app() ? probing_app()->edited_cycle() : Json::Value();
    const std::wstring linked = d::custom::member_wide_text(linked_value, "id");
    int selected = 0;
    for (const Json::Value* parameter : d::custom::elements(d::custom::member(cycle, "params"))) {
        const std::wstring name_id = d::custom::member_wide_text(*parameter, "name_id");
        parameter_combo->AddItem(d::custom::member_wide_text(*parameter, "comment"), utility::variant(name_id));
        if (name_id == linked)
            selected = parameter_combo->GetCount() - 1;
    }
    parameter_combo->SetCurSel(selected);
    d::caption(state_caption, page, L"State");
    d::make_owned(state_combo).CreateControl(page);
    const wchar_t* states[] = {L"Enabled", L"Disabled", L"Hidden Enabled", L"Hidden Disabled"};
    for (int i = 0; i < 4; ++i)
        state_combo->AddItem(probing::translate(states[i]), utility::variant(i));
    const bool enabled = d::custom::member_bool(linked_value, "enabled");
    const bool visible = d::custom::member_bool(linked_value, "visible");
    state_combo->SetCurSel(visible ? (enabled ? 0 : 1) : (enabled ? 2 : 3));
    d::separator(separator, page);
    return true;
}

int LinkedValueRow::Layout(const CRect& rectangle)
{
    param_rows_detail::row_layout at(rectangle);
    at.separator_and_delete(separator.get(), delete_button.get());
    at.line(parameter_caption.get(), parameter_combo.get());
    return at.end(at.line(state_caption.get(), state_combo.get()));
}

LinkedValue LinkedValueRow::GetValue() const
{
    LinkedValue value;
    value.num_id = num_id;
    if (parameter_combo && parameter_combo->m_hWnd && parameter_combo->GetCurSel() >= 0)
        value.id = parameter_combo->GetSelectedValue().to_wstring();
    const int state = state_combo && state_combo->m_hWnd && state_combo->GetCurSel() >= 0
                          ? state_combo->GetSelectedValue().to_int()
                          : 0;
    value.enabled = state == 0 || state == 2;
    value.visible = state == 0 || state == 1;
    return value;
}

void LinkedValueRow::DestroyWindows()
{
    using cycle_editor::destroy_owned;
    destroy_owned(delete_button);
    destroy_owned(parameter_caption);
    destroy_owned(parameter_combo);
    destroy_owned(state_caption);
    destroy_owned(state_combo);
    destroy_owned(separator);
}

// ---- ParamOptionRow ----

bool ParamOptionRow::Create(CWnd* page, const Json::Value& option, const std::string& value_kind)
{
    namespace d = param_rows_detail;
    const int num_id = d::custom::entry_num_id(option);
    delete_button = d::delete_button(page, cycle_editor::WM_DELETE_OPTION, num_id, -1);
    d::caption(name_caption, page, L"Name");
    d::text_edit(name_edit, page, d::custom::member_wide_text(option, "name"));
    d::caption(value_caption, page, L"Value");
    d::separator(separator, page);
    d::caption(add_caption, page, L"Add Linked Value");
    d::make_owned(add_button, static_cast<int>(cycle_editor::WM_ADD_LINKED_VALUE), num_id, 0);
    CustomIconMessageButton::CreateIconButton(*add_button, 1244, true, page);
    const Json::Value& value = d::custom::member(option, "value");
    if (value_kind == "float") {
        d::real_edit(float_edit, page, d::custom::member_real(option, "value"));
    } else if (value_kind == "int") {
        d::make_owned(int_edit).CreateControl(page);
        int_edit->Init(d::custom::member_int(option, "value"), INT_MIN, INT_MAX);
        int_edit->setValue(d::custom::member_int(option, "value"));
        int_edit->UpdateData(FALSE);
    } else if (value_kind == "string") {
        d::text_edit(string_edit, page, d::custom::member_wide_text(option, "value"));
    } else if (value_kind == "vector") {
        d::real_edit(x_edit, page, d::custom::member_real(value, "x"));
        d::real_edit(y_edit, page, d::custom::member_real(value, "y"));
        d::real_edit(z_edit, page, d::custom::member_real(value, "z"));
    }
    lines.clear();
    for (const Json::Value* linked_value : d::custom::elements(d::custom::member(option, "linked_value_options"))) {
        lines.emplace_back();
        lines.back().Create(page, *linked_value, num_id);
    }
    return true;
}

int ParamOptionRow::Layout(const CRect& rectangle)
{
    namespace d = param_rows_detail;
    d::row_layout at(rectangle);
    at.separator_and_delete(separator.get(), delete_button.get());
    at.line(name_caption.get(), name_edit.get());
    if (x_edit) {
        at.line(value_caption.get(), x_edit.get());
        at.line(nullptr, y_edit.get());
        at.line(nullptr, z_edit.get());
    } else if (CWnd* input = float_edit ? static_cast<CWnd*>(float_edit.get())
                             : int_edit ? static_cast<CWnd*>(int_edit.get())
                                        : static_cast<CWnd*>(string_edit.get())) {
        at.line(value_caption.get(), input);
    }
    int y = at.end(at.line(add_caption.get(), add_button.get(), d::row_layout::s(48)));
    for (LinkedValueRow& line : lines)
        y = line.Layout(CRect(rectangle.left, y, rectangle.right, y));
    return y;
}

void ParamOptionRow::DoDataExchange(CDataExchange* exchange)
{
    for (RealEditCtrl* edit : {float_edit.get(), x_edit.get(), y_edit.get(), z_edit.get()})
        if (edit && edit->m_hWnd)
            DDX_ProcessEditReal(exchange, edit->GetDlgCtrlID(), *edit);
    if (int_edit && int_edit->m_hWnd)
        DDX_ProcessEditInt(exchange, int_edit->GetDlgCtrlID(), *int_edit);
}

std::string ParamOptionRow::GetName() const { return param_rows_detail::text_of(name_edit); }

std::string ParamOptionRow::GetStringValue() const { return param_rows_detail::text_of(string_edit); }

double ParamOptionRow::GetFloatValue() const { return param_rows_detail::value_of(float_edit); }

int ParamOptionRow::GetIntValue() const { return param_rows_detail::value_of(int_edit); }

double ParamOptionRow::GetVectorX() const { return param_rows_detail::value_of(x_edit); }

double ParamOptionRow::GetVectorY() const { return param_rows_detail::value_of(y_edit); }

double ParamOptionRow::GetVectorZ() const { return param_rows_detail::value_of(z_edit); }

int ParamOptionRow::GetNumId() const { return delete_button ? delete_button->notify_wparam : -1; }

std::vector<LinkedValue> ParamOptionRow::GetLinkedValues() const
{
    std::vector<LinkedValue> values;
    for (const LinkedValueRow& line : lines)
        values.push_back(line.GetValue());
    return values;
}

std::vector<CWnd*> ParamOptionRow::windows() const
{
    return {delete_button.get(), name_caption.get(), name_edit.get(), value_caption.get(), float_edit.get(),
            int_edit.get(),      string_edit.get(),  x_edit.get(),    y_edit.get(),        z_edit.get(),
            add_caption.get(),   add_button.get(),   separator.get()};
}

void ParamOptionRow::Show()
{
    std::vector<CWnd*> all = windows();
    // A kind without an input leaves its caption unplaced and hidden.
    if (!float_edit && !int_edit && !string_edit && !x_edit)
        all.erase(std::find(all.begin(), all.end(), value_caption.get()));
    for (const LinkedValueRow& line : lines)
        all.insert(all.end(), {line.delete_button.get(), line.parameter_caption.get(), line.parameter_combo.get(),
                               line.state_caption.get(), line.state_combo.get(), line.separator.get()});
    param_rows_detail::show(all, SW_SHOW);
}

void ParamOptionRow::Hide()
{
    std::vector<CWnd*> all = windows();
    for (const LinkedValueRow& line : lines)
        all.insert(all.end(), {line.delete_button.get(), line.parameter_caption.get(), line.parameter_combo.get(),
                               line.state_caption.get(), line.state_combo.get(), line.separator.get()});
    param_rows_detail::show(all, SW_HIDE);
}

void ParamOptionRow::DestroyWindows()
{
    using cycle_editor::destroy_owned;
    destroy_owned(delete_button);
    destroy_owned(name_caption);
    destroy_owned(name_edit);
    destroy_owned(value_caption);
    destroy_owned(float_edit);
    destroy_owned(int_edit);
    destroy_owned(string_edit);
    destroy_owned(x_edit);
    destroy_owned(y_edit);
    destroy_owned(z_edit);
    destroy_owned(add_caption);
    destroy_owned(add_button);
    destroy_owned(separator);
    lines.clear();
}
