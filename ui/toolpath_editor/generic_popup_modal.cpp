/*
 * Runs a popup that stays created and is shown again for each question. OnInitDialog makes the
 * controls, so the window has to exist before Open fills them and disables the owner window. OnOK
 * enables the owner again, hides the popup and posts the configured message. Hiding leaves the
 * selections in place, so the receiver of that message can still ask the popup for the chosen
 * option and value.
 */
#include "ui/toolpath_editor/generic_popup_modal.h"

#include "app/translator.h"
#include "probing/cnc_definition/custom_cycles/json_read.h"
#include "ui/cycle_editor/stored_text.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

#include <json/value.h>

namespace generic_popup_modal_detail {

namespace custom = probing::cnc_definition::custom_cycles;

void fill_values(ComboBoxCtrl& list, const Json::Value& entries)
{
    for (const Json::Value* entry : custom::elements(entries))
        list.AddItem(stored_wide_text(*entry, "display"),
                     utility::variant(stored_wide_text(*entry, "value")));
}

// Reads as the text "null" both for an empty list and for a list with nothing selected.
std::wstring selected_value(const ComboBoxCtrl& list)
{
    return list.GetCount() == 0 || list.GetCurSel() < 0 ? std::wstring(L"null")
                                                        : list.GetSelectedValue().to_wstring();
}

}  // namespace generic_popup_modal_detail

BEGIN_MESSAGE_MAP(GenericPopupModal, BuilderModal)
    ON_BN_CLICKED(4, &GenericPopupModal::OnOK)
    ON_CBN_SELENDOK(GenericPopupModal::option_list_id, &GenericPopupModal::OnOptionSelected)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL GenericPopupModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The button has the id 4, which the message map ties to OnOK; the two have to change
    // together.
    CustomIconMessageButton::CreateIconButton(ok_button, 3565, true, this, 4);
    CustomIconMessageButton::CreateIconButton(cancel_button, 3566, true, this, IDCANCEL);
    option_label.CreateControl(L"", 0, this);
    predefined_label.CreateControl(L"", 0, this);
    group_label.CreateControl(L"", 0, this);
    option_list.CreateControl(this, option_list_id);
    predefined_list.CreateControl(this);
    group_list.CreateControl(this);
    SelectFirst(option_list);
    Layout();
    return TRUE;
}

void GenericPopupModal::Open(const GenericPopupConfig& setup, const Json::Value& lists)
{
    namespace d = generic_popup_modal_detail;
    // Kept as a copy, because OnOK needs the result message long after the caller's setup may be
    // gone.
    config = setup;
    SetWindowTextW(probing::translate(config.title).c_str());
    option_label.SetWindowTextW(config.label_1.c_str());
    predefined_label.SetWindowTextW(config.label_2.c_str());
    group_label.SetWindowTextW(config.label_3.c_str());
    // Shown items and stored values are cleared together; otherwise a second Open would pair new
    // items with old values.
    for (ComboBoxCtrl* list : {&option_list, &predefined_list, &group_list}) {
        list->ResetContent();
        list->item_values.clear();
    }
    // The stored number identifies the option, not its position. When option 1 is not offered,
    // option 2 sits at position 1 but still reads as 2.
    option_list.AddItem(probing::translate(config.option_0), utility::variant(0));
    if (config.offer_option_1)
        option_list.AddItem(probing::translate(config.option_1), utility::variant(1));
    if (config.offer_option_2)
        option_list.AddItem(probing::translate(config.option_2), utility::variant(2));
    if (config.offer_option_1)
        d::fill_values(predefined_list, d::custom::member(lists, "predefined"));
    if (config.offer_option_2)
        d::fill_values(group_list, d::custom::member(lists, "group"));
    for (ComboBoxCtrl* list : {&option_list, &predefined_list, &group_list})
        SelectFirst(*list);
    // Selecting an item from code sends no selection notification, so the lists are enabled or
    // disabled by this direct call.
    OnOptionChanged();
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

void GenericPopupModal::OnOptionChanged()
{
    // Option 0 needs no further value and leaves both lists disabled.
    const int option = GetSelectedOption();
    predefined_list.EnableWindow(option == 1);
    group_list.EnableWindow(option == 2);
    Layout();
}

int GenericPopupModal::GetSelectedOption() const
{
    if (option_list.GetCount() == 0 || option_list.GetCurSel() < 0)
        return 0;
    const utility::variant value = option_list.GetSelectedValue();
    // A value that is not an integer counts as option 0.
    return value.is_int() ? value.to_int() : 0;
}

std::wstring GenericPopupModal::GetSelectedPredefinedValue() const
{
    return GetSelectedOption() == 1 ? generic_popup_modal_detail::selected_value(predefined_list) : std::wstring();
}

std::wstring GenericPopupModal::GetSelectedGroupValue() const
{
    return GetSelectedOption() == 2 ? generic_popup_modal_detail::selected_value(group_list) : std::wstring();
}

void GenericPopupModal::OnOK()
{
    // An empty list is refused; an entry whose value is the text "null" is taken.
    const int option = GetSelectedOption();
    // Only the list of the chosen option is checked, so an empty list behind another option does
    // not block OK.
    if ((option == 1 && predefined_list.GetCount() == 0) || (option == 2 && group_list.GetCount() == 0)) {
        show_error_message(probing::translate(L"Invalid option selected"), probing::translate(L"The selected list is empty"));
        return;
    }
    // The owner is enabled before the popup disappears, since Windows would otherwise activate
    // some other window in place of the disabled one.
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    // Posted rather than sent, so this handler has finished before the receiver acts and may open
    // the popup again.
    if (CWnd* target = notify_window ? notify_window : GetParent())
        target->PostMessage(config.result_message, static_cast<WPARAM>(-1), -1);
}

void GenericPopupModal::Layout()
{
    // The group list is the last control OnInitDialog creates, so its handle shows that all the
    // others exist. Earlier size messages are ignored.
    if (!group_list.m_hWnd)
        return;
    const int t40 = DialogLayout::Scaled(40);
    const int top = DialogLayout::Scaled(12);
    // At scale 1 the three rows start at 12, 52 and 92.
    PlaceRow(option_label, option_list, top);
    PlaceRow(predefined_label, predefined_list, top + t40);
    PlaceRow(group_label, group_list, top + 2 * t40);
    PlaceButtons();
}

void GenericPopupModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    // At scale 1 the window cannot be made smaller than 316 by 200.
    info->ptMinTrackSize.x = DialogLayout::Scaled(300) + 2 * DialogLayout::Scaled(8);
    info->ptMinTrackSize.y = DialogLayout::Scaled(200);
}

void GenericPopupModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
