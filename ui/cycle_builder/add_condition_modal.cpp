#include "ui/cycle_builder/add_condition_modal.h"

#include "app/application.h"
#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/entry_lists.h"
#include "probing/cnc_definition/custom_cycles/numbered_list.h"
#include "ui/cycle_editor/cycle_editor_messages.h"
#include "ui/cycle_editor/edit_insertions.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/messages.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

namespace add_condition_modal_detail {

constexpr const wchar_t* equalities[] = {L"=", L"<", L">", L"!=", L"<=", L">="};

}  // namespace add_condition_modal_detail

BEGIN_MESSAGE_MAP(AddConditionModal, BuilderModal)
    ON_BN_CLICKED(4, &AddConditionModal::OnOK)
    ON_MESSAGE(WM_PAGE_COMMAND, &AddConditionModal::OnPageCommand)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL AddConditionModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"Condition");
    first_label.CreateControl(L"First expression", 0, this);
    first_edit.CreateControl(this);
    second_label.CreateControl(L"Second expression", 0, this);
    second_edit.CreateControl(this);
    equality_label.CreateControl(L"Equality", 0, this);
    equality_list.CreateControl(this);
    for (const wchar_t* equality : add_condition_modal_detail::equalities)
        equality_list.AddItem(equality, utility::variant(std::wstring(equality)));
    equality_list.SetCurSel(0);
    first_edit.SetFocus();
    Layout();
    return FALSE;
}

void AddConditionModal::LoadCondition(const Json::Value& holder)
{
    namespace custom = probing::cnc_definition::custom_cycles;
    ProbingApplication* app = probing_app();
    const Json::Value condition = app ? app->edited_item() : Json::Value();
    const bool known = !condition.isNull();
    new_entry = true;
    num_id = -1;
    first_edit.SetWindowTextW(stored_wide_text(condition, "expression1").c_str());
    second_edit.SetWindowTextW(stored_wide_text(condition, "expression2").c_str());
    equality_list.SetCurSel(0);
    equality_list.SelectValue(utility::variant(stored_wide_text(condition, "equality")));
    new_entry = !known;
    num_id = known ? custom::entry_num_id(condition) : -1;
    if (app && app->item_changed && known) {
        num_id = custom::next_condition_num_id(holder);
        app->item_changed = false;
    }
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

std::string AddConditionModal::GetFirstEditText() const
{
    return first_edit.m_hWnd ? GetWindowTextUtf8(first_edit) : std::string();
}

std::string AddConditionModal::GetSecondEditText() const
{
    return second_edit.m_hWnd ? GetWindowTextUtf8(second_edit) : std::string();
}

std::string AddConditionModal::GetEqualityText() const
{
    return equality_list.GetCount() == 0 || equality_list.GetCurSel() < 0
               ? std::string()
               : utility::to_utf8(equality_list.GetSelectedValue().to_wstring());
}

void AddConditionModal::OnOK()
{
    for (auto [edit, message] : {std::pair{&first_edit, L"Expression 1 Empty"}, std::pair{&second_edit, L"Expression 2 Empty"}})
        if (GetWindowTextUtf8(*edit).empty()) {
            show_error_message(probing::translate(L"Invalid expression"), probing::translate(message));
            edit->SetFocus();
            return;
        }
    if (refuses_side)
        for (auto [edit, label] : {std::pair{&first_edit, L"First Expression"}, std::pair{&second_edit, L"Second Expression"}})
            if (refuses_side(label, GetWindowTextUtf8(*edit))) {
                edit->SetFocus();
                return;
            }
    if (CWnd* target = notify_window ? notify_window : GetParent())
        target->PostMessage(cycle_editor::code_condition_saved, static_cast<WPARAM>(-1), -1);
    OnCancel();
}

LRESULT AddConditionModal::OnPageCommand(WPARAM code, LPARAM control_id)
{
    if (code != toolkit::code_right_click)
        return 0;
    for (TxtEditCtrl* edit : {&first_edit, &second_edit})
        if (edit->tag == static_cast<int>(control_id))
            cycle_editor::insert_parameter_pick(*edit);
    return 0;
}

void AddConditionModal::Layout()
{
    if (!equality_list.m_hWnd)
        return;
    const int t40 = DialogLayout::Scaled(40);
    const int top = DialogLayout::Scaled(8) + DialogLayout::Scaled(4);
    PlaceRow(first_label, first_edit, top);
    PlaceRow(second_label, second_edit, top + t40);
    PlaceRow(equality_label, equality_list, top + 2 * t40);
    PlaceButtons();
}

void AddConditionModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    info->ptMinTrackSize.x = DialogLayout::Scaled(300) + 2 * DialogLayout::Scaled(8);
    info->ptMinTrackSize.y = DialogLayout::Scaled(240);
}

void AddConditionModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
