/*
 * Lets the user pick a type and then an id from the list belonging to that type. Both lists are
 * filled together and share one place in the dialog, with only the chosen one shown. OnInitDialog
 * has to run before Open, which fills the controls created there.
 */
#include "ui/cycle_builder/load_custom_modal.h"

#include "app/translator.h"
#include "ui/cycle_builder/builder_messages.h"
#include "ui/toolkit/dialog_layout.h"
#include "ui/toolkit/window_text.h"
#include "utility/text.h"

namespace {

int load_custom_scaled(int n)
{
    return DialogLayout::Scaled(n);
}

}  // namespace

BEGIN_MESSAGE_MAP(LoadCustomModal, BuilderModal)
    ON_BN_CLICKED(4, &LoadCustomModal::OnOK)
    ON_CBN_SELENDOK(3528, &LoadCustomModal::OnTypeChanged)
    ON_WM_GETMINMAXINFO()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL LoadCustomModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateFrame(L"Load Custom");
    type_label.CreateControl(L"Type", 0, this);
    type_list.CreateControl(this, 3528);
    control_label.CreateControl(L"Options", 0, this);
    control_list.CreateControl(this);
    extension_label.CreateControl(L"Options", 0, this);
    extension_list.CreateControl(this);
    // The attached values 0 and 1 are what GetSelectedType reads back, so the type does not depend
    // on the displayed text.
    type_list.AddItem(probing::translate(L"Control"), utility::variant(0));
    type_list.AddItem(probing::translate(L"Extension"), utility::variant(1));
    type_list.SetCurSel(0);
    return TRUE;
}

void LoadCustomModal::Open(const Json::Value& index)
{
    FillIds(control_list, index["controls"]);
    FillIds(extension_list, index["extensions"]);
    SelectFirst(control_list);
    SelectFirst(extension_list);
    // Called directly because selecting an item from code sends no CBN_SELENDOK.
    OnTypeChanged();
    // A disabled owner takes no mouse or keyboard input while this dialog is up.
    if (CWnd* owner = OwnerWindow())
        owner->EnableWindow(FALSE);
}

int LoadCustomModal::GetSelectedType() const
{
    return type_list.GetSelectedValue().to_int();
}

std::string LoadCustomModal::GetSelectedId() const
{
    const ComboBoxCtrl& list = GetSelectedType() == 1 ? extension_list : control_list;
    return list.GetCurSel() < 0 ? std::string() : utility::to_utf8(list.GetSelectedValue().to_wstring());
}

void LoadCustomModal::OnTypeChanged()
{
    const bool extension = GetSelectedType() == 1;
    for (CWnd* window : {static_cast<CWnd*>(&control_label), static_cast<CWnd*>(&control_list)})
        window->ShowWindow(extension ? SW_HIDE : SW_SHOW);
    for (CWnd* window : {static_cast<CWnd*>(&extension_label), static_cast<CWnd*>(&extension_list)})
        window->ShowWindow(extension ? SW_SHOW : SW_HIDE);
    // Has to follow the show and hide calls, since Layout places only the row whose label is
    // visible.
    Layout();
}

void LoadCustomModal::OnOK()
{
    if (GetSelectedId().empty()) {
        show_error_message(probing::translate(L"Invalid option selected"),
                           probing::translate(L"The selected list is empty"));
        return;
    }
    Report(cycle_builder::code_definition_loaded);
}

void LoadCustomModal::Layout()
{
    // The extension list is created last, so its handle shows that the other controls exist;
    // WM_SIZE can arrive before that.
    if (!extension_list.m_hWnd)
        return;
    const auto t = load_custom_scaled;
    PlaceRow(type_label, type_list, t(12));
    // The style bit belongs to the label alone, so this also works while the dialog itself is
    // still hidden, when IsWindowVisible would give false.
    if (control_label.GetStyle() & WS_VISIBLE)
        PlaceRow(control_label, control_list, t(52));
    if (extension_label.GetStyle() & WS_VISIBLE)
        PlaceRow(extension_label, extension_list, t(52));
    PlaceButtons();
}

void LoadCustomModal::OnGetMinMaxInfo(MINMAXINFO* info)
{
    CDialog::OnGetMinMaxInfo(info);
    // At scale 1 the narrowest window is 300 + 16 = 316 wide.
    info->ptMinTrackSize.x = load_custom_scaled(300) + 2 * load_custom_scaled(8);
    info->ptMinTrackSize.y = load_custom_scaled(160);
}

void LoadCustomModal::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    Layout();
}
